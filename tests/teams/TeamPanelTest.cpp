// The TEAM menu: the strips of the four modes, the duplicate pass and unowned entries, moving
// between teams, the cost rule of the slots, slot taps and swaps, the save text and when saves
// go out, the hero tab's rows, and the previous / next hero of the card.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TeamFixture.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/rules/CUtils.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/slots/TeamHeroButton.h"
#include "teams/team/TeamWeaponDetail.h"

using teamtest::TeamServerTest;
using teamtest::TeamTest;
using Mode = TeamPanel::SelectTeam;

namespace {

UserInfo& U() { return CUserData::Instance().userInfoData; }

TEST_F(TeamTest, OpensOnTheCurrentNormalTeamAndStepsBetweenTeams) {
  for (int id = 1; id <= 5; ++id) Hero(id);
  for (int n = 1; n <= 5; ++n) Normal(n) = {n, 0, 0, 0};
  U().nCurrentTeam = 3;
  U().nCurrentPVPTeam = 10;
  const int pvpTeam = U().nCurrentPVPTeam;
  TeamPanel& p = Open();
  EXPECT_EQ(p.selectTeam(), Mode::MAIN_NORMAL_MODE);
  EXPECT_EQ(p.maxTeamLength(), 5);
  EXPECT_EQ(p.maxHeroLength(), 4);
  EXPECT_EQ(p.currentTeamIndex(), 3);
  EXPECT_EQ(p.Slot(3, 1)->heroInfo().nId, 3);
  EXPECT_TRUE(p.Slot(3, 1)->gameObject().activeSelf());
  EXPECT_FALSE(p.Slot(2, 1)->gameObject().activeSelf());  // only the shown team's slots stay
  EXPECT_EQ(p.i_labelCurrentCost->text(), "10/100");
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(p.dotShown(k)) << k;
  EXPECT_FALSE(p.isTeamListChange());

  // Left twice reaches team 1: it becomes the account's current team and the teams count as
  // changed; the left arrow then does nothing.
  for (int step = 0; step < 2; ++step) {
    const int before = p.currentTeamIndex();
    p.OnClickLeftButton();
    ASSERT_TRUE(Until([&] { return p.currentTeamIndex() == before - 1 && !p.center()->moving(); }));
  }
  EXPECT_EQ(U().nCurrentTeam, 1);
  EXPECT_TRUE(p.isTeamListChange());
  EXPECT_FALSE(p.arrowEnabled(false));
  EXPECT_TRUE(p.arrowEnabled(true));
  EXPECT_TRUE(p.Slot(1, 1)->gameObject().activeSelf());
  EXPECT_FALSE(p.Slot(3, 1)->gameObject().activeSelf());
  p.OnClickLeftButton();
  Frames(30);
  EXPECT_EQ(p.currentTeamIndex(), 1);
  // The main teams' steps leave the PvP team alone.
  EXPECT_EQ(U().nCurrentPVPTeam, pvpTeam);
  // Right four times reaches team 5; the right arrow is on until then, off there.
  for (int team = 2; team <= 5; ++team) {
    EXPECT_TRUE(p.arrowEnabled(true)) << team;
    p.OnClickRightButton();
    ASSERT_TRUE(Until([&] { return p.currentTeamIndex() == team && !p.center()->moving(); })) << team;
  }
  EXPECT_EQ(U().nCurrentTeam, 5);
  EXPECT_FALSE(p.arrowEnabled(true));
  EXPECT_TRUE(p.arrowEnabled(false));
  EXPECT_EQ(U().nCurrentPVPTeam, pvpTeam);
}

TEST_F(TeamTest, EachModeShowsItsTeams) {
  Hero(1);
  LeadAll(1);
  const struct {
    const char* mode;
    bool longSecondPvp;
    std::vector<int> teams;
    int positions;
    int current;  // 1-based index of the shown team
    bool swipes;
  } cases[] = {
      {"PVP_MODE", false, {9, 10, 11}, 5, 2, true},
      {"PVP_MODE", true, {9}, 5, 1, false},  // a second PvP list of 6 entries shows team 9 alone
      {"INFINITY_MODE", false, {8}, 5, 1, false},
      {"SANC_MODE", false, {16, 17, 18}, 5, 3, true},
      {"MAIN_NORMAL_MODE", false, {1, 2, 3, 4, 5}, 4, 1, true},
  };
  TeamPanel& p = Open();
  for (const auto& c : cases) {
    U().nHeroPVPTeamList_2.assign(c.longSecondPvp ? 6 : 5, 0);
    U().nCurrentPVPTeam = 10;
    U().nCurrentSancTeam = 18;
    p.OnChangeTeamValue(c.mode);
    EXPECT_EQ(p.teamIdList(), c.teams) << c.mode;
    EXPECT_EQ(p.maxHeroLength(), c.positions) << c.mode;
    EXPECT_EQ(p.currentTeamIndex(), c.longSecondPvp ? 1 : c.current) << c.mode;
    EXPECT_EQ(p.scrollEnabled(), c.swipes) << c.mode;
    EXPECT_EQ(p.dotShown(0), c.swipes) << c.mode;
    EXPECT_EQ(p.i_labelTeamValue->text(), engine::ui::Localization::Get(c.mode));
  }
  // An id without a list gives an all-zero array of the mode's width, and edits to it are lost.
  p.OnChangeTeamValue("SANC_MODE");
  std::vector<int>& none = p.TeamListOf(99);
  EXPECT_EQ(none, std::vector<int>(5, 0));
  none[0] = 7;
  EXPECT_EQ(p.TeamListOf(99), std::vector<int>(5, 0));
  EXPECT_EQ(p.TeamListOf(17).size(), 5u);
}

TEST_F(TeamTest, TheBuildDropsALaterSameBaseHeroAndDrawsUnownedEntriesEmpty) {
  Design(2001, 77, 12);
  Own(1, 2001);
  Own(2, 2001);  // the same base hero again
  Hero(3, 8);
  LeadAll(1);
  Normal(1) = {1, 3, 2, 555};  // 555 is not owned
  TeamPanel& p = Open();
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 3, 0, 555}));
  EXPECT_TRUE(p.isTeamListChange());  // the mended list goes out when the screen goes
  EXPECT_EQ(p.TeamCost(1), 20);
  EXPECT_TRUE(p.Slot(1, 4)->emptyShown());
  EXPECT_EQ(p.RecordAt(1, 4).nId, 0);
  EXPECT_EQ(p.GetCurrentCost(false), 80);
  EXPECT_EQ(p.GetCurrentCost(true), 92);  // the largest single cost comes back when moving
}

