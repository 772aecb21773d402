// The event arena panel against the sandbox with scripted answers: what the main answer draws
// (the master line, the slot rules, the start sets, the refusals that keep or close the panel),
// the device-kept team and its rules (rentals, slot rules, bans, dropped at the next redraw),
// the pickers and the tap protocol, and the start's checks and request.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EventArenaFixture.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/rules/SharedSortFilter.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/cell/HeroButtonScript.h"
#include "modes/arena/ArenaBans.h"
#include "modes/arena/event/EventArenaInfoPanel.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventArenaCommands.h"
#include "net/commands/ModeCommands.h"
#include "support/LogCapture.h"

using engine::ui::Format;
using engine::ui::Localization;
using modes::EventArenaInfoPanel;

namespace {

constexpr const char* kMain = "event.arena.main.php";
constexpr const char* kStart = "event.arena.start.php";

// A main answer; `patch` (a JSON object text) replaces or adds top-level keys, and its
// "arena_data" replaces keys of the arena data.
std::string Main(const std::string& patch = "{}") {
  nlohmann::json a = nlohmann::json::parse(
      R"({"result":1,"arenaCost":90,"end_time":3600,"ban_list":[0],"slot":[],"rent":"",)"
      R"("arena_data":{"ARENA_LEVEL":5,"ARENA_STAR":1,"PLAY_TIME":0,"DAILY_POINT":10,"MAX_POINT":300}})");
  a.merge_patch(nlohmann::json::parse(patch));
  return a.dump();
}

const std::string kOpponent =
    R"({"result":1,"match_data":{"USER_ID":9101,"NAME":"Rival","COLOR":0,"LEVEL":20,"ARENA_LEVEL":8,)"
    R"("ARENA_STAR":1,"DEFENSE_TEAM":"429,20,1,1,1,1,0,0,0,0|#60"}})";

class EventArenaPanelTest : public eventarenatest::EventArenaTest {
 protected:
  EventArenaInfoPanel& Open() { return OpenPanel<EventArenaInfoPanel>(LobbyMenu::EVENT_ARENA_INFO, kMain); }
  // Three owned heroes: 1 (base 101, fire), 2 (base 102, water), 3 (base 103, fire).
  void Heroes() {
    if (!CLobbyUIManager::Find()) Enter();
    Hero(1, 3101, 101, Properties::F, 10);
    Hero(2, 3102, 102, Properties::W, 20);
    Hero(3, 3103, 103, Properties::F, 30);
  }
  static std::vector<int> Team(EventArenaInfoPanel& p) { return p.teamList(); }
  bool TapSlot(EventArenaInfoPanel& p, int slot) { return client_.Tap(p.editor()->slot(1, slot)->gameObject()); }
};

// On the sandbox's own season of account 1601 the day's points move: a won match's post (as the
// arena battle sends it) raises them by 20, a lost one leaves them, and the panel shown again
// after the battle draws the new points.
TEST_F(EventArenaPanelTest, AWonMatchMovesTheDaysPointsShownWhenThePanelComesBack) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1601;
  u.strLoginToken = "sandbox-token-1601";
  auto points = [](int n) { return Format(Localization::Get("ARENA_DAILY_POINT"), std::to_string(n) + "/300"); };
  EXPECT_EQ(Open().dailyPointLabel()->text(), points(40));
  for (const auto& [status, shown] : {std::pair{1, 60}, std::pair{0, 60}, std::pair{1, 80}}) {
    SCOPED_TRACE(status);
    CWWWConnect::Instance().Connect(net::eventarena::StartText(), nullptr, "", "");
    net::mode::ArenaPost post;
    post.arenaUser = 9101;
    post.status = status;
    post.defenseTeam = "429,10,1,1,1,1,0,0,0,0,1,0,,0|#31";
    post.defensePower = 100;
    post.heroLog = "6,11001,0,0,0,0";
    post.damage = -402;
    CWWWConnect::Instance().Connect(net::mode::EventArenaStatusText(post), nullptr, "", "");
    ASSERT_TRUE(AwaitAnswers());
    EXPECT_EQ(Arrivals("event.arena.set.status.php").size(), Arrivals(kStart).size());
    // The player leaves the panel, and coming back (as after the battle) it asks again.
    ASSERT_TRUE(client_.Tap("BackButton"));
    ASSERT_TRUE(RunUntil([] {
      const CLobbyUIManager* m = CLobbyUIManager::Find();
      return m->CurrentManu() == LobbyMenu::MAIN && !m->IsPanelSwitch();
    }));
    EXPECT_EQ(Open().dailyPointLabel()->text(), points(shown));
  }
}

