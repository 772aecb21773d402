// The login calendar pages: the layout an answer names, the campaign's end date in the device's
// zone, the claimed and just-claimed days, the monthly highlight and a day's tap.
#include <nlohmann/json.hpp>

#include "CalendarFixture.h"
#include "core/ui/UIReuseableGrid.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/calendar/EventReward2Detail.h"
#include "events/calendar/EventReward3Detail.h"
#include "events/calendar/EventRewardDetail.h"
#include "events/calendar/GiftPopupUI.h"

using engine::ui::Format;
using engine::ui::Localization;
using nlohmann::json;

namespace {

class CalendarPagesTest : public calendartest::CalendarTest {
 protected:
  CalendarPagesTest() : CalendarTest(false) {}
  ~CalendarPagesTest() override { engine::WallClock::SetZoneOffset(0); }

  static std::string Answer(int code, int month, int claimed, bool on, int days) {
    json list = json::array();
    const char* codes[] = {"C5000", "G20", "P96_1", "GACHA_28", "W1@1_1"};
    for (int i = 0; i < days; ++i) list.push_back({{"REWARD", codes[i % 5]}, {"EDAY", i + 1}});
    return json{
        {"code", code}, {"calender_cnt", month}, {"reward_cnt", claimed}, {"is_on", on}, {"connect_reward", list}}
        .dump();
  }
  // Opens the calendar of an answer as the gift page does and lets the opening end.
  void Show(const std::string& answer) {
    events::GiftPopupUI::InternalShowCalendar(answer);
    Seconds(1.0);
  }
  static events::EventRewardItem* GridCell(UIReuseableGrid* grid, int i) {
    engine::GameObject* o = grid->ActiveCell(i);
    return o ? o->GetComponent<events::EventRewardItem>() : nullptr;
  }
  static EventInfo Campaign(int endStamp) {
    EventInfo e;
    e.nSDate = 2020010100;
    e.nEDate = endStamp;
    e.nDays = 7;
    e.nEventType = GameEventType::EVENT_CONNECT_TYPE2;
    e.strValue2 = "102";
    return e;
  }
};

TEST_F(CalendarPagesTest, TheAnswersCodeAndMonthPickTheLayout) {
  Enter();
  // The layout shown: 1, 2 or 3.
  auto shown = [] {
    int n = 0;
    if (PageOf<events::EventRewardDetail>()) n = n * 10 + 1;
    if (PageOf<events::EventReward2Detail>()) n = n * 10 + 2;
    if (PageOf<events::EventReward3Detail>()) n = n * 10 + 3;
    return n;
  };
  const struct { int code, month, layout; } cases[] = {{101, 0, 1}, {101, 3, 3}, {106, 0, 3}, {102, 0, 2}, {7, 0, 2}};
  for (const auto& c : cases) {
    Show(Answer(c.code, c.month, 1, true, 7));
    EXPECT_TRUE(PopupUI::IsVisible()) << c.code;
    EXPECT_EQ(shown(), c.layout) << c.code << " " << c.month;
    PopupUI::Instance().Hide();
    Seconds(1.0);
  }
}

TEST_F(CalendarPagesTest, ACampaignEndingFirstJulyAtHourZeroShowsTheDayBeforeOrTwoByTheDevicesZone) {
  Enter();
  CUserData::Instance().userInfoData.eventList = {Campaign(2099070100)};
  const struct {
    int zone;
    const char* shown;
  } cases[] = {{9 * 3600, "( ~ 6/30)"}, {-5 * 3600, "( ~ 6/29)"}};
  for (const auto& c : cases) {
    engine::WallClock::SetZoneOffset(c.zone);
    Show(Answer(102, 0, 2, true, 14));
    auto* page = PageOf<events::EventReward2Detail>();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->titleLabel()->text().find(c.shown), std::string::npos) << page->titleLabel()->text();
    PopupUI::Instance().Hide();
    Seconds(1.0);
  }
}

