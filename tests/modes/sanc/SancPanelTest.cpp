// The Sanc ladder panel against the sandbox, with its answers scripted where a case needs its
// own: the main answer's grade, buffs, entry marks, current team and season reward; the
// refusals that keep the panel open; the power flash on the team strip; the match and the list
// answer's cards; the start's checks and command text with the edited teams; the save on
// leaving; the rewards and ranking popups. Buttons are tapped as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/opponents/SancEnemyPlayerDetail.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tutorial/PicTutorialDetail.h"
#include "modes/ModesSetup.h"
#include "modes/arena/sanc/SancInfoPanel.h"
#include "modes/arena/sanc/SancPopup.h"
#include "modes/arena/sanc/SancRankContent.h"
#include "modes/arena/sanc/SancRewardItem.h"
#include "modes/arena/sanc/SancTeamUI.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "shop/popup/PriceCheckPopup.h"
#include "shop/popup/ShopPopupSetup.h"
#include "shop/popup/ShopUI.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::SancInfoPanel;

namespace {

// A main answer; `top` ("\"key\":v,...,") replaces top-level keys.
std::string Main(const std::string& top = "") {
  // The base answer of the tests: grade 2 with 420 points, an open season, and 3 of 5 entries
  // used. A case that passes no `top` relies on these numbers, such as the refusals test that
  // expects `stamina()` to stay 3.
  nlohmann::json a = nlohmann::json::parse(
      R"({"result":1,"user_info":{"SANC_LEVEL":2,"NEW_POINT":420},"season_info":{"BAN":"3_20_105_30"},)"
      R"("user_cnt":{"EVENT_SANC_CNT":3},"check_season":1,"max_cnt":5,"set_match":0,"reward_list":[],)"
      R"("end_time":90000,"sanc_shop_list":[]})");
  // The cut drops the last character, so `top` must end in a comma: "\"check_season\":0," becomes
  // {"check_season":0}. A merge patch goes into nested objects key by key, so a `user_info` in
  // `top` replaces only the keys it names, while an array such as `reward_list` is replaced whole.
  if (!top.empty()) a.merge_patch(nlohmann::json::parse("{" + top.substr(0, top.size() - 1) + "}"));
  return a.dump();
}

// One row of a `battle_list`. `status` picks the card, counted from 1, so status 3 fills
// `card(2)`. `battle` comes back as the defender's id and as `sanc_battle_no` in the start, and
// the fixed 700 points are what the list test expects on the defender.
std::string Entry(int status, int battle, const std::string& team) {
  return nlohmann::json{
      {"STATUS", status}, {"SANC_BATTLE_NO", battle}, {"SANC_DATA", team}, {"NAME", "Rival"},   {"LEVEL", 30},
      {"COLOR", 0},       {"SANC_POINT", 700},        {"TEAM_POWER", 1},   {"CLEAR_POINT", 25}, {"WORLD", 2},
      {"CLEAR", 0}}
      .dump();
}

// A hero is ten comma-separated fields: the design id first, then the level, here 30.
constexpr const char* kHero101 = "101,30,1,1,1,1,0,0,0,0";
// The level field is 0 on purpose: the list test checks that such a hero is read with level 1.
constexpr const char* kHero102 = "102,0,1,1,1,1,0,0,0,0";
// One field short of the ten, so this piece is not read as a hero and its slot stays empty.
constexpr const char* kNine = "103,30,1,1,1,1,0,0,0";

// Common ground of all cases: a lobby on the sandbox server, a set of scripted answers, and
// helpers that write heroes and teams into the shared user data. The usual order is `OwnTen`,
// `Team`, then `Open`, so that the panel comes up with the data in place; requests are then read
// back with `Arrivals`.
class SancPanelTest : public lobbytest::LobbyTest {
 protected:
  // The shop button opens the item shop through its lobby face.
  SancPanelTest()
      : LobbyTest(true, [] {
          modes::InstallModes();
          shop::InstallShopPopup();
        }) {
    // A constructor cannot use the ASSERT macros, as they return a value-less `return`, so a
    // failed load is reported and the set-up goes on.
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    // Every step counts as done, so the help pictures of a first visit do not open over the panel
    // and take the taps. The tutorial test sets one flag back to '0' to get them.
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
  }
  // Replaces the scripted answer of one command, keeping the others.
  void Script(const std::string& path, const std::string& body, double delay = 0) {
    // `ClearScript` drops every scripted answer at once, so the whole map is sent again after each
    // change. An answer given to the server directly, without an entry in `scripts_`, would be
    // lost at the next call.
    scripts_[path] = {body, delay};
    world_->server().ClearScript();
    for (const auto& [k, v] : scripts_)
      world_->server().ScriptReply(k, {.body = v.first, .delaySeconds = v.second, .times = 0});
  }
  void Unscript(const std::string& path) {
    // Erasing alone changes only the map. The `Script` call that follows rebuilds the server's
    // answers from it; it uses the save's answer, which `Open` has set to the same body, so
    // nothing else changes and the sandbox answers `path` itself again.
    scripts_.erase(path);
    Script("inven.change.team.php", R"({"result":1})");
  }
  std::map<std::string, std::pair<std::string, double>> scripts_;
  SancInfoPanel& Open(const std::string& main = Main()) {
    // The lobby is entered only once, so a test can call `Open` again after leaving the panel, or
    // after `OwnTen` has entered already.
    if (!CLobbyUIManager::Find()) Enter();
    Script("sanc.main.php", main);
    Script("inven.change.team.php", R"({"result":1})");
    // Counting first makes the wait below ask for a new request; a main request left from an
    // earlier `Open` in the same test would otherwise satisfy it.
    const std::size_t before = Arrivals("sanc.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::SANC_INFO);
    SancInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::SANC_INFO);
      p = o ? o->GetComponent<SancInfoPanel>() : nullptr;
      // All three are needed: the component exists, its request has gone out, and the slide
      // between panels is over, so that a tap lands on the panel.
      return p && Arrivals("sanc.main.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    // A condition that is never true just lets 0.4 seconds pass, an idiom used throughout these
    // tests. The wait above sees the request arrive, not the panel draw its answer, which this
    // pause leaves time for.
    RunUntil([] { return false; }, 0.4);
    return *p;
  }
  // An owned hero of a hand-made design row, its own base hero unless given one.
  static int Hero(int inventoryId, int heroId, int base = 0) {
    // A design already in the tables gets just an owned hero. A given `base` skips this path even
    // for a known design, and the row made below then takes the place of the one in the table.
    if (CGameManager::Instance().GameData().dicHeroDesc.Find(heroId) && base == 0) {
      // A design of the sample tables, with its stats.
      MyHeroInfo h;
      h.nId = inventoryId;
      h.nHeroId = heroId;
      h.nFusionCount = 6;
      CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
      return inventoryId;
    }
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = base ? base : heroId;
    row->nDesignId = heroId;
    row->nRarity = 5;
    row->nCost = 40;
    row->nMaxLevel = 60;
    // Stats that give each design its own power.
    row->nBaseHP = row->nMaxHP = 1000 + heroId;
    // Base and maximum are equal, and the design id sets the difference: 901 would get 1901 HP and
    // 1001 attack.
    row->nBaseAttack = row->nMaxAttack = 100 + heroId;
    row->nBaseDefense = row->nMaxDefense = 50;
    row->fBaseAttackSpeed = 1.0f;
    row->fBaseAttackDistance = 2.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    h.nFusionCount = 6;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
    return inventoryId;
  }
  static void Team(int team, std::vector<int> ids) {
    // A team is always five slots with 0 for an empty one: {11} becomes {11, 0, 0, 0, 0}, an empty
    // list becomes five zeros, and a sixth id would be cut off.
    ids.resize(5);
    UserInfo& u = CUserData::Instance().userInfoData;
    (team == 1 ? u.nHeroSancTeamList : team == 2 ? u.nHeroSancTeamList_2 : u.nHeroSancTeamList_3) = ids;
  }
  // Heroes 11-15 (designs 429, 664, 531, 671, 685) and 31-35 (101, 102, 103, 201, 202).
  void OwnTen() {
    // Entering comes before the heroes are written; `Open` then finds the lobby there and does not
    // enter again after them.
    if (!CLobbyUIManager::Find()) Enter();
    const int designs[] = {429, 664, 531, 671, 685, 101, 102, 103, 201, 202};
    for (int i = 0; i < 5; ++i) Hero(11 + i, designs[i]);
    for (int i = 0; i < 5; ++i) Hero(31 + i, designs[5 + i]);
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    // Queries are kept in the order of arrival, so `[0]` is the first request of the test and
    // `back()` the latest.
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string Shown() {
    // Used behind `<<` on assertions, where it runs only when one fails and lists what was on
    // screen at that moment.
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += t + " | ";
    return out;
  }
  // Reads the label's text whether or not the toast is still up, so it tells which message came
  // last, not that one is showing.
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  void Tap(engine::GameObject& o) {
    // An ASSERT in a helper ends the helper only; the test that called it records the failure and
    // goes on. The two frames afterwards let the tap take effect.
    ASSERT_TRUE(client_.Tap(o, 0)) << o.name();
    client_.Steps(2, 1.0 / 60.0);
  }
  void ShowList(SancInfoPanel& p, const std::string& list) {
    Script("sanc.get.battle.php", list);
    // The wait looks for a new `sanc.get.battle.php`, so this helper needs an entry left and
    // `setMode()` off; with it on, the match button sends `sanc.set.battle.php` instead.
    const std::size_t before = Arrivals("sanc.get.battle.php").size();
    ASSERT_TRUE(client_.Tap(Localization::Get("SANC_MATCH")));
    ASSERT_TRUE(RunUntil([&] { return Arrivals("sanc.get.battle.php").size() > before && p.selectShown(); }));
  }
};

TEST_F(SancPanelTest, TheMainAnswerDrawsGradeBuffsEntriesTeamAndSeasonReward) {
  // Set before `Open`, since 0 is the case under test: no current team has been stored yet.
  CUserData::Instance().userInfoData.nCurrentSancTeam = 0;
  SancInfoPanel& p = Open(
      Main(R"("user_info":{"SANC_LEVEL":3,"NEW_POINT":650},"user_rank":12,)"
           R"("reward_list":[{"rewardKey":"G","rewardValue":"100"},{"rewardKey":"P53","rewardValue":"10"}],)"
           R"("old_user_info":{"SANC_LEVEL":2},)"));
  EXPECT_TRUE(p.infoShown());
  EXPECT_EQ(p.gradeSprite()->spriteName(), "sanc_rankicon_3");
  EXPECT_EQ(p.gradeLabel()->text(), Localization::Get("SANC_GRADE_TITLE_3"));
  EXPECT_FLOAT_EQ(p.gradeLabel()->color().r, 0.431f);
  EXPECT_EQ(p.pointLabel()->text(), "650");
  // The points go to the shared user data as well as to the label.
  EXPECT_EQ(CUserData::Instance().userInfoData.nSancPoint, 650);
  EXPECT_EQ(p.rankLabel()->text(), engine::ui::Format(Localization::Get("SANC_RANK_DESC"), 12));
  // "BAN" 3_20_105_30: the nature icon, 20 on the attribute, hero 105 with 30.
  EXPECT_EQ(p.buffAttrSprite()->spriteName(), "tessar_icon_attribute_nature");
  EXPECT_EQ(p.buffAttrLabel()->text(), engine::ui::Format(Localization::Get("SANC_ATTR_BUFF_DESC_3"), 20));
  EXPECT_EQ(p.buffs(), (std::array<int, 4>{3, 20, 105, 30}));
  EXPECT_NE(p.buffHeroLabel()->text().find("30"), std::string::npos);
  EXPECT_TRUE(p.buffInfo()->activeSelf());
  // 3 of 5 entries dim three marks.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(p.staminaMark(i)->alpha(), i < 3 ? 0.2f : 1.0f) << i;
  // A current team of 0 opens team 1 and stores 16.
  EXPECT_EQ(p.editor()->currentTeam(), 1);
  // The stored number is the team plus 15: teams 1, 2 and 3 are 16, 17 and 18, in the user data
  // and in the requests alike.
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentSancTeam, 16);
  // Each reward becomes key_value and the rewards are joined by "|": G with 100 and P53 with 10
  // give "G_100|P53_10".
  EXPECT_EQ(p.lastSeasonReward(), "G_100|P53_10");
  EXPECT_TRUE(p.popup()->seasonReward()->activeSelf());
  // The popup shows the grade in `old_user_info`, 2, while the panel itself already shows the
  // present grade, 3.
  EXPECT_EQ(p.popup()->seasonGradeSprite()->spriteName(), "sanc_rankicon_2");
  // The season time starts in its very short form.
  EXPECT_NE(p.remainTimeLabel()->text().find(CTimerManager::GetVeryShortTimeString(90000)), std::string::npos);
}

TEST_F(SancPanelTest, AClosedSeasonDisablesTheMatchAndAShortBanShowsNoBuff) {
  // The count is that of used entries, so 0 leaves all five marks at full strength below.
  SancInfoPanel& p = Open(Main(R"("check_season":0,"user_cnt":{"EVENT_SANC_CNT":0},)"));
  EXPECT_FALSE(p.searchButton()->isEnabled());
  EXPECT_EQ(p.buffDescLabel()->text(), Localization::Get("SANC_SEASON_UNOPEN"));
  EXPECT_EQ(p.remainTimeLabel()->text(), Localization::Get("SANC_SEASON_UNOPENED_TITLE"));
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(p.staminaMark(i)->alpha(), 1.0f);
  // A running season whose buff text has fewer than four pieces shows and passes no buff.
  Script("sanc.main.php", Main(R"("season_info":{"BAN":"3_20"},)"));
  // Asks for the main answer again on the same panel, so what the closed season switched off has
  // to be switched back on by the new answer.
  p.GetServerData();
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(p.searchButton()->isEnabled());
  EXPECT_FALSE(p.buffInfo()->activeSelf());
  // The two pieces that are there are dropped too: "3_20" gives four zeros, not 3, 20, 0, 0.
  EXPECT_EQ(p.buffs(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(SancPanelTest, RefusalsOfTheLadderKeepThePanelOpenOthersCloseIt) {
  SancInfoPanel& p = Open();
  struct Case {
    const char* reason;
    bool staysOpen;
  };
  // The closing case has to stay last: once the panel has gone there is no match button for
  // another case to tap.
  for (const Case& c : std::vector<Case>{{"SERVERERROR_SANC_CNT", true},
                                         {"SERVERERROR_NOT_MATCH", true},
                                         {"SERVERERROR_SANC_UNOPENED", true},
                                         {"SERVERERROR_SOMETHING", false}}) {
    SCOPED_TRACE(c.reason);
    // The reason doubles as the text key of the toast, which the check below uses.
    Script("sanc.get.battle.php", std::string(R"({"result":2,"reason":")") + c.reason + "\"}");
    ASSERT_TRUE(client_.Tap(Localization::Get("SANC_MATCH"))) << Shown();
    RunUntil([] { return false; }, 2.0);
    EXPECT_EQ(LastToast(), Localization::Get(c.reason));
    // `p` can still be asked after the closing case, because a closed panel is inactive, not
    // destroyed.
    EXPECT_EQ(p.gameObject().activeInHierarchy(), c.staysOpen);
    // A refused match uses up no entry: the 3 from the main answer stands.
    EXPECT_EQ(p.stamina(), 3);
    ASSERT_TRUE(AwaitToastClosed());  // it takes the next case's tap while it shows
  }
}

TEST_F(SancPanelTest, ThePowerFlashesOnChangeButNotFromZero) {
  OwnTen();
  const std::vector<int> ids = {11, 12, 13};
  Team(1, {ids[0]});
  // Team 2 is team 1's hero with two more and team 3 is empty, so each switch below is a change of
  // power: up, down to 0, and up from 0.
  Team(2, ids);
  Team(3, {});
  CUserData::Instance().userInfoData.nCurrentSancTeam = 16;
  SancInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  // Taken after the opening, so the checks count only flashes caused by the switches that follow.
  const int start = e.powerFlashes();
  e.SetTeam(2);
  EXPECT_EQ(e.powerFlashes(), start + 1);
  e.SetTeam(3);  // to power 0
  EXPECT_EQ(e.powerFlashes(), start + 2);
  e.SetTeam(2);  // from 0
  // Coming from an empty team the power changes, yet the count stays at two more than at the
  // start.
  EXPECT_EQ(e.powerFlashes(), start + 2);
  // Switching teams stores the number at once, without leaving the panel: team 2 is 17.
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentSancTeam, 17);
}

TEST_F(SancPanelTest, TheMatchSendsNothingWithoutEntriesAndSetsANewListWhenAsked) {
  // 5 used of a `max_cnt` of 5 leaves nothing, so the tap is refused by the panel itself and
  // neither list request goes out.
  SancInfoPanel& p = Open(Main(R"("user_cnt":{"EVENT_SANC_CNT":5},)"));
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_MATCH")));
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(LastToast(), Localization::Get("SANC_STAMINA_END_DESC"));
  EXPECT_TRUE(Arrivals("sanc.get.battle.php").empty());
  EXPECT_TRUE(Arrivals("sanc.set.battle.php").empty());
  EXPECT_TRUE(p.infoShown());
  // The toast takes taps while it shows, so the next tap on the match button would miss.
  ASSERT_TRUE(AwaitToastClosed());

  // Without a `user_cnt` of its own this answer goes back to 3 used entries, and `set_match` 1
  // turns on the mode in which the match asks for a new list.
  Script("sanc.main.php", Main(R"("set_match":1,)"));
  Script("sanc.set.battle.php", R"({"result":1,"battle_list":[],"sanc_cnt":0,"refresh_expense":0})");
  p.GetServerData();
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(p.setMode());
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_MATCH")));
  ASSERT_TRUE(RunUntil([&] { return p.selectShown(); }));
  ASSERT_EQ(Arrivals("sanc.set.battle.php").size(), 1u);
  // `rfind` with position 0 is a test for a prefix: it gives 0 only if the query starts with this
  // text. A list set by the match sends 0 here; the refresh button's request sends 1.
  EXPECT_EQ(Arrivals("sanc.set.battle.php")[0].rfind("is_refresh=0", 0), 0u);
  // No "set_battle": the next match asks for the list as it is.
  EXPECT_FALSE(p.setMode());
  // An expense of 0 shows the free reset; the next test's 50 hides it.
  EXPECT_TRUE(p.resetFree()->activeSelf());
}

TEST_F(SancPanelTest, TheListFillsCardsByPositionAndTheBattleTakesEveryFilledSlot) {
  OwnTen();
  Team(1, {11, 12, 13, 14, 15});
  SancInfoPanel& p = Open();
  // Each hero ends in "|", and the number behind "#" is the mana, here 200.
  const std::string both = std::string(kHero101) + "|" + kHero102 + "|#200";
  // The last hero has no "|" behind it and is not read, so one slot is filled, and with no "#" the
  // mana is 0.
  const std::string noTrailing = std::string(kHero101) + "|" + kHero102;
  // The short piece in the middle keeps its place: 101 stays in the first slot, the second is
  // empty, and 102 is in the third instead of moving up.
  const std::string gap = std::string(kHero101) + "|" + kNine + "|" + kHero102 + "|";
  // The last two rows must not disturb the others: status 9 has no card, and [1] is an array where
  // an object belongs.
  ShowList(p, std::string(R"({"result":1,"sanc_cnt":0,"refresh_expense":50,"battle_list":[)") + Entry(1, 5, both) +
                  "," + Entry(2, 6, noTrailing) + "," + Entry(3, 7, gap) + "," + Entry(9, 8, both) + "," + "[1]]}");
  EXPECT_FALSE(p.infoShown());
  EXPECT_FALSE(p.resetFree()->activeSelf());
  EXPECT_TRUE(p.card(0)->gameObject().activeSelf());
  EXPECT_TRUE(p.card(2)->gameObject().activeSelf());
  EXPECT_FALSE(p.card(3)->gameObject().activeSelf());  // "STATUS" 9 fits no card

  struct Case {
    std::string team;
    std::vector<bool> filled;
    int mana;
  };
  for (const Case& c : std::vector<Case>{{both, {true, true, false, false, false}, 200},
                                         {noTrailing, {true, false, false, false, false}, 0},
                                         {gap, {true, false, true, false, false}, 0}}) {
    SCOPED_TRACE(c.team);
    // `ReadEnemy` is static, so the team texts are checked on their own, without a list answer for
    // each. An empty slot is one whose hero id is 0.
    net::sanc::BattleEntry e;
    e.strTeam = c.team;
    const heroes::SancEnemyPlayer o = SancInfoPanel::ReadEnemy(e);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(o.enemyList[s].nHeroId != 0, c.filled[s]) << s;
    EXPECT_EQ(o.nMana, c.mana);
  }
  // A level of 0 reads 1.
  net::sanc::BattleEntry e;
  e.strTeam = both;
  EXPECT_EQ(SancInfoPanel::ReadEnemy(e).enemyList[1].nLevel, 1);

  // The card with the gap: both heroes it shows fight, in slot order.
  Script("sanc.start.php", R"({"result":2,"reason":"SERVERERROR_NOT_MATCH"})");
  // Card 2 holds battle 7 with the gap team, so its start shows what becomes of the empty slot.
  engine::Transform* battle = p.card(2)->gameObject().transform().Find("Battle");
  ASSERT_NE(battle, nullptr);
  Tap(battle->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !Arrivals("sanc.start.php").empty(); }));
  // The defender is filled for the start itself, so it is there although the scripted answer is a
  // refusal.
  ASSERT_NE(p.defender(), nullptr);
  // The card's five slots shrink to the filled ones: 101 from the first and 102 from the third
  // become entries 0 and 1.
  ASSERT_EQ(p.defender()->heroList->size(), 2u);
  EXPECT_EQ((*p.defender()->heroList)[0].nHeroId, 101);
  EXPECT_EQ((*p.defender()->heroList)[1].nHeroId, 102);
  EXPECT_EQ(p.defender()->nUserId, 7);
  EXPECT_EQ(p.defender()->nSancPoint, 700);
  // `hero_ids` is empty because team 1 was not edited in the panel; the query names the current
  // team only. The test of the edited team shows the other form.
  EXPECT_EQ(Arrivals("sanc.start.php")[0].rfind("sanc_battle_no=7&current_team=16&hero_ids=&", 0), 0u)
      << Arrivals("sanc.start.php")[0];
  // The refusal keeps the panel on the opponent view.
  RunUntil([] { return false; }, 1.5);
  EXPECT_TRUE(p.selectShown());
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_NOT_MATCH"));
}

TEST_F(SancPanelTest, AResumeOnTheInformationViewAsksTheMainAnswerAgain) {
  SancInfoPanel& p = Open();
  // The later checks are relative to this count, as opening the panel has sent a request already.
  const std::size_t before = Arrivals("sanc.main.php").size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("sanc.main.php").size() == before + 1; }));
  // Gives the answer of the resume time to be drawn before the match button is tapped.
  RunUntil([] { return false; }, 1.5);
  // On the opponent view a resume asks nothing.
  ShowList(p, R"({"result":1,"refresh_expense":0,"battle_list":[]})");
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  // Time for a request to show up, so that the unchanged count below means none was sent.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Arrivals("sanc.main.php").size(), before + 1);
}

