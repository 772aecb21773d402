// The player header's start-up popup chain with a recorder for what it opens and sends, and
// with the real screens where a page is missing; the lecture's announcement on the virtual clock;
// the version re-check on resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LobbyFixture.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "lobby/StartupPopupChain.h"
#include "net/CWWWConnect.h"

namespace {

using lobby::StartupPopupChain;

// Checks which popup, request or report StartupPopupChain picks for a given player state. Recorder
// stands in for the lobby's screens and turns the chain's calls into text lines; a case fills the
// shared user record, game manager and stored settings, runs a pass and compares the lines in
// order. One pass usually ends at the first thing it opens, and the next pass goes on from the
// flags that are left, so the order of passes within a case matters. Later cases use the real
// player header instead of the recorder, and the lecture cases also set the device clock.
class Recorder : public lobby::StartupPopupActions {
 public:
  std::vector<std::string> calls;
  LobbyMenu menu = LobbyMenu::MAIN;
  // Not owned: a case that sets it must keep its StageInfo alive until the pass is over.
  StageInfo* stage = nullptr;
  // When false, the methods that go through Page() record nothing and return false, which tells
  // the chain that the page is missing and it has to go on.
  bool pagesReady = true;

  LobbyMenu CurrentMenu() const override { return menu; }
  const StageInfo* SelectedStage() const override { return stage; }
  // Left out of the record, as is RefreshAlerts, so that the exact comparisons of whole passes
  // need not list them.
  void ShowAlerts() override {}
  bool ShowFriendRequest(const std::string& ok, const std::string& cancel) override {
    return Page("FriendRequest " + ok + " " + cancel);
  }
  bool ShowGameTip(const std::string& ok) override { return Page("GameTip " + ok); }
  void ShowCommonPopup(const std::string& title, const std::string& text, int buttons, const std::string& ok,
                       const std::string& cancel) override {
    // The parts are joined by single spaces even when empty: no title gives two spaces after
    // "Popup", and no cancel method leaves a space at the end. The expected strings below rely on
    // both.
    Add("Popup " + title + " " + text + " " + std::to_string(buttons) + " " + ok + " " + cancel);
  }
  bool ShowEventReward(int kind, const std::string&, const std::string& ok) override {
    // The text argument is dropped, so a case sees the calendar's number and the OK method but not
    // what the page says.
    return Page("EventReward" + std::to_string(kind) + " " + ok);
  }
  bool ShowSubQuest(int chain, const std::string& ok) override {
    return Page("SubQuest " + std::to_string(chain) + " " + ok);
  }
  void ShowMainMission(LobbyMenu, bool withCallback) override {
    Add(withCallback ? "MainMission CheckPopup" : "MainMission");
  }
  void ShowDailyMission(const std::string& ok) override { Add("DailyMission " + ok); }
  void ShowNewbieShop(const std::string& ok) override { Add("NewbieShop " + ok); }
  void ShowVIPEvent() override { Add("VIPEvent"); }
  void ShowStory(int id) override { Add("Story " + std::to_string(id)); }
  void OpenStageList(int id) override { Add("StageList " + std::to_string(id)); }
  // The chain is told that no tutorial is on screen, so a tutorial step it asks for does not hold
  // back the passes after it.
  bool TutorialShowing() const override { return false; }
  void ShowTutorial(int step) override { Add("Tutorial " + std::to_string(step)); }
  void ShowTutorialOverOpenLayer(int step) override { Add("Tutorial over the popup " + std::to_string(step)); }
  void SaveTutorial() override { Add("SaveTutorial"); }
  void EndTutorial() override { Add("EndTutorial"); }
  void RefreshAlerts() override {}
  void Request(const std::string& command, const std::string& success, const std::string& failure) override {
    Add("Request " + command + " " + success + " " + failure);
  }
  void Placement(const std::string& name) override { Add("Placement " + name); }
  void Funnel(int funnel, int step) override { Add("Funnel " + std::to_string(funnel) + " " + std::to_string(step)); }
  void LevelUpEvent(int level) override { Add("LevelUpEvent " + std::to_string(level)); }

