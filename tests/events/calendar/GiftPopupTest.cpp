// The daily hero gift page against the sandbox: the chain's cells, an early claim reloading
// silently, a claim by tap with the two reminders read back by the notification service, the
// list kept in place after a claim, and the rules of the titles, scroll and timer.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "CalendarFixture.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "events/calendar/EventReward3Detail.h"
#include "events/calendar/EventRewardDetail.h"
#include "events/calendar/GiftPopupUI.h"
#include "lobby/LobbyHooks.h"
#include "net/services/CNotification.h"

using engine::ui::Format;
using engine::ui::Localization;
using events::GiftPopupUI;

namespace {

class GiftPopupTest : public calendartest::CalendarTest {
 protected:
  // The server's gift day is its UTC day: a test that ran over midnight saw the day's count
  // start anew between two claims. Its clock stays on today's noon (the hour the offsets below
  // move on from).
  GiftPopupTest() : CalendarTest(true) { At(12 * 3600); }

  GiftPopupUI* Open() {
    if (!CLobbyUIManager::Find()) Enter();
    PopupUI::Instance().ShowGiftPopup();
    GiftPopupUI* page = nullptr;
    const int statuses = Statuses();
    EXPECT_TRUE(RunUntil([&] {
      if (Statuses() == statuses) return false;
      page = PageOf<GiftPopupUI>();
      return page && page->heroGiftView()->activeSelf();
    }));
    return page;
  }
  int Claims() const {
    int n = 0;
    for (const auto& a : world_->server().WorldArrivals()) n += a.path == "daily.set.reward.php";
    return n;
  }
  // Waits for the page to show an answer again after a request.
  bool Reloaded(GiftPopupUI& page, int statusBefore) {
    return RunUntil([&] {
      int n = 0;
      for (const auto& a : world_->server().WorldArrivals()) n += a.path == "daily.get.status.php";
      return n > statusBefore && page.heroGiftView()->activeSelf() && testsupport::SandboxWorld::AllAnswered();
    });
  }
  int Statuses() const {
    int n = 0;
    for (const auto& a : world_->server().WorldArrivals()) n += a.path == "daily.get.status.php";
    return n;
  }
  static AccessRewardButton* Cell(GiftPopupUI& page, int i) {
    engine::GameObject* o = page.grid()->ActiveCell(i);
    return o ? o->GetComponent<AccessRewardButton>() : nullptr;
  }
  static std::int64_t NowUtc() { return static_cast<std::int64_t>(std::floor(engine::WallClock::UtcNow())); }
};

TEST_F(GiftPopupTest, AnEarlyClaimReloadsSilentlyAndADueClaimSetsBothRemindersOnTheDaysFirstOnly) {
  GiftPopupUI* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->cells().size(), 20u);
  EXPECT_EQ(page->heroGiftType(), 1);
  EXPECT_TRUE(page->cells()[0].isNextReward);
  EXPECT_EQ(page->cells()[0].remainSeconds, 600);
  EXPECT_EQ(page->cells()[0].title, Format(Localization::Get("HERO_GIFT_TITLE"), Localization::Get("HERO_NAME_130")));
  EXPECT_EQ(page->titleLabel()->text(), Format("{0}\n[ffd5b0]{1}({2}/4)", Localization::Get("HERO_GIFT_DESC"),
                                               Format(Localization::Get("HERO_GIFT_DESC2"), "10m"), 0));
  EXPECT_TRUE(page->scrollBar()->activeSelf());
  const std::string uid = "2101";
  auto& settings = engine::StoredSettings::Current();
  const auto due = CNotification::ParseStoredTime(settings.GetString("NOTI_ACCESS_REWARD_" + uid));
  ASSERT_TRUE(due.has_value());
  EXPECT_NEAR(static_cast<double>(*due), static_cast<double>(NowUtc() + 610), 3.0);
  EXPECT_FALSE(settings.HasKey("NOTI_ACCESS_TOMORROW_" + uid));

  // Too early: the server refuses with the time reason and the page reloads without a toast.
  int statuses = Statuses();
  page->AchieveHeroGift();
  ASSERT_TRUE(Reloaded(*page, statuses));
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(page->cells()[0].isComplete);

  // Due: the cell's button claims it; the next-day reminder is one day and ten seconds on.
  world_->server().AdvanceClock(600);
  statuses = Statuses();
  page->OnClickHeroGift();
  ASSERT_TRUE(Reloaded(*page, statuses));
  AccessRewardButton* first = Cell(*page, 0);
  ASSERT_NE(first, nullptr);
  statuses = Statuses();
  ASSERT_TRUE(client_.Tap(first->button()->gameObject()));
  ASSERT_TRUE(Reloaded(*page, statuses));
  EXPECT_EQ(Claims(), 2);
  EXPECT_TRUE(page->cells()[0].isComplete);
  EXPECT_TRUE(page->cells()[1].isNextReward);
  EXPECT_TRUE(page->achieved());
  const auto tomorrow = CNotification::ParseStoredTime(settings.GetString("NOTI_ACCESS_TOMORROW_" + uid));
  ASSERT_TRUE(tomorrow.has_value());
  EXPECT_NEAR(static_cast<double>(*tomorrow), static_cast<double>(NowUtc() + 86410), 3.0);
  EXPECT_NE(settings.GetString("NOTI_ACCESS_TOMORROW_" + uid).find("+00:00"), std::string::npos);

