// The Sanc result screen: the outcome, the Sanc points counted one by one from the total before
// the battle to the new total, and the grade popup when the total falls into another grade
// above 0. The Sanc HUD opens it through ShowResult; Next leaves the battle.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class CGameController;
class HeroThumbScript;
class ResultDetailPopupUI;

class SancResultDetail : public engine::Component {
  ENGINE_COMPONENT(SancResultDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<SancResultDetail>& b) {
    b.Method("OnClickNext", &SancResultDetail::OnClickNext);
    b.Method("OnClickDetail", &SancResultDetail::OnClickDetail);
    b.Method("OnClickPopupClose", &SancResultDetail::OnClickPopupClose);
  }

  static constexpr float kPointStepSeconds = 0.05f;
  static constexpr float kFastForward = 10.0f;

  void Build();
  void ShowResult(int nResult, int nCurPoint);
  void OnClickNext();
  void OnClickDetail();
  void OnClickPopupClose();
  // Opens the grade popup when the new total lies in another grade above 0.
  bool ShowPopupGradeUp();

  engine::GameObject *i_objVictory = nullptr, *i_objGameover = nullptr, *i_objDraw = nullptr;
  engine::ui::Label *i_labelResultTitle = nullptr, *i_labelResultDesc = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelGetPoint = nullptr;
  std::vector<HeroThumbScript*> i_heros;
  ResultDetailPopupUI* i_resultDetailPopup = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  engine::GameObject* i_objPopup = nullptr;
  engine::ui::Sprite* i_spritePopupGrade = nullptr;
  engine::ui::Label* i_labelPopupDetail = nullptr;

  CGameController* m_gameController = nullptr;
  int m_nCurPoint = 0;  // the new total
  int m_nGetPoint = 0;  // the new total minus the total before the battle
  int m_nStatus = 0;    // 0 idle, 1 while the count runs, 2 ended

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine ShowPoint();
  engine::Routine ShowNext(float fDelay);
  engine::GameObject* GetPointParent() const;
};
