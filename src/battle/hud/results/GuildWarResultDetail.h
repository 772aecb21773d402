// The guild-war result: both players with their guild ribbons and crowns, the attacker's heroes
// alive or dead and the defender's three floor teams; then the floors cleared in this battle
// are played one after another (the floor's heroes stamped dead, the defender's crown falling,
// the attacker's lighting up). The guild-war HUD opens it with the battle-end answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class CGameController;
class GuildWarHeroThumbScript;

// What the screen reads of the battle-end answer; missing keys read 0.
struct GuildWarResultAnswer {
  bool isWin = false;  // "battle_status" non-zero
  int nCrown = 0;      // "reward_data"."REWARD_CROWN": floors cleared in this battle
  static GuildWarResultAnswer Parse(const std::string& text);
};

class GuildWarResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(GuildWarResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<GuildWarResultDetail>& b) {
    b.Method("ShowResult", &GuildWarResultDetail::ShowResult);
    b.Method("OnClickNext", &GuildWarResultDetail::OnClickNext);
  }

  static constexpr int kFloors = 3;
  static constexpr int kFloorHeroes = 5;
  static constexpr float kFastForward = 20.0f;
  static constexpr float kStampSeconds = 0.6f;

  // The title for a start floor S and C floors cleared ("~ mode win ~\nfloor S + C - 1").
  static std::string Title(bool isWin, int nStartFloor, int nCrown);

  void Build() override;
  // Fills the screen from the battle-end answer and starts the floor routine.
  void ShowResult(const std::string& strResult);
  void OnClickNext() override;

  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Sprite* i_spriteGuildSymbol = nullptr;
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Sprite* i_spriteEnemyGuildSymbol = nullptr;
  engine::ui::Label* i_labelEnemyName = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteCrowns;
  std::vector<engine::GameObject*> i_objCrownEffect;
  std::vector<engine::ui::Sprite*> i_spriteEnemyCrowns;  // index = floor - 1
  std::vector<engine::GameObject*> i_objEnemyCrownEffect;
  std::vector<GuildWarHeroThumbScript*> i_heroes;
  std::vector<GuildWarHeroThumbScript*> i_enemy_1, i_enemy_2, i_enemy_3;
  bool m_bFinish = false;  // the Next panel shows
  GuildWarResultAnswer m_answer;

  // The thumbnails of floor 1 to 3; empty for any other floor.
  std::vector<GuildWarHeroThumbScript*>* FloorThumbs(int nFloor);

 private:
  engine::Routine StageClearEffect(int nCrown);
};
