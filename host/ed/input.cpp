#include "host/ed/input.h"

namespace host::ed {

void InputQueue::pushFront(const std::vector<InputItem>& items) {
  m_items.insert(m_items.begin(), items.begin(), items.end());
}

void InputQueue::recordRefusal(const std::string& message) {
  if (m_refused) return;
  m_refused = true;
  std::string text = message;
  while (!text.empty() && text.front() == '\n') text.erase(0, 1);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  m_firstRefusal = {m_lastLine, text};
}

InputItem InputQueue::pop() {
  m_lastLine = m_items.front().line;
  InputItem item = std::move(m_items.front());
  m_items.pop_front();
  return item;
}

InputItem InputQueue::popAnswer(bool wholeLine) {
  InputItem& front = m_items.front();
  m_lastLine = front.line;
  if (front.kind != InputItem::Kind::kText || front.single) return pop();
  if (wholeLine) {
    InputItem item = pop();
    if (item.text.empty()) item.kind = InputItem::Kind::kEnter;
    return item;
  }
  size_t blank = front.text.find(' ');
  InputItem word = front;
  if (blank == std::string::npos) {
    m_items.pop_front();
  } else {
    word.text = front.text.substr(0, blank);
    front.text.erase(0, blank + 1);
    // The rest of the line is still a line: a blank at its end leaves an empty word (Enter).
  }
  if (word.text.empty()) word.kind = InputItem::Kind::kEnter;
  return word;
}

size_t InputQueue::dropCallItems() {
  size_t n = 0;
  while (!m_items.empty() && m_items.front().fromCall) {
    m_items.pop_front();
    ++n;
  }
  return n;
}

}  // namespace host::ed