TEST_F(EventArenaPanelTest, TheMasterLineNamesTheTargetOrTheFirstPlace) {
  struct Case {
    const char* data;
    std::string right, left, grade;
  } cases[] = {
      {R"({"ARENA_LEVEL":0,"ARENA_RANK":3,"ARENA_CNT":40,"ARENA_TARGET":10})",
       Localization::Get("RANK_POSITION") + " 7%", Format(Localization::Get("ARENA_MASTER_REWARD_DESC"), 10), "3"},
      // No rank sent: rank -1 of 0 players shows 0 % rather than a division by zero.
      {R"({"ARENA_LEVEL":0,"ARENA_TARGET":0})", Localization::Get("RANK_POSITION") + " 0%",
       Localization::Get("ARENA_MASTER_1ST_REWARD_DESC"), "-1"},
  };
  for (const Case& c : cases) {
    Script(kMain, Main(std::string(R"({"arena_data":)") + c.data + "}"));
    EventArenaInfoPanel& p = Open();
    EXPECT_TRUE(p.masterInfo()->activeSelf()) << c.data;
    EXPECT_EQ(p.masterRight()->text(), c.right) << c.data;
    EXPECT_EQ(p.masterLeft()->text(), c.left) << c.data;
    EXPECT_EQ(p.gradeLabel()->text(), c.grade) << c.data;
    p.OnClickBack();
    Wait(1.0);
  }
  EXPECT_EQ(EventArenaInfoPanel::RankShare(-1, 0), 0);
}

TEST_F(EventArenaPanelTest, NoCoolTimeShowsTheStartAndShortSlotRulesHideTheRest) {
  Script(kMain, Main(R"({"slot":["","101,102"],"ban_list":[21]})"));
  EventArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.normalSetShown());
  EXPECT_FALSE(p.adSetShown());
  EXPECT_EQ(p.coolTime(), 0);
  EXPECT_FALSE(p.masterInfo()->activeSelf());
  EXPECT_EQ(p.gradeLabel()->text(), "5");
  EXPECT_TRUE(p.slotRuleShown(0));
  EXPECT_TRUE(p.slotRuleShown(1));
  for (int s = 2; s < 6; ++s) EXPECT_FALSE(p.slotRuleShown(s)) << s;
  EXPECT_NE(p.banLabel()->text().find(Localization::Get("BAN_NAME_21")), std::string::npos);
  // A cool time shows the video set and counts down to the start set.
  Script(kMain, Main(R"({"arena_data":{"PLAY_TIME":3}})"));
  p.GetServerData();
  EXPECT_TRUE(RunUntil([&p] { return p.adSetShown(); }));
  EXPECT_TRUE(RunUntil([&p] { return p.normalSetShown(); }, 8.0));
}

