// The Sanc result screen: the outcome, the Sanc points counted one by one from the total before
// the battle to the new total, and the grade popup when the total falls into another grade
// above 0. The Sanc HUD opens it through ShowResult; Next leaves the battle.
#pragma once

#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class HeroThumbScript;

class SancResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(SancResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<SancResultDetail>& b) {
    b.Method("OnClickNext", &SancResultDetail::OnClickNext);
    b.Method("OnClickDetail", &SancResultDetail::OnClickDetail);
    b.Method("OnClickPopupClose", &SancResultDetail::OnClickPopupClose);
  }

  static constexpr float kPointStepSeconds = 0.05f;
  static constexpr float kFastForward = 10.0f;

  void Build() override;
  void ShowResult(int nResult, int nCurPoint);
  void OnClickNext() override;
  void OnClickDetail();
  void OnClickPopupClose();
  // Opens the grade popup when the new total lies in another grade above 0.
  bool ShowPopupGradeUp();

  engine::GameObject *i_objVictory = nullptr, *i_objGameover = nullptr, *i_objDraw = nullptr;
  engine::ui::Label *i_labelResultTitle = nullptr, *i_labelResultDesc = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelGetPoint = nullptr;
  std::vector<HeroThumbScript*> i_heros;
  engine::GameObject* i_objPopup = nullptr;
  engine::ui::Sprite* i_spritePopupGrade = nullptr;
  engine::ui::Label* i_labelPopupDetail = nullptr;

  int m_nCurPoint = 0;  // the new total
  int m_nGetPoint = 0;  // the new total minus the total before the battle
  int m_nStatus = 0;    // 0 idle, 1 while the count runs, 2 ended

 protected:
  void OnOpen() override;
  // The back key closes the grade popup first.
  bool CloseCoverOnBack() override;

 private:
  engine::Routine ShowPoint();
  engine::Routine ShowNext(float fDelay);
  engine::GameObject* GetPointParent() const;
};
