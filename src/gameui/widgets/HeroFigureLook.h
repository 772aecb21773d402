// Sets a figure up as an owned hero, the way the lobby screens show one: its skeleton from the
// hero assets, the team skin, white with no grey, a thin black outline, and, for a hero of the
// ZodoRuza line, the companion figure as a child. The training tiles, the room information
// and the training result popup use it.
#pragma once

#include <memory>
#include <string>

#include "core/assets/ASSETPATH.h"
#include "data/game/HeroInfo.h"
#include "engine/figure/Figure.h"

namespace tavrik {

class HeroFigureLook {
 public:
  static constexpr int kCompanionBaseHeroId = 728;
  static constexpr const char* kCompanionName = "ZodoRuza";

  // A figure asset read as skeleton data; null (logged under area) when it is missing or does
  // not read.
  static std::shared_ptr<const engine::figure::SkeletonData> LoadSkeleton(const std::string& name, ASSETPATH path,
                                                                          const char* area);
  // The figure shows the hero (as a hero, not an enemy) with the outline width given. An
  // earlier companion child is removed first; the figure's object keeps its active state.
  static void Apply(engine::figure::Figure& figure, const HeroInfo& hero, float outlineWidth);
  // The companion child under the figure, or null.
  static engine::GameObject* Companion(engine::figure::Figure& figure);
};

}  // namespace tavrik
