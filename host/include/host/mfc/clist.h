#pragma once
// The class library's doubly linked list, walked by POSITION. A position stays valid until its
// element is removed; a null position, or an empty list where an element is needed, throws
// std::out_of_range.
#include <utility>

#include "host/mfc/collections.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
  struct Node {
    explicit Node(const TYPE& v) : value(v) {}
    Node* prev = nullptr;
    Node* next = nullptr;
    TYPE value;
  };

 public:
  CList() = default;
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

  TYPE& GetHead() { return at("CList::GetHead", m_head); }
  const TYPE& GetHead() const { return at("CList::GetHead", m_head); }
  TYPE& GetTail() { return at("CList::GetTail", m_tail); }
  const TYPE& GetTail() const { return at("CList::GetTail", m_tail); }
  TYPE RemoveHead() { return take("CList::RemoveHead", m_head); }
  TYPE RemoveTail() { return take("CList::RemoveTail", m_tail); }

  POSITION AddHead(ARG_TYPE element) { return link(new Node(TYPE(element)), nullptr, m_head); }
  POSITION AddTail(ARG_TYPE element) { return link(new Node(TYPE(element)), m_tail, nullptr); }
  void AddHead(const CList* other) {
    const INT_PTR count = other->m_count;  // other may be this list
    Node* n = other->m_tail;
    for (INT_PTR i = 0; i < count; ++i, n = n->prev) AddHead(n->value);
  }
  void AddTail(const CList* other) {
    const INT_PTR count = other->m_count;  // other may be this list
    Node* n = other->m_head;
    for (INT_PTR i = 0; i < count; ++i, n = n->next) AddTail(n->value);
  }
  void RemoveAll() {
    while (m_head) {
      Node* next = m_head->next;
      delete m_head;
      m_head = next;
    }
    m_tail = nullptr;
    m_count = 0;
  }

  POSITION GetHeadPosition() const { return pos(m_head); }
  POSITION GetTailPosition() const { return pos(m_tail); }
  // The element at position; position moves to the next (previous) one, null past the end.
  TYPE& GetNext(POSITION& position) { return step(position, true); }
  const TYPE& GetNext(POSITION& position) const { return const_cast<CList*>(this)->step(position, true); }
  TYPE& GetPrev(POSITION& position) { return step(position, false); }
  const TYPE& GetPrev(POSITION& position) const { return const_cast<CList*>(this)->step(position, false); }
  TYPE& GetAt(POSITION position) { return at("CList::GetAt", node(position)); }
  const TYPE& GetAt(POSITION position) const { return at("CList::GetAt", node(position)); }
  void SetAt(POSITION position, ARG_TYPE element) { at("CList::SetAt", node(position)) = element; }
  void RemoveAt(POSITION position) { take("CList::RemoveAt", node(position)); }

  // A null position inserts at the head (before) or the tail (after).
  POSITION InsertBefore(POSITION position, ARG_TYPE element) {
    Node* n = node(position);
    return link(new Node(TYPE(element)), n ? n->prev : nullptr, n ? n : m_head);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE element) {
    Node* n = node(position);
    return link(new Node(TYPE(element)), n ? n : m_tail, n ? n->next : nullptr);
  }

  // First element equal to value after startAfter (from the head when null), or null.
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? node(startAfter)->next : m_head; n; n = n->next) {
      if (CompareElements(&n->value, &value)) return pos(n);
    }
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return pos(n);
  }

 private:
  static POSITION pos(Node* n) { return reinterpret_cast<POSITION>(n); }
  static Node* node(POSITION p) { return reinterpret_cast<Node*>(p); }

  static TYPE& at(const char* operation, Node* n) {
    if (!n) host::throwNoEntry(operation);
    return n->value;
  }

  POSITION link(Node* n, Node* after, Node* before) {
    n->prev = after;
    n->next = before;
    (after ? after->next : m_head) = n;
    (before ? before->prev : m_tail) = n;
    ++m_count;
    return pos(n);
  }

  TYPE take(const char* operation, Node* n) {
    if (!n) host::throwNoEntry(operation);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    --m_count;
    TYPE value(std::move(n->value));
    delete n;
    return value;
  }

  TYPE& step(POSITION& position, bool forward) {
    Node* n = node(position);
    if (!n) host::throwNoEntry(forward ? "CList::GetNext" : "CList::GetPrev");
    position = pos(forward ? n->next : n->prev);
    return n->value;
  }

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};
