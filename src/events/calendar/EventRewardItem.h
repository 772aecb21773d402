// One day of a login calendar: the day's number, its reward (icon, count or a token), the claimed
// mark, the glow of the day just claimed and, on a monthly calendar, the highlight of every
// fifth day. A tap toasts what the reward is. Made by the three calendar pages.
#pragma once

#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/calendar/RewardCellTokens.h"

namespace events {

class EventRewardItem : public engine::Component {
  ENGINE_COMPONENT(EventRewardItem, engine::Component)
 public:
  static constexpr float kEffectDelay = 0.5f;
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 150;
  static void Bind(engine::ClassBinder<EventRewardItem>& b);
  static EventRewardItem* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 position);

  void SetInfo(const std::string& code, int day, bool claimed, bool effect);
  // The grid's cell method: an array [code, day, claimed, effect].
  void SetInfoList(const engine::Value& values);
  // The monthly grid's cell method: [code, day, claimed, effect, highlight].
  void SetInfoMonth(const engine::Value& values);
  void ShowHighlight(bool on);
  void SetBlank();
  void ShowEffect();
  void OnClick();

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_widgetBG = nullptr;
  engine::ui::Label* i_labelDay = nullptr;
  engine::GameObject* i_spriteConfirm = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  RewardCellTokens tokens;
  std::string m_str;  // the description toasted by a tap; empty when none

 private:
  engine::Routine ShowEffectLater();
  engine::RoutineHandle m_effect;
};

}  // namespace events
