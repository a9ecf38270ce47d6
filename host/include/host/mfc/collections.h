#pragma once
// What the class library's collections share: the index type, the iteration position, the
// element comparison they use, and the error raised for an index or position that is not there.
#include <cstdint>

#include "host/win/wintypes.h"

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

namespace host {
struct CollectionPosition;  // never defined: a position is only compared and handed back
}
using POSITION = host::CollectionPosition*;

// The position before the first entry of a map (GetNextAssoc starts there).
inline const POSITION BEFORE_START_POSITION = reinterpret_cast<POSITION>(static_cast<INT_PTR>(-1));

// Equality of a stored element and an argument; specialise for types without operator==.
template <class TYPE, class ARG_TYPE>
BOOL CompareElements(const TYPE* element, const ARG_TYPE* key) {
  return *element == *key;
}

namespace host {
// Throw std::out_of_range naming the collection operation, the index and the size.
[[noreturn]] void throwBadIndex(const char* operation, INT_PTR index, INT_PTR size);
// Throw std::out_of_range for an operation that needs an entry where there is none.
[[noreturn]] void throwNoEntry(const char* operation);
}  // namespace host