// The team's cost stands apart from its caption, a long cost too, and inside the screen.
TEST_F(TeamTest, TheTeamsCostStandsClearOfItsCaption) {
  U().nCost = 200;
  for (int id = 1; id <= 4; ++id) Hero(id, 30);
  LeadAll(1);
  Normal(1) = {1, 2, 3, 4};
  TeamPanel& p = Open();
  Frames(2);
  engine::ui::Label* cost = p.i_labelCurrentCost;
  ASSERT_EQ(cost->text(), "120/200");
  const engine::Transform* word = cost->gameObject().transform().parent()->Find("CostCaption");
  ASSERT_TRUE(word);
  auto* caption = word->gameObject().GetComponent<engine::ui::Label>();
  ASSERT_TRUE(caption);
  const engine::render::Rect value = cost->TextRect(), title = caption->TextRect();
  EXPECT_GE(value.x, title.right() + 6.0f)
      << "the cost's text starts at " << value.x << ", its caption ends at " << title.right();
  EXPECT_FALSE(cost->overflowsBox());
  EXPECT_LE(value.right(), 720.0f);
}

// The cost the slots allow is the shown team's free cost, in every mode.
TEST_F(TeamTest, JoinTeamJudgesCostAgainstTheShownTeam) {
  U().nCost = 50;
  for (int id = 1; id <= 3; ++id) Hero(id, 15);
  Hero(4, 20);
  Hero(5, 25);
  LeadAll(1);
  Normal(1) = {1, 2, 3, 0};  // costs 45
  U().nHeroPVPTeamList = {4, 0, 0, 0, 0};
  TeamPanel& p = Open();
  HeroInfo newcomer = CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(5));

  p.JoinTeam(newcomer);
  EXPECT_EQ(p.Slot(1, 4)->target(), nullptr);
  EXPECT_EQ(p.Slot(1, 4)->blockReason(), "TEAM_COST_OVER");
  EXPECT_EQ(p.Slot(1, 2)->blockReason(), "TEAM_COST_OVER");  // 5 free + 15 freed is not enough either
  p.Slot(1, 4)->OnClickHero();
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ALERT_TEAM_COST_OVER"));
  EXPECT_EQ(Normal(1)[3], 0);

  // A cost equal to the free cost plus the replaced hero's is allowed.
  p.JoinTeam(CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(4)));
  EXPECT_EQ(p.Slot(1, 2)->target(), &p.gameObject());
  EXPECT_EQ(p.Slot(1, 4)->blockReason(), "TEAM_COST_OVER");

  p.OnChangeTeamValue("PVP_MODE");
  p.JoinTeam(newcomer);
  TeamHeroButton* empty = p.Slot(1, 2);
  EXPECT_EQ(empty->target(), &p.gameObject());
  EXPECT_TRUE(empty->selectShown());
  empty->OnClickHero();
  EXPECT_EQ(U().nHeroPVPTeamList, (std::vector<int>{4, 5, 0, 0, 0}));
  EXPECT_TRUE(p.isTeamListChange());
}

