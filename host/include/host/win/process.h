#pragma once
// Starting programs the way WinExec does: the command line is split by the Windows rules,
// Windows-style paths are mapped to this machine's, and the program is started with
// posix_spawn and an argument vector, never through a shell, without waiting for it.
// Every start is recorded for tests and the console to read.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/win/lasterror.h"
#include "host/win/wintypes.h"

constexpr DWORD ERROR_BAD_FORMAT = 11;

// Above 31 when the program started; ERROR_FILE_NOT_FOUND when it does not exist,
// ERROR_PATH_NOT_FOUND when its folder does not, ERROR_BAD_FORMAT when it cannot be run,
// 0 when the system is out of resources. The program is found as CreateProcess finds it: a
// quoted name as it stands, an unquoted one by growing it blank by blank until a file
// exists ("C:\Program Files\x.exe a" tries "C:\Program" first); a name without a folder on
// PATH; ".exe" is tried when the name has no extension. Arguments that name an existing
// file or folder in Windows form are passed as native paths, all text as UTF-8.
UINT WinExec(LPCSTR cmdLine, UINT cmdShow);

namespace host::win {

struct StartedProgram {
  std::string program;            // native path of the program that was run (or tried)
  std::vector<std::string> argv;  // as passed, argv[0] the program
  UINT cmdShow = 0;
  pid_t pid = -1;                 // -1 when it did not start
  bool ok = false;
  bool running = false;           // not yet seen to end
  int exitCode = -1;              // once ended: its exit status, or 128 + the signal
};

// Every WinExec call of the process, oldest first, with what is known of its end so far.
std::vector<StartedProgram> startedPrograms();
void clearStartedPrograms();
// Collects programs that have ended (never blocks; WinExec does it on each call); the
// number still running.
std::size_t reapStartedPrograms();
// Waits until every started program has ended.
void waitStartedPrograms();

// The Windows rules for a command line (as CommandLineToArgv documents them): blanks
// separate arguments, double quotes group, 2n backslashes before a quote give n and the
// quote groups, 2n+1 give n and a literal quote, other backslashes are literal; "" inside
// quotes is a literal quote that ends the quoted part. The program name (first) knows only
// quotes. GBK-aware: a trail byte 0x5C is no backslash.
std::vector<std::string> splitCommandLine(std::string_view cmdLine);
// The arguments after the program name, by the same rules.
std::vector<std::string> splitArguments(std::string_view args);

}  // namespace host::win
