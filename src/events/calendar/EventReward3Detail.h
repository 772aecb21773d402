// The third login calendar layout (EVENT_REWARD3): the monthly calendar (code 106, or 101 with
// its month count) with its title and description, over a grid of day cells, every fifth day
// highlighted.
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class UIReuseableGrid;

namespace events {

class EventReward3Detail : public engine::Component {
  ENGINE_COMPONENT(EventReward3Detail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<EventReward3Detail>& b);
  static void Register();

  void SetInfo(const std::string& answer);
  void OnClickClose();

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  UIReuseableGrid* grid() const { return i_rewardGrid; }
  const std::vector<engine::Value>& rewardList() const { return m_rewardList; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  UIReuseableGrid* i_rewardGrid = nullptr;
  engine::GameObject* closeButtonObject = nullptr;
  std::vector<engine::Value> m_rewardList;
};

}  // namespace events