TEST_F(TeamTest, JoinTeamRefusesASecondSlotOfTheSameBaseHero) {
  Design(2001, 77, 10);
  Design(2002, 77, 10);
  Own(1, 2001);
  Own(2, 2002);
  Hero(3);
  LeadAll(3);
  Normal(1) = {3, 1, 0, 0};
  TeamPanel& p = Open();
  p.JoinTeam(CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(2)));
  EXPECT_EQ(p.Slot(1, 1)->blockReason(), "TEAM_HERO_DUPLICATE");
  EXPECT_EQ(p.Slot(1, 3)->blockReason(), "TEAM_HERO_DUPLICATE");
  EXPECT_EQ(p.Slot(1, 2)->target(), &p.gameObject());  // it may replace its own base hero
}

TEST_F(TeamTest, SlotTapsChooseSwapAndGuardTheLeader) {
  for (int id = 1; id <= 4; ++id) Hero(id);
  LeadAll(1);
  Normal(1) = {1, 2, 0, 0};
  TeamPanel& p = Open();
  // An empty position starts choosing; a tap on the leader's slot then would leave no leader.
  p.OnSelectHero(3);
  EXPECT_TRUE(p.IsSelectMode());
  EXPECT_TRUE(p.Slot(1, 3)->selectShown());
  p.OnSelectHero(1);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("HERO_LEADER_RELEASE_ERROR"));
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 2, 0, 0}));
  EXPECT_EQ(p.selectMode(), TeamPanel::SelectMode::NONE);
  // Moving the leader onto an empty position is refused; onto a filled one the two swap.
  p.ChangeHeroMode(p.RecordAt(1, 1));
  p.OnSelectHero(4);
  EXPECT_EQ(Normal(1), (std::vector<int>{1, 2, 0, 0}));
  p.ChangeHeroMode(p.RecordAt(1, 1));
  p.OnSelectHero(2);
  EXPECT_EQ(Normal(1), (std::vector<int>{2, 1, 0, 0}));
  // Choosing an inventory hero for an empty position puts it there.
  p.OnSelectHero(4);
  p.JoinSelectPosition(p.RecordAt(1, 1).nId == 2 ? CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(3))
                                                 : HeroInfo{});
  EXPECT_EQ(Normal(1), (std::vector<int>{2, 1, 0, 3}));
  // Releasing takes the hero out and marks the teams changed; the filled slot opens the card.
  p.ReleaseTeam(p.RecordAt(1, 2));
  EXPECT_EQ(Normal(1), (std::vector<int>{2, 0, 0, 3}));
  Screens().clear();
  p.OnSelectHero(4);
  ASSERT_FALSE(Screens().empty());
  EXPECT_EQ(Screens().back(), "HeroDetailUI.ShowTeamPanelMode 3");
  // The dim ends choosing and the back key leaves that mode before the screen.
  p.OnSelectHero(2);
  EXPECT_TRUE(p.CloseInnerPopup());
  EXPECT_FALSE(p.IsSelectMode());
  EXPECT_FALSE(p.CloseInnerPopup());
}

TEST_F(TeamTest, TheSaveTextNamesEveryTeamOfTheModeWhole) {
  // Heroes with stats, so the shown team has a power: "team_power" is the screen's own
  // m_nTeamPower, which nothing assigns, and stays 0 whatever the team is worth.
  for (int id = 1; id <= 6; ++id) {
    Hero(id);
    auto row = std::make_shared<HeroBaseInfo>(**CGameManager::Instance().GameData().dicHeroDesc.Find(id + 1000));
    row->nBaseHP = row->nMaxHP = 1000 * id;
    row->nBaseAttack = row->nMaxAttack = 100 * id;
    row->nBaseDefense = row->nMaxDefense = 10 * id;
    CGameManager::Instance().GameData().dicHeroDesc.Set(id + 1000, row);
  }
  LeadAll(1);
  Normal(2) = {2, 3, 0, 0};
  U().nCurrentTeam = 2;
  U().nHeroSancTeamList = {1, 0, 0, 0, 0};
  U().nHeroSancTeamList_2 = {4, 5, 0, 0, 6};
  U().nHeroSancTeamList_3 = {0, 0, 0, 0, 0};
  U().nCurrentSancTeam = 17;
  U().nHeroPVPTeamList = {0, 2, 0, 0, 0};
  U().nHeroPVPTeamList_2 = {3, 0, 0, 0, 0, 0};
  U().nHeroPVPTeamList_3 = {0, 0, 0, 0, 0, 0};
  U().nHeroInfinityTeamList = {5, 0, 0, 0, 0};
  const struct {
    const char* mode;
    const char* text;
  } cases[] = {
      {"MAIN_NORMAL_MODE",
       "current_team=2&team_power=0&inven_guide=&herolist_id=1,1,0,0,0|2,2,3,0,0|3,1,0,0,0|4,1,0,0,0|5,1,0,0,0"},
      {"SANC_MODE",
       "current_team=17&team_type=SANC&team_power=0&inven_guide=&herolist_id=16,1,0,0,0,0|17,4,5,0,0,6|18,0,0,0,0,0"},
      // The shown PvP team 9 has no leader; team 9 alone is shown, all three are sent.
      {"PVP_MODE",
       "current_team=0&team_type=BATTLE&team_power=0&inven_guide=&herolist_id=9,0,2,0,0,0|10,3,0,0,0,0,0|11,0,0,0,0,"
       "0,0"},
      {"INFINITY_MODE", "current_team=0&team_power=0&inven_guide=&herolist_id=8,5,0,0,0,0"},
  };
  TeamPanel& p = Open();
  EXPECT_NE(p.i_labelCurrentTeamPower->text(), "0");
  for (const auto& c : cases) {
    p.OnChangeTeamValue(c.mode);
    EXPECT_EQ(p.SaveCommand(), std::string("inven.change.team.php?") + c.text) << c.mode;
  }
}