  // A second claim of the day leaves the next-day reminder as it was.
  settings.SetString("NOTI_ACCESS_TOMORROW_" + uid, "2000-01-01T00:00:00+00:00");
  world_->server().AdvanceClock(600);
  statuses = Statuses();
  page->AchieveHeroGift();
  ASSERT_TRUE(Reloaded(*page, statuses));
  EXPECT_TRUE(page->cells()[1].isComplete);
  EXPECT_EQ(settings.GetString("NOTI_ACCESS_TOMORROW_" + uid), "2000-01-01T00:00:00+00:00");
  // The reload after a claim keeps the list where it was; reopening scrolls to the next gift.
  EXPECT_FLOAT_EQ(page->scrollValue(), 0.0f);
  PopupUI::Instance().Hide();
  Seconds(0.5);
  page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->achieved());
  EXPECT_FLOAT_EQ(page->scrollValue(), 0.0627f);
}

// As a player sees the page: every part of a gift cell lies inside the cell's frame, and the
// claim buttons of the first row are whole on the screen, not cut by the list's edge.
TEST_F(GiftPopupTest, EachCellsPartsLieInsideItsFrameAndTheFirstRowsButtonsAreWhole) {
  GiftPopupUI* page = Open();
  ASSERT_NE(page, nullptr);
  // The grid makes its cells over the next frames.
  ASSERT_TRUE(RunUntil([&] { return Cell(*page, 3) != nullptr; }));
  Seconds(0.5);
  const auto inside = [](const engine::render::Rect& outer, const engine::render::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.right() <= outer.right() + 0.5f &&
           inner.top() <= outer.top() + 0.5f;
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    AccessRewardButton* cell = Cell(*page, i);
    ASSERT_NE(cell, nullptr);
    const engine::render::Rect frame = cell->frame()->WorldRect();
    for (engine::ui::Widget* w : cell->gameObject().GetComponentsInChildren<engine::ui::Widget>())
      EXPECT_TRUE(inside(frame, w->WorldRect())) << w->gameObject().name() << " leaves the cell's frame";
    std::optional<engine::ui::Sighting> seen;
    for (const engine::ui::Sighting& v : engine::ui::VisibleWidgets())
      if (v.widget == cell->button()) seen = v;
    ASSERT_TRUE(seen.has_value()) << "the claim button is not on the screen";
    EXPECT_NEAR(seen->visible.w, cell->button()->WorldRect().w, 0.5f);
    EXPECT_NEAR(seen->visible.h, cell->button()->WorldRect().h, 0.5f) << "the claim button is cut";
  }
}

