#pragma once
// The class library's growable array. Elements are value-initialised when the array grows
// (numbers become 0); an index outside the array throws std::out_of_range.
#include <utility>
#include <vector>

#include "host/mfc/collections.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  bool IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  // growBy only tuned the real library's allocation; it is accepted and ignored.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) host::throwBadIndex("CArray::SetSize", newSize, GetSize());
    m_data.resize(static_cast<std::size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return m_data[checked("CArray::GetAt", index)]; }
  TYPE& GetAt(INT_PTR index) { return m_data[checked("CArray::GetAt", index)]; }
  void SetAt(INT_PTR index, ARG_TYPE element) { m_data[checked("CArray::SetAt", index)] = element; }
  const TYPE& ElementAt(INT_PTR index) const { return m_data[checked("CArray::ElementAt", index)]; }
  TYPE& ElementAt(INT_PTR index) { return m_data[checked("CArray::ElementAt", index)]; }
  const TYPE& operator[](INT_PTR index) const { return m_data[checked("CArray::operator[]", index)]; }
  TYPE& operator[](INT_PTR index) { return m_data[checked("CArray::operator[]", index)]; }
  const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
  TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

  // Sets the element, growing the array first when index lies beyond its end.
  void SetAtGrow(INT_PTR index, ARG_TYPE element) {
    if (index < 0) host::throwBadIndex("CArray::SetAtGrow", index, GetSize());
    TYPE value(element);  // element may live in this array, which may move
    if (index >= GetSize()) m_data.resize(static_cast<std::size_t>(index) + 1);
    m_data[static_cast<std::size_t>(index)] = std::move(value);
  }
  INT_PTR Add(ARG_TYPE element) {
    m_data.push_back(TYPE(element));
    return GetUpperBound();
  }
  // Appends the elements of src; answers the index of the first one appended.
  INT_PTR Append(const CArray& src) {
    const INT_PTR first = GetSize();
    if (&src == this) {
      const std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return first;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }

  // Inserts count copies at index; an index beyond the end first grows the array to it.
  void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
    if (index < 0 || count <= 0) host::throwBadIndex("CArray::InsertAt", index, GetSize());
    TYPE value(element);
    if (index > GetSize()) m_data.resize(static_cast<std::size_t>(index));
    m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), value);
  }
  void InsertAt(INT_PTR startIndex, const CArray* newArray) {
    if (!newArray || startIndex < 0) host::throwBadIndex("CArray::InsertAt", startIndex, GetSize());
    const std::vector<TYPE> copy(newArray->m_data);
    if (startIndex > GetSize()) m_data.resize(static_cast<std::size_t>(startIndex));
    m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || count > GetSize() - index) {
      host::throwBadIndex("CArray::RemoveAt", count < 0 ? count : index + count - 1, GetSize());
    }
    m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
  }

  // For the host's own code.
  const std::vector<TYPE>& values() const { return m_data; }

 private:
  std::size_t checked(const char* operation, INT_PTR index) const {
    if (index < 0 || index >= GetSize()) host::throwBadIndex(operation, index, GetSize());
    return static_cast<std::size_t>(index);
  }

  std::vector<TYPE> m_data;
};