TEST_F(TeamTest, HeroTabFillsTheLastLineAndPutsRentalsFirst) {
  const struct {
    int owned;
    int rentals;
    int empties;
  } cases[] = {{12, 0, 3}, {15, 0, 5}, {0, 0, 5}, {7, 2, 3}};
  for (const auto& c : cases) {
    U().heroList.Clear();
    for (int id = 1; id <= c.owned; ++id) Hero(id, 1);
    for (int k = 0; k < c.rentals; ++k) Own(c.owned - k, 1000 + c.owned - k, 2099010100);
    LeadAll(c.owned > 0 ? 1 : 0);
    if (!Panel()) Open();
    TeamPanel& p = *Panel();
    p.ShowInven(true);
    const auto& rows = p.shownRows();
    int empties = 0;
    for (const auto& r : rows) empties += r.Hero(0) == nullptr;
    EXPECT_EQ(empties, c.empties) << c.owned;
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.owned + c.empties));
    for (int k = 0; k < c.rentals; ++k) {
      ASSERT_NE(rows[k].Hero(0), nullptr);
      EXPECT_NE(rows[k].Hero(0)->nSubStat3, 0) << "row " << k;
    }
    for (int k = 0; k < c.empties; ++k) EXPECT_EQ(rows[rows.size() - 1 - k].Hero(0), nullptr);
    EXPECT_EQ(p.i_labelInvenCount->text(),
              engine::ui::Format("{0} : {1}/{2}", engine::ui::Localization::Get("LOBBY_ITEM_COUNT"),
                                 c.owned - c.rentals, 30));
  }
}

// From an id the list lacks, next shows the first row's hero and previous the last hero's, in
// a list of heroes only.
TEST_F(TeamTest, PreviousAndNextFromAnUnlistedHeroStartAtTheEnds) {
  for (int id = 1; id <= 4; ++id) Hero(id);
  LeadAll(1);
  TeamPanel& p = Open();
  std::vector<int> heroes;
  for (const auto& row : p.listHeroes())
    if (row.Hero(0)) heroes.push_back(row.Hero(0)->nId);
  ASSERT_EQ(heroes.size(), 4u);
  Screens().clear();
  p.OnClickNextHero(777);
  p.OnClickPrevHero(777);
  EXPECT_EQ(Screens(), (std::vector<std::string>{"HeroDetailUI.ShowTeamPanelMode " + std::to_string(heroes.front()),
                                                 "HeroDetailUI.ShowTeamPanelMode " + std::to_string(heroes.back())}));
}

TEST_F(TeamTest, PreviousAndNextSkipRowsWithoutAHeroAndWrap) {
  Hero(1);
  Hero(2);
  LeadAll(1);
  TeamPanel& p = Open();
  Screens().clear();
  p.OnClickNextHero(1);
  p.OnClickNextHero(2);  // past the empty cells back to the first hero
  p.OnClickPrevHero(1);
  p.OnClickNextHero(777);  // an id the list lacks: the first hero
  ASSERT_EQ(Screens().size(), 4u);
  EXPECT_EQ(Screens()[0], "HeroDetailUI.ShowTeamPanelMode 2");
  EXPECT_EQ(Screens()[1], "HeroDetailUI.ShowTeamPanelMode 1");
  EXPECT_EQ(Screens()[2], "HeroDetailUI.ShowTeamPanelMode 2");
  EXPECT_EQ(Screens()[3], "HeroDetailUI.ShowTeamPanelMode " + std::to_string(p.listHeroes()[0].Hero(0)->nId));
  // With no hero at all the search stops after one cycle.
  U().heroList.Clear();
  p.ShowInven(true);
  Screens().clear();
  p.OnClickNextHero(1);
  p.OnClickPrevHero(-1);
  EXPECT_TRUE(Screens().empty());
}

