// The one placement of a row of result cells centred on their parent: the x of cell index of
// count cells of the given width (the memory, raid, friend-match and guild-war results).
#pragma once

#include <cstddef>

namespace result_layout {

inline float CentredX(std::size_t index, std::size_t count, float width) {
  return (static_cast<float>(index) - (static_cast<float>(count) - 1.0f) / 2.0f) * width;
}

}  // namespace result_layout
