// A login calendar page whose days stand in a scrolling grid (EVENT_REWARD2 and EVENT_REWARD3):
// the frame, the title (with a description line where the page has one), the day grid and the
// close button, and the answer read once: an unreadable answer empties the grid, a readable one
// titles the page by its own rule and fills the grid with its cells.
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "net/commands/DailyCommands.h"

class UIReuseableGrid;

namespace events {

class CalendarListPage : public engine::Component {
  ENGINE_COMPONENT(CalendarListPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CalendarListPage>& b);

  void SetInfo(const std::string& answer);
  void OnClickClose();

  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  UIReuseableGrid* grid() const { return i_rewardGrid; }
  const std::vector<engine::Value>& rewardList() const { return m_rewardList; }

 protected:
  // The page's parts under its object; the description line only when `withDesc`.
  void BuildPage(bool withDesc);
  void Update() override;
  // The title (and description) of a read answer.
  virtual void ShowTitle(const net::daily::CalendarAnswer& read) = 0;
  // Whether the cells mark every fifth day, and the method each cell takes its values by.
  virtual bool Monthly() const = 0;
  virtual const char* CellMethod() const = 0;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;

 private:
  UIReuseableGrid* i_rewardGrid = nullptr;
  engine::GameObject* closeButtonObject = nullptr;
  std::vector<engine::Value> m_rewardList;
};

}  // namespace events
