// The sky arena's versus screen over "GameSceneSkyArena" while the battle waits: both sides'
// level and name, grade (or master rank) with its icon and no star row, each side's nine
// heroes as three team rows of three (the opponent's second and third rows collapsed), then
// the lightning and "VS" sequence of the versus base and the hand-over to the battle. Made on
// the ready panel through the battle's versus-screen hook.
#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/versus/VersusReadyDetail.h"

class DefenderInfo;
class InGameSkyTeamScript;

namespace modes {

class SkyArenaReadyDetail : public VersusReadyDetail {
  ENGINE_COMPONENT(SkyArenaReadyDetail, VersusReadyDetail)
 public:
  static constexpr int kRows = 3;

  std::array<InGameSkyTeamScript*, kRows> i_skyTeam{};
  std::array<InGameSkyTeamScript*, kRows> i_skyEnemy{};
  engine::ui::Sprite* i_spriteMyGrade = nullptr;
  engine::ui::Label* i_labelMyGrade = nullptr;
  engine::ui::Sprite* i_spriteEnemyGrade = nullptr;
  engine::ui::Label* i_labelEnemyGrade = nullptr;
  engine::Color m_myOutline = engine::Color::Black();  // the grade numbers' outlines
  engine::Color m_enemyOutline = engine::Color::Black();

 protected:
  void Awake() override;
  void SetTessar() override;

 private:
  void Build();
  static void SetGrade(engine::ui::Sprite* icon, engine::ui::Label* label, engine::Color& outline,
                       const DefenderInfo& side);
};

}  // namespace modes