  // Hands the lines over and leaves the list empty, so the next comparison sees just what came
  // after this call.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    // A match counts at position 0 only. The list is not emptied, so a case that looks again after
    // another run must call Take() in between.
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

 private:
  void Add(std::string line) { calls.push_back(std::move(line)); }
  bool Page(const std::string& line) {
    if (pagesReady) Add(line);
    return pagesReady;
  }
};

class PopupChainTest : public lobbytest::LobbyTest {
 protected:
  PopupChainTest() {
    // The VIP event starts at level 5, so 3 keeps it out of the exact comparisons too.
    u().nLevel = 3;  // below every level-driven notice unless a case sets it
    // The limit of the friend list; the current count is a separate field, and the list is full
    // when the two are equal.
    u().nFriendCount = 30;
  }
  UserInfo& u() { return CUserData::Instance().userInfoData; }
  CGameManager& game() { return CGameManager::Instance(); }
  engine::StoredSettings& settings() { return engine::StoredSettings::Current(); }
  std::vector<std::string> Pass() {
    // Lines still waiting from earlier calls would be returned along with those of this pass, so
    // cases that mix in chain_.Run() call Take() first.
    chain_.Run();
    return rec_.Take();
  }
  // Must stay declared before chain_, which is built on a reference to it: members are made in
  // this order and destroyed in reverse.
  Recorder rec_;
  StartupPopupChain chain_{rec_};
};

TEST_F(PopupChainTest, AFriendRequestComesBeforeTheUnlockNoticeOfTheNewLevel) {
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nUNLOCK_DESC_LV_7,Arena opens\n");
  engine::ui::Localization::SetLocale("EN_US");
  game().m_isFriendRequest = true;
  game().m_isLevelUp = true;
  u().nLevel = 7;
  u().helperInfo.nHeroId = 30012;
  u().helperInfo.nHelperUserId = 4242;

  // The request ends the pass. The level-up flag stays set, which is why the unlock notice can
  // come in the pass after it.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"FriendRequest OnClickRequestFriend CheckPopup"}));
  // Plays the popup's OK. Success and failure of the request both lead to CheckPopup, so the chain
  // goes on even if the server refuses.
  chain_.RequestFriend();
  EXPECT_EQ(rec_.Take(),
            (std::vector<std::string>{"Request friend.request.php?friend_user_id=4242 CheckPopup CheckPopup"}));
  // The reports come before the popup. The popup gets the keys and not the translated words, one
  // button, and an empty cancel method, hence the space at the end.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Placement LV_UP_7", "Funnel 3 3", "LevelUpEvent 7",
                                              "Popup UNLOCK_NEW_LV UNLOCK_DESC_LV_7 1 CheckPopup "}));
  EXPECT_EQ(u().helperInfo.nHeroId, 0);  // the helper record is gone after the request
  EXPECT_FALSE(game().m_isFriendRequest);
  EXPECT_FALSE(game().m_isLevelUp);
}

TEST_F(PopupChainTest, AFullFriendListStopsTheChainAtTheRequest) {
  u().helperInfo.nHelperUserId = 4242;
  // 30 of 30 friends: nothing is sent, not even a CheckPopup, so the chain rests until something
  // else runs it.
  u().nCurrentFriendsCount = 30;
  chain_.RequestFriend();
  EXPECT_TRUE(rec_.calls.empty());
}

