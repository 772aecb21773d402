// The defence-war lobby's three popups: the start of a promotion series (the grade now and the
// grade it leads to), the grade table (promotion and demotion counts per grade) and the season
// or cycle reward. The lobby panel opens them; each opening closes the other two first.
#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
class UITweener;
}  // namespace engine::ui
class CommonRewardItem;

class AwarResultPopup : public engine::Component {
  ENGINE_COMPONENT(AwarResultPopup, engine::Component)

 public:
  static void Bind(engine::ClassBinder<AwarResultPopup>& b) {
    b.Method("CloseAll", &AwarResultPopup::CloseAll);
    b.Method("OnClickClose", &AwarResultPopup::OnClickClose);
    b.Method("ShowGradeInfoPopup", &AwarResultPopup::ShowGradeInfoPopup);
  }

  static constexpr int kGradeRows = 12;

  void Build();
  void CloseAll();
  void ShowStartPromoPopup(int curGrade);
  void ShowGradeInfoPopup();
  void ShowRewardPopup(int nType, int nGrade, int nCount, int nSeason, int nNextGrade, int nNextPoint);
  void OnClickClose();
  bool IsPopupActive() const;

  engine::GameObject *i_objStartPromoPopup = nullptr, *i_objGradeInfoPopup = nullptr, *i_objRewardPopup = nullptr;
  engine::ui::UITweener *i_tweenStartPromo = nullptr, *i_tweenGradeInfo = nullptr, *i_tweenReward = nullptr;
  engine::ui::Sprite *i_spriteCurGrade = nullptr, *i_spriteNextGrade = nullptr;
  std::vector<engine::ui::Label*> i_labelPromo, i_labelDemo;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label *i_labelRewardTitle = nullptr, *i_labelRewardDesc = nullptr, *i_labelRewardDesc2 = nullptr;
  engine::ui::Sprite* i_spriteRewardGrade = nullptr;
  CommonRewardItem *i_rewardCycle = nullptr, *i_rewardSeason = nullptr;
  engine::ui::Grid *i_gridRewardCycle = nullptr, *i_gridRewardSeason = nullptr;

 protected:
  void Awake() override;

 private:
  void Open(engine::GameObject* popup, engine::ui::UITweener* tween);
};