// A normal save checks all five normal teams for a leader, the last one too: with any of them
// leaderless the sandbox receives nothing.
TEST_F(TeamServerTest, ANormalSaveWithAnyNormalTeamLeaderlessSendsNothing) {
  for (int id = 1; id <= 2; ++id) Hero(id);
  TeamPanel& p = Open();
  for (int leaderless : {1, 3, 5, 0}) {
    LeadAll(1);
    if (leaderless > 0) Normal(leaderless) = {0, 2, 0, 0};
    const std::size_t before = Saves().size();
    EXPECT_EQ(p.SaveGameSever(), leaderless == 0) << leaderless;
    Frames(30);
    EXPECT_EQ(Saves().size(), before + (leaderless == 0 ? 1 : 0)) << leaderless;
  }
}

// Saves check only the teams they send; a skipped normal save waits for the missing leader.
TEST_F(TeamServerTest, SavesGoOutOnHideAndWaitForNormalLeaders) {
  for (int id = 1; id <= 4; ++id) Hero(id);
  LeadAll(1);
  Normal(3) = {0, 2, 0, 0};  // normal team 3 has no leader
  U().nHeroPVPTeamList = {3, 4, 0, 0, 0};
  TeamPanel& p = Open();
  const std::size_t before = Saves().size();
  p.OnChangeTeamValue("PVP_MODE");
  p.ReleaseTeam(p.RecordAt(1, 2));
  ASSERT_TRUE(p.isTeamListChange());
  p.gameObject().SetActive(false);
  ASSERT_TRUE(Until([&] { return Saves().size() == before + 1; }));
  EXPECT_NE(Saves().back().find("current_team=9&team_type=BATTLE"), std::string::npos) << Saves().back();
  EXPECT_NE(Saves().back().find("herolist_id=9,3,0,0,0,0|10,"), std::string::npos) << Saves().back();

  // A normal edit now is held back while team 3 lacks its leader...
  p.gameObject().SetActive(true);
  p.OnActive();
  p.ReleaseTeam(p.RecordAt(1, 1).nId ? p.RecordAt(1, 1) : HeroInfo{});
  Normal(1) = {1, 4, 0, 0};
  p.SetTeamListChange(true);
  p.gameObject().SetActive(false);
  Frames(30);
  EXPECT_EQ(Saves().size(), before + 1);
  EXPECT_FALSE(p.SaveGameSever());
  EXPECT_TRUE(p.isTeamListChange());  // a held-back save leaves the teams marked edited
  // ...and goes out, whole, once team 3 gets one (a leader placed is saved at once).
  p.gameObject().SetActive(true);
  p.OnActive();
  p.SetTeam(3);
  p.OnSelectHero(1);
  p.JoinSelectPosition(CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(3)));
  ASSERT_TRUE(Until([&] { return Saves().size() == before + 2; }));
  EXPECT_NE(Saves().back().find("herolist_id=1,1,4,0,0|2,1,0,0,0|3,3,2,0,0|"), std::string::npos) << Saves().back();
}

}  // namespace

namespace {

// The sale and opening commands: caps, the option card's id, the piece's full code; nothing is
// sent for a count below 1.
TEST_F(TeamServerTest, SalesSendTheirCommandsWithCapsAndCodes) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  auto arrivals = [this] { return world_->server().WorldArrivals(); };
  const struct {
    const char* code;
    int count;
    bool card;
    const char* path;
    const char* query;
  } cases[] = {
      {"P21", 130, false, "inven.sell.pack.multi.php", "sell_item_id=P21&sell_item_cnt=100"},
      {"P50", 25, false, "inven.use.ranbox.php", "item_code=P50&item_cnt=10"},
      {"P44", 3, false, "inven.use.itembox.php", "item_code=P44&"},
      {"40012_5", 4, true, "inven.sell.option.php", "sell_item_id=40012&sell_item_count=4"},
      {"J101", 2, false, "inven.sell.item.php", "sell_item_id=J101&sell_item_count=2"},
  };
  for (const auto& c : cases) {
    const std::size_t before = arrivals().size();
    p.SellItem(c.code, c.count, false, c.card);
    ASSERT_TRUE(Until([&] { return arrivals().size() > before; })) << c.code;
    EXPECT_EQ(arrivals().back().path, c.path);
    EXPECT_EQ(arrivals().back().query.rfind(c.query, 0), 0u) << arrivals().back().query;
    ASSERT_TRUE(AwaitAnswers()) << c.code;  // its toast comes with its answer
  }
  const std::size_t before = arrivals().size();
  p.SellItem("P13", 0, false, false);
  Frames(20);
  EXPECT_EQ(arrivals().size(), before);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("NOT_FOUND_ITEM_ID"));
  HeroInfo h = p.RecordAt(1, 1);
  h.nSellPrice = 99999;
  p.Sell(h);
  ASSERT_TRUE(Until([&] { return arrivals().size() > before; }));
  EXPECT_EQ(arrivals().back().path, "inven.sell.hero.php");
  EXPECT_EQ(arrivals().back().query.rfind("sell_item_id=1&sell_coins=99999", 0), 0u);
}

