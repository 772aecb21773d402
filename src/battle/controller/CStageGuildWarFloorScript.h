// The guild war's floor: a stage floor that also shows the two guilds' emblems, tinted and
// hidden with the floor's art.
#pragma once

#include "battle/controller/CStageFloorScript.h"
#include "engine/ui/Sprite.h"

class CStageGuildWarFloorScript : public CStageFloorScript {
  ENGINE_COMPONENT(CStageGuildWarFloorScript, CStageFloorScript)

 public:
  void SetTint(engine::Color color) override;
  // The emblems "guild_ribbon_{0}" of the first and the second guild.
  void SetSymbol(int nSymbol1, int nSymbol2);

  engine::ui::Sprite* i_spriteSymbol1 = nullptr;
  engine::ui::Sprite* i_spriteSymbol2 = nullptr;
};