TEST_F(SancPanelTest, AListThatIsNoJsonLeavesTheCardsAndViewAsTheyWere) {
  SancInfoPanel& p = Open();
  Script("sanc.get.battle.php", "<html>busy</html>");
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_MATCH")));
  // No change can be waited for here, so the test lets a second pass and then looks at what stayed
  // the same.
  RunUntil([] { return false; }, 1.0);
  EXPECT_TRUE(p.infoShown());
  // No list was shown before, so as they were means that every card is still hidden.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.card(i)->gameObject().activeSelf());
}

TEST_F(SancPanelTest, TheStartChecksTheCurrentTeam) {
  OwnTen();
  auto rental = CGameManager::Instance().GameData().dicHeroDesc.Find(685);
  ASSERT_TRUE(rental);
  struct Case {
    const char* name;
    std::vector<int> team;
    const char* toast;
  };
  // Slot 0 is the leader's. A team of zeros and a team with just that slot empty are told apart
  // and get different toasts.
  const std::vector<Case> cases = {
      {"no hero", {}, "ERROR_ARENA_TEAM_EMPTY"},
      {"heroes only behind the leader", {0, 11, 12, 13, 14}, "ERROR_TEAM_LEADER_EMPTY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Team(1, c.team);
    // Written on every round, so each case starts from team 1 whatever the round before has
    // stored.
    CUserData::Instance().userInfoData.nCurrentSancTeam = 16;
    SancInfoPanel& p = Open();
    heroes::SancEnemyPlayer o;
    o.nId = 5;
    // Called directly with an opponent that has nothing but an id: the team checks come before the
    // request, so no card or list is needed.
    p.OnClickStart(o);
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(LastToast(), Localization::Get(c.toast));
    EXPECT_TRUE(Arrivals("sanc.start.php").empty());
    // The opponent is remembered even when the team check then stops the start.
    EXPECT_EQ(p.selectedEnemyId(), 5);
    // Leaves the panel so that the next round opens it with its own team, and waits for the slide
    // to end before doing so.
    p.OnClickBack();
    RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
  }
}

TEST_F(SancPanelTest, TheStartCarriesTheEditedTeamAndATapDuringItIsIgnored) {
  OwnTen();
  // The last slot is left empty for hero 15, which joins in the editor and so marks the team as
  // edited.
  Team(1, {11, 12, 13, 14, 0});
  CUserData::Instance().userInfoData.nCurrentSancTeam = 16;
  SancInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  // An empty slot, then a hero from the list: team 1 is edited.
  Tap(e.slot(1, 4)->gameObject());
  ASSERT_TRUE(e.isInvenShown());
  const MyHeroInfo* fifteen = CUserData::Instance().userInfoData.heroList.Find(15);
  // The hero goes to the slot picked by the tap above, so the tap has to come first.
  e.JoinSelectPosition(CGameManager::Instance().GenerateHeroInfoData(*fifteen));
  EXPECT_TRUE(e.isChanged(1));
  ShowList(p, std::string(R"({"result":1,"refresh_expense":0,"battle_list":[)") +
                  Entry(1, 7, std::string(kHero101) + "|#100") + "]}");
  // The delay of a second keeps the start under way long enough for the second one to fall into
  // it.
  Script("sanc.start.php", R"({"result":2,"reason":"SERVERERROR_SANC_CNT"})", 1.0);
  engine::Transform* battle = p.card(0)->gameObject().transform().Find("Battle");
  Tap(battle->gameObject());
  EXPECT_TRUE(p.gameStart());
  // A second tap while the start is out sends nothing more.
  p.OnClickStart(heroes::SancEnemyPlayer{});
  // The refusal clears the flag again, so a start that fails does not block later ones.
  ASSERT_TRUE(RunUntil([&] { return !p.gameStart(); }, 4.0));
  // Leaves time for a second request, had one been sent, to arrive before the count.
  RunUntil([] { return false; }, 1.0);
  ASSERT_EQ(Arrivals("sanc.start.php").size(), 1u);
  // An edited team is sent as its number and then its five slots: 16 for team 1, followed by 11 to
  // 15 with the hero that joined at the end.
  EXPECT_EQ(Arrivals("sanc.start.php")[0].rfind("sanc_battle_no=7&current_team=16&hero_ids=16,11,12,13,14,15&", 0), 0u)
      << Arrivals("sanc.start.php")[0];
}

TEST_F(SancPanelTest, LeavingSendsTheSaveWithTheEditedTeamsSwapsIncluded) {
  OwnTen();
  Team(1, {11, 12, 13, 0, 0});
  Team(3, {31, 32, 33, 34, 35});
  CUserData::Instance().userInfoData.nCurrentSancTeam = 16;
  SancInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  const MyHeroInfo* thirteen = CUserData::Instance().userInfoData.heroList.Find(13);
  // Takes 13 out of team 1, which turns {11, 12, 13, 0, 0} into {11, 12, 0, 0, 0} and marks it
  // edited.
  e.ReleaseTeam(CGameManager::Instance().GenerateHeroInfoData(*thirteen));
  e.SetTeam(3);
  RunUntil([] { return false; }, 0.5);
  // Two slot taps exchange two heroes and back: the team is marked edited all the same.
  for (int twice = 0; twice < 2; ++twice) {
    const MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(31);
    // Picks up hero 31, and the slot tap then names its new place. The first round taps slot 1 and
    // gives 32, 31, 33, 34, 35; the second taps slot 0 and restores the old order.
    e.ChangeHeroMode(CGameManager::Instance().GenerateHeroInfoData(*h));
    Tap(e.slot(3, twice == 0 ? 1 : 0)->gameObject());
  }
  EXPECT_TRUE(e.isChanged(3));
  // Team 2 was not touched, so the save below must leave out 17.
  EXPECT_FALSE(e.isChanged(2));
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroSancTeamList_3, (std::vector<int>{31, 32, 33, 34, 35}));
  const std::size_t before = Arrivals("inven.change.team.php").size();
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_BACK")));
  ASSERT_TRUE(RunUntil([&] { return Arrivals("inven.change.team.php").size() > before; })) << Shown();
  // Edited teams are joined by "|", each as its number and five slots with 0 for an empty one.
  // Team 3 is sent though its order is the old one, as the mark counts and not a comparison.
  // `current_team` is 18 because team 3 was selected last.
  EXPECT_EQ(
      Arrivals("inven.change.team.php")
          .back()
          .rfind(
              "current_team=18&team_type=SANC&team_power=&inven_guide=&herolist_id=16,11,12,0,0,0|18,31,32,33,34,35&",
              0),
      0u)
      << Arrivals("inven.change.team.php").back();
  // Leaving again without edits still saves, with an empty list.
  RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
  RunUntil([] { return false; }, 0.5);
  Open();
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_BACK")));
  // One more than the first save, so this is the request of the second leaving; the edit marks did
  // not carry over into the new visit.
  ASSERT_TRUE(RunUntil([&] { return Arrivals("inven.change.team.php").size() > before + 1; }));
  EXPECT_NE(Arrivals("inven.change.team.php").back().find("herolist_id=&"), std::string::npos);
}

