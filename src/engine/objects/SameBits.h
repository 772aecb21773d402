// Equality to the bit, for values kept from one frame to the next and compared with new ones:
// a -0 and a +0 differ (they give different angles), and a NaN equals itself, where == says
// otherwise for both.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
[[gnu::always_inline]] inline bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0,
                "a value made of floats (no padding), compared by its bytes");
  // Word by word in place: a call (to memcmp, or to this) costs more than the few words.
  constexpr std::size_t n = sizeof(T) / sizeof(std::uint32_t);
  const auto wa = std::bit_cast<std::array<std::uint32_t, n>>(a);
  const auto wb = std::bit_cast<std::array<std::uint32_t, n>>(b);
  std::uint32_t differ = 0;
  for (std::size_t i = 0; i < n; ++i) differ |= wa[i] ^ wb[i];
  return differ == 0;
}

}  // namespace engine
