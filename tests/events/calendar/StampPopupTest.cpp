// The stamp check-in boards: the day states of an answer, the reward slots and the hero figure
// days, the calendar event the G board needs, and the main screen's stamp button against the
// sandbox.
#include <nlohmann/json.hpp>

#include "CalendarFixture.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "events/calendar/StampPopupUI.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"

using engine::ui::Format;
using engine::ui::Localization;
using events::StampDay;
using events::StampPopupUI;
using nlohmann::json;

namespace {

class StampPopupTest : public calendartest::CalendarTest {
 protected:
  explicit StampPopupTest(bool withServer = false) : CalendarTest(withServer) {}
  ~StampPopupTest() override { tavrik::BonusBenefitOpenState::Exit(); }

  static EventInfo Calendar() {
    EventInfo e;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.nEventType = GameEventType::EVENT_CALENDER;
    return e;
  }
  static std::string Answer(int day, int isGet, const char* list = "gconnect_reward", int days = 14) {
    json board = json::array();
    for (int i = 1; i <= days; ++i) {
      json codes = json::array({"C1000"});
      if (i == 2) codes = {"G10", "S20", "P7_3"};
      if (i == 7) codes = {"H19"};
      if (i == 14) codes = {"H728"};
      board.push_back({{"day", i}, {"reward", codes}});
    }
    return json{{"day", day}, {"is_get", isGet}, {list, board}}.dump();
  }
  static bool Stamped(const StampDay& d) { return d.i_objComplte->activeSelf(); }
  static bool Today(const StampDay& d) { return d.i_objEffect->activeSelf() && d.currentOverlay->activeSelf(); }
};

TEST_F(StampPopupTest, DayThreeStampedTodayGlowsTheDaysBeforeAreDimmedAndLaterDaysPlain) {
  Enter();
  CUserData::Instance().userInfoData.eventList = {Calendar()};
  const struct {
    int isGet;
    bool thirdToday;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& c : cases) {
    StampPopupUI::Instance().ShowStampEventInfo(Answer(3, c.isGet));
    Seconds(0.5);
    const auto& days = StampPopupUI::Instance().days();
    ASSERT_EQ(days.size(), 14u);
    for (int i : {0, 1}) {
      EXPECT_TRUE(Stamped(*days[i])) << i;
      EXPECT_FLOAT_EQ(days[i]->i_panelBody->alpha(), 0.5f) << i;
    }
    EXPECT_EQ(Today(*days[2]), c.thirdToday);
    EXPECT_EQ(Stamped(*days[2]), !c.thirdToday);
    EXPECT_FLOAT_EQ(days[2]->i_panelBody->alpha(), c.thirdToday ? 1.0f : 0.5f);
    EXPECT_FALSE(Stamped(*days[3]));
    EXPECT_FALSE(Today(*days[3]));
    EXPECT_EQ(days[3]->i_labelDay->text(), Format(Localization::Get("STAMP_EVENT_DAY"), 4));
    EXPECT_EQ(StampPopupUI::Instance().dayCountLabel()->text(), Format(Localization::Get("STAMP_EVENT_DESC3"), 3));
    StampPopupUI::Instance().Hide();
  }
}

TEST_F(StampPopupTest, OneCodeFillsTheThirdSlotThreeCodesShowTheFirstTwoAndHeroDaysShowAFigure) {
  Enter();
  CUserData::Instance().userInfoData.eventList = {Calendar()};
  // Two hero rows; base hero 728 carries its companion.
  CGameData& data = CGameManager::Instance().GameData();
  for (int id : {19, 728}) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nBaseHeroId = id;
    row->nDesignId = id;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 6;
    data.dicHeroDesc.Set(id, row);
  }
  StampPopupUI::Instance().ShowStampEventInfo(Answer(1, 1));
  Seconds(0.5);
  const auto& days = StampPopupUI::Instance().days();
  const StampDay& one = *days[0];
  EXPECT_FALSE(one.i_rewardItem[0]->gameObject().activeSelf());
  EXPECT_TRUE(one.i_rewardItem[2]->gameObject().activeSelf());
  EXPECT_EQ(one.i_rewardItem[2]->tokens.i_labelCount->text(), "x1000");
  const StampDay& two = *days[1];
  EXPECT_TRUE(two.i_rewardItem[0]->gameObject().activeSelf());
  EXPECT_TRUE(two.i_rewardItem[1]->gameObject().activeSelf());
  EXPECT_FALSE(two.i_rewardItem[2]->gameObject().activeSelf());
  EXPECT_EQ(two.i_rewardItem[1]->tokens.i_labelCount->text(), "x20");
  const StampDay& seven = *days[6];
  ASSERT_TRUE(seven.heroSkeletonAni->gameObject().activeSelf());
  EXPECT_TRUE(seven.heroStars->activeSelf());
  for (auto* slot : seven.i_rewardItem) EXPECT_FALSE(slot->gameObject().activeSelf());
  EXPECT_EQ(seven.heroSkeletonAni->sortingOrder, 4000);
  EXPECT_FLOAT_EQ(seven.heroSkeletonAni->outlineWidth, 0.002f);
  EXPECT_EQ(herofigure::Companion(*seven.heroSkeletonAni), nullptr);
  EXPECT_NE(herofigure::Companion(*days[13]->heroSkeletonAni), nullptr);
  data.dicHeroDesc.Remove(728);
  data.dicHeroDesc.Remove(19);
}