TEST_F(SancPanelTest, TheRewardTableShowsRangesAndTheRankingItsRows) {
  struct Range {
    int count, bonus;
    const char* text;
  };
  // An upper end of -1 means no limit and gives the form with the plus sign; otherwise both ends
  // are shown.
  for (const Range& r : std::vector<Range>{{1000, -1, "1000 + "}, {1000, 1999, "1000 ~ 1999"}})
    EXPECT_EQ(modes::SancRewardItem::RangeText(r.count, r.bonus), r.text);
  // The first three ranks have a badge each, and from 4 on they share the fourth.
  for (const auto& [rank, badge] : std::vector<std::pair<int, const char*>>{{1, "rank_tessar_01"},
                                                                            {2, "rank_tessar_02"},
                                                                            {3, "rank_tessar_03"},
                                                                            {4, "rank_tessar_04"},
                                                                            {57, "rank_tessar_04"}})
    EXPECT_STREQ(modes::SancRankContent::BadgeOf(rank), badge);

  // The price table's Sanc rows as the sample tables hold them.
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  // Key, reward text, lower end and upper end of the range. The five grade rows and three rank
  // rows are what the cell and row checks below count on.
  const std::vector<std::tuple<std::string, std::string, int, int>> rows = {
      {"SANC_GRADE_REWARD_1", "P53_5", 0, 99},
      {"SANC_GRADE_REWARD_2", "G_50|P53_10", 100, 299},
      {"SANC_GRADE_REWARD_3", "G_100|P53_20", 300, 599},
      {"SANC_GRADE_REWARD_4", "G_200|P53_40", 600, 999},
      {"SANC_GRADE_REWARD_5", "G_300|P53_60", 1000, -1},
      {"SANC_RANK_REWARD_1", "G_1000", 1, 1},
      {"SANC_RANK_REWARD_2", "G_500", 2, 10},
      {"SANC_RANK_REWARD_3", "G_200", 11, 100}};
  for (const auto& [key, price, count, bonus] : rows) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = key;
    row->strPrice = price;
    row->nCount = count;
    row->nBonusCount = bonus;
    // Takes the place of a row already there under the same key, and happens before the panel
    // opens and fills its table.
    prices.Set(key, row);
  }
  SancInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_REWARD_INFO"))) << Shown();
  ASSERT_TRUE(p.popup()->rewardPopup()->activeSelf()) << Shown();
  // Cells count from 0, so cell 4 is the row of grade 5, the one without an upper end.
  EXPECT_EQ(p.popup()->gradeCell(4)->pointLabel()->text(), "1000 + ");
  EXPECT_EQ(p.popup()->gradeCell(1)->pointLabel()->text(), "100 ~ 299");
  // The number of fills so far, to show that tapping the tab already open does no work.
  const int fills = p.popup()->gradeFills();
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_GRADE_REWARD")));
  EXPECT_EQ(p.popup()->gradeFills(), fills);  // the shown tab again: no refill
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_RANK_REWARD")));
  EXPECT_TRUE(p.popup()->rankTab()->activeSelf());
  EXPECT_EQ(p.popup()->rankRows().size(), 3u);
  // The back key closes the popup, not the panel.
  EXPECT_TRUE(p.CloseInnerPopup());
  EXPECT_FALSE(p.popup()->IsPopupOpen());

  // An empty ranking toasts and opens nothing.
  Script("sanc.rank.php", R"({"result":1,"total_ranking":[],"detail_ranking":[{"id":1,"detail":{}}]})");
  // The scripted answer has one `detail_ranking` entry but no `total_ranking`; the latter decides
  // that there is nothing to show.
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_TOP_RANK")));
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(LastToast(), Localization::Get("SANC_RANK_NODATA"));
  EXPECT_FALSE(p.popup()->rankList()->activeSelf());
  // The screens below take no taps while the toast shows.
  ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }));

  // The sandbox's ranking: rows in order, a row opens the team view of its player. The grid
  // makes its rows in its first update after the list shows, which is the next frame when
  // the answer came late.
  Unscript("sanc.rank.php");
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_TOP_RANK")));
  // Waits for the first row as well as for the list, since the list can be active before its rows
  // are made.
  ASSERT_TRUE(RunUntil([&] { return p.popup()->rankList()->activeSelf() && p.popup()->rankContent(0); }));
  modes::SancRankContent* first = p.popup()->rankContent(0);
  EXPECT_STREQ(first->badge()->spriteName().c_str(), "rank_tessar_01");
  // The label's text carries colour marks, which are taken off so that only the level and the name
  // are compared.
  EXPECT_EQ(OpponentTeamText::StripColorMarks(first->nameLabel()->text()),
            Localization::Get("BASIC_LV") + ".60 Solace");
  Tap(first->gameObject().transform().Find("BG")->gameObject());
  RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(modes::SancTeamUI::IsVisible());
  // The buttons outnumber the heroes of this team, so the active ones are counted: three for the
  // sandbox's first player.
  int shown = 0;
  for (TeamHeroButton* b : modes::SancTeamUI::Instance().heroButtons()) shown += b->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  // The panel below takes no taps while the view shows.
  p.popup()->ClosePopup();
  // With the popup closed, the team view alone lies over the match button. The tap has to be
  // caught by it, and the checks below make sure that nothing reached the panel.
  EXPECT_TRUE(client_.TapCovered(Localization::Get("SANC_MATCH")));
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(Arrivals("sanc.get.battle.php").empty());
  EXPECT_TRUE(p.infoShown());
  modes::SancTeamUI::Instance().Hide();
}

