// The sprite names a hero token wears by element and by rarity, shared by the flying token, the
// result cell and the small token.
#pragma once

#include <optional>
#include <string>

#include "data/tables/TableEnums.h"

namespace heroes {

struct ElementLook {
  const char* ring;        // the element ring
  const char* background;  // the element background
};
// F, W, T, K and L have their own pair; every other element the neutral one.
ElementLook ElementSprites(Properties property);

struct RarityLook {
  std::string frame;
  std::string cap;
};
// Rarity 1 to 6; any other rarity leaves the sprites as they are (none).
std::optional<RarityLook> RaritySprites(int rarity);

}  // namespace heroes