TEST_F(TeamTest, BoxAnswersGoToTheResultPageByTheirRewardKey) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  const struct {
    const char* key;
    const char* method;
  } cases[] = {{"GACHA_1", "heroes"},  {"OP_CARD", "cards"}, {"JGACHA_2", "J-pieces"}, {"RGACHA", "R-pieces"},
               {"EGACHA", "E-pieces"}, {"P13", "none"},      {"XGACHA", "none"}};
  for (const auto& c : cases) {
    calls.clear();
    p.SuccessOpenItem(std::string("{\"result\":1,\"box_item\":{\"REWARD_KEY\":\"") + c.key +
                      "\",\"REWARD_VALUE\":2},\"j_gacha_list\":[{\"key\":\"J101\",\"value\":3}]}");
    ASSERT_FALSE(calls.empty()) << c.key;
    EXPECT_EQ(calls.back(), std::string("GachaPopupUI.ShowItemBoxGachaResult ") + c.key + " 2 " + c.method);
  }
  // An answer without its reward opens no result page.
  calls.clear();
  p.SuccessOpenItem(R"({"result":1,"box_item":{"REWARD_VALUE":2}})");
  EXPECT_TRUE(calls.empty()) << calls.front();
  calls.clear();
  // Closing the page hands the draw back: each kind to its page, an empty one to none; each
  // piece box names its kind on the result page: 0 plain, 1 rare, 2 event.
  using net::box::DrawKind;
  p.ShowBoxDraw({.kind = DrawKind::J_PIECE, .piece = net::box::Piece{"J101", 3}});
  p.ShowBoxDraw({.kind = DrawKind::R_PIECE});
  p.ShowBoxDraw({.kind = DrawKind::R_PIECE, .piece = net::box::Piece{"J102", 1}});
  p.ShowBoxDraw({.kind = DrawKind::E_PIECE, .piece = net::box::Piece{"J103", 2}});
  p.ShowBoxDraw({.kind = DrawKind::HEROES, .heroes = {1, 999}});  // 999 is not owned
  p.ShowBoxDraw({.kind = DrawKind::OPTION_CARDS});
  EXPECT_EQ(calls,
            (std::vector<std::string>{"GachaPopupUI.ShowJGachaResult 101 3 0", "GachaPopupUI.ShowJGachaResult 102 1 1",
                                      "GachaPopupUI.ShowJGachaResult 103 2 2", "GachaPopupUI.ShowGachaResult 1"}));
  // The item popup reopens only while the item is still owned.
  U().itemList.Set("P21", 30);
  p.SetReOpenPage(21);
  Screens().clear();
  p.ReOpenItem();
  U().itemList.Set("P21", 0);
  p.ReOpenItem();
  EXPECT_EQ(Screens(), std::vector<std::string>{"ItemDetailUI.ShowTeamMode 21 30"});
}

}  // namespace

namespace {

TEST_F(TeamTest, WeaponTabListsWeaponsAndOpensThem) {
  Hero(1);
  LeadAll(1);
  for (int id = 1; id <= 3; ++id) {
    UniqueWeapon w;
    w.nId = id;
    w.nLevel = id == 3 ? 7 : 1;
    w.isView = id != 2;
    U().weaponList.Set(id, w);
  }
  U().nMaxWeapon = 2;
  TeamPanel& p = Open();
  p.OnClickShowWeapons();
  EXPECT_EQ(p.invenSelected(), "WEAPON");
  ASSERT_EQ(p.listWeapons().size(), 3u);
  EXPECT_TRUE(p.i_objWeaponNotify->activeSelf());  // weapon 2 was never looked at
  EXPECT_NE(p.i_labelInvenCount->text().find("[FF0000]3[-]/2"), std::string::npos) << p.i_labelInvenCount->text();
  Frames(2);
  std::vector<tavrik::TeamWeaponButton*> cells;
  for (auto* c : p.i_objInvenGrid->gameObject().GetComponentsInChildren<tavrik::TeamWeaponButton>()) cells.push_back(c);
  ASSERT_EQ(cells.size(), 3u);
  int marked = 0;
  for (auto* c : cells) {
    ASSERT_NE(c->Model(), nullptr);
    marked += c->newShown();
    if (c->Model()->weapon->nId == 3) {
      EXPECT_EQ(c->gradeFrame(), "weapon_edge_04");
    }
  }
  EXPECT_EQ(marked, 1);
  cells[0]->RefreshSell(true);
  cells[0]->SetInfo(*cells[0]->Model());  // a reused cell drops the caption
  EXPECT_FALSE(cells[0]->sellShown());
  // A tap on a weapon opens the weapon detail on that weapon; its close redraws the list.
  std::vector<int> opened;
  std::function<void()> close;
  teams::TeamWeaponDetail::Open() = [&](const UniqueWeapon& w, std::function<void()> onClose) {
    opened.push_back(w.nId);
    close = std::move(onClose);
  };
  cells[0]->OnItemClick();
  teams::TeamWeaponDetail::Open() = nullptr;
  ASSERT_EQ(opened, std::vector<int>{cells[0]->Model()->weapon->nId});
  ASSERT_TRUE(close);
  close();
  EXPECT_EQ(p.invenSelected(), "WEAPON");
  // While a hero is being chosen the weapon tab does not open.
  p.OnClickShowHeroes();
  p.ActiveHeroSelectMode(true);
  p.OnClickShowWeapons();
  EXPECT_EQ(p.invenSelected(), "HEROES");
}

}  // namespace

