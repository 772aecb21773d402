// One reward slot of a stamp board's day: the reward's icon and count, or its hero, option card
// or hero piece token, read by the stamp slot's rules. Made by StampDay, three a day.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "events/calendar/RewardCellTokens.h"

namespace events {

class StampRewardItem : public engine::Component {
  ENGINE_COMPONENT(StampRewardItem, engine::Component)
 public:
  static constexpr float kScale = 0.5f;
  static void Bind(engine::ClassBinder<StampRewardItem>&) {}
  static StampRewardItem* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 position);

  void SetInfo(const std::string& code);

  RewardCellTokens tokens;
};

}  // namespace events
