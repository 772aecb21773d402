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

// Blends the fill `blend` (of alpha `a`) over the box `area` of an ARGB screen (`pitch` pixels a
// row); the box lies inside the screen. Four pixels at a time as sixteen channel bytes (B, G, R,
// A in memory on a little-endian machine), each scaled as FillBlend scales it: rest * x / 255
// rounded down is (n + 1 + n / 256) / 256 for every n = rest * x up to 255 * 255, which the
// compiler makes into vector steps.
inline void BlendFill(std::uint32_t* pixels, int pitch, const SDL_Rect& area, const FillBlend& blend, Uint8 a) {
  const unsigned rest = 255u - a;
  std::uint8_t add[16];
  for (int j = 0; j < 16; ++j) add[j] = static_cast<std::uint8_t>(blend.add[3 - (j % 4)]);
  constexpr bool bytes = std::endian::native == std::endian::little;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    int x = area.x;
    const int end = area.x + area.w;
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
