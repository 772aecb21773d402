// The runs of a kept picture's rows, for writing it into the screen's pixels: each run a stretch
// of visible pixels, all opaque or all see-through, clear pixels left out. A picture type gives
// `w`, `h`, its ARGB `pixels` row by row, and fills `runs` (x0, x1, opaque) and `rowRuns`
// (`rowRuns[y]` to `rowRuns[y + 1]` index the runs of row y). The sprites' pictures (Art.cpp)
// and the lines of text (Canvas.cpp) share it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::render {

template <class Picture>
void FindPixelRuns(Picture& pic) {
  pic.runs.clear();
  pic.rowRuns.assign(static_cast<std::size_t>(pic.h) + 1, 0);
  for (int y = 0; y < pic.h; ++y) {
    pic.rowRuns[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(pic.runs.size());
    const std::uint32_t* row = pic.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.w);
    int x = 0;
    while (x < pic.w) {
      const std::uint32_t a = row[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      const bool opaque = a == 0xffu;
      const int x0 = x;
      while (x < pic.w && (row[x] >> 24) != 0 && ((row[x] >> 24) == 0xffu) == opaque) ++x;
      pic.runs.push_back({static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(x), opaque});
    }
  }
  pic.rowRuns[static_cast<std::size_t>(pic.h)] = static_cast<std::uint32_t>(pic.runs.size());
}

}  // namespace engine::render