TEST_F(CalendarPagesTest, ClaimedDaysDimAndTheDayJustClaimedGlowsAfterHalfASecond) {
  Enter();
  Show(Answer(102, 0, 3, true, 14));
  auto* page = PageOf<events::EventReward2Detail>();
  ASSERT_NE(page, nullptr);
  // More than twelve days: the grid sits higher.
  EXPECT_FLOAT_EQ(page->grid()->transform().localPosition().y, 220.0f);
  events::EventRewardItem* first = GridCell(page->grid(), 0);
  events::EventRewardItem* today = GridCell(page->grid(), 2);
  events::EventRewardItem* later = GridCell(page->grid(), 3);
  ASSERT_TRUE(first && today && later);
  EXPECT_FLOAT_EQ(first->i_widgetBG->alpha(), 0.5f);
  EXPECT_TRUE(first->i_spriteConfirm->activeSelf());
  // The day just claimed keeps full alpha and no mark; its glow came after the delay.
  EXPECT_FLOAT_EQ(today->i_widgetBG->alpha(), 1.0f);
  EXPECT_FALSE(today->i_spriteConfirm->activeSelf());
  EXPECT_TRUE(today->i_objEffect->activeSelf());
  EXPECT_FALSE(later->i_spriteConfirm->activeSelf());
  EXPECT_EQ(later->i_labelDay->text(), "Day 4");
  EXPECT_EQ(later->tokens.i_labelCount->text(), "x28");
  // A tap toasts the reward's description; a day without one (a weapon code) does nothing.
  ASSERT_TRUE(client_.Tap(first->i_widgetBG->gameObject()));
  EXPECT_EQ(Toast(), Format(Localization::Get("PURCHASE_REWARD_ITEM"), Localization::Get("COIN"), "5000"));
  Seconds(4.0);
  events::EventRewardItem* weapon = GridCell(page->grid(), 4);
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->m_str.empty());
  ASSERT_TRUE(client_.Tap(weapon->i_widgetBG->gameObject()));
  EXPECT_EQ(Toast(), "");
  // A code no rule reads empties a reused cell's count.
  first->SetInfo("W1@1_1", 1, false, false);
  EXPECT_EQ(first->tokens.i_labelCount->text(), "");
  EXPECT_FALSE(first->tokens.i_spriteReward->gameObject().activeSelf());
}

TEST_F(CalendarPagesTest, AMonthlyCalendarHighlightsEveryFifthDay) {
  Enter();
  Show(Answer(101, 4, 1, false, 15));
  auto* page = PageOf<events::EventReward3Detail>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->titleLabel()->text(), Format(Localization::Get("DAILY_REWARD_EVENT_TITLE_3"), 4));
  for (int i = 0; i < 10; ++i) {
    events::EventRewardItem* c = GridCell(page->grid(), i);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(c->i_widgetBG->spriteName(), (i + 1) % 5 == 0 ? "event_daily_f03" : "event_daily_f01") << i;
  }
  // "is_on" off: the first day is claimed, not glowing.
  EXPECT_FALSE(GridCell(page->grid(), 0)->i_objEffect->activeSelf());
}

TEST_F(CalendarPagesTest, TheFixedBoardHidesTheCellsPastTheAnswersDaysAndABrokenAnswerLeavesItEmpty) {
  Enter();
  Show(Answer(101, 0, 1, true, 5));
  auto* page = PageOf<events::EventRewardDetail>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->cell(4)->i_objBody->activeSelf());
  EXPECT_FALSE(page->cell(5)->i_objBody->activeSelf());
  EXPECT_TRUE(page->closeButton()->activeSelf());
  page->SetInfo("not json");
  for (int i = 0; i < events::EventRewardDetail::kDays; ++i) EXPECT_FALSE(page->cell(i)->i_objBody->activeSelf()) << i;
  // The close button is the popup's OK.
  ASSERT_TRUE(client_.Tap(*page->closeButton()));
  Seconds(1.0);
  EXPECT_FALSE(PopupUI::IsVisible());
}

// The fixed board's seven days stand four over three, each row evenly spaced and centred.
TEST_F(CalendarPagesTest, TheFixedBoardsDaysStandFourOverThreeEachRowCentred) {
  Enter();
  Show(Answer(101, 0, 1, true, 7));
  auto* page = PageOf<events::EventRewardDetail>();
  ASSERT_NE(page, nullptr);
  const auto at = [&](int i) { return page->cell(i)->gameObject().transform().localPosition(); };
  for (const auto& [first, last] : {std::pair{0, 3}, std::pair{4, 6}}) {
    SCOPED_TRACE(first);
    EXPECT_FLOAT_EQ(at(first).x, -at(last).x) << "centred";
    for (int i = first + 1; i <= last; ++i) {
      EXPECT_FLOAT_EQ(at(i).y, at(first).y);
      EXPECT_FLOAT_EQ(at(i).x - at(i - 1).x, at(first + 1).x - at(first).x) << i;
    }
  }
  EXPECT_LT(at(4).y, at(0).y) << "the second row below the first";
}

TEST_F(CalendarPagesTest, TheBackKeyClosesACalendarButNotInTheTutorial) {
  Enter();
  Show(Answer(102, 0, 1, true, 7));
  ASSERT_TRUE(PopupUI::IsVisible());
  client_.driver().BackKey();
  Seconds(0.5);
  EXPECT_FALSE(PopupUI::IsVisible());
  // In the tutorial the key is left alone.
  CUserData::Instance().userInfoData.isTutorial = true;
  Show(Answer(101, 4, 1, true, 7));
  client_.driver().BackKey();
  Seconds(0.5);
  EXPECT_TRUE(PopupUI::IsVisible());
  CUserData::Instance().userInfoData.isTutorial = false;
}

}  // namespace