TEST_F(EventArenaPanelTest, RefusalsKeepThePanelOrCloseItAfterASecond) {
  struct Case {
    const char* reason;
    bool stays;
  } cases[] = {{"SERVERERROR_EVENT_ARENA_MATCH_USER", true},
               {"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER", true},
               {"SERVERERROR_EVENT_ARENA_UNOPENED", false},
               {"SERVERERROR_ARENA_SET_TYPE", false}};
  for (const Case& c : cases) {
    Script(kMain, Main());
    EventArenaInfoPanel& p = Open();
    // The refused answer carries a main answer's keys: the set-type refusal is drawn first.
    Script(kMain, Main(std::string(R"({"result":2,"arenaCost":77,"reason":")") + c.reason + "\"}"));
    ToastUI::Instance().descLabel()->SetText("");
    p.GetServerData();
    const bool setType = std::string(c.reason) == "SERVERERROR_ARENA_SET_TYPE";
    ASSERT_TRUE(RunUntil([&] { return setType ? p.arenaCost() == 77 : LastToast() == Localization::Get(c.reason); }))
        << c.reason;
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::EVENT_ARENA_INFO) << c.reason;
    Seconds(1.5);
    Settle();
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu() == LobbyMenu::EVENT_ARENA_INFO, c.stays) << c.reason;
    if (c.stays) {
      p.OnClickBack();
      Wait(1.0);
    }
  }
}

TEST_F(EventArenaPanelTest, RentedHeroesStandInTheTeamUnderMinusTheirHeroId) {
  Heroes();
  Design(3201, 201, Properties::W, 15);
  Design(3202, 202, Properties::T, 15);
  // Nine fields: complete; eight: skipped; the same hero twice keeps the last entry.
  Script(kMain, Main(R"({"rent":"3201,40,3,3,3,0,0,0,0|3202,40,3,3,3,0,0,0|3201,45,4,4,4,0,0,0,0,0,2"})"));
  Store(EventArenaInfoPanel::kTeamPrefix, "1|-3201|-3202|0|0|0");
  EventArenaInfoPanel& p = Open();
  ASSERT_EQ(p.heroSupport().size(), 1u);
  const HeroInfo& rented = p.heroSupport().at(-3201);
  EXPECT_EQ(rented.nId, -3201);
  EXPECT_EQ(rented.nType, 1);
  EXPECT_EQ(rented.nLevel, 45);
  EXPECT_EQ(rented.nSkinCount, 2);
  // The rented hero stands in slot 1; the id with no rented hero behind it leaves its slot.
  EXPECT_EQ(Team(p), (std::vector<int>{1, -3201, 0, 0, 0, 0}));
  EXPECT_EQ(p.editor()->record(1, 1).nId, -3201);
  EXPECT_EQ(p.editor()->teamCost(1), Record(1).nCost + rented.nCost);
  EXPECT_TRUE(p.editor()->isChanged(1));
}

TEST_F(EventArenaPanelTest, SlotRulesAndBansTakeViolatorsOutAtTheNextRedraw) {
  Heroes();
  Hero(4, 3104, 101, Properties::W, 10);  // another form of base hero 101
  Store(EventArenaInfoPanel::kTeamPrefix, "1|2|3|0|0|0");
  Script(kMain, Main());
  EventArenaInfoPanel& p = Open();
  EXPECT_EQ(Team(p), (std::vector<int>{1, 2, 3, 0, 0, 0}));
  EXPECT_FALSE(p.editor()->isChanged(1));
  // Slot 1 now takes base hero 101 only; code 3 bans fire heroes (hero 3; hero 1 leads).
  Script(kMain, Main(R"({"slot":["","101"],"ban_list":[3]})"));
  p.GetServerData();
  EXPECT_TRUE(RunUntil([&p] { return p.banList() == 3; }));
  EXPECT_EQ(Team(p), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.editor()->isChanged(1));
  for (int s = 0; s < 3; ++s) {
    EXPECT_TRUE(p.editor()->slot(1, s)->emptyShown()) << s;
    EXPECT_FALSE(p.editor()->slot(1, s)->lockShown()) << s;
  }
  // Every form of the listed base hero passes the rule.
  EXPECT_TRUE(EventArenaInfoPanel::CheckBanSlot(p.slotBans(), Record(4).nBaseHeroId, 1));
  struct Rule {
    std::vector<std::string> rules;
    int base, slot;
    bool admitted;
  } rules[] = {{{"", "101,102"}, 102, 1, true},
               {{"", "101,102"}, 103, 1, false},
               {{"", "101"}, 103, 0, true},
               {{"", "101"}, 103, 4, true},
               {{"x,y"}, 101, 0, false}};
  for (const Rule& r : rules) EXPECT_EQ(EventArenaInfoPanel::CheckBanSlot(r.rules, r.base, r.slot), r.admitted);
  // The league's further hero rules ban nothing here.
  for (int code = 70; code <= 78; ++code)
    EXPECT_FALSE(modes::IsBanHero(code, Record(1), EventArenaInfoPanel::kBanUpperCode)) << code;
}

