// The one set-up of a hero figure of the hero design table, used by every screen that shows a
// hero as an animated figure (the loading scene's showcase, the main screen's champions and
// event hero, hero cards, walking heroes, training rooms): skeleton asset of the design row,
// skin, the plain colour settings, the element ring and name of its token, the draw order,
// and for base hero 728 the "HERO/ZodoRuza" companion.
#pragma once

#include <memory>
#include <string>

#include "core/assets/ASSETPATH.h"
#include "data/tables/TableEnums.h"
#include "engine/figure/Figure.h"

class HeroBaseInfo;
class HeroInfo;

namespace herofigure {

// Loads a figure asset and parses it; null (logged under area) when missing or unreadable.
std::shared_ptr<const engine::figure::SkeletonData> LoadSkeleton(const std::string& name, ASSETPATH path,
                                                                 const char* area = "figure");

struct Look {
  std::string skin = "normal";
  int renderQueue = 0;         // the figure's draw order
  float outlineWidth = 0.01f;  // black outline strength
};

// Sets the figure up as the hero of the row. The companion of base hero 728 is made anew
// under the figure on its layer; any other hero loses an earlier one.
void Setup(engine::figure::Figure& figure, const HeroBaseInfo& row, const Look& look);

// The same for an owned hero: the skeleton of its own form (fusion and transcendence) and the
// skin it wears in a team, whatever `look.skin` says.
void Setup(engine::figure::Figure& figure, const HeroInfo& hero, const Look& look);

// The token of a unit's figure: the element's ring, the hero id as its name, the rarity's
// stars (0: none) and the emblem of the unit's class.
void SetToken(engine::figure::Figure& figure, Properties property, int heroId, int rarity, UnitType unitType);

// The companion child under the figure, or null.
engine::GameObject* Companion(engine::figure::Figure& figure);

// The skin of a champion figure: "skin{0}" with the image type for a skin hero whose image type
// is above 1, else "normal".
std::string ChampionSkin(const HeroBaseInfo& row, int imageType);

// The design row of a hero id; null when the table has none.
const HeroBaseInfo* FindHero(int heroId);

}  // namespace herofigure