TEST_F(PopupChainTest, LevelUpsReportFunnelStepsAndLevelEventsByTheirRules) {
  struct Case {
    int level;
    std::vector<std::string> reports;
  };
  // Level 30 has a funnel step and a level event, 33 has the event alone, 31 and 84 have neither.
  const Case cases[] = {{30, {"Funnel 3 26", "LevelUpEvent 30"}}, {31, {}}, {33, {"LevelUpEvent 33"}}, {84, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    u().nLevel = c.level;
    u().vipInfo.nLevel = 1;  // keeps the VIP event out
    game().m_isLevelUp = true;
    chain_.Run();
    // Funnel lines are gathered first and level events after them, so the rows list them by kind
    // and say nothing about the order between the two.
    std::vector<std::string> reports = rec_.Starting("Funnel");
    for (const std::string& e : rec_.Starting("LevelUpEvent")) reports.push_back(e);
    rec_.Take();
    EXPECT_EQ(reports, c.reports);
  }
}

TEST_F(PopupChainTest, PendingRewardEventsAreAskedOneAtATime) {
  u().rewardEventList = {3, 5};
  EXPECT_EQ(Pass(),
            (std::vector<std::string>{"Request profile.connect.reward.php?connect_type=3 CheckMainEvent CheckPopup"}));
  // The entry is taken off as its request goes out, before any answer: of {3, 5} the 5 is left for
  // a later pass.
  EXPECT_EQ(u().rewardEventList, (std::vector<int>{5}));
  // The answer opens the calendar by itself, without another pass; code 102 leads to calendar 2.
  chain_.OnRewardEventAnswer(R"({"is_on":true,"code":102,"calender_cnt":0})");
  EXPECT_EQ(rec_.Take(), (std::vector<std::string>{"EventReward2 CheckPopup"}));
  EXPECT_EQ(Pass(),
            (std::vector<std::string>{"Request profile.connect.reward.php?connect_type=5 CheckMainEvent CheckPopup"}));
  EXPECT_TRUE(u().rewardEventList.empty());
}

TEST_F(PopupChainTest, TheRewardAnswerPicksItsCalendarByCode) {
  struct Case {
    const char* answer;
    const char* opened;
    bool boost;
  };
  // Code 101 opens calendar 1 while calender_cnt is 0, but calendar 3 with the boost when it is 4.
  // Code 106 opens calendar 3 without the boost, and the unlisted code 7, here without a count,
  // falls back to calendar 2.
  const Case cases[] = {
      {R"({"is_on":true,"code":101,"calender_cnt":0})", "EventReward1 CheckPopup", false},
      {R"({"is_on":true,"code":101,"calender_cnt":4})", "EventReward3 CheckPopup", true},
      {R"({"is_on":true,"code":106,"calender_cnt":0})", "EventReward3 CheckPopup", false},
      {R"({"is_on":true,"code":7})", "EventReward2 CheckPopup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The boost is kept in the chain object, so each row gets a fresh one; with a shared chain the
    // second row's boost could show up in the third.
    StartupPopupChain chain(rec_);
    chain.OnRewardEventAnswer(c.answer);
    EXPECT_EQ(rec_.Take(), (std::vector<std::string>{c.opened}));
    EXPECT_EQ(chain.isBoost(), c.boost);
  }
}

TEST_F(PopupChainTest, AClosedEventOrAMissingCalendarPageGoesOnWithTheChain) {
  u().isDailyQuestAlert = true;
  // The event is off, so no calendar opens and the answer runs the rest of the chain; the daily
  // mission alert makes that visible.
  chain_.OnRewardEventAnswer(R"({"is_on":false,"code":101})");
  EXPECT_EQ(rec_.Take(), (std::vector<std::string>{"DailyMission CheckPopup"}));
  // ShowDailyMission does not go through Page(), so it is still recorded while the calendar
  // reports its page missing. The alert was used up by the first answer and is set again.
  rec_.pagesReady = false;
  u().isDailyQuestAlert = true;
  chain_.OnRewardEventAnswer(R"({"is_on":true,"code":101,"calender_cnt":1})");
  EXPECT_EQ(rec_.Take(), (std::vector<std::string>{"DailyMission CheckPopup"}));
  chain_.OnRewardEventAnswer("not json");
  EXPECT_TRUE(rec_.Take().empty());
}

TEST_F(PopupChainTest, TheMonthlyCalendarLeadsAGroupTwoPlayerToTheNewbiePage) {
  u().groupList = {2};
  chain_.OnRewardEventAnswer(R"({"is_on":true,"code":101,"calender_cnt":2})");
  EXPECT_EQ(rec_.Take(), (std::vector<std::string>{"EventReward3 CheckPopup"}));
  // The boost left by calendar 3 together with group 2 leads to the newbie page in the next pass.
  // That pass also clears the boost, so the third one opens nothing.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"NewbieShop CheckPopup"}));
  EXPECT_FALSE(chain_.isBoost());
  EXPECT_TRUE(Pass().empty());
}

TEST_F(PopupChainTest, TheVipEventShowsOncePerStage) {
  const std::string key = StartupPopupChain::VipBonusKey();
  EXPECT_EQ(key, "VIP_BONUS_1101");
  // Levels 12, 16 and 22 reach stages 2, 3 and 4. The stage is stored as the event shows, so the
  // second run at the same level finds nothing new.
  for (const auto& [level, stage] : std::vector<std::pair<int, int>>{{12, 2}, {16, 3}, {22, 4}}) {
    SCOPED_TRACE(level);
    u().nLevel = level;
    EXPECT_EQ(rec_.Take(), std::vector<std::string>{});
    chain_.Run();
    EXPECT_EQ(rec_.Starting("VIPEvent").size(), 1u);
    rec_.Take();
    EXPECT_EQ(settings().GetInt(key), stage);
    chain_.Run();
    EXPECT_TRUE(rec_.Starting("VIPEvent").empty());
    rec_.Take();
  }
  // Stage 4 is the last and already stored, so a higher level brings no further event.
  u().nLevel = 40;
  chain_.Run();
  EXPECT_TRUE(rec_.Starting("VIPEvent").empty());
}

// A run started to open a route (`--open`) keeps that screen uncovered: no VIP event, and its
// stage is not used up, so the next start at the main screen still offers it.
TEST_F(PopupChainTest, ARunStartedForARouteLeavesTheVipEventForTheNextStart) {
  u().nLevel = 12;
  LobbyHooks::Current().startedForRoute = true;
  chain_.Run();
  // The hook is shared state and must go back before the next run, which would otherwise skip the
  // event as well.
  LobbyHooks::Current().startedForRoute = false;
  EXPECT_TRUE(rec_.Starting("VIPEvent").empty());
  // Reads 0, so no stage was stored and the run below can still show the event.
  EXPECT_EQ(settings().GetInt(StartupPopupChain::VipBonusKey()), 0);
  rec_.Take();
  chain_.Run();
  EXPECT_EQ(rec_.Starting("VIPEvent").size(), 1u);
}

TEST_F(PopupChainTest, AFirstLobbyAtLevelTwentyTwoShowsTheVipEventOnceAtTheLastStage) {
  u().nLevel = 22;
  // Coming in at level 22 with nothing stored gives one event and stores stage 4 at once; the
  // stages below it are not shown one after another.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"VIPEvent"}));
  EXPECT_EQ(settings().GetInt(StartupPopupChain::VipBonusKey()), 4);
  EXPECT_NE(Pass(), (std::vector<std::string>{"VIPEvent"}));
  // The lower edge of the first stage: level 4 still gives stage 0, level 5 gives stage 1.
  EXPECT_EQ(StartupPopupChain::VipEventStage(0, 4), 0);
  EXPECT_EQ(StartupPopupChain::VipEventStage(0, 5), 1);
}

TEST_F(PopupChainTest, MentorAndMenteeHelpShowOnce) {
  // A VIP level above 0 keeps the VIP event out, which levels 80 and 40 would otherwise bring into
  // the exact comparisons.
  u().vipInfo.nLevel = 3;
  u().nLevel = 80;
  // The title is empty, hence the two spaces. OK and cancel both open the mentor page, and the key
  // moves to 3 so that the next pass stays quiet.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Popup  MENTOR_HELP_POPUP 1 OpenMentorUI OpenMentorUI"}));
  EXPECT_EQ(settings().GetInt(StartupPopupChain::MentorKey()), 3);
  EXPECT_TRUE(Pass().empty());

  settings().DeleteKey(StartupPopupChain::MentorKey());
  u().nLevel = 40;
  EXPECT_TRUE(Pass().empty());  // no level gained since: no key
  // A stored 1 is what makes the mentee help due. Showing it moves the key to 2, and the pass
  // after that finds nothing to show.
  settings().SetInt(StartupPopupChain::MentorKey(), 1);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Popup  MENTEE_HELP_POPUP 2 OpenMentorUI "}));
  EXPECT_EQ(settings().GetInt(StartupPopupChain::MentorKey()), 2);
  EXPECT_TRUE(Pass().empty());
}

TEST_F(PopupChainTest, TheStageInformationPanelWithAHardStageEndsWithoutAStory) {
  StageInfo hard;
  hard.nStageLevel = StageLevel::HARD;
  rec_.menu = LobbyMenu::STAGE_INFO;
  rec_.stage = &hard;
  u().nLevel = 80;  // mentor help would be due on the main screen
  u().vipInfo.nLevel = 2;
  EXPECT_TRUE(Pass().empty());
}

TEST_F(PopupChainTest, TheMissionAlertsOpenOnTheirMenus) {
  u().isSubQuestAlert = true;
  u().isSubQuestAlert3 = true;
  u().isMainQuestAlert = true;
  // One alert is used up per pass, in the order chain 1, chain 3, main mission, although all three
  // were set together.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"SubQuest 1 CheckPopup"}));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"SubQuest 3 CheckPopup"}));
  EXPECT_EQ(Pass(), (std::vector<std::string>{"MainMission CheckPopup"}));
  u().isMainQuestAlert = true;
  rec_.menu = LobbyMenu::OPTION;
  EXPECT_TRUE(Pass().empty());  // consumed, nothing opened off the main screen and the hub
  EXPECT_FALSE(u().isMainQuestAlert);
}

TEST_F(PopupChainTest, TheAdventureHubReopensTheLastStageListOnce) {
  rec_.menu = LobbyMenu::DUNGEON;
  game().m_nShowLastStage = 1013;
  // The stored list is opened and set back to 0 in the same pass, so coming to the hub again does
  // not reopen it.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"StageList 1013"}));
  EXPECT_EQ(game().m_nShowLastStage, 0);
}

TEST_F(PopupChainTest, PlacementsOfThePurseAndTheStageHistory) {
  u().nCoins = 500001;
  u().nGems = 1001;
  settings().SetInt("D_F", 3);
  settings().SetInt("D_S", 15);
  // Reports do not end a pass, so all four come out of one. The counters go into the names, 3
  // failures as DUNGEON_FAIL_3, and are then set to 0 so that they are not reported twice.
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Placement ENOUGH_GOLD", "Placement ENOUGH_GEM",
                                              "Placement DUNGEON_FAIL_3", "Placement DUNGEON_CLEAR_15"}));
  EXPECT_EQ(settings().GetInt("D_F"), 0);
  EXPECT_EQ(settings().GetInt("D_S"), 0);
}

