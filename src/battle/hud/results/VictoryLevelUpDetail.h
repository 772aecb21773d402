// The player's level-up screen: the new level, the stamina refill and the rises of maximum
// stamina, team cost, friend slots and mana, and the level road (the current block of five levels
// with the reward of each fifth level). It opens with an animation, a tap shows the second page
// (the tweens of group 2), a further tap closes it, and the closing calls the receiver's method
// by name (on a result screen) or the common popup's OK.
#pragma once

#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
class UITweener;
}  // namespace engine::ui

class VictoryLevelUpDetail : public engine::Component {
  ENGINE_COMPONENT(VictoryLevelUpDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<VictoryLevelUpDetail>& b) {
    b.Method("OnClickNext", &VictoryLevelUpDetail::OnClickNext);
    b.Method("OnClickClose", &VictoryLevelUpDetail::OnClickClose);
  }

  static constexpr int kSecondPageGroup = 2;
  static constexpr const char* kMentorKey = "mentor_{0}";

  // The reward sprite of a fifth level on the road (empty for a level without one), and the
  // count shown beside it.
  static std::string RewardSprite(int level);
  static std::string RewardCount(int level);

  // The screen as the common popup's VICTORY_LEVEL_UP page (the lobby screens' level-up): the
  // page's builder, and the request, dropped while a common popup shows. Closing the page calls
  // the callback by name on the receiver through the popup's OK.
  static void RegisterPopupMenu();
  static void ShowLevelUpPopup(engine::GameObject* objReceiver, const UserRankUpInfo& prevRankData,
                               const std::string& strCallBack);

  void Build();
  void Show(const UserRankUpInfo& prevRankData, engine::GameObject* objReceiver, const std::string& strCallBack);
  void Show(const UserRankUpInfo& prevRankData);
  void OnClickNext();
  void OnClickClose();

  engine::ui::Label* i_labelLvData = nullptr;
  std::vector<engine::GameObject*> i_objLevelUpData;
  engine::GameObject* i_objPrev = nullptr;
  engine::ui::Label* i_labelPrevLv = nullptr;
  engine::ui::Sprite* i_spritePrevReward = nullptr;
  engine::ui::Label* i_labelPrevCount = nullptr;
  std::vector<engine::ui::Label*> i_labelLevelStep;
  engine::GameObject* i_objNext = nullptr;
  engine::ui::Label* i_labelNextLv = nullptr;
  engine::ui::Sprite* i_spriteNextReward = nullptr;
  engine::ui::Label* i_labelNextCount = nullptr;
  engine::ui::Label* i_labelNextRewardText = nullptr;
  engine::GameObject* i_objPointer = nullptr;
  engine::GameObject* i_objNode = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;

  UserRankUpInfo m_prevRankData;
  engine::GameObject* m_objReceiver = nullptr;
  std::string m_strCallBack;
  int m_nStep = 0;
  bool m_isTurning = false;  // a page tween started by a tap is still running

 protected:
  void Awake() override { Build(); }
  void OnEnable() override;

 private:
  std::vector<engine::ui::UITweener*> Tweens() const;
  void SetRow(std::size_t row, const std::string& text);
  void LevelRoad();
  void PointAt(engine::GameObject& over);
  void SecondPageShown();
  void Closed();
};
