#include "host/ed/input.h"

namespace host::ed {

void InputQueue::pushFront(const std::vector<InputItem>& items) {
  m_items.insert(m_items.begin(), items.begin(), items.end());
}

InputItem InputQueue::pop() {
  InputItem item = std::move(m_items.front());
  m_items.pop_front();
  return item;
}

InputItem InputQueue::popAnswer(bool wholeLine) {
  InputItem& front = m_items.front();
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
