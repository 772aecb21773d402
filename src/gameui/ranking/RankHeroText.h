// The ranking hero text: a player's representative hero as the ranking answers send it,
// decimal fields joined by "_": hero id, experience, fusion count, skin count, then the type
// (the thumbnail's skin id, 1 when missing) and the potential (0 when missing). Read by every
// ranking row and the event rankings.
#pragma once

#include <optional>
#include <string_view>

class HeroBaseInfo;

struct RankHero {
  int nHeroId = 0;
  int nExp = 0;  // experience total (the hunt rows read it as the level)
  int nFusion = 0;
  int nSkin = 0;                      // skin count: limit stars
  int nSkinId = 1;                    // field 4, the type
  int nPotential = 0;                 // field 5
  const HeroBaseInfo* row = nullptr;  // the design row
};

class RankHeroText {
 public:
  // Nothing for a text of fewer than four fields or a hero the design table does not hold;
  // fields past the sixth are ignored, a field that is no number reads as 0.
  static std::optional<RankHero> Read(std::string_view text);
  // The design row of a hero id, or null.
  static const HeroBaseInfo* Design(int heroId);
};
