// The first login calendar layout (the common popup's EVENT_REWARD page): a fixed board of day
// cells, the days claimed dimmed and the day just claimed glowing. The start-up chain and the
// hero gift page open it with a "profile.connect.reward.php" answer.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "events/calendar/EventRewardItem.h"

namespace events {

class EventRewardDetail : public engine::Component {
  ENGINE_COMPONENT(EventRewardDetail, engine::Component)
 public:
  static constexpr int kDays = 7;
  static void Bind(engine::ClassBinder<EventRewardDetail>& b);
  static void Register();

  void SetInfo(const std::string& answer);
  void OnClickClose();

  EventRewardItem* cell(int i) const { return i_rewardItems[static_cast<std::size_t>(i)]; }
  engine::GameObject* closeButton() const { return closeButtonObject; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<EventRewardItem*> i_rewardItems;
  engine::GameObject* closeButtonObject = nullptr;
};

}  // namespace events
