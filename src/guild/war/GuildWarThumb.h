// The guild-war hero thumbnail: the small hero thumbnail with a death icon and the dead look
// (background at alpha 0.4). The guild-war result and member rows make theirs through
// GuildWarHeroThumbScript::SetMaker, installed with the guild war.
#pragma once

#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "heroes/card/HeroThumbScript.h"

namespace guild {

// Inside it "GuildWarHeroThumbScript" names the battle side's cell interface.
class GuildWarThumb : public heroes::HeroThumbScript, public ::GuildWarHeroThumbScript {
  ENGINE_COMPONENT(GuildWarThumb, heroes::HeroThumbScript)
 public:
  static void Bind(engine::ClassBinder<GuildWarThumb>& b);
  static GuildWarThumb* Make(engine::GameObject& parent, const std::string& name);

  // Hides the portrait, unit type, potential, stars and death icon, empties the level and
  // skin labels and sets the guide to "team_thumb_none"; the background stays.
  void SetBlank() override;
  // Shows the hero's parts, then draws the hero as the plain thumbnail does.
  void SetHeroThumb(const HeroInfo& heroInfo) override;
  // Alive: background alpha 1, no death icon; dead: alpha 0.4 with the death icon.
  void SetStatus(bool isAlive) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  bool deadShown() const;
  float backgroundAlpha() const;

  engine::GameObject* i_objDie = nullptr;
};

// Makes the guild-war screens' hero thumbnails from this cell.
void InstallGuildWarThumbs();

}  // namespace guild