TEST_F(PopupChainTest, ATutorialPlayerResumesAtTheStepOfTheMainQuest) {
  struct Case {
    const char* quest;
    int progress, heroes;
    bool thirdEmpty;
    int stage, step;
  };
  // Quest, progress, team and stage decide together: M2 at 2110 gives 2114 on stage 1012 but 2301
  // on stage 1013. Progress 2426 is still resumed at 2426, while 2427 gives 0, meaning no step is
  // left.
  const Case cases[] = {
      {"M1", 0, 2, true, 0, 2426},        {"M2", 0, 2, true, 0, 401},         {"M2", 2100, 3, true, 0, 2101},
      {"M2", 2110, 3, false, 1012, 2114}, {"M2", 2110, 3, false, 1013, 2301}, {"M3", 2400, 3, false, 1020, 2404},
      {"M4", 2426, 3, false, 1020, 2426}, {"M4", 2427, 3, false, 1020, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quest) + " " + std::to_string(c.progress));
    bool firstClear = false;
    EXPECT_EQ(StartupPopupChain::TutorialResumeStep(c.quest, c.progress, c.heroes, c.thirdEmpty, c.stage, &firstClear),
              c.step);
    // Step 2101 is the one resume point in the table that also reports a first clear; the flag
    // starts as false in each row.
    EXPECT_EQ(firstClear, c.step == 2101);
  }
  // In the tutorial the pass ends at the resume step; past the last step the tutorial ends.
  u().isTutorial = true;
  // Mentor help would be due at this level; it does not appear because the pass ends at the
  // tutorial step.
  u().nLevel = 80;
  game().SetCurrentNormalStageId(1013);
  u().nHeroTeamList_1 = {1, 2, 3, 0, 0};
  EXPECT_EQ(Pass(), (std::vector<std::string>{"Tutorial 2301"}));
}

