// The guild-raid result: the raid boss as its figure with its level, name and the HP it has
// left, the outcome title, the player's heroes (own, then borrowed) with the ace mark on the
// battle's best, the statistics popup on request and Next back to the lobby. The raid HUD opens
// it through its one-flag victory hook.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"
#include "engine/routines/Routine.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class CGameController;
class HeroInfo;
class HeroThumbScript;

// The boss's HP as the screen shows it: what is left of the total.
struct RaidBossHP {
  bool isCleared = false;  // every boss record was beaten
  std::int64_t nLeft = 0;
  std::int64_t nTotal = 0;
  float fFill = 0.0f;  // left / total; 0 for a total of 0
};

class RaidResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(RaidResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<RaidResultDetail>& b) {
    b.Method("ShowResult", &RaidResultDetail::ShowResult);
    b.Method("OnClickNext", &RaidResultDetail::OnClickNext);
    b.Method("OnClickDetail", &RaidResultDetail::OnClickDetail);
  }

  static constexpr int kThumbs = 6;

  // The HP left after the battle, from the controller and the first enemy on the field.
  static RaidBossHP BossHP(CGameController* controller);
  // The boss animation for an outcome and unit type, and whether it loops.
  static std::string BossAnimation(bool isCleared, bool isDragon, bool* loop);

  void Build() override;
  void ShowResult();
  void OnClickNext() override;
  void OnClickDetail();

  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::ui::Sprite* i_sliderHP = nullptr;
  std::vector<HeroThumbScript*> i_heros;
  int m_nStatus = 0;
  RaidBossHP m_bossHP;
  float m_fBossScale = 100.0f;  // the figure's x and y scale

 protected:
  void OnOpen() override;
  // The back key presses Next whether or not the panel shows.
  bool NextOnBack() const override { return true; }

 private:
  void LayHeroes(const std::vector<const HeroInfo*>& shown);
  engine::Routine ShowNextPanel();
};
