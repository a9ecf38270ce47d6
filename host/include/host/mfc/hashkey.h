#pragma once
// Hash values of map keys. CMap calls HashKey<ARG_KEY>(key); a key type of one's own gets a
// specialisation, as with the real class library.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "host/mfc/cstring.h"
#include "host/win/wintypes.h"

namespace host {

// FNV-1a over the bytes.
inline UINT hashBytes(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

// Spreads the bits of an integer over the whole value (a multiplicative mix).
inline UINT hashInteger(std::uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  return static_cast<UINT>(v);
}

template <class>
inline constexpr bool kNoHashKey = false;

}  // namespace host

template <class ARG_KEY>
UINT HashKey(ARG_KEY key) {
  using K = std::remove_cvref_t<ARG_KEY>;
  if constexpr (std::is_same_v<K, CString>) {
    return host::hashBytes(key.str());
  } else if constexpr (std::is_same_v<K, const char*> || std::is_same_v<K, char*>) {
    return host::hashBytes(key ? std::string_view(key) : std::string_view());
  } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
    return host::hashInteger(static_cast<std::uint64_t>(key));
  } else if constexpr (std::is_pointer_v<K>) {
    return host::hashInteger(reinterpret_cast<std::uintptr_t>(key));
  } else if constexpr (std::is_floating_point_v<K>) {
    const double d = key == 0 ? 0.0 : static_cast<double>(key);  // -0 and +0 are one key
    return host::hashInteger(std::bit_cast<std::uint64_t>(d));
  } else {
    static_assert(host::kNoHashKey<K>, "specialise HashKey for this key type");
    return 0;
  }
}
