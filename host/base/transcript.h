#pragma once
// What the user would have seen: the command line and the message boxes of a session.
// Texts are GB (GBK) bytes; the terminal edge converts them.
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  unsigned type = 0;
};

class Transcript {
 public:
  void print(std::string_view gbk);             // command line output, as printed
  // The command prompt's line: "Command: NAME" as the user typed it, then a new line.
  void commandStarted(std::string_view typed);
  // An answer was typed and Enter pressed: the answer's line ends. A text that then begins
  // with its own line break does not open a blank line.
  void answerEnded();
  void note(std::string_view gbk);              // a host remark ("[host] ..."), on its own line
  int messageBox(std::string_view text, std::string_view caption, unsigned type);

  const std::string& commandLine() const { return m_commandLine; }
  const std::vector<MessageBoxRecord>& messageBoxes() const { return m_boxes; }
  void clear();

  // Echo to a stream as it happens (the console sets this); converted to UTF-8.
  void setEcho(bool on) { m_echo = on; }

 private:
  // label and text on a line of their own (a new line first unless at a line's start).
  void printOwnLine(std::string_view label, std::string_view text, bool endLine);

  std::string m_commandLine;
  std::vector<MessageBoxRecord> m_boxes;
  bool m_echo = false;
  bool m_afterAnswer = false;
};

// The transcript of the running session (host/base/session_state.h keeps it).
Transcript& transcript();

}  // namespace host
