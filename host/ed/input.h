#pragma once
// The session's input queue: every answer a command asks for, in the order it asks.
#include <deque>
#include <string>
#include <vector>

namespace host::ed {

struct InputItem {
  enum class Kind {
    kText,        // typed text: a word, a number, a point "x,y[,z]" or a pick at a point
    kEnter,       // Enter alone
    kEscape,      // Esc
    kDragSample,  // a cursor position during a drag
    kDialog,      // a dialog action: "<id> <verb> [args]"
    kGrip,        // at the command prompt: the grip nearest the point "x,y" is made hot
  };
  Kind kind = Kind::kText;
  std::string text;      // GB text; for kText a script line, split into answers on blanks
  int line = 0;          // script line, for messages; 0 when queued by code
  bool single = false;   // one answer as it stands, never split (arguments of acedCommand)
  bool fromCall = false; // given by a command call: dropped when that command ends
};

class InputQueue {
 public:
  void push(InputItem item) { m_items.push_back(std::move(item)); }
  void pushText(std::string text) { push({InputItem::Kind::kText, std::move(text)}); }
  void pushEnter() { push({InputItem::Kind::kEnter, {}}); }
  void pushEscape() { push({InputItem::Kind::kEscape, {}}); }
  // Answers that must come before everything queued (a command run with its arguments).
  void pushFront(const std::vector<InputItem>& items);
  bool empty() const { return m_items.empty(); }
  size_t size() const { return m_items.size(); }
  const InputItem& front() const { return m_items.front(); }
  InputItem pop();
  // The next answer: a script line gives its words one by one (a blank ends a word, two in a
  // row or an empty line give Enter); wholeLine takes the rest of the line, blanks included.
  InputItem popAnswer(bool wholeLine);
  // Drops what a finished command call left unused.
  size_t dropCallItems();
  void clear() { m_items.clear(); }

  // The first input the host refused (an unknown command, an answer that does not answer,
  // a dialog action that cannot be done), with the script line of the item taken last.
  struct Refusal {
    int line = 0;
    std::string message;  // GB text
  };
  void recordRefusal(const std::string& message);
  const Refusal* firstRefusal() const { return m_refused ? &m_firstRefusal : nullptr; }

 private:
  std::deque<InputItem> m_items;
  int m_lastLine = 0;
  bool m_refused = false;
  Refusal m_firstRefusal;
};

}  // namespace host::ed
