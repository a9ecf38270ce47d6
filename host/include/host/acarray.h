#pragma once
// AcArray: the platform's growable array. The logical length is the number of elements in use;
// the physical length is the number of slots allocated. Slots past the logical length hold
// value-initialised elements.
//
// An index outside the logical length is a programming error: the array prints the index and
// the length to stderr and calls std::abort(), so a bad index never reads or writes foreign
// memory and never goes unnoticed.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace host {
[[noreturn]] inline void acArrayIndexFault(const char* op, int index, int length) {
  std::fprintf(stderr, "AcArray::%s: index %d out of range (logical length %d)\n", op, index,
               length);
  std::abort();
}
}  // namespace host

template <class T>
class AcArray {
 public:
  explicit AcArray(int physicalLength = 0, int growLength = 8)
      : m_growLength(growLength > 0 ? growLength : 1) {
    reallocate(physicalLength > 0 ? physicalLength : 0);
  }

  AcArray(const AcArray& other) : m_growLength(other.m_growLength) { copyFrom(other); }

  AcArray& operator=(const AcArray& other) {
    if (this != &other) {
      m_growLength = other.m_growLength;
      copyFrom(other);
    }
    return *this;
  }

  AcArray(AcArray&& other) noexcept
      : m_slots(std::move(other.m_slots)),
        m_physical(std::exchange(other.m_physical, 0)),
        m_logical(std::exchange(other.m_logical, 0)),
        m_growLength(other.m_growLength) {}

  AcArray& operator=(AcArray&& other) noexcept {
    if (this != &other) {
      m_slots = std::move(other.m_slots);
      m_physical = std::exchange(other.m_physical, 0);
      m_logical = std::exchange(other.m_logical, 0);
      m_growLength = other.m_growLength;
    }
    return *this;
  }

  ~AcArray() = default;

  bool operator==(const AcArray& other) const {
    if (m_logical != other.m_logical) return false;
    for (int i = 0; i < m_logical; ++i)
      if (!(m_slots[i] == other.m_slots[i])) return false;
    return true;
  }
  bool operator!=(const AcArray& other) const { return !(*this == other); }

  // Lengths.
  int length() const { return m_logical; }
  int logicalLength() const { return m_logical; }
  int physicalLength() const { return m_physical; }
  int growLength() const { return m_growLength; }
  bool isEmpty() const { return m_logical == 0; }

