// The pillage PvP result screen: the day's points and the points won, the looted soul stones
// and then the coins (gems in a revenge battle) counted up, and the opponent's bonus
// multiplier. Next fast-forwards the counts (time scale 20) until both have ended, then leaves.
#pragma once

#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class HeroThumbScript;

class PVPResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(PVPResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<PVPResultDetail>& b) {
    b.Method("OnClickNext", &PVPResultDetail::OnClickNext);
    b.Method("OnClickDetail", &PVPResultDetail::OnClickDetail);
  }

  static constexpr float kFastForward = 20.0f;

  void Build() override;
  void ShowResult(int nDailyPoints, int nDailyWins, int nGetPoints, int nCoins, int nItems);
  void OnClickNext() override;
  void OnClickDetail();

  engine::ui::Label *i_labelDailyPoints = nullptr, *i_labelGetPoints = nullptr;
  engine::ui::Label *i_labelItems = nullptr, *i_labelCoins = nullptr;
  engine::ui::Sprite* i_SpriteRewardIcon = nullptr;
  std::vector<HeroThumbScript*> i_heros;
  engine::GameObject* i_objChance = nullptr;
  engine::ui::Sprite *i_spriteSoulStoneChance = nullptr, *i_spriteChanceCoin = nullptr;
  engine::ui::Label *i_labelSoulStoneChance = nullptr, *i_labelCoinChance = nullptr;
  engine::GameObject *i_objVictory = nullptr, *i_objGameover = nullptr;
  int m_nStatus = 0;  // 0 counting soul stones, 1 counting coins, 2 done
  int m_nItems = 0;
  int m_nCoins = 0;

 protected:
  void OnOpen() override;
  // The back key presses Next whether or not the panel shows.
  bool NextOnBack() const override { return true; }

 private:
  engine::Routine ShowItem();
  engine::Routine ShowCoins();
};
