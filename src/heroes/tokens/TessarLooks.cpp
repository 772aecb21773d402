/*
 * Turns an element or a rarity into sprite names by fixed rules, without any state.
 */
#include "heroes/tokens/TessarLooks.h"

namespace heroes {

ElementLook ElementSprites(Properties property) {
  // The picture numbers do not follow the order of the cases: W takes 03 and T takes 02.
  switch (property) {
    case Properties::F: return {"tessar_mini_ring_01", "tessar_mini_bg_a_01"};
    case Properties::W: return {"tessar_mini_ring_03", "tessar_mini_bg_a_03"};
    case Properties::T: return {"tessar_mini_ring_02", "tessar_mini_bg_a_02"};
    case Properties::K: return {"tessar_mini_ring_04", "tessar_mini_bg_a_04"};
    case Properties::L: return {"tessar_mini_ring_05", "tessar_mini_bg_a_05"};
    default: return {"tessar_mini_ring_00", "tessar_mini_bg_a_00"};
  }
}

std::optional<RarityLook> RaritySprites(int rarity) {
  // Rarity 1 wears the plainest frame (4), 4 to 6 the finest (1).
  if (rarity < 1 || rarity > 6) return std::nullopt;
  // Rarity 2 gives 5 - 2 = 3, so "tessar_mini_3_a". The range check above keeps rarity 0 from
  // naming a frame 5.
  const int frame = rarity >= 4 ? 1 : 5 - rarity;
  const std::string base = "tessar_mini_" + std::to_string(frame);
  return RarityLook{base + "_a", base + "_b"};
}

}  // namespace heroes
