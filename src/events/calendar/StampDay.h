// One day of a stamp check-in board: its number, the stamped mark and dimming of the days passed,
// the glow and today frame of the day stamped with this very answer, and the day's rewards: up
// to two reward slots, or on days 7 and 14 the reward hero's figure. Made by StampPopupUI.
#pragma once

#include <array>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "events/calendar/StampRewardItem.h"
#include "net/commands/EventStampCommands.h"

namespace engine::figure {
class Figure;
}

namespace events {

class StampDay : public engine::Component {
  ENGINE_COMPONENT(StampDay, engine::Component)
 public:
  static constexpr int kSlots = 3;
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 160;
  static void Bind(engine::ClassBinder<StampDay>&) {}
  static StampDay* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 position);
  ~StampDay() override = default;

  // The day (its number and reward codes), the player's current day and whether today was
  // stamped by this answer.
  virtual void SetData(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday);

  engine::ui::Label* i_labelDay = nullptr;
  engine::ui::Panel* i_panelBody = nullptr;
  engine::GameObject* i_objComplte = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* currentOverlay = nullptr;
  engine::figure::Figure* heroSkeletonAni = nullptr;
  engine::GameObject* heroStars = nullptr;  // absent on cells without a figure
  std::array<StampRewardItem*, kSlots> i_rewardItem{};

 protected:
  // The label, the marks and the alpha of a day (shared with the 30-day cell); the day number.
  int SetDayState(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday);
  void Build(bool withRewards);

 private:
  void ShowHero(int heroId);
};

}  // namespace events

namespace tavrik {

// The 30-day board's cell: the label, marks and alpha only; its template draws the rewards.
class StampDay30 : public events::StampDay {
  ENGINE_COMPONENT(StampDay30, events::StampDay)
 public:
  static void Bind(engine::ClassBinder<StampDay30>& b);
  static StampDay30* Make30(engine::GameObject& parent, const std::string& name, engine::Vec3 position);
  void SetData(const net::stamp::StampDayInfo& day, int currentDay, bool stampedToday) override;
  void OnClickHeroes();
  void RefreshProfile();

 private:
  events::StampRewardItem* m_picture = nullptr;  // the template's picture of the day's first reward
};

}  // namespace tavrik