// A completed main quest before mark 1 opens with step 2601: over the completed tutorial quest
// the guide's word is read above the popup (it speaks of that quest); over a later main quest it
// stays under the popup, which keeps the finger. Either way mark 1 is set and saved.
TEST_F(PopupChainTest, TheGuidesWordOnTheCompletedTutorialQuestIsReadAboveItsPopup) {
  struct Case {
    const char* quest;
    QuestType type;
    const char* step;
  };
  const Case cases[] = {{"M0", QuestType::TUTORIAL, "Tutorial over the popup 2601"},
                        {"M3", QuestType::STAGE_CLEAR, "Tutorial 2601"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    auto row = std::make_shared<QuestInfo>();
    row->strId = c.quest;
    row->nQuestType = c.type;
    row->nMissionGoal = 1;
    UserQuest q;
    q.questInfo = row;
    q.nData = 1;
    q.nStatus = QuestStatus::COMPLETE;
    u().questList = {q};
    // Clears every tutorial mark, since the first row sets mark 1 and the second needs it unset
    // again.
    u().strTutorialDone = std::string(50, '0');
    const std::vector<std::string> pass = Pass();
    // The main mission is expected without its callback here, unlike the one opened by an alert.
    // The lines are searched for, so other calls in the same pass do not matter.
    EXPECT_NE(std::find(pass.begin(), pass.end(), "MainMission"), pass.end());
    EXPECT_NE(std::find(pass.begin(), pass.end(), c.step), pass.end());
    EXPECT_TRUE(CUtils::IsDoneTutorial(1));
  }
}

TEST_F(PopupChainTest, VersionAnswersAreReadPartByPart) {
  using V = PlayerStatPanel::VersionVerdict;
  struct Case {
    const char* body;
    const char* current;
    V verdict;
  };
  // Parts are compared as numbers: 1.9.9 is older than 1.10.0, though it sorts after it as text.
  // An update outranks a closed server, so maintenance is reported only to a client that is up to
  // date. A body that is not JSON, or a version that is not an object, gives no verdict.
  const Case cases[] = {
      {R"({"version":{"r":"1.2.4"}})", "1.2.3", V::Update},
      {R"({"version":{"r":"1.2.4"}})", "1.2.4", V::None},
      {R"({"version":{"r":"1.9.9"}})", "1.10.0", V::None},
      {R"(  {"version":{"r":"1.2.4"},"server_close":1}  )", "1.2.4", V::Maintenance},
      {R"({"version":{"r":"1.2.4"},"server_close":0})", "1.2.4", V::None},
      {R"({"version":{"r":"1.2.5"},"server_close":1})", "1.2.4", V::Update},
      {"<html>busy</html>", "1.2.4", V::None},
      {R"({"version":"1.3"})", "1.2.4", V::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(PlayerStatPanel::ReadVersionAnswer(c.body, c.current), c.verdict);
  }
}

// --- With the real screens ---

TEST_F(PopupChainTest, AnOldClientGetsTheUpdatePopupWhoseOkGoesToTheStore) {
  Enter();
  PlayerStatPanel& header = Header();
  // 99.0.0 is there to be newer than the running client, whatever its own version is.
  header.CheckVersion(R"({"version":{"r":"99.0.0"}})");
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_UPDATEVERSION"));
}

TEST_F(PopupChainTest, AStoreAddressThatIsNotHttpsIsNotOpened) {
  Enter();
  CWWWConnect::Instance().m_strMarket = "javascript:alert(1)";
  // The address does not start with https, so the header shows the toast instead of handing it to
  // the system.
  Header().MoveToMarket();
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ERROR_NOT_READY"));
}

TEST_F(PopupChainTest, AStepWhosePageIsNotRegisteredPassesTheChainOn) {
  Enter();
  // The case rests on this page being missing; if it were registered, the request would open and
  // end the pass before the unlock notice.
  ASSERT_FALSE(PopupUI::IsMenuRegistered(PopupUI::PopupMenu::FRIEND_REQUEST));
  // Must exist before CheckPopup() runs, so that the skipped page's log line is caught.
  testsupport::LogCapture log;
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nUNLOCK_DESC_LV_7,Arena opens\n");
  engine::ui::Localization::SetLocale("EN_US");
  u().nLevel = 7;
  game().m_isFriendRequest = true;
  game().m_isLevelUp = true;
  u().helperInfo.nHeroId = 30012;
  Header().CheckPopup();
  EXPECT_TRUE(log.Has("FRIEND_REQUEST"));
  ASSERT_TRUE(PopupUI::IsVisible());
  // The real popup translates the key it is given, so the words are read here where the recorder
  // cases see UNLOCK_DESC_LV_7.
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "Arena opens");
  // The OK method leads back into the chain, so closing the notice starts the next pass.
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CheckPopup");
}

}  // namespace

