// The part of CommonExtension that reads the player model, the design tables and the game
// manager: the hero look-ups and the reward icons. They are declared in
// core/base/CommonExtension.h (so that callers find every toolbox operation under one class)
// and defined in this library, core_game, which links the data; include this header to use
// them with the complete data types. It also holds the equipped-weapon record that the
// owned hero's weapon text reads into, until the inventory screens take it over.
#pragma once

#include <optional>
#include <string_view>

#include "core/base/CommonExtension.h"
#include "data/game/HeroInfo.h"
#include "data/player/MyHeroInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/SkeletonData.h"

namespace tavrik {

// The weapon an owned hero carries, read from its weapon text
// "level@mainType@mainValue@subType@subValue".
struct WeaponEquippedModel {
  int level = 0;
  int mainType = 0;
  int mainValue = 0;
  int subType = 0;
  float subValue = 0.0f;

  // Nothing for an empty text or one with fewer than five "@"-separated fields; each integer
  // field reads as CommonExtension::ParseInt does, the sub value as ParseFloat.
  static std::optional<WeaponEquippedModel> Parse(std::string_view text);
};

}  // namespace tavrik
