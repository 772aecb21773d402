// One cell of the lobby's mission list: a sub mission's series tier as a Roman numeral, its
// title and goal, the progress with its bar, the reward, and the claim button, enabled once
// the mission is cleared. Filled by the recycling grid with the mission's place in the list.
#pragma once

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "events/quests/MissionInfo.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace events {

class MissionListPanel;

class MissionButton : public engine::Component {
  ENGINE_COMPONENT(MissionButton, engine::Component)
 public:
  static constexpr int kWidth = 660;
  static constexpr int kHeight = 160;
  static constexpr int kGaugeWidth = 398;  // the bar fill's full width
  static void Bind(engine::ClassBinder<MissionButton>& b);
  // The cell template ("UI/LobbyMissionButtonPrefab") under parent.
  static engine::GameObject* Make(engine::GameObject& parent, MissionListPanel* panel);

  // The grid's call: the mission's place in the panel's list.
  void SetMissionInfoAt(const engine::Value& place);
  void SetMissionInfo(const MissionInfo& mission, MissionListPanel* panel);
  void OnClickOK();

  // Read by tests and screenshots.
  const MissionInfo& mission() const { return m_missionInfo; }
  engine::ui::Label* category() const { return i_labelCategory; }
  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* desc() const { return i_labelDesc; }
  engine::ui::Label* progress() const { return i_labelProgress; }
  engine::ui::Label* reward() const { return i_labelReward; }
  engine::ui::Sprite* rewardIcon() const { return i_spriteReward; }
  engine::ui::Sprite* gauge() const { return i_spriteFGGage; }
  engine::ui::Button* claimButton() const { return i_buttonStatus; }
  engine::ui::Label* claimLabel() const { return m_labelClaim; }
  // The claim caption's colour while the mission is under way.
  static constexpr engine::Color kClaimGreyed{0.5f, 0.5f, 0.52f, 1.0f};

 private:
  MissionInfo m_missionInfo;
  MissionListPanel* m_missionListPanel = nullptr;
  engine::ui::Label* i_labelCategory = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelProgress = nullptr;
  engine::ui::Button* i_buttonStatus = nullptr;
  engine::ui::Sprite* i_spriteFGGage = nullptr;
  engine::ui::Label* m_labelClaim = nullptr;  // the claim button's caption
};

}  // namespace events