// The lecture's announcement (chain 2) on the virtual clock: raised once for a player who has
// not started the lecture while a lecture event runs, shown at a pass on the main screen.
class LectureAnnouncementTest : public PopupChainTest {
 protected:
  // 2026-03-02 01:00 UTC: 10:00 on the event clock (UTC + 9 h).
  static constexpr double kMorning = 1772413200.0;
  // The end stamps are judged against this time, so it is fixed before any event is added.
  LectureAnnouncementTest() { engine::WallClock::SetDeviceTime(kMorning); }
  // A lecture event from 1 March to the end stamp (server time "yyyyMMddHH").
  void Lecture(int endStamp, GameEventType type = GameEventType::EVENT_SUB_QUEST) {
    EventInfo e;
    e.nEventType = type;
    // Midnight on 1 March lies before the fixed morning, so the event has begun and the end stamp
    // alone decides whether it still runs.
    e.nSDate = 2026030100;
    e.nEDate = endStamp;
    e.nDays = 7;
    u().eventList.push_back(e);
  }
  // Adds a quest in progress to those already held; a case with several rows has to clear the list
  // itself.
  void Hold(const std::string& id) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = id;
    q.nStatus = QuestStatus::PROGRESS;
    u().questList.push_back(q);
  }
  // Does not empty the record, so lines of an earlier run still count until Take() is called.
  std::vector<std::string> Lectures() { return rec_.Starting("SubQuest 2"); }
};

