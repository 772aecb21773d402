// The second login calendar layout (EVENT_REWARD2): a campaign calendar titled by its code, with
// the campaign's end date, over a scrolling grid of day cells.
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class UIReuseableGrid;

namespace events {

class EventReward2Detail : public engine::Component {
  ENGINE_COMPONENT(EventReward2Detail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventReward2Detail>& b);
  static void Register();

  void SetInfo(const std::string& answer);
  void OnClickClose();

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  UIReuseableGrid* grid() const { return i_rewardGrid; }
  const std::vector<engine::Value>& rewardList() const { return m_rewardList; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  UIReuseableGrid* i_rewardGrid = nullptr;
  engine::GameObject* closeButtonObject = nullptr;
  std::vector<engine::Value> m_rewardList;
};

}  // namespace events