// A ranking longer than the list's window: every row is reached by dragging the list, as a
// player would, and the last row still opens its player's team view by a tap.
TEST_F(SancPanelTest, ALongRankingScrollsToItsLastRowWhichOpensTheTeamView) {
  nlohmann::json total = nlohmann::json::array(), detail = nlohmann::json::array();
  for (int r = 1; r <= 20; ++r) {
    // Only the player of rank 20 has two heroes, so two hero buttons at the end prove that the
    // last row opened its own player's team.
    const std::string team = r == 20 ? std::string(kHero101) + "|" + kHero101 + "#100" : std::string(kHero101) + "#100";
    // The two lists are tied by id, 5001 to 5020: the first holds rank, score and team, the second
    // name and level.
    total.push_back({{"ranking", r}, {"id", 5000 + r}, {"score", 3000 - r}, {"slevel", 3}, {"team", team}});
    detail.push_back({{"id", 5000 + r},
                      {"detail", {{"name", "Player" + std::to_string(r)}, {"level", 40}, {"color", 0}}}});
  }
  Script("sanc.rank.php", nlohmann::json{{"result", 1}, {"total_ranking", total}, {"detail_ranking", detail}}.dump());
  SancInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_TOP_RANK")));
  ASSERT_TRUE(RunUntil([&] { return p.popup()->rankList()->activeSelf(); }));
  RunUntil([] { return false; }, 0.3);
  // All twenty players are held as data, but a row object exists only for those in or near the
  // window, so `rankContent(19)` is null for now.
  ASSERT_EQ(p.popup()->rankInfos().size(), 20u);
  EXPECT_EQ(p.popup()->rankContent(19), nullptr) << "the last row starts out of the window";
  // Drag the list by the height of three rows at a time, from the fourth row to the first.
  for (int drags = 0; drags < 20 && !engine::ui::FindOnScreen(Localization::Get("BASIC_LV") + ".40 Player20");
       ++drags) {
    // Read anew on every pass, because each drag changes which rows exist. From row top + 4 up to
    // row top + 1 is a move of three rows.
    const int top = p.popup()->rankGrid()->topIndex();
    modes::SancRankContent* from = p.popup()->rankContent(top + 4);
    modes::SancRankContent* to = p.popup()->rankContent(top + 1);
    // Both rows must exist before their places on screen are looked up.
    ASSERT_TRUE(from && to) << top;
    const auto a = engine::ui::FindOnScreen(from->gameObject().transform().Find("BG")->gameObject());
    const auto b = engine::ui::FindOnScreen(to->gameObject().transform().Find("BG")->gameObject());
    ASSERT_TRUE(a && b);
    client_.driver().Drag(a->centre(), b->centre(), 4);
    // Lets the list come to rest, so that the next pass finds a settled top row.
    RunUntil([] { return false; }, 0.6);
  }
  modes::SancRankContent* last = p.popup()->rankContent(19);
  ASSERT_NE(last, nullptr);
  // The rank on the label shows that the row was filled with the last player's data, not left with
  // that of a row scrolled away.
  EXPECT_EQ(last->rankLabel()->text(), "20");
  ASSERT_TRUE(engine::ui::FindOnScreen(Localization::Get("BASIC_LV") + ".40 Player20"));
  Tap(last->gameObject().transform().Find("BG")->gameObject());
  RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(modes::SancTeamUI::IsVisible());
  int shown = 0;
  for (TeamHeroButton* b : modes::SancTeamUI::Instance().heroButtons()) shown += b->gameObject().activeSelf() ? 1 : 0;
  // The two heroes given to rank 20 alone; any other row would show one.
  EXPECT_EQ(shown, 2);
  modes::SancTeamUI::Instance().Hide();
}

}  // namespace