TEST(GiftPopupRules, TitlesScrollAndLimitsFollowTheKind) {
  EXPECT_EQ(GiftPopupUI::TitleHeroId(1, 0), 130);
  EXPECT_EQ(GiftPopupUI::TitleHeroId(1, 19), 173);
  EXPECT_EQ(GiftPopupUI::TitleHeroId(1, 20), 0);  // past the list: no title
  EXPECT_EQ(GiftPopupUI::TitleHeroId(2, 1), 999999);
  EXPECT_EQ(GiftPopupUI::TitleHeroId(2, 4), 0);
  EXPECT_EQ(GiftPopupUI::TitleHeroId(3, 0), 0);
  const struct {
    int kind, max;
    float value;
  } cases[] = {{1, 0, 0.0f}, {1, 1, 0.0f}, {1, 2, 0.0627f}, {1, 17, 16 * 0.0627f}, {1, 25, 16 * 0.0627f}, {2, 3, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(GiftPopupUI::ScrollValue(c.kind, c.max), c.value) << c.kind << " " << c.max;
  EXPECT_EQ(GiftPopupUI::Limit(1), 20);
  EXPECT_EQ(GiftPopupUI::Limit(2), 4);
  // Stored as UTC with its offset, and read back to the same instant.
  EXPECT_EQ(GiftPopupUI::StoredUtc(1782864000), "2026-07-01T00:00:00+00:00");
  EXPECT_EQ(CNotification::ParseStoredTime(GiftPopupUI::StoredUtc(1782864000)), 1782864000);
}

// Kind 2 at the chain's end and a day with four claims: the answers the page reads directly.
TEST_F(GiftPopupTest, ADoneChainTurnsTheTimerOffAndFourClaimsMarkNoGiftNext) {
  GiftPopupUI* page = Open();
  ASSERT_NE(page, nullptr);
  auto& settings = engine::StoredSettings::Current();
  ASSERT_TRUE(settings.HasKey("NOTI_ACCESS_REWARD_2101"));
  nlohmann::json done = {{"daily_type", 2},
                         {"current_count", 1},
                         {"max_count", 4},
                         {"reward_date", 600},
                         {"remain_time", 300},
                         {"event_key_list", {"G", "C", "H", "G"}},
                         {"event_value_list", {50, 3000, 2, 100}},
                         {"vip_count", {1, 2, 1, 3}}};
  page->SetHeroGift(done.dump());
  EXPECT_FALSE(settings.HasKey("NOTI_ACCESS_REWARD_2101"));
  EXPECT_FALSE(CUserData::Instance().userInfoData.bSetAccessEvent);
  EXPECT_FALSE(page->scrollBar()->activeSelf());
  EXPECT_EQ(page->cells()[1].vipMultiplier, 2);
  EXPECT_EQ(page->cells()[1].title,
            Format(Localization::Get("HERO_GIFT_TITLE"), Localization::Get("HERO_NAME_999999")));

  nlohmann::json four = done;
  four["daily_type"] = 1;
  four["current_count"] = 4;
  four["max_count"] = 2;
  page->SetHeroGift(four.dump());
  for (const auto& c : page->cells()) EXPECT_FALSE(c.isNextReward);
  EXPECT_EQ(page->cells()[2].remainSeconds, 300);
  EXPECT_FALSE(CUserData::Instance().userInfoData.bSetAccessEvent);
  EXPECT_FALSE(settings.HasKey("NOTI_ACCESS_REWARD_2101")) << "four claims: no reminder, time left or not";

  // A broken answer hides the view with no cells.
  page->SetHeroGift("<html>");
  EXPECT_FALSE(page->heroGiftView()->activeSelf());
  EXPECT_TRUE(page->cells().empty());
}

}  // namespace

namespace {

// The tutorial overlay as the gift page calls it.
struct SeenTutorial : lobby::ITutorialUI {
  std::vector<int> shown;
  void ShowTutorial(int stepId) override { shown.push_back(stepId); }
  bool IsShowing() const override { return false; }
};

TEST_F(GiftPopupTest, RefusalsToastTheirReasonAndTheFirstClaimShowsTheGiftTutorialOnce) {
  GiftPopupUI* page = Open();
  ASSERT_NE(page, nullptr);
  const struct {
    const char* answer;
    bool daily7;
    const char* toast;
  } cases[] = {
      {R"({"result":2,"reason":"SERVERERROR_REWARD_COUNT"})", false, "SERVERERROR_REWARD_COUNT"},
      {R"({"result":2})", false, "SERVERERROR_UNKNOWN"},
      {"not json", false, "SERVERERROR_UNKNOWN"},
      {R"({"result":2,"reason":"SERVERERROR_REWARD_COUNT"})", true, "NOT_FOUND_DAILY7_REWARD"},
  };
  for (const auto& c : cases) {
    if (c.daily7) page->ErrorReward(c.answer);
    else page->Error(c.answer);
    EXPECT_EQ(Toast(), Localization::Get(c.toast)) << c.answer;
    Seconds(4.0);
  }

  auto seen = std::make_shared<SeenTutorial>();
  LobbyHooks::Current().neighbours.tutorial = seen;
  CUserData::Instance().userInfoData.strTutorialDone2[3] = '0';  // step 54 not done
  world_->server().AdvanceClock(600);
  const int statuses = Statuses();
  page->AchieveHeroGift();
  ASSERT_TRUE(Reloaded(*page, statuses));
  EXPECT_EQ(seen->shown, std::vector<int>{7201});
  EXPECT_TRUE(CUtils::IsDoneTutorial(54));
  LobbyHooks::Current().neighbours.tutorial.reset();

  // The close button hides the page.
  Seconds(4.0);
  EXPECT_TRUE(PopupUI::IsVisible());
  ASSERT_TRUE(client_.Tap("GiftClose"));
  Seconds(1.0);
  EXPECT_FALSE(PopupUI::IsVisible()) << Toast();
}

TEST_F(GiftPopupTest, TheCalendarButtonsOpenTheLayoutTheServersAnswerNames) {
  GiftPopupUI* page = Open();
  ASSERT_NE(page, nullptr);
  Seconds(1.0);
  ASSERT_TRUE(client_.Tap("GiftCalendar7"));
  ASSERT_TRUE(RunUntil([] { return PageOf<events::EventRewardDetail>() != nullptr; }));
  EXPECT_EQ(PageOf<GiftPopupUI>(), nullptr);
  EXPECT_EQ(PageOf<events::EventRewardDetail>()->cell(0)->i_labelDay->text(), "Day 1");
  PopupUI::Instance().Hide();
  page = Open();
  ASSERT_NE(page, nullptr);
  Seconds(1.0);
  ASSERT_TRUE(client_.Tap("GiftCalendar"));
  ASSERT_TRUE(RunUntil([] { return PageOf<events::EventReward3Detail>() != nullptr; }));
  EXPECT_EQ(PageOf<events::EventReward3Detail>()->titleLabel()->text(),
            Localization::Get("DAILY_REWARD_EVENT_TITLE_4"));
}

}  // namespace