  // Growing the logical length past the physical one allocates; new elements are T().
  AcArray& setLogicalLength(int n) {
    if (n < 0) n = 0;
    if (n > m_physical) reallocate(n);
    for (int i = m_logical; i < n; ++i) m_slots[i] = T();
    m_logical = n;
    return *this;
  }
  // Shrinking the physical length below the logical one drops the elements past it.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) n = 0;
    if (m_logical > n) m_logical = n;
    reallocate(n);
    return *this;
  }
  AcArray& setGrowLength(int n) {
    if (n > 0) m_growLength = n;
    return *this;
  }

  // Element access.
  T& at(int i) { return m_slots[check("at", i)]; }
  const T& at(int i) const { return m_slots[check("at", i)]; }
  T& operator[](int i) { return m_slots[check("operator[]", i)]; }
  const T& operator[](int i) const { return m_slots[check("operator[]", i)]; }
  T& first() { return m_slots[check("first", 0)]; }
  const T& first() const { return m_slots[check("first", 0)]; }
  T& last() { return m_slots[check("last", m_logical - 1)]; }
  const T& last() const { return m_slots[check("last", m_logical - 1)]; }
  T* asArrayPtr() { return m_slots.get(); }
  const T* asArrayPtr() const { return m_slots.get(); }

  // Adding. append gives the index of the new element.
  int append(const T& value) {
    T copy(value);  // value may live in this array and move when it grows
    reserveFor(m_logical + 1);
    m_slots[m_logical] = std::move(copy);
    return m_logical++;
  }
  AcArray& append(const AcArray& other) {
    if (&other == this) {
      const AcArray copy(other);
      return append(copy);
    }
    const int n = other.m_logical;
    reserveFor(m_logical + n);
    for (int i = 0; i < n; ++i) m_slots[m_logical + i] = other.m_slots[i];
    m_logical += n;
    return *this;
  }
  // index may equal the logical length (insertion at the end).
  AcArray& insertAt(int index, const T& value) {
    if (index < 0 || index > m_logical) host::acArrayIndexFault("insertAt", index, m_logical);
    T copy(value);
    reserveFor(m_logical + 1);
    for (int i = m_logical; i > index; --i) m_slots[i] = std::move(m_slots[i - 1]);
    m_slots[index] = std::move(copy);
    ++m_logical;
    return *this;
  }

  // Removing.
  AcArray& removeAt(int index) {
    check("removeAt", index);
    for (int i = index; i + 1 < m_logical; ++i) m_slots[i] = std::move(m_slots[i + 1]);
    m_slots[--m_logical] = T();
    return *this;
  }
  AcArray& removeFirst() { return removeAt(check("removeFirst", 0)); }
  AcArray& removeLast() { return removeAt(check("removeLast", m_logical - 1)); }
  // Removes the first element equal to value; false when there is none.
  bool remove(const T& value, int start = 0) {
    int index = -1;
    if (!find(value, index, start)) return false;
    removeAt(index);
    return true;
  }
  AcArray& removeAll() {
    for (int i = 0; i < m_logical; ++i) m_slots[i] = T();
    m_logical = 0;
    return *this;
  }
  AcArray& setAll(const T& value) {
    for (int i = 0; i < m_logical; ++i) m_slots[i] = value;
    return *this;
  }

  // Searching, from index start on.
  bool contains(const T& value, int start = 0) const { return indexFrom(value, start) >= 0; }
  // A failed search leaves foundAt as it was.
  bool find(const T& value, int& foundAt, int start = 0) const {
    const int index = indexFrom(value, start);
    if (index < 0) return false;
    foundAt = index;
    return true;
  }
  // Index of the first element equal to value, -1 when there is none.
  int find(const T& value) const { return indexFrom(value, 0); }

  // Reordering.
  AcArray& reverse() {
    for (int i = 0, j = m_logical - 1; i < j; ++i, --j) std::swap(m_slots[i], m_slots[j]);
    return *this;
  }
  AcArray& swap(int i, int j) {
    check("swap", i);
    check("swap", j);
    std::swap(m_slots[i], m_slots[j]);
    return *this;
  }

 private:
  int indexFrom(const T& value, int start) const {
    for (int i = start < 0 ? 0 : start; i < m_logical; ++i)
      if (m_slots[i] == value) return i;
    return -1;
  }
  int check(const char* op, int i) const {
    if (i < 0 || i >= m_logical) host::acArrayIndexFault(op, i, m_logical);
    return i;
  }
  // Grows by the grow length, or by half the current size when that is more, so that long runs
  // of appends stay linear.
  void reserveFor(int needed) {
    if (needed <= m_physical) return;
    const int grown = m_physical + (m_growLength > m_physical / 2 ? m_growLength : m_physical / 2);
    reallocate(grown > needed ? grown : needed);
  }
  // New storage of n slots holding the first elements in use; the rest are T().
  void reallocate(int n) {
    std::unique_ptr<T[]> slots(n > 0 ? new T[n]() : nullptr);
    for (int i = 0; i < m_logical && i < n; ++i) slots[i] = std::move(m_slots[i]);
    m_slots = std::move(slots);
    m_physical = n;
  }
  void copyFrom(const AcArray& other) {
    std::unique_ptr<T[]> slots(other.m_logical > 0 ? new T[other.m_logical]() : nullptr);
    for (int i = 0; i < other.m_logical; ++i) slots[i] = other.m_slots[i];
    m_slots = std::move(slots);
    m_physical = m_logical = other.m_logical;
  }

  std::unique_ptr<T[]> m_slots;
  int m_physical = 0;
  int m_logical = 0;
  int m_growLength = 8;
};

// Arrays of the geometry layer and of plain values.
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