TEST_F(EventArenaPanelTest, TheSpecialPickerListsRentalsFirstThenRuledHeroesByTheirIds) {
  Heroes();
  Hero(4, 3104, 101, Properties::W, 10);
  Hero(5, 3105, 101, Properties::F, 10);
  Design(3201, 201, Properties::W, 15);
  Design(3202, 202, Properties::W, 15);
  Script(kMain, Main(R"({"slot":["","101"],"rent":"3201,40,3,3,3,0,0,0,0|3202,40,3,3,3,0,0,0,0"})"));
  EventArenaInfoPanel& p = Open();
  // The filter shows water heroes only: the rented heroes pass unfiltered, fire heroes 1 and 5
  // do not, and the rule keeps out every base hero but 101.
  SharedSortFilter::Filter().propFlag = W_WATER;
  struct Case {
    tavrik::SortingOrderTypes order;
    std::vector<int> ids;
  } cases[] = {{tavrik::SortingOrderTypes::DESCENDING, {-3201, -3202, 4}},
               {tavrik::SortingOrderTypes::ASCENDING, {-3202, -3201, 4}}};
  for (const Case& c : cases) {
    SharedSortFilter::Filter().orderType = c.order;
    std::vector<int> ids;
    for (const HeroInfo& h : p.PickerRows(1)) ids.push_back(h.nId);
    EXPECT_EQ(ids, c.ids);
  }
  SharedSortFilter::Filter().propFlag = PROP_ALL;
  for (const Case& c : cases) {
    SharedSortFilter::Filter().orderType = c.order;
    std::vector<int> owned;
    for (const HeroInfo& h : p.PickerRows(1))
      if (h.nId > 0) owned.push_back(h.nId);
    const std::vector<int> expected = c.order == tavrik::SortingOrderTypes::DESCENDING ? std::vector<int>{1, 4, 5}
                                                                                       : std::vector<int>{5, 4, 1};
    EXPECT_EQ(owned, expected);
  }
  // A slot without a rule: the owned heroes only, never the rentals.
  for (const HeroInfo& h : p.PickerRows(0)) EXPECT_GT(h.nId, 0);
}

