#pragma once
// The command stack: commands registered by modules in named groups, found by their global or
// local name without regard to case.
#include <deque>
#include <string>
#include <vector>

#include "host/adesk.h"
#include "host/db/errorstatus.h"
#include "host/win/wintypes.h"

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

constexpr Adesk::Int32 ACRX_CMD_MODAL = 0x00000000;
constexpr Adesk::Int32 ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr Adesk::Int32 ACRX_CMD_USEPICKSET = 0x00000002;
constexpr Adesk::Int32 ACRX_CMD_REDRAW = 0x00000004;
constexpr Adesk::Int32 ACRX_CMD_NOPERSPECTIVE = 0x00000008;
constexpr Adesk::Int32 ACRX_CMD_NOMULTIPLE = 0x00000010;
constexpr Adesk::Int32 ACRX_CMD_NOTILEMODE = 0x00000020;
constexpr Adesk::Int32 ACRX_CMD_NOPAPERSPACE = 0x00000040;
constexpr Adesk::Int32 ACRX_CMD_NONEWSTACK = 0x00010000;
constexpr Adesk::Int32 ACRX_CMD_SESSION = 0x00200000;

class AcEdCommand {
 public:
  const char* groupName() const { return m_group.c_str(); }
  const char* globalName() const { return m_global.c_str(); }
  const char* localName() const { return m_local.c_str(); }
  Adesk::Int32 commandFlags() const { return m_flags; }
  AcRxFunctionPtr functionAddr() const { return m_fn; }
  int functionCode() const { return m_fcode; }
  HINSTANCE resourceHandle() const { return m_resource; }

 private:
  friend class AcEdCommandStack;
  std::string m_group, m_global, m_local;
  Adesk::Int32 m_flags = 0;
  AcRxFunctionPtr m_fn = nullptr;
  int m_fcode = -1;
  HINSTANCE m_resource = nullptr;
};

class AcEdCommandStack {
 public:
  // A global name already registered in the same group is refused with eDuplicateKey.
  Acad::ErrorStatus addCommand(const char* groupName, const char* globalName,
                               const char* localName, Adesk::Int32 flags, AcRxFunctionPtr fn,
                               AcEdUIContext* uiContext = nullptr, int fcode = -1,
                               HINSTANCE resourceHandle = nullptr, AcEdCommand** cmdPtr = nullptr);
  Acad::ErrorStatus removeCmd(const char* groupName, const char* globalName);
  Acad::ErrorStatus removeGroup(const char* groupName);

  AcEdCommand* lookupGlobalCmd(const char* globalName) const;
  AcEdCommand* lookupLocalCmd(const char* localName) const;
  // By either name; the global name wins when both match different commands.
  AcEdCommand* lookupCmd(const char* name) const;

  // Host side: every command in registration order.
  std::vector<const AcEdCommand*> commands() const;
  void clear() { m_commands.clear(); }

 private:
  std::deque<AcEdCommand> m_commands;
};

AcEdCommandStack* acedRegCmdsInstance();
#define acedRegCmds acedRegCmdsInstance()
