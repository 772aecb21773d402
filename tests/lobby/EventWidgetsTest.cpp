// The event widget and the event mark: shown only for an active event of their kind.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/ui/LayerWidgets.h"
#include "engine/ui/Localization.h"
#include "lobby/EventWidgets.h"

namespace {

EventInfo Event(GameEventType type, const std::string& v1, const std::string& v2) {
  EventInfo e;
  e.nSDate = 2000010100;
  e.nEDate = 2099123123;
  e.nDays = 7;
  e.nEventType = type;
  e.strValue1 = v1;
  e.strValue2 = v2;
  return e;
}

class EventWidgetsTest : public lobbytest::LobbyTest {
 protected:
  engine::ui::Label* Label() {
    return layerui::MakeLabel("Label", engine::GameObject::Create("Widget"), {0, 0, 0}, 100, 20, 16, 1);
  }
  std::vector<EventInfo>& events() { return CUserData::Instance().userInfoData.eventList; }
};

TEST_F(EventWidgetsTest, TheWidgetShowsTheEventsValueOrTheRemainingTime) {
  engine::ui::Label* label = Label();
  auto* widget = label->gameObject().AddComponent<EventUIInfo>();
  widget->i_labelEvent = label;
  widget->i_eventType = GameEventType::OPTION_GACHA_EVENT;
  widget->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 0.0f);
  events() = {Event(GameEventType::OPTION_GACHA_EVENT, "", "2")};
  widget->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 1.0f);
  EXPECT_EQ(label->text(), "EVENT x2");
  events() = {Event(GameEventType::PURCHASE_DOUBLE, "", "2")};
  widget->i_eventType = GameEventType::PURCHASE_DOUBLE;
  widget->Refresh();
  EXPECT_NE(label->text(), "EVENT x2");
}

TEST_F(EventWidgetsTest, TheMarkShowsThePowderBonusAndNeverWithoutALabel) {
  events() = {Event(GameEventType::SELL_HERO_ADD_ITEM, "P25", "3")};
  engine::ui::Label* label = Label();
  auto* mark = label->gameObject().AddComponent<EventMarkInfo>();
  mark->i_labelEvent = label;
  mark->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 1.0f);
  EXPECT_EQ(label->text(), engine::ui::Localization::Get("BASIC_EVENT") + " x3");
  engine::ui::Label* bare = Label();
  auto* without = bare->gameObject().AddComponent<EventMarkInfo>();
  without->Refresh();
  EXPECT_FLOAT_EQ(bare->color().a, 0.0f);
  events() = {Event(GameEventType::SELL_HERO_ADD_ITEM, "P24", "3")};
  mark->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 0.0f);
}

}  // namespace