TEST_F(EventArenaPanelTest, JoinTeamOffersTheSameBaseHerosSlotAndPlacesTheHeroOnce) {
  Heroes();
  Hero(4, 3104, 101, Properties::F, 10);  // another form of hero 1
  Hero(6, 3106, 106, Properties::F, 10);
  Store(EventArenaInfoPanel::kTeamPrefix, "1|2|0|0|0|0");
  Script(kMain, Main());
  EventArenaInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  e.JoinTeam(Record(4));
  for (int s = 0; s < 6; ++s) EXPECT_EQ(e.slot(1, s)->selectShown(), s == 0) << s;
  EXPECT_FALSE(TapSlot(p, 1) && Team(p)[1] != 2);  // a slot that is not offered takes nothing
  ASSERT_TRUE(TapSlot(p, 0));
  EXPECT_EQ(Team(p), (std::vector<int>{4, 2, 0, 0, 0, 0}));
  // A new base hero: every slot is offered; two taps place it once.
  e.JoinTeam(Record(6));
  for (int s = 0; s < 6; ++s) EXPECT_TRUE(e.slot(1, s)->selectShown()) << s;
  ASSERT_TRUE(TapSlot(p, 3));
  EXPECT_EQ(e.selectMode(), modes::LadderTeamEditor::SelectMode::NONE);
  TapSlot(p, 4);
  EXPECT_EQ(std::count(p.teamList().begin(), p.teamList().end(), 6), 1);
  EXPECT_EQ(Team(p)[3], 6);
  EXPECT_TRUE(e.isChanged(1));
  // Leaving keeps the edited team on the device.
  p.OnClickBack();
  Wait(1.0);
  EXPECT_EQ(Stored(EventArenaInfoPanel::kTeamPrefix), "4|2|0|6|0|0");
}

TEST_F(EventArenaPanelTest, TheStartChecksTheTeamBeforeAskingForAnOpponent) {
  Heroes();
  struct Case {
    const char* team;
    const char* patch;
    std::string toast;  // empty: the start goes out
  } cases[] = {
      {"1|2|0|0|0|0", R"({"arenaCost":30})", ""},  // cost 30 of 30
      {"1|2|0|0|0|0", R"({"arenaCost":29})", Localization::Get("ERROR_TEAM_COST")},
      {"0|0|2|0|0|0", "{}", Localization::Get("ERROR_TEAM_LEADER_EMPTY")},
      {"0|0|0|0|0|0", "{}", Localization::Get("ERROR_ARENA_TEAM_EMPTY")},
      {"1|2|0|0|0|0", R"({"ban_list":[21]})", Localization::Get("BAN_NAME_21")},
      {"1|3|0|0|0|0", R"({"ban_list":[5]})", Localization::Get("BAN_NAME_5")},
      {"1|0|0|0|0|0", R"({"ban_list":[5]})", ""},                                 // the leader alone
      {"1|3|0|0|0|0", R"({"ban_list":[33]})", Localization::Get("BAN_NAME_33")},  // two fire heroes
      {"7|8|0|0|0|0", R"({"ban_list":[33]})", ""},                                // two Z heroes: Z is not counted
  };
  Hero(7, 3107, 107, Properties::Z, 10);
  Hero(8, 3108, 108, Properties::Z, 10);
  // Slow, and refused with a reason that keeps the panel: the second tap comes while it is
  // under way (two taps are four frames, each waiting a fifth of a second at most for it).
  Script(kStart, R"({"result":2,"reason":"SERVERERROR_EVENT_ARENA_MATCH_USER"})", 3.0);
  for (const Case& c : cases) {
    Store(EventArenaInfoPanel::kTeamPrefix, c.team);
    Script(kMain, Main(c.patch));
    EventArenaInfoPanel& p = Open();
    const std::size_t before = Arrivals(kStart).size();
    ASSERT_TRUE(AwaitToastClosed()) << c.team;  // the last case's toast takes the taps on its box
    ToastUI::Instance().descLabel()->SetText("");
    ASSERT_TRUE(client_.Tap("StartButton")) << c.team;
    // A second tap while the first is under way lands on what covers the panel meanwhile (the
    // loading cover, or the refusal's toast).
    ASSERT_TRUE(client_.TapCovered("StartButton")) << c.team;
    // The team's checks toast at the tap; a start that passes them waits for the server's answer.
    EXPECT_EQ(LastToast(), c.toast) << c.team << " " << c.patch;
    EXPECT_EQ(p.gameStart(), c.toast.empty());
    Wait(0.3);
    EXPECT_EQ(Arrivals(kStart).size() - before, c.toast.empty() ? 1u : 0u) << c.team << " " << c.patch;
    if (c.toast.empty()) {
      EXPECT_TRUE(CommandParams(Arrivals(kStart).back()).empty());  // no team, nothing at all
      EXPECT_TRUE(RunUntil([&p] { return !p.gameStart(); }));
    }
    p.OnClickBack();
    Wait(1.0);
  }
}