namespace {

// The tutorial's step 74 opens the panel with its help pictures once the panel has come in; a
// first visit (step 78 not done) shows them too and marks the step; later visits do not.
TEST_F(SancPanelTest, TheTutorialStepAndTheFirstVisitOpenTheHelpPictures) {
  PicTutorialDetail::RegisterPopupMenu();
  Enter();
  // Gives 0 both when the pictures were never made and when they are hidden, so one number covers
  // every case of not being shown.
  auto page = [] {
    PicTutorialDetail* d = engine::GameObject::FindObjectOfType<PicTutorialDetail>();
    return d && d->gameObject().activeInHierarchy() ? d->page() : 0;
  };
  // The order matters: the pictures are hidden first, then the panel is left, and the slide has to
  // end before the next opening.
  auto close = [this] {
    PopupUI::Instance().Hide();
    RunUntil([] { return false; }, 0.5);
    CLobbyUIManager::Find()->Panel(LobbyMenu::SANC_INFO)->GetComponent<SancInfoPanel>()->OnClickBack();
    RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
    RunUntil([] { return false; }, 0.5);
  };
  // The first visit.
  CUserData::Instance().userInfoData.strTutorialDone2[SancInfoPanel::kTutorialStep - 51] = '0';
  // The second flag text starts at step 51, so step 78 is its character 27. The flag is cleared
  // after `Enter`, right before the opening that should notice it.
  Open();
  ASSERT_TRUE(RunUntil([&] { return page() == SancInfoPanel::kHelpTutorial; })) << Shown();
  // The step is marked as soon as the pictures show, without waiting for them to be closed.
  EXPECT_TRUE(CUtils::IsDoneTutorial(SancInfoPanel::kTutorialStep));
  close();
  // A later visit: none.
  Open();
  // A full second passes first, so that pictures opening late would still be noticed.
  RunUntil([] { return false; }, 1.0);
  EXPECT_EQ(page(), 0);
  close();
  // The tutorial's step 74 opens the panel by "OnActiveWithHelp".
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::SANC_INFO, "OnActiveWithHelp");
  ASSERT_TRUE(RunUntil([&] { return page() == SancInfoPanel::kHelpTutorial; })) << Shown();
  // The request for help is used up by this opening and does not stay set for the next one.
  EXPECT_FALSE(CLobbyUIManager::Find()->Panel(LobbyMenu::SANC_INFO)->GetComponent<SancInfoPanel>()->showHelpTutorial());
}

}  // namespace