namespace {

// A rebuild of the strip flashes the leader skill's line when the leader's skill or, the skill
// kept, its level differs from the last build's; another hero of the same skill and level
// leaves it still.
TEST_F(TeamTest, TheLeaderSkillLineFlashesWhenItsSkillOrItsLevelChanges) {
  auto& data = CGameManager::Instance().GameData();
  for (int skill : {71, 72}) {
    auto row = std::make_shared<LeaderSkillInfo>();
    row->nSkillId = skill;
    data.dicHeroLeaderSkillDesc.Set(skill, row);
  }
  const std::pair<int, int> heroSkills[] = {{1, 71}, {2, 72}, {3, 71}};
  for (const auto& [id, skill] : heroSkills) {
    Hero(id);
    (*data.dicHeroDesc.Find(id + 1000))->nLeaderSkillId = skill;
    U().heroList.Find(id)->nLeaderSkillLevel = 3;
  }
  LeadAll(1);
  TeamPanel& p = Open();
  const struct {
    int leader, level;
    bool flashes;
  } steps[] = {
      {1, 3, false}, {1, 4, true}, {1, 4, false}, {3, 4, false}, {2, 4, true},
  };
  for (const auto& c : steps) {
    U().heroList.Find(c.leader)->nLeaderSkillLevel = c.level;
    Normal(1)[0] = c.leader;
    p.SetTeamList(false);
    EXPECT_EQ(p.flashPlayed(0), c.flashes) << c.leader << " at " << c.level;
  }
}

// Choosing a hero for a slot brings the heroes' tab back from whichever tab was open;
// leaving the choice keeps the tab.
TEST_F(TeamTest, ChoosingAHeroBringsBackTheHeroesTab) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  using Tab = void (TeamPanel::*)();
  for (Tab open : {&TeamPanel::OnClickShowWeapons, &TeamPanel::OnClickShowItems, &TeamPanel::OnClickShowOptionCards}) {
    p.ActiveHeroSelectMode(false);
    (p.*open)();
    const std::string opened = p.invenSelected();
    ASSERT_NE(opened, "HEROES");
    p.ActiveHeroSelectMode(false);
    EXPECT_EQ(p.invenSelected(), opened);
    p.ActiveHeroSelectMode(true);
    EXPECT_EQ(p.invenSelected(), "HEROES") << opened;
  }
}

// Level 6 and up with the sale tutorial not done: the screen starts it, and the next listing
// puts the tutorial hero first; level 5 with step 16 not done shows the team tutorial instead.
TEST_F(TeamTest, TutorialHooksOfTheStripBuild) {
  Hero(1);
  Hero(2);
  Own(3, 1001, 2099010100);  // a rental
  LeadAll(1);
  U().strTutorialDone = std::string(30, '0');
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  calls.clear();
  TeamPanel& p = Open();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 2903"), calls.end());
  EXPECT_TRUE(CUtils::IsDoneTutorial(4));
  ASSERT_NE(p.shownRows()[0].Hero(0), nullptr);
  EXPECT_EQ(p.shownRows()[0].Hero(0)->nId, -1);
  EXPECT_EQ(p.shownRows()[0].Hero(0)->nHeroId, 201);
  EXPECT_NE(p.shownRows()[1].Hero(0)->nSubStat3, 0);  // then the rental
  p.ShowInven(true);                                  // the tutorial hero is listed once
  EXPECT_NE(p.shownRows()[0].Hero(0)->nId, -1);

  U().strTutorialDone = std::string(30, '0');
  U().nLevel = 5;
  calls.clear();
  p.RefreshTeamHero();
  EXPECT_EQ(calls, std::vector<std::string>{"TutorialUI.ShowTutorial 3901"});
  EXPECT_TRUE(CUtils::IsDoneTutorial(16));
}

