// Checks that a page's tiles stand two to a row in reading order: the odd one on the left, its
// even neighbour on the right at the same height, and each row below the one before.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"

namespace shoptest {

inline void ExpectTwoToARowGoingDown(const std::vector<engine::GameObject*>& tiles) {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(tiles[i]->name());
    const auto at = tiles[i]->transform().localPosition();
    if (i % 2 == 1) {
      const auto left = tiles[i - 1]->transform().localPosition();
      EXPECT_FLOAT_EQ(at.y, left.y) << "the pair shares its row";
      EXPECT_GT(at.x, left.x);
    }
    if (i >= 2) {
      EXPECT_LT(at.y, tiles[i - 2]->transform().localPosition().y) << "below the row before";
    }
  }
}

}  // namespace shoptest
