// One row of the daily missions (the quest popup's daily tab): a mission with its title and
// progress, its reward, experience and points, the ticket a running event adds, the progress
// bar and a button that claims a cleared mission or goes where it is played; or, as the row
// named "Event", the mission bonus event's rewards for clearing the day's missions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "events/quests/MissionInfo.h"

namespace engine::ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace events {

class DailyMissionDetail;

class DailyMissonButton : public engine::Component {
  ENGINE_COMPONENT(DailyMissonButton, engine::Component)
 public:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 136;
  static constexpr int kBonusSlots = 4;
  static void Bind(engine::ClassBinder<DailyMissonButton>& b);
  // The row template ("UI/PopupDailyMissionButtonPrefab") under parent.
  static DailyMissonButton* Make(engine::GameObject& parent);

  void SetMissionInfo(const MissionInfo& mission, DailyMissionDetail* owner);
  void SetEventInfo(const std::vector<std::string>& codes, int goal);
  void SetEventItem(int slot, const std::string& code);
  void OnClickOK();

  // Read by tests and screenshots.
  const MissionInfo& mission() const { return m_missionInfo; }
  engine::GameObject* normalFace() const { return i_objNormal; }
  engine::GameObject* eventFace() const { return i_objEvent; }
  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::ui::Label* expLabel() const { return i_labelExp; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  engine::ui::Sprite* rewardIcon() const { return i_spriteRewardType; }
  engine::ui::Label* statusLabel() const { return i_labelStatus; }
  engine::ui::Sprite* statusSprite() const { return i_spriteStatus; }
  engine::ui::Button* statusButton() const { return i_buttonStatus; }
  engine::ui::ProgressBar* gauge() const { return i_sliderGague; }
  engine::GameObject* completeMark() const { return i_objComplete; }
  engine::GameObject* ticket() const { return i_objTicketEvent; }
  engine::ui::Sprite* ticketIcon() const { return i_spriteTicket; }
  engine::ui::Label* ticketLabel() const { return i_labelTicket; }
  engine::ui::Label* eventDesc() const { return i_labelEventDesc; }
  engine::GameObject* eventSlot(int i) const { return i_objEventItems[i]; }

 private:
  MissionInfo m_missionInfo;
  DailyMissionDetail* m_missionListPanel = nullptr;  // the owning list; none for a bare row

  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objEvent = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteRewardType = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelExp = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Sprite* i_spriteStatus = nullptr;
  engine::ui::Button* i_buttonStatus = nullptr;
  engine::ui::ProgressBar* i_sliderGague = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  engine::GameObject* i_objTicketEvent = nullptr;
  engine::ui::Sprite* i_spriteTicket = nullptr;
  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Label* i_labelEventDesc = nullptr;
  std::array<engine::GameObject*, kBonusSlots> i_objEventItems{};
};

}  // namespace events
