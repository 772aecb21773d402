#include "data/game/HeroInfo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// Hero ids that are skins in their own right, as closed ranges.
constexpr std::array<std::pair<int, int>, 19> kSkinHeroes = {{
    {397, 397}, {495, 495}, {586, 586}, {614, 618}, {628, 628}, {631, 631}, {634, 634},
    {637, 637}, {640, 640}, {662, 665}, {672, 676}, {689, 692}, {694, 694}, {706, 709},
    {718, 720}, {727, 727}, {729, 730}, {732, 732}, {734, 734},
}};
}  // namespace

bool HeroInfo::IsSkin() const {
  if (isSkin && nType > 1) return true;
  return std::any_of(kSkinHeroes.begin(), kSkinHeroes.end(),
                     [this](const auto& r) { return nHeroId >= r.first && nHeroId <= r.second; });
}
