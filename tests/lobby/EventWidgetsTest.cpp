// The event widget and the event mark: shown only for an active event of their kind.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Localization.h"
#include "lobby/EventInfoPopup.h"
#include "lobby/EventWidgets.h"

namespace {

// The two strings are what the cases vary: v2 carries the multiplier or the information page's
// number, v1 a condition such as "P25". The dates stay the same throughout.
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
    // Each call creates its own "Widget" object, so two labels in one test never share a colour or
    // text.
    return layerui::MakeLabel("Label", engine::GameObject::Create("Widget"), {0, 0, 0}, 100, 20, 16, 1);
  }
  // Returns the live list by reference: an assignment replaces the events that the next Refresh()
  // sees.
  std::vector<EventInfo>& events() { return CUserData::Instance().userInfoData.eventList; }
};

TEST_F(EventWidgetsTest, TheWidgetShowsTheEventsValueOrTheRemainingTime) {
  engine::ui::Label* label = Label();
  auto* widget = label->gameObject().AddComponent<EventUIInfo>();
  widget->i_labelEvent = label;
  widget->i_eventType = GameEventType::OPTION_GACHA_EVENT;
  // No event has been set up yet. Hiding is done through the label's alpha, so the checks read
  // color().a rather than whether the object is active.
  widget->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 0.0f);
  events() = {Event(GameEventType::OPTION_GACHA_EVENT, "", "2")};
  widget->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 1.0f);
  EXPECT_EQ(label->text(), "EVENT x2");
  events() = {Event(GameEventType::PURCHASE_DOUBLE, "", "2")};
  widget->i_eventType = GameEventType::PURCHASE_DOUBLE;
  widget->Refresh();
  // For this kind the text is the time left, which changes with the clock, so the test only rules
  // out the multiplier form.
  EXPECT_NE(label->text(), "EVENT x2");
}

TEST_F(EventWidgetsTest, TheMarkShowsThePowderBonusAndNeverWithoutALabel) {
  // "P25" makes the mark show, with strValue2 as its multiplier (" x3"). The same event with "P24"
  // must hide it again.
  events() = {Event(GameEventType::SELL_HERO_ADD_ITEM, "P25", "3")};
  engine::ui::Label* label = Label();
  auto* mark = label->gameObject().AddComponent<EventMarkInfo>();
  mark->i_labelEvent = label;
  mark->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 1.0f);
  EXPECT_EQ(label->text(), engine::ui::Localization::Get("BASIC_EVENT") + " x3");
  engine::ui::Label* bare = Label();
  // i_labelEvent stays unset here. Although a label sits on the same object and the event is
  // active, Refresh() must leave that label transparent.
  auto* without = bare->gameObject().AddComponent<EventMarkInfo>();
  without->Refresh();
  EXPECT_FLOAT_EQ(bare->color().a, 0.0f);
  events() = {Event(GameEventType::SELL_HERO_ADD_ITEM, "P24", "3")};
  mark->Refresh();
  EXPECT_FLOAT_EQ(label->color().a, 0.0f);
}

// The event information page: title and description by the kind's upper-case name and the
// value, the time left of the active event; the widget opens it only when the picture loads.
TEST_F(EventWidgetsTest, TheEventInfoPageShowsTheKindsTextsAndTheTimeLeft) {
  EventInfoPopup::RegisterPopupMenu();
  EXPECT_EQ(EventInfoPopup::PictureName("OPTION_GACHA_EVENT", "3"), "option_gacha_event_info_3");
  // The locale is global, so it is kept here and set back at the end of the test.
  const std::string before = engine::ui::Localization::locale();
  // The keys are the kind's name, _TITLE_ or _DESC_, and the value. The description is quoted with
  // outer spaces to show that they are trimmed, and {0} takes the time left.
  engine::ui::Localization::LoadCsv("zz",
                                    "KEY,zz\nOPTION_GACHA_EVENT_TITLE_3,Card week\n"
                                    "OPTION_GACHA_EVENT_DESC_3,\" Ends in {0} \"\n");
  engine::ui::Localization::SetLocale("zz");
  events() = {Event(GameEventType::OPTION_GACHA_EVENT, "", "3")};
  // Built from the same event with the same helpers, so the expected text needs no fixed duration.
  const std::string left = CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(events()[0]));
  PopupUI::Instance().ShowEventInfoPopup("OPTION_GACHA_EVENT", "3");
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::EVENT_INFO);
  ASSERT_NE(page, nullptr);
  auto* info = page->GetComponentInChildren<EventInfoPopup>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->titleLabel()->text(), "Card week");
  EXPECT_EQ(info->descLabel()->text(), "Ends in " + left);
  // Its close button takes a finger's tap.
  Seconds(0.5);
  engine::Transform* close = info->transform().Find("Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(client_.Tap(close->gameObject()));
  Seconds(0.5);
  EXPECT_FALSE(PopupUI::IsVisible());
  // A name that is no event kind shows empty texts.
  PopupUI::Instance().ShowEventInfoPopup("NO_SUCH_EVENT", "3");
  // The pointer from the first opening is read again, so this also relies on the popup reusing its
  // page object.
  EXPECT_EQ(info->titleLabel()->text(), "");
  PopupUI::Instance().Hide();
  // Lets the hiding finish, so the visibility check below reflects only the widget's tap.
  Seconds(0.5);
  // The sample assets hold no such picture: the widget's tap opens nothing.
  engine::ui::Label* label = Label();
  auto* widget = label->gameObject().AddComponent<EventUIInfo>();
  widget->i_eventType = GameEventType::OPTION_GACHA_EVENT;
  widget->OnClick();
  EXPECT_FALSE(PopupUI::IsVisible());
  engine::ui::Localization::SetLocale(before);
}

}  // namespace
