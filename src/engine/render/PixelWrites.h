// What the canvas (Canvas.cpp) and the sprites' pictures (Art.cpp) share where they write into a
// headless screen's own pixels as the software renderer would: the steps of a nearest stretch,
// and a translucent fill of one colour (the renderer's blended fill, and its copy of a faded
// picture of one opaque colour, give the same bytes).
#pragma once

#include <SDL.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine::render {

// The picture's pixel (0 to `from` - 1) under the middle of each of `n` pixels of a stretch, as
// the renderer steps them (nearest, not smoothed): in 16.16 fixed point, from half a step on.
inline void StretchSteps(int from, int n, std::vector<int>& at) {
  const std::int64_t step = (static_cast<std::int64_t>(from) << 16) / n;
  at.resize(static_cast<std::size_t>(n));
  std::int64_t pos = step / 2;
  for (int& a : at) {
    a = static_cast<int>(pos >> 16);
    pos += step;
  }
}

// A translucent fill as the software renderer blends it into an ARGB screen: the colour
// premultiplied by its alpha, then each channel of the screen's pixel (its alpha too) scaled by
// the alpha's remainder and the colour's part added, each product divided by 255 and rounded
// down. `keep[x]` is the screen's channel value x scaled, `add` the colour's parts (A, R, G, B).
// A picture of one opaque colour faded to that alpha blends to the same bytes.
struct FillBlend {
  std::uint8_t keep[256];
  std::uint32_t add[4];
  FillBlend(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    const unsigned rest = 255u - a;
    for (unsigned x = 0; x < 256; ++x) keep[x] = static_cast<std::uint8_t>(rest * x / 255u);
    add[0] = a;
    add[1] = r * static_cast<unsigned>(a) / 255u;
    add[2] = g * static_cast<unsigned>(a) / 255u;
    add[3] = b * static_cast<unsigned>(a) / 255u;
  }
  std::uint32_t Over(std::uint32_t d) const {
    return (keep[d >> 24] + add[0]) << 24 | (keep[(d >> 16) & 0xffu] + add[1]) << 16 |
           (keep[(d >> 8) & 0xffu] + add[2]) << 8 | (keep[d & 0xffu] + add[3]);
  }
};

namespace pixel_writes {
#if defined(__x86_64__) && defined(__GNUC__)
inline bool HasWideSteps() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
// Eight pixels at a time in 32-byte vector steps, on a processor that has them: each byte x
// widened to 16 bits, rest * x / 255 as (n + 1 + n / 256) / 256 (n + 1 + n / 256 stays under
// 65536), narrowed back and the colour's part added (the sum is at most 255). The pixels from
// `x` to `end` of a row; returns where the steps stopped.
[[gnu::target("avx2")]] inline int BlendFillWide(std::uint32_t* row, int x, int end, unsigned rest, std::uint32_t add) {
  const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi16(1);
  const __m256i scale = _mm256_set1_epi16(static_cast<short>(rest));
  const __m256i part = _mm256_set1_epi32(static_cast<int>(add));
  for (; x + 8 <= end; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(row + x);
    const __m256i v = _mm256_loadu_si256(at);
    const __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), scale);
    const __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), scale);
    const __m256i keptLo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, one), _mm256_srli_epi16(lo, 8)), 8);
    const __m256i keptHi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, one), _mm256_srli_epi16(hi, 8)), 8);
    _mm256_storeu_si256(at, _mm256_add_epi8(_mm256_packus_epi16(keptLo, keptHi), part));
  }
  return x;
}
#endif
}  // namespace pixel_writes

// Blends the fill `blend` over the box `area` of an ARGB screen (`pitch` pixels a
// row); the box lies inside the screen. Four pixels at a time as sixteen channel bytes (B, G, R,
// A in memory on a little-endian machine), each scaled as FillBlend scales it: rest * x / 255
// rounded down is (n + 1 + n / 256) / 256 for every n = rest * x up to 255 * 255, which the
// compiler makes into vector steps (eight at a time in wider steps where the processor has them).
inline void BlendFill(std::uint32_t* pixels, int pitch, const SDL_Rect& area, const FillBlend& blend) {
  const unsigned rest = 255u - blend.add[0];
  std::uint8_t add[16];
  for (int j = 0; j < 16; ++j) add[j] = static_cast<std::uint8_t>(blend.add[3 - (j % 4)]);
  constexpr bool bytes = std::endian::native == std::endian::little;
#if defined(__x86_64__) && defined(__GNUC__)
  const bool wide = bytes && pixel_writes::HasWideSteps();
  const std::uint32_t part = blend.add[0] << 24 | blend.add[1] << 16 | blend.add[2] << 8 | blend.add[3];
#endif
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    int x = area.x;
    const int end = area.x + area.w;
#if defined(__x86_64__) && defined(__GNUC__)
    if (wide) x = pixel_writes::BlendFillWide(row, x, end, rest, part);
#endif
    if constexpr (bytes)
      for (; x + 4 <= end; x += 4) {
        auto* b = reinterpret_cast<std::uint8_t*>(row + x);
        for (int j = 0; j < 16; ++j) {
          const unsigned n = rest * b[j];
          b[j] = static_cast<std::uint8_t>(((n + 1u + (n >> 8)) >> 8) + add[j]);
        }
      }
    for (; x < end; ++x) row[x] = blend.Over(row[x]);
  }
}

}  // namespace engine::render