namespace {

// The opponent view's buttons and the information view's help and shop, tapped: a priced
// refresh asks first and is sent by the popup's Buy; "Back to Teams" returns to the teams
// without a request; the help opens its pictures; the shop opens on the Sanc page.
TEST_F(SancPanelTest, TheRefreshBackHelpAndShopButtons) {
  shop::PriceCheckPopup::Register();
  PicTutorialDetail::RegisterPopupMenu();
  Enter();
  // Enough for the price of 50, so that Buy leads to the request.
  CUserData::Instance().userInfoData.nGems = 1000;
  SancInfoPanel& p = Open();
  ShowList(p, std::string(R"({"result":1,"refresh_expense":50,"battle_list":[)") +
                  Entry(1, 7, std::string(kHero101) + "|#100") + "]}");
  Script("sanc.set.battle.php", R"({"result":1,"refresh_expense":100,"battle_list":[]})");
  // The button carries the price from `refresh_expense`, so finding it by this text checks the
  // label as well.
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_REFRESH") + " (50)")) << Shown();
  client_.Steps(3, 1.0 / 60.0);
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), engine::ui::Format(Localization::Get("SANC_RESET_POPUP_DESC"), 50)),
            texts.end());
  // The question alone must send nothing; the request goes out with Buy.
  EXPECT_TRUE(Arrivals("sanc.set.battle.php").empty());
  ASSERT_TRUE(client_.Tap("Buy")) << Shown();
  // The new price of 100 comes from the refresh's own answer, so waiting for it means that the
  // answer has been taken in, not just asked for.
  ASSERT_TRUE(RunUntil([&] { return !Arrivals("sanc.set.battle.php").empty() && p.refreshPrice() == 100; }));
  EXPECT_EQ(Arrivals("sanc.set.battle.php")[0].rfind("is_refresh=1", 0), 0u);
  // The new list is empty, so the card of the old one has to go.
  EXPECT_FALSE(p.card(0)->gameObject().activeSelf());

  // Counts by the start of the path, so any request of the ladder is noticed, whichever it is; the
  // team save, under "inven.", is not counted.
  auto sancSent = [this] {
    std::size_t n = 0;
    for (const auto& a : world_->server().WorldArrivals()) n += a.path.rfind("sanc.", 0) == 0 ? 1 : 0;
    return n;
  };
  const std::size_t sent = sancSent();
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_BACK_TO_INFO")));
  EXPECT_TRUE(p.infoShown());
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(sancSent(), sent);

  ASSERT_TRUE(client_.Tap("?"));
  ASSERT_TRUE(RunUntil([] {
    PicTutorialDetail* d = engine::GameObject::FindObjectOfType<PicTutorialDetail>();
    return d && d->gameObject().activeInHierarchy() && d->page() == SancInfoPanel::kHelpTutorial;
  }));
  // The pictures lie over the panel and must be gone before the shop button can be tapped.
  PopupUI::Instance().Hide();
  RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(client_.Tap(Localization::Get("SANC_SHOP"))) << Shown();
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(shop::ShopUI::IsVisible()) << Shown();
}

}  // namespace
