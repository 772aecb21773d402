// Equality to the bit, for values kept from one frame to the next and compared with new ones:
// a -0 and a +0 differ (they give different angles), and a NaN equals itself, where == says
// otherwise for both.
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0,
                "a value made of floats (no padding), compared by its bytes");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