TEST_F(LectureAnnouncementTest, EveryPlayerWhoHasNotStartedTheLectureHearsOfIt) {
  struct Case {
    const char* name;
    std::vector<std::string> held;
    int endStamp;
    GameEventType type;
    bool shown;
  };
  // The ids are not compared by size: S9, S24 and S30 still let the announcement through, while
  // S13 and S20 hold it back. An end stamp of 2026030209 is one hour before the fixed 10:00, so
  // that event is over.
  const Case cases[] = {
      {"no sub-quest at all", {"M2"}, 2099010100, GameEventType::EVENT_SUB_QUEST, true},
      {"on the beginner lessons", {"M2", "S3"}, 2099010100, GameEventType::EVENT_SUB_QUEST, true},
      {"on the intermediate lessons", {"M2", "S9", "S24"}, 2099010100, GameEventType::EVENT_SUB_QUEST, true},
      {"past the lessons", {"M2", "S30"}, 2099010100, GameEventType::EVENT_SUB_QUEST, true},
      {"on the lecture", {"M2", "S13"}, 2099010100, GameEventType::EVENT_SUB_QUEST, false},
      {"done with the lecture", {"M2", "S20"}, 2099010100, GameEventType::EVENT_SUB_QUEST, false},
      // The event ended at 09:00 today on the event clock.
      {"after the event", {"M2"}, 2026030209, GameEventType::EVENT_SUB_QUEST, false},
      {"another event kind", {"M2"}, 2099010100, GameEventType::EVENT_QUEST, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    u().questList.clear();
    u().eventList.clear();
    // The key of a row that was shown would silence the rows after it.
    settings().DeleteKey(StartupPopupChain::SubQuest2Key());
    for (const std::string& id : c.held) Hold(id);
    Lecture(c.endStamp, c.type);
    EXPECT_EQ(Pass(), c.shown ? std::vector<std::string>{"SubQuest 2 CheckPopup"} : std::vector<std::string>{});
    // The key is written exactly when the announcement is made, so a row without a running lecture
    // does not use it up.
    EXPECT_EQ(settings().HasKey(StartupPopupChain::SubQuest2Key()), c.shown);
  }
}

TEST_F(LectureAnnouncementTest, TheAnnouncementIsMadeOnceAndNotAgainAfterTheEventMoves) {
  EXPECT_EQ(StartupPopupChain::SubQuest2Key(), "SMISSION2_11_1101");
  Lecture(2099010100);
  // Adding the event raises nothing by itself; it takes a run of the chain.
  EXPECT_EQ(Lectures().size(), 0u);
  chain_.Run();
  EXPECT_EQ(Lectures().size(), 1u);
  EXPECT_EQ(settings().GetInt(StartupPopupChain::SubQuest2Key()), 1);
  // Removes the first announcement from the record, or the check a day later would find it again.
  rec_.Take();
  // The recorder draws no page, so no lecture step was added: the stored key alone keeps the
  // announcement from coming again, a day later too.
  engine::WallClock::SetDeviceTime(kMorning + 86400);
  chain_.Run();
  EXPECT_TRUE(Lectures().empty());
  EXPECT_FALSE(u().isSubQuestAlert2);
}

TEST_F(LectureAnnouncementTest, RaisedOnAnotherMenuItWaitsForTheMainScreen) {
  Lecture(2099010100);
  rec_.menu = LobbyMenu::DUNGEON;
  chain_.Run();
  EXPECT_TRUE(Lectures().empty());
  // Raising and showing are two steps: the pass on the hub sets the flag and stores the key, and
  // the flag carries the announcement over to the main screen.
  EXPECT_TRUE(u().isSubQuestAlert2);
  EXPECT_TRUE(settings().HasKey(StartupPopupChain::SubQuest2Key()));
  // Drops whatever the hub's pass recorded, so that the next comparison holds the main screen's
  // lines alone.
  rec_.Take();
  rec_.menu = LobbyMenu::MAIN;
  EXPECT_EQ(Pass(), std::vector<std::string>{"SubQuest 2 CheckPopup"});
  EXPECT_FALSE(u().isSubQuestAlert2);
  EXPECT_TRUE(Pass().empty());
}

// A run started for a route shows that route's screen: the announcement is neither made nor
// used up, and the next start at the main screen makes it.
TEST_F(LectureAnnouncementTest, ARouteRunLeavesTheAnnouncementForTheNextStart) {
  Lecture(2099010100);
  LobbyHooks::Current().startedForRoute = true;
  chain_.Run();
  // Set back at once, since the pass below has to count as an ordinary start.
  LobbyHooks::Current().startedForRoute = false;
  EXPECT_TRUE(Lectures().empty());
  EXPECT_FALSE(settings().HasKey(StartupPopupChain::SubQuest2Key()));
  // Neither the key nor the flag is set, so nothing is pending from the route run and the next
  // pass raises the announcement afresh.
  EXPECT_FALSE(u().isSubQuestAlert2);
  rec_.Take();
  EXPECT_EQ(Pass(), std::vector<std::string>{"SubQuest 2 CheckPopup"});
}

// The popup's page not there yet: the pass goes on, and the announcement counts as made.
TEST_F(LectureAnnouncementTest, APageThatIsNotThereLetsThePassGoOn) {
  Lecture(2099010100);
  u().nLevel = 12;  // the VIP event comes after the lecture
  rec_.pagesReady = false;
  // The lecture page reports itself missing and leaves no line, so the pass reaches the VIP event,
  // which does not depend on pagesReady.
  EXPECT_EQ(Pass(), std::vector<std::string>{"VIPEvent"});
  EXPECT_TRUE(settings().HasKey(StartupPopupChain::SubQuest2Key()));
}
