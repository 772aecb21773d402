// One row of the mentor overlay's reward pages: the level's title and its reward (an ordinary
// icon with count and name, or an option card with its stars), and on the mentor's first-reward
// page the claim: a row with a history entry not yet claimed shows its ready mark and claims on
// a tap; a claimed one shows its claimed mark. After a claim the overlay reloads.
#pragma once

#include <array>
#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class MentorRewardItem : public engine::Component {
  ENGINE_COMPONENT(MentorRewardItem, engine::Component)
 public:
  static constexpr int kWidth = 560;
  static constexpr int kHeight = 96;
  static void Bind(engine::ClassBinder<MentorRewardItem>& b);
  // A row under parent; `overlay` is told "GetServerData" after a claim.
  static engine::GameObject* Make(engine::GameObject& parent, engine::GameObject* overlay);

  // The grid's fill: a JSON array (reward code, name, title, touchable, history text).
  void SetRewardRow(const engine::Value& row);
  void SetReward(const std::string& code, const std::string& name, const std::string& title, bool touchable,
                 const std::string& history);
  void SetBlank();
  void OnClick();
  void SuccessGetReward(const std::string& answer);
  void Error(const std::string& answer);

  bool touchable() const { return m_isEnableTouch; }
  bool complete() const { return m_isComplete; }
  int rewardNo() const { return m_nRewardNo; }
  int rewardStatus() const { return m_nRewardStatus; }
  engine::GameObject* readyMark() const { return i_objCompleteReady; }
  engine::GameObject* claimedMark() const { return i_objComplete; }
  engine::GameObject* optionGroup() const { return i_objOption; }
  engine::ui::Sprite* icon() const { return i_spriteSubThumnail; }
  engine::ui::Label* countLabel() const { return i_labelSubCount; }
  engine::ui::Label* nameLabel() const { return i_labelSubName; }
  engine::ui::Sprite* star(int i) const { return i_spriteOptionRarity[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;

 private:
  void Build();

 private:
  void DrawCode(const std::string& code);

  bool m_isEnableTouch = false;
  int m_nRewardNo = 0;
  int m_nRewardStatus = -1;  // -1: the row has no history
  bool m_isComplete = false;
  engine::Ref<engine::GameObject> m_objParent;  // the overlay
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelRankName = nullptr;
  engine::ui::Sprite* i_spriteSubThumnail = nullptr;
  engine::ui::Label* i_labelSubCount = nullptr;
  engine::ui::Label* i_labelSubName = nullptr;
  engine::GameObject* i_objEtc = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteOptionFrame = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::GameObject* m_objStars = nullptr;  // the stars' parent
  std::array<engine::ui::Sprite*, 6> i_spriteOptionRarity{};
  engine::ui::Grid* i_gridOptionRarity = nullptr;
  engine::GameObject* i_objCompleteReady = nullptr;
  engine::GameObject* i_objComplete = nullptr;
};

}  // namespace social