// The cost talk never comes over the hero card a slot opened: the strip built under the card
// waits, and the talk comes once the player closes the card.
TEST_F(TeamTest, TheCostTutorialWaitsForTheHeroCardToClose) {
  heroes::InstallHeroCardFace();  // the real card behind the neighbours' face
  Hero(1);
  Hero(2);
  LeadAll(1);
  U().strTutorialDone = std::string(30, '0');
  CUserData::Instance().SetTutorialDone(4);
  U().nLevel = 5;
  TeamPanel& p = Open();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  U().strTutorialDone[15] = '0';
  calls.clear();
  heroes::HeroDetailUI& card = heroes::HeroDetailUI::Instance();
  const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*U().heroList.Find(1));
  card.ShowTeamPanelMode(hero, &p.gameObject(), true);
  client_.Frames(2);
  ASSERT_TRUE(heroes::HeroDetailUI::IsActive());
  p.RefreshTeamHero();  // the card's join or release rebuilds the strip under it
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_FALSE(CUtils::IsDoneTutorial(16));
  card.OnClickClose();
  client_.Frames(2);
  EXPECT_FALSE(heroes::HeroDetailUI::IsActive());
  EXPECT_EQ(calls, std::vector<std::string>{"TutorialUI.ShowTutorial 3901"});
  EXPECT_TRUE(CUtils::IsDoneTutorial(16));
}

TEST_F(TeamServerTest, TutorialSaleAndRefusedSales) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  const std::size_t before = world_->server().WorldArrivals().size();
  p.DoSellTutorial();
  ASSERT_TRUE(Until([&] { return world_->server().WorldArrivals().size() > before; }));
  EXPECT_EQ(world_->server().WorldArrivals().back().path, "inven.sell.hero.php");
  EXPECT_EQ(world_->server().WorldArrivals().back().query.rfind("sell_item_id=-1&sell_coins=0&tutorial_code=T4", 0),
            0u);
  // A refused sale shows its reason and rebuilds nothing.
  p.ErrorSell("{\"result\":2,\"reason\":\"SERVERERROR_HERO_LOCK\"}");
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_HERO_LOCK"));
  p.ErrorSell("not an answer");
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_UNKNOWN"));
}

// Sorted by class, the hero tab lists the classes by their rank: A, then P, then B, C and D
// (descending lists the lowest rank first, ascending the reverse).
TEST_F(TeamTest, TheHeroTabSortsByClassRank) {
  const struct {
    int id;
    UnitType type;
  } heroes[] = {{1, UnitType::B}, {2, UnitType::D}, {3, UnitType::P}, {4, UnitType::A}, {5, UnitType::C}};
  U().heroList.Clear();
  for (const auto& h : heroes) {
    Hero(h.id, 1);
    auto row = std::make_shared<HeroBaseInfo>(**CGameManager::Instance().GameData().dicHeroDesc.Find(h.id + 1000));
    row->nUnitType = h.type;
    CGameManager::Instance().GameData().dicHeroDesc.Set(h.id + 1000, row);
  }
  LeadAll(4);
  engine::StoredSettings::Current().SetString("inven_sort", "UNITTYPE");
  const struct {
    int order;
    std::vector<UnitType> shown;
  } orders[] = {{0, {UnitType::A, UnitType::P, UnitType::B, UnitType::C, UnitType::D}},
                {1, {UnitType::D, UnitType::C, UnitType::B, UnitType::P, UnitType::A}}};
  for (const auto& o : orders) {
    engine::StoredSettings::Current().SetInt(TeamPanel::kSORTING_ORDER_HERO_KEY, o.order);
    if (!Panel()) Open();
    TeamPanel& p = *Panel();
    p.ShowInven(true);
    std::vector<UnitType> shown;
    for (const auto& r : p.shownRows())
      if (r.Hero(0)) shown.push_back(r.Hero(0)->nUnitType);
    EXPECT_EQ(shown, o.shown) << o.order;
  }
}

TEST_F(TeamTest, TheSellButtonStandsBetweenTheHeroGridsWindowAndTheBottomMenu) {
  for (int id = 1; id <= 9; ++id) Hero(id);
  TeamPanel& p = Open();
  ASSERT_TRUE(p.i_objMultiSel->activeInHierarchy());
  const engine::render::Rect button = p.i_buttonMultiSell->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
  engine::GameObject* cell = p.i_objInvenGrid->ActiveCell(0);
  ASSERT_NE(cell, nullptr);
  engine::render::Rect window;
  ASSERT_TRUE(cell->GetComponentInChildren<engine::ui::Widget>()->ClipRect(window));
  // "Sell heroes" covers no cell of the grid, and the lobby's bottom menu does not cover it.
  EXPECT_LE(button.top(), window.y);
  const engine::ui::Sprite* bar = nullptr;
  for (engine::ui::Sprite* sprite : engine::GameObject::FindObjectsOfType<engine::ui::Sprite>(false))
    if (sprite->gameObject().name() == "BottomBar") bar = sprite;
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(button.y, bar->WorldRect().top());
}

}  // namespace