TEST_F(StampPopupTest, WithoutACalendarEventTheBoardToastsAndClosesAndInputComesBack) {
  Enter();
  StampPopupUI::Instance().ShowStampEventInfo(Answer(1, 1));
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_HUNT_TIMEOUT"));
  EXPECT_FALSE(StampPopupUI::IsVisible());
  // The toast holds the main screen's taps while it shows; once it has closed, the buttons take
  // them again.
  EXPECT_TRUE(client_.TapCovered("Home"));
  ASSERT_TRUE(AwaitToastClosed());
  ASSERT_TRUE(client_.Tap("Home"));
}

TEST_F(StampPopupTest, TheSecondBoardKeepsTheBackButtonTheBoardOpenerShowed) {
  Enter();
  CUserData::Instance().userInfoData.eventList = {Calendar()};
  tavrik::BonusBenefitOpenState::State(tavrik::PopupOpenStates::OPENED);
  StampPopupUI::Instance().ShowStampEventInfo(Answer(2, 0));
  EXPECT_TRUE(StampPopupUI::Instance().backButton()->activeSelf());
  StampPopupUI::Instance().ShowStampNEventInfo(Answer(2, 0, "nconnect_reward", 30));
  EXPECT_TRUE(StampPopupUI::Instance().backButton()->activeSelf());
  EXPECT_EQ(StampPopupUI::Instance().days().size(), 30u);
  // A broken answer leaves the board's days hidden.
  StampPopupUI::Instance().ShowStampNEventInfo("no json");
  for (StampDay* d : StampPopupUI::Instance().days()) EXPECT_FALSE(d->gameObject().activeSelf());
  // The back button closes the board for the benefits board.
  Seconds(1.0);
  ASSERT_TRUE(client_.Tap("StampBack"));
  Seconds(0.5);
  EXPECT_FALSE(StampPopupUI::IsVisible());
}

class StampBoardServerTest : public StampPopupTest {
 protected:
  StampBoardServerTest() : StampPopupTest(true) {}
};

TEST_F(StampBoardServerTest, TheMainScreensStampButtonOpensTheBoardTheSandboxStamped) {
  Enter();
  CUserData::Instance().userInfoData.eventList = {Calendar()};
  // The main screen's stamp button opens its screen by name.
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::StampEvent, nullptr, "");
  ASSERT_TRUE(RunUntil([] { return StampPopupUI::IsVisible() && StampPopupUI::Instance().page()->activeSelf(); }));
  const auto& days = StampPopupUI::Instance().days();
  EXPECT_TRUE(Today(*days[0]));
  EXPECT_FALSE(Stamped(*days[1]));
  // Close gives the lobby back.
  ASSERT_TRUE(client_.Tap("StampClose"));
  Seconds(0.5);
  EXPECT_FALSE(StampPopupUI::IsVisible());
}

// The stamp a first look of the day gives is shown: the main screen's Stamps button opens the 30-day board on the day
// the sandbox just stamped, whose cell glows under a ribbon reading "Received!" over its reward, while the header takes
// the day's coins. A second look the same day stamps nothing: the day is drawn stamped and dimmed, no ribbon, no coins.
TEST_F(StampBoardServerTest, TheStampsButtonShowsTheDayItJustStampedAsReceivedAndTheHeaderTakesItsCoins) {
  Enter();
  const auto coins = [] { return CUserData::Instance().userInfoData.nCoins; };
  ASSERT_TRUE(AwaitAnswers());
  // The seeded member holds 24,000 coins; day 1 pays 2,000.
  const std::int64_t before = 24000;
  // The main screen's Stamps button opens the board by name (the scripted gift play taps it).
  const auto open = [] {
    LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::StampNEvent, nullptr, "");
  };
  open();
  ASSERT_TRUE(RunUntil([] { return StampPopupUI::IsVisible() && StampPopupUI::Instance().page()->activeSelf(); }));
  const StampDay& first = *StampPopupUI::Instance().days()[0];
  ASSERT_TRUE(first.i_objEffect->activeInHierarchy());
  const auto* ribbon = first.i_objEffect->GetComponentInChildren<engine::ui::Label>();
  ASSERT_NE(ribbon, nullptr);
  EXPECT_EQ(ribbon->text(), "Received!");
  EXPECT_FALSE(Stamped(first));
  EXPECT_TRUE(RunUntil([&] { return coins() == before + 2000; }));

  ASSERT_TRUE(client_.Tap("StampClose"));
  ASSERT_TRUE(RunUntil([] { return !StampPopupUI::IsVisible(); }));
  open();
  ASSERT_TRUE(RunUntil([] { return StampPopupUI::IsVisible() && StampPopupUI::Instance().page()->activeSelf(); }));
  const StampDay& again = *StampPopupUI::Instance().days()[0];
  EXPECT_FALSE(again.i_objEffect->activeInHierarchy());
  EXPECT_TRUE(Stamped(again));
  Idle();
  EXPECT_EQ(coins(), before + 2000);
}

}  // namespace
