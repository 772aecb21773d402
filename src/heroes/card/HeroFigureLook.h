// The hero figure of the small hero popups and tokens (the evolution line, the animated token):
// the design row's skeleton with its starting skin, drawn in its own colours with a thin black
// outline, and the companion figure that heroes of base hero 728 carry.
#pragma once

#include <string>

#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/Figure.h"

namespace heroes {

inline constexpr int kCompanionBaseHeroId = 728;
inline constexpr const char* kCompanionName = "ZodoRuza";

// Loads the row's skeleton (a missing or unreadable one is logged and leaves the figure
// without one), sets the skin and the plain look, and the drawing order.
void SetHeroFigure(engine::figure::Figure& figure, const HeroBaseInfo& row, const std::string& skin, int sortingOrder);

// The companion object under the figure for base hero 728 (made once, on the figure's layer),
// none for any other; returns whether the figure carries it now.
bool SetHeroCompanion(engine::figure::Figure& figure, const HeroBaseInfo& row);

}  // namespace heroes
