#pragma once
// The class library's hash map: a fixed number of buckets (17 unless InitHashTable says otherwise),
// each a chain of entries. Iteration visits the buckets in order; a position names the entry that
// GetNextAssoc answers next, so the entry just answered may be removed while iterating.
#include <utility>
#include <vector>

#include "host/mfc/collections.h"
#include "host/mfc/hashkey.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
 public:
  struct CPair {
    explicit CPair(ARG_KEY k) : key(k), value() {}
    const KEY key;
    VALUE value;
  };

 private:
  struct Assoc : CPair {
    Assoc(ARG_KEY k, UINT h) : CPair(k), hash(h) {}
    Assoc* next = nullptr;
    UINT hash;
  };

 public:
  explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  ~CMap() { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }
  UINT GetHashTableSize() const { return m_tableSize; }

  // Sets the bucket count; entries already stored are spread over the new buckets.
  void InitHashTable(UINT hashSize, BOOL allocNow = TRUE) {
    (void)allocNow;
    if (hashSize == 0) host::throwBadIndex("CMap::InitHashTable", 0, m_count);
    std::vector<Assoc*> table(hashSize, nullptr);
    for (Assoc* head : m_table) {
      while (head) {
        Assoc* next = head->next;
        head->next = table[head->hash % hashSize];
        table[head->hash % hashSize] = head;
        head = next;
      }
    }
    m_table = std::move(table);
    m_tableSize = hashSize;
  }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const Assoc* a = find(key);
    if (a) value = a->value;
    return a ? TRUE : FALSE;
  }
  const CPair* PLookup(ARG_KEY key) const { return find(key); }
  CPair* PLookup(ARG_KEY key) { return const_cast<Assoc*>(find(key)); }

  // The value stored under key, a new value-initialised one when there is none.
  VALUE& operator[](ARG_KEY key) {
    if (Assoc* a = const_cast<Assoc*>(find(key))) return a->value;
    if (m_table.empty()) m_table.assign(m_tableSize, nullptr);
    const UINT h = HashKey<ARG_KEY>(key);
    Assoc* a = new Assoc(key, h);
    a->next = m_table[h % m_tableSize];
    m_table[h % m_tableSize] = a;
    ++m_count;
    return a->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

  BOOL RemoveKey(ARG_KEY key) {
    if (m_table.empty()) return FALSE;
    for (Assoc** link = &m_table[HashKey<ARG_KEY>(key) % m_tableSize]; *link; link = &(*link)->next) {
      if (CompareElements(&(*link)->key, &key)) {
        Assoc* gone = *link;
        *link = gone->next;
        delete gone;
        --m_count;
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    for (Assoc*& head : m_table) {
      while (head) {
        Assoc* next = head->next;
        delete head;
        head = next;
      }
    }
    m_count = 0;
  }

  // Null for an empty map.
  POSITION GetStartPosition() const { return m_count == 0 ? nullptr : BEFORE_START_POSITION; }
  // Answers the entry at position and moves position to the next one (null after the last).
  void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
    const Assoc* a =
        position == BEFORE_START_POSITION ? firstFrom(0) : reinterpret_cast<const Assoc*>(position);
    if (!a) host::throwNoEntry("CMap::GetNextAssoc");
    key = a->key;
    value = a->value;
    const Assoc* next = a->next ? a->next : firstFrom(a->hash % m_tableSize + 1);
    position = reinterpret_cast<POSITION>(const_cast<Assoc*>(next));
  }

 private:
  const Assoc* find(ARG_KEY key) const {
    if (m_table.empty()) return nullptr;
    for (const Assoc* a = m_table[HashKey<ARG_KEY>(key) % m_tableSize]; a; a = a->next) {
      if (CompareElements(&a->key, &key)) return a;
    }
    return nullptr;
  }

  const Assoc* firstFrom(std::size_t bucket) const {
    for (; bucket < m_table.size(); ++bucket) {
      if (m_table[bucket]) return m_table[bucket];
    }
    return nullptr;
  }

  std::vector<Assoc*> m_table;  // empty until the first entry
  UINT m_tableSize = 17;
  INT_PTR m_count = 0;
};