TEST_F(EventArenaPanelTest, ACoolTimeTapDoesNothingAndTheOpponentComesFromTheAnswer) {
  Heroes();
  Store(EventArenaInfoPanel::kTeamPrefix, "1|0|0|0|0|0");
  Script(kMain, Main(R"({"arena_data":{"PLAY_TIME":60}})"));
  EventArenaInfoPanel& p = Open();
  ToastUI::Instance().descLabel()->SetText("");
  p.OnClickStart();
  Wait(0.3);
  EXPECT_EQ(LastToast(), "");
  EXPECT_TRUE(Arrivals(kStart).empty());
  // The answer's opponent, without "ARENA_RANK", has rank -1.
  p.SetDefender(kOpponent);
  ASSERT_NE(p.defender(), nullptr);
  EXPECT_EQ(p.defender()->nUserId, 9101);
  EXPECT_EQ(p.defender()->nArenaRank, -1);
  EXPECT_EQ(CGameManager::Instance().ArenaType(), 10);
}

TEST_F(EventArenaPanelTest, ABrokenStoredTeamReadsEmptyAndSaysSo) {
  Heroes();
  struct Case {
    const char* stored;
    std::vector<int> team;
  } cases[] = {
      {"1|2|3|4|5", {0, 0, 0, 0, 0, 0}}, {"1|999|x|0|0|0", {1, 0, 0, 0, 0, 0}}, {"garbage", {0, 0, 0, 0, 0, 0}}};
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    Store(EventArenaInfoPanel::kTeamPrefix, c.stored);
    Script(kMain, Main());
    EventArenaInfoPanel& p = Open();
    EXPECT_EQ(Team(p), c.team) << c.stored;
    EXPECT_TRUE(log.Has("E_A_TEAM")) << c.stored;
    p.OnClickBack();
    Wait(1.0);
  }
}

}  // namespace

namespace {

// Back from the background the panel asks again, but not while a start is under way.
TEST_F(EventArenaPanelTest, AResumeReloadsUnlessAStartIsUnderWay) {
  Heroes();
  Store(EventArenaInfoPanel::kTeamPrefix, "1|0|0|0|0|0");
  Script(kMain, Main());
  EventArenaInfoPanel& p = Open();
  std::size_t before = Arrivals(kMain).size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  EXPECT_TRUE(RunUntil([&] { return Arrivals(kMain).size() > before; }));
  Wait(0.5);  // the answer is drawn and the busy cover gone
  Script(kStart, R"({"result":2,"reason":"SERVERERROR_EVENT_ARENA_MATCH_USER"})", 2.0);
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(p.gameStart());
  before = Arrivals(kMain).size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  // Requests queue behind the start: past its answer, still no reload.
  Wait(3.5);
  EXPECT_EQ(Arrivals(kMain).size(), before);
}

}  // namespace

namespace {

// By taps as a player picks: an empty slot opens the hero list with the choice's dim over the
// team's texts; a hero of the list joins that slot, the choice ends and its dim goes.
TEST_F(EventArenaPanelTest, AHeroPickedFromTheListJoinsAndTheChoiceEnds) {
  Heroes();
  Script(kMain, Main());
  EventArenaInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  ASSERT_TRUE(TapSlot(p, 0));
  ASSERT_TRUE(e.isInvenShown());
  EXPECT_TRUE(e.topDimShown());
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
    auto* c = ref.Get() ? ref.Get()->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == 2) cell = ref.Get();
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(Team(p), (std::vector<int>{2, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(e.isChanged(1));
  EXPECT_FALSE(e.isInvenShown());
  EXPECT_FALSE(e.topDimShown());
}

}  // namespace
