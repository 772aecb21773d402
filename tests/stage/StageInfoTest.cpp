// The stage information panel on the virtual clock: the start and save texts, the start and
// auto checks in their order, the helper lists and points, the auto-repeat page, the slot
// widgets and the team edits' leader rule.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "StageFixture.h"
#include "core/ui/CorePopupMenus.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/CommandText.h"
#include "stage/areas/AreaCard.h"
#include "stage/areas/AreaChapterButton.h"
#include "stage/info/HelperButton.h"
#include "stage/info/StageAutoDetail.h"
#include "stage/info/StageInfoHeroButton.h"
#include "stage/info/StageInfoPanel.h"
#include "stage/info/StageSlotWidgets.h"
#include "stage/lists/StageButton.h"
#include "stage/raid/RaidSubBossScript.h"
#include "support/LogCapture.h"

using namespace stagetest;

namespace {

class StageInfoTest : public StageTest {
 protected:
  explicit StageInfoTest(bool withServer = false) : StageTest(withServer) { PrepareAccount(); }
  // Twelve heroes of their own base heroes in the five story teams.
  static void PrepareAccount() {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 100;
    u.nCurrentTeam = 1;
    u.nMaxInven = 50;
    for (int id = 1; id <= 12; ++id) Hero(id);
    Team(1) = {1, 2, 0, 0};
    Team(2) = {3, 0, 0, 0};
    Team(3) = {4, 5, 0, 0};
    Team(4) = {6, 0, 0, 0};
    Team(5) = {7, 0, 0, 0};
    AddStage(1011, true, 3);
    StageInfoPanel::SetScreens(nullptr);
  }

  static void Design(int heroId, int base, int cost, int leaderSkill = 0) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = base;
    row->nCost = cost;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 6;
    row->nLeaderSkillId = leaderSkill;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
  }
  static void Own(int id, int heroId, int leaderLevel = 1) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = heroId;
    mine.nLeaderSkillLevel = leaderLevel;
    CUserData::Instance().userInfoData.heroList.Set(id, mine);
  }
  // A hero of its own base hero, owned as id (design id id + 1000).
  static void Hero(int id, int cost = 10) {
    Design(id + 1000, id + 1000, cost);
    Own(id, id + 1000);
  }
  static std::vector<int>& Team(int n) {
    UserInfo& u = CUserData::Instance().userInfoData;
    std::vector<int>* t[] = {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4,
                             &u.nHeroTeamList_5};
    return *t[n - 1];
  }
  // Trial and lost stages hold the switch until their status answers: no settling then.
  StageInfoPanel& OpenStage(int id, bool settle = true) {
    CLobbyUIManager& m = Enter();
    m.m_selectStageInfo = &Stage(id);
    m.ShowPanel(LobbyMenu::STAGE_INFO);
    if (settle) Settle();
    EXPECT_TRUE(client_.FramesUntil([&m] {
      engine::GameObject* o = m.Panel(LobbyMenu::STAGE_INFO);
      return o && o->activeInHierarchy();
    }));
    return *m.Panel(LobbyMenu::STAGE_INFO)->GetComponent<StageInfoPanel>();
  }
  static std::string Param(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key + "=");
    if (at == std::string::npos) return "<none>";
    const std::size_t start = at + key.size() + 1;
    const std::size_t end = text.find('&', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  static HeroInfo Owned(int id) {
    return CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(id));
  }
};

// The sort page: keeps the request it is handed.
class FakeSortPage : public engine::Component, public popupmenu::ISortPanel {
  ENGINE_COMPONENT(FakeSortPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeSortPage>&) {}
  inline static popupmenu::SortRequest last;
  void ShowSort(engine::GameObject*, const popupmenu::SortRequest& request) override { last = request; }
};

// Both sort buttons open their popup with the stored key and the list's keys; the popup's
// answer is stored and sorts the list.
TEST_F(StageInfoTest, TheSortButtonsOpenTheirPopupsAndStoreTheAnswer) {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::SORT, PopupUI::PageBuilder<FakeSortPage>(PopupUI::PopupMenu::SORT));
  StageInfoPanel& p = OpenStage(1011);
  const popupmenu::SortRequest& r = FakeSortPage::last;
  p.OnClickSortPopup();
  EXPECT_EQ(r.form, popupmenu::SortRequest::Form::WithFilter);
  EXPECT_EQ(r.defaultKey, "RARITY");
  EXPECT_EQ(r.order, 0);
  EXPECT_EQ(r.keys, StageInfoPanel::HeroSortKeys());
  EXPECT_EQ(r.filterGroups, 7);
  ASSERT_TRUE(r.apply);
  SharedSortFilter::Filter().sortingKey = "LEVEL";
  SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::ASCENDING;
  r.apply();
  PopupUI::Instance().Hide();  // the page closes on its answer
  EXPECT_EQ(engine::StoredSettings::Current().GetString("stage_sort"), "LEVEL");
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("stage_sort_order"), 1);
  FakeSortPage::last = {};
  p.OnClickSortPopup();
  EXPECT_EQ(r.defaultKey, "LEVEL");
  EXPECT_EQ(r.order, 1);
  PopupUI::Instance().Hide();

  p.OnClickHelperSortPopup();
  EXPECT_EQ(r.form, popupmenu::SortRequest::Form::NoFilter);
  EXPECT_EQ(r.defaultKey, "POWER");
  EXPECT_EQ(r.keys, StageInfoPanel::HelperSortKeys(p.helperType()));
  ASSERT_TRUE(r.apply);
  SharedSortFilter::Filter().sortingKey = "SORT_FRIEND";
  r.apply();
  EXPECT_EQ(engine::StoredSettings::Current().GetString("helper_sort"), "SORT_FRIEND");
}

// The TEAM button switches the lobby to the team screen.
TEST_F(StageInfoTest, TheTeamButtonOpensTheTeamScreen) {
  StageInfoPanel& p = OpenStage(1011);
  p.ShowTeamInfo();
  CLobbyUIManager* m = CLobbyUIManager::Find();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->SwitchTarget() == LobbyMenu::TEAM || m->CurrentManu() == LobbyMenu::TEAM);
}

// The power flash plays when the shown power changes, never for the first power shown.
TEST_F(StageInfoTest, ThePowerFlashPlaysOnlyWhenTheShownPowerChanges) {
  StageInfoPanel& p = OpenStage(1011);
  engine::GameObject& flash = p.i_tweenPowerActive->gameObject();
  flash.SetActive(false);
  p.CheckTweenAction(0);
  p.CheckTweenAction(1200);  // the first power after none
  EXPECT_FALSE(flash.activeSelf());
  p.CheckTweenAction(1200);
  EXPECT_FALSE(flash.activeSelf());
  p.CheckTweenAction(1500);
  EXPECT_TRUE(flash.activeSelf());
  EXPECT_TRUE(p.i_tweenPowerActive->enabled());
  EXPECT_FLOAT_EQ(p.i_tweenPowerActive->tweenFactor(), 0.0f);
  client_.Frames(60);  // the half-second fade ends
  EXPECT_FLOAT_EQ(p.i_tweenPowerActive->tweenFactor(), 1.0f);
}

TEST_F(StageInfoTest, TheStartSendsTheChangedTeamsAndTheCurrentTeamOnlyAfterAnEdit) {
  StageInfoPanel& p = OpenStage(1011);
  ASSERT_EQ(p.currentTeam(), 1);
  EXPECT_EQ(p.StartCommand(),
            "stage.start.php?stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=0"
            "&leader_coin=1&leader_exp=1&herolist_id=");
  // Team 3, switched to and edited: its number and its list.
  p.OnClickRightButton();
  p.OnClickRightButton();
  ASSERT_EQ(p.currentTeam(), 3);
  p.ReleaseTeam(Owned(5));
  std::string text = p.StartCommand();
  EXPECT_EQ(Param(text, "current_team"), "3");
  EXPECT_EQ(Param(text, "herolist_id"), "3,4,0,0,0");
  // The start carried the change: the next one sends none.
  EXPECT_FALSE(p.isTeamChange());
  // Teams 2 and 4 edited: both entries in team order.
  CUserData::Instance().userInfoData.nCurrentTeam = 1;
  StageInfoPanel& q = OpenStage(1011);
  q.OnClickRightButton();
  q.JoinSelectPosition(Owned(8));  // target slot 0 of team 2 takes hero 8
  q.OnClickRightButton();
  q.OnClickRightButton();
  q.OnSelectHero(1);  // empty slot: the list opens for slot 1
  q.JoinSelectPosition(Owned(9));
  EXPECT_EQ(Param(q.StartCommand(), "herolist_id"), "2,8,0,0,0|4,6,9,0,0");
}

TEST_F(StageInfoTest, ADuplicateBaseHeroIsDroppedOnOpeningAndItsTeamGoesOut) {
  Design(1002, 1001, 10);  // hero 2 shares hero 1's base hero
  StageInfoPanel& p = OpenStage(1011);
  EXPECT_EQ(Team(1), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_TRUE(p.isChange(0));
  EXPECT_EQ(Param(p.StartCommand(), "herolist_id"), "1,1,0,0,0");
}

// The panel's factor is the battle's: a level past the table's end takes its last power.
TEST_F(StageInfoTest, ACoinLeaderSkillAddsThePowerOfItsLevelKeptInsideTheTable) {
  auto skill = std::make_shared<LeaderSkillInfo>();
  skill->nSkillId = 40;
  skill->nSkillType = 11;
  skill->fSkillPowers[0] = 10.0f;
  skill->fSkillPowers[1] = 15.0f;
  skill->fSkillPowers[skill->fSkillPowers.size() - 1] = 30.0f;
  CGameManager::Instance().GameData().dicHeroLeaderSkillDesc.Set(40, skill);
  Design(1001, 1001, 10, 40);
  const struct {
    int level;
    const char* factor;
  } kCases[] = {{2, "1.15"}, {25, "1.3"}};
  for (const auto& c : kCases) {
    Own(1, 1001, c.level);
    StageInfoPanel& p = OpenStage(1011);
    EXPECT_EQ(net::ShortestFloatText(p.LeaderCoinFactor()), c.factor) << c.level;
    EXPECT_EQ(Param(p.StartCommand(), "leader_coin"), c.factor) << c.level;
  }
}

TEST_F(StageInfoTest, PagingWithoutEditsSavesTheNewTeamWithAnEmptyList) {
  StageInfoPanel& p = OpenStage(1011);
  p.OnClickRightButton();
  EXPECT_EQ(p.SaveCommand(), "inven.change.team.php?team_power=&inven_guide=&current_team=2&herolist_id=");
  // Team 1 can go no further left; team 5 no further right. The arrows say so: the left one
  // is off on team 1 only, the right one on team 5 only. One team shows at a time.
  StageInfoPanel& q = OpenStage(1011);
  q.OnClickLeftButton();
  EXPECT_EQ(q.currentTeam(), 1);
  auto arrows = [&q] {
    return std::pair(q.i_objLeftArrow->GetComponent<engine::ui::Button>()->isEnabled(),
                     q.i_objRightArrow->GetComponent<engine::ui::Button>()->isEnabled());
  };
  EXPECT_EQ(arrows(), std::pair(false, true));
  for (int team = 2; team <= 5; ++team) {
    q.OnClickRightButton();
    EXPECT_EQ(arrows(), std::pair(true, team < 5)) << team;
    for (int t = 0; t < 5; ++t) EXPECT_EQ(q.i_objTeam[t]->activeSelf(), t + 1 == team) << team << " " << t;
  }
  q.OnClickRightButton();
  EXPECT_EQ(q.currentTeam(), 5);
}

// With the sandbox: a team save it refuses is not taken as saved. The player is told why, and
// the account and the panel show the team the server keeps, not the refused edit.
class StageInfoSaveTest : public StageInfoTest {
 protected:
  StageInfoSaveTest() : StageInfoTest(true) {}
};

TEST_F(StageInfoSaveTest, ARefusedTeamSaveSaysWhyAndShowsTheServersTeamAgain) {
  CLobbyUIManager& m = Enter();
  PrepareAccount();  // over the account the lobby's arrival read
  world_->server().ScriptReply("inven.change.team.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_HERO_NOT_FOUND"})", .times = 0});
  m.m_selectStageInfo = &Stage(1011);
  m.ShowPanel(LobbyMenu::STAGE_INFO);
  Settle();
  StageInfoPanel& p = *m.Panel(LobbyMenu::STAGE_INFO)->GetComponent<StageInfoPanel>();
  p.ReleaseTeam(Owned(2));  // the hero card's release
  ASSERT_EQ(Team(1), (std::vector<int>{1, 0, 0, 0}));
  client_.Frames(2);
  ASSERT_TRUE(p.isTeamChange());
  m.ShowPanel(LobbyMenu::MAIN);  // leaving the panel saves the edit
  Settle();
  const std::string why = engine::ui::Localization::Get("SERVERERROR_HERO_NOT_FOUND");
  ASSERT_TRUE(RunUntil([&] { return ToastText() == why; })) << ToastText();
  EXPECT_EQ(Count("inven.change.team.php"), 1u);
  EXPECT_EQ(Team(1), (std::vector<int>{1, 2, 0, 0}));
  // The panel opened again shows the kept team.
  m.ShowPanel(LobbyMenu::STAGE_INFO);
  Settle();
  EXPECT_EQ(p.SaveCommand(), "inven.change.team.php?team_power=&inven_guide=&current_team=1&herolist_id=");
}

// A hero of the team swaps with the slot picked; releasing a hero the team does not hold
// changes nothing.
TEST_F(StageInfoTest, ASwapMovesTheHeroItNamesAndAReleaseOfAnOutsiderChangesNothing) {
  StageInfoPanel& p = OpenStage(1011);
  p.ReleaseTeam(Owned(9));
  EXPECT_EQ(Team(1), (std::vector<int>{1, 2, 0, 0}));
  p.OnSelectHero(3);
  EXPECT_TRUE(p.IsSelectMode());  // the list's cells show their pick marks
  p.SwapSelectPosition(Owned(2));
  EXPECT_EQ(Team(1), (std::vector<int>{1, 0, 0, 2}));
  EXPECT_FALSE(p.IsSelectMode());
}

TEST_F(StageInfoTest, TheLeaderSlotIsNeverLeftEmpty) {
  StageInfoPanel& p = OpenStage(1011);
  // A tap on an empty slot, then on the leader: the move would empty slot 0.
  p.OnSelectHero(2);
  ASSERT_EQ(p.selectMode(), StageInfoPanel::SelectMode::SELECT_INVEN);
  p.OnSelectHero(0);
  EXPECT_EQ(ToastText(), "HERO_LEADER_RELEASE_ERROR");
  EXPECT_EQ(Team(1), (std::vector<int>{1, 2, 0, 0}));
  // Releasing the leader is refused the same way; another hero goes.
  p.ReleaseTeam(Owned(1));
  EXPECT_EQ(Team(1)[0], 1);
  p.ReleaseTeam(Owned(2));
  EXPECT_EQ(Team(1), (std::vector<int>{1, 0, 0, 0}));
  // Swapping the leader from the list into an empty slot is refused too.
  p.OnSelectHero(3);
  p.SwapSelectPosition(Owned(1));
  EXPECT_EQ(Team(1), (std::vector<int>{1, 0, 0, 0}));
  // The edited team 1 goes out whole; a leaderless team the save does not send holds nothing.
  EXPECT_EQ(p.SaveCommand(), "inven.change.team.php?team_power=&inven_guide=&current_team=1&herolist_id=1,1,0,0,0");
  Team(5)[0] = 0;
  EXPECT_NE(p.SaveCommand(), "");
  Team(5)[0] = 7;
  // A sent team without its leader, the last team too, holds the whole save back.
  for (int k = 0; k < 4; ++k) p.OnClickRightButton();
  ASSERT_EQ(p.currentTeam(), 5);
  p.OnSelectHero(1);
  p.JoinSelectPosition(Owned(8));
  EXPECT_EQ(Param(p.SaveCommand(), "herolist_id"), "1,1,0,0,0|5,7,8,0,0");
  Team(5)[0] = 0;
  EXPECT_EQ(p.SaveCommand(), "");
  EXPECT_FALSE(p.SaveGameSever());
  Team(5)[0] = 7;
  EXPECT_TRUE(p.SaveGameSever());
}

TEST_F(StageInfoTest, InPlacingModeOnlyTheSlotOfTheSameBaseHeroTakesTheHero) {
  Design(1009, 1002, 10);  // hero 9 shares the base of hero 2 in slot 1
  StageInfoPanel& p = OpenStage(1011);
  p.JoinTeam(Owned(9));
  EXPECT_FALSE(p.AcceptsPlacing(2));
  EXPECT_TRUE(p.AcceptsPlacing(1));
  p.OnSelectHero(2);
  EXPECT_EQ(Team(1)[2], 0);
  p.OnSelectHero(1);
  EXPECT_EQ(Team(1)[1], 9);
  EXPECT_EQ(p.selectMode(), StageInfoPanel::SelectMode::NONE);
  // Cost: 100, 20 used. A hero of 88 fits only where a hero of 10 leaves.
  Hero(10, 88);
  p.JoinTeam(Owned(10));
  EXPECT_FALSE(p.AcceptsPlacing(2));
  EXPECT_TRUE(p.AcceptsPlacing(1));
}

TEST_F(StageInfoTest, StartChecksRefuseInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(StageInfoTest&)> setUp;
    int stage;
    std::string toast;
  };
  AddStage(50071, true, 3);  // chapter 5007 bans every hero not of element F
  const std::vector<Case> cases{
      {"banned and over cost",
       [](StageInfoTest&) {
         Hero(2, 95);
         (*CGameManager::Instance().GameData().dicHeroDesc.Find(1001))->nProperty = Properties::W;
       },
       50071, "ERROR_TEAM_IMPOSSIBLE_HERO"},
      {"over cost", [](StageInfoTest&) { Hero(2, 95); }, 1011, "ERROR_TEAM_COST"},
      {"no leader",
       [](StageInfoTest&) {
         Team(1) = {0, 2, 0, 0};
       },
       1011, "ERROR_TEAM_LEADER_EMPTY"},
  };
  for (const Case& c : cases) {
    c.setUp(*this);
    StageInfoPanel& p = OpenStage(c.stage);
    p.OnClickStart();
    EXPECT_EQ(ToastText(), c.toast) << c.name;
    Hero(1);
    Hero(2);
    Team(1) = {1, 2, 0, 0};
  }
}

// A hero the stage bans is marked on its slot, and its figure (drawn over the slot's sprites)
// turns to its disabled form; an allowed hero of the same team stays as it is.
TEST_F(StageInfoTest, ABannedHeroShowsUnusableOnItsSlot) {
  AddStage(50071, true, 3);  // chapter 5007 bans every hero not of element F
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(1001))->nProperty = Properties::W;
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(1002))->nProperty = Properties::F;
  StageInfoPanel& p = OpenStage(50071);
  StageInfoHeroButton* banned = p.slot(0, 0);
  StageInfoHeroButton* allowed = p.slot(0, 1);
  ASSERT_EQ(banned->HeroInfoData().nHeroId, 1001);
  ASSERT_EQ(allowed->HeroInfoData().nHeroId, 1002);
  EXPECT_TRUE(banned->isUnusable());
  ASSERT_NE(banned->i_figure, nullptr);
  EXPECT_TRUE(banned->i_figure->grey);
  EXPECT_FALSE(allowed->isUnusable());
  EXPECT_FALSE(allowed->i_figure->grey);
}

// The panel works on the player model's own lists: a list rewritten while it is shown may hold
// one hero twice, or two heroes of one base hero. The start refuses it before anything is sent.
TEST_F(StageInfoTest, TheStartRefusesATeamHoldingAHeroTwice) {
  const struct {
    const char* name;
    std::vector<int> team;
    bool sharedBase;  // hero 2 becomes a form of hero 1's base hero
  } kCases[] = {{"one hero twice", {1, 1, 0, 0}, false}, {"two of one base hero", {1, 2, 0, 0}, true}};
  for (const auto& c : kCases) {
    StageInfoPanel& p = OpenStage(1011);
    Team(1) = c.team;
    if (c.sharedBase) Design(1002, 1001, 10);
    p.OnClickStart();
    EXPECT_EQ(ToastText(), "ALERT_TEAM_HERO_DUPLICATE") << c.name;
    EXPECT_FALSE(PopupUI::HasInstance() && PopupUI::Instance().descLabel()->text() == "CONFIRM_NO_HELPER_START")
        << c.name;
    Hero(2);
    Team(1) = {1, 2, 0, 0};
  }
}

// The cost banner runs while the shown team costs more than the account's limit, keeps
// scrolling through further draws, and stops once an edit brings the team back under it.
TEST_F(StageInfoTest, TheCostBannerRunsWhileTheTeamCostsTooMuch) {
  Hero(2, 95);
  StageInfoPanel& p = OpenStage(1011);
  ASSERT_NE(p.i_AlertCost, nullptr);
  EXPECT_TRUE(p.i_AlertCost->running());
  engine::ui::TweenPosition* strip = p.i_AlertCost->i_objCostAlertLabel[0];
  client_.Frames(30);
  const float factor = strip->tweenFactor();
  EXPECT_GT(factor, 0.0f);
  p.SetCurrentTeamInfo();  // a redraw of the same team does not restart the strips
  EXPECT_FLOAT_EQ(strip->tweenFactor(), factor);
  p.ReleaseTeam(Owned(2));
  EXPECT_FALSE(p.i_AlertCost->running());
  p.SetTeamPage(2);
  EXPECT_FALSE(p.i_AlertCost->running());
}

TEST_F(StageInfoTest, ATrialNeedsItsHeroAsLeader) {
  StageInfo& trial = AddStage(70011, true, 3);
  trial.nStageType = StageType::TRIAL;
  trial.dropInfoList = {"H1003"};  // hero 3's design
  StageInfoPanel& p = OpenStage(70011, false);
  p.GetTrialInfo(R"({"result":1,"max_count":3,"ordeal_cnt":1})");
  p.OnClickStart();
  EXPECT_EQ(ToastText(), "ERROR_TEAM_TRIAL_LEADER");
  // Without a drop entry there is no trial hero: refused the same way.
  trial.dropInfoList.clear();
  Team(1) = {3, 0, 0, 0};
  StageInfoPanel& q = OpenStage(70011, false);
  q.GetTrialInfo(R"({"result":1,"max_count":3,"ordeal_cnt":1})");
  q.OnClickStart();
  EXPECT_EQ(ToastText(), "ERROR_TEAM_TRIAL_LEADER");
}

// The trial's start button counts the entries left of the day's maximum.
TEST_F(StageInfoTest, TheTrialStartButtonCountsTheEntriesLeft) {
  const std::string locale = engine::ui::Localization::locale();
  engine::ui::Localization::LoadCsv("en", "LOST_MODE_START,Start {0}/{1}\n");
  engine::ui::Localization::SetLocale("en");
  StageInfo& trial = AddStage(70011, true, 3);
  trial.nStageType = StageType::TRIAL;
  StageInfoPanel& p = OpenStage(70011, false);
  const struct {
    const char* answer;
    const char* text;
  } cases[] = {{R"({"result":1,"max_count":3,"ordeal_cnt":1})", "Start 2/3"},
               {R"({"result":1,"max_count":3,"ordeal_cnt":0})", "Start 3/3"},
               {R"({"result":1,"max_count":5,"ordeal_cnt":5})", "Start 0/5"}};
  for (const auto& c : cases) {
    p.GetTrialInfo(c.answer);
    EXPECT_EQ(p.i_labelLostStartButton->text(), c.text) << c.answer;
  }
  engine::ui::Localization::LoadCsv("en", "");
  engine::ui::Localization::SetLocale(locale);
}

// A trial or lost status or a lost team without its counts is a failed status: the toast, and
// the panel closes, as a refused status does.
TEST_F(StageInfoTest, AnAreaAnswerWithoutItsCountsTakesTheErrorRoad) {
  StageInfo& lost = AddStage(80011, true, 3);
  lost.nStageType = StageType::LOST;
  const struct {
    const char* name;
    void (StageInfoPanel::*handler)(const std::string&);
    const char* answer;
  } kCases[] = {
      {"trial status", &StageInfoPanel::GetTrialInfo, R"({"result":1,"max_count":3})"},
      {"lost status", &StageInfoPanel::GetLostTeamInfo, R"({"result":1,"forgotten_cnt":"x","max_count":3})"},
      {"lost team", &StageInfoPanel::SetLostTeamInfo, R"({"result":1,"index1":9,"team_id":77})"},
  };
  for (const auto& c : kCases) {
    StageInfoPanel& p = OpenStage(80011, false);
    (p.*c.handler)(c.answer);
    EXPECT_EQ(ToastText(), "SERVERERROR_UNKNOWN") << c.name;
    client_.Frames(60);
    EXPECT_FALSE(p.gameObject().activeInHierarchy()) << c.name;
  }
}

TEST_F(StageInfoTest, NoHelperAsksFirstAndCancelSendsNothing) {
  StageInfoPanel& p = OpenStage(1011);
  p.OnClickStart();
  ASSERT_TRUE(PopupUI::HasInstance());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "CONFIRM_NO_HELPER_START");
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CheckQuiz");
  // With no world server in this fixture, each command the panel sends is dropped with a line.
  testsupport::LogCapture log;
  PopupUI::Instance().OnPressCancel();
  EXPECT_EQ(CUserData::Instance().userInfoData.helperInfo.nHeroId, 0);
  EXPECT_EQ(log.Count("command dropped"), 0);
  // Its OK starts without a helper.
  p.OnClickStart();
  PopupUI::Instance().OnPressOk();
  EXPECT_EQ(log.Count("command dropped"), 1);
}

TEST_F(StageInfoTest, ALostStageSendsItsTeamIdFirstAndCurrentTeamZero) {
  StageInfo& lost = AddStage(80011, true, 3);
  lost.nStageType = StageType::LOST;
  StageInfoPanel& p = OpenStage(80011, false);
  p.SetLostTeamInfo(R"({"result":1,"index1":9,"index2":10,"index3":0,"index4":11,"team_id":77})");
  EXPECT_EQ(p.currentTeam(), 1);
  EXPECT_EQ(p.slot(0, 0)->HeroInfoData().nId, 9);
  p.ReleaseTeam(Owned(10));
  const std::string text = p.StartCommand();
  EXPECT_EQ(Param(text, "stage_type"), "LOST");
  EXPECT_EQ(Param(text, "current_team"), "0");
  EXPECT_EQ(Param(text, "herolist_id"), "77,9,0,0,11");
  EXPECT_EQ(p.SaveCommand(), "inven.change.team.php?team_power=&inven_guide=&current_team=0&herolist_id=77,9,0,0,11");
}

TEST_F(StageInfoTest, ARefusedStartSetsThePanelUpAgainAndTheNextStartSendsNoTeams) {
  StageInfoPanel& p = OpenStage(1011);
  p.OnClickRightButton();
  p.ReleaseTeam(Owned(3));  // refused: the leader stays
  p.JoinSelectPosition(Owned(8));
  (void)p.StartCommand();
  p.ErrorGameStart(R"({"result":0,"reason":"SERVERERROR_STAMINA"})");
  EXPECT_EQ(ToastText(), "STAGE_REFRESH");
  const std::string again = p.StartCommand();
  EXPECT_EQ(Param(again, "current_team"), "0");
  EXPECT_EQ(Param(again, "herolist_id"), "");
  // A closed special stage: the main screen opens, and the panel is set up again.
  p.ErrorGameStart(R"({"result":0,"reason":"SERVERERROR_SPECIALSTAGENO"})");
  EXPECT_EQ(ToastText(), "STAGE_REFRESH");
  Settle();
  Seconds(2);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(StageInfoTest, StoryHelpersEarnPointsByKindAndHistory) {
  EXPECT_EQ(StageInfoPanel::HelperPoints(1, std::nullopt), 10);
  EXPECT_EQ(StageInfoPanel::HelperPoints(1, 1), 0);
  EXPECT_EQ(StageInfoPanel::HelperPoints(1, 0), 5);
  EXPECT_EQ(StageInfoPanel::HelperPoints(0, 1), 5);
  EXPECT_EQ(StageInfoPanel::HelperPoints(3, std::nullopt), 5);
  StageInfoPanel& p = OpenStage(1011);
  p.ShowSubFriendList(R"({"result":1,"helper_list":[
      {"FRIEND_USER_ID":501,"FRIEND_NAME":"A","TYPE":1,"HERO_ID":1001},
      {"FRIEND_USER_ID":502,"FRIEND_NAME":"B","TYPE":1,"HERO_ID":1002},
      {"FRIEND_USER_ID":503,"FRIEND_NAME":"C","TYPE":1,"HERO_ID":1003,"HERO_ETC_1":2,"HERO_ETC_2":"w","HERO_ETC_3":5},
      {"FRIEND_USER_ID":504,"FRIEND_NAME":"D","TYPE":0,"HERO_ID":1004}],
    "point_history":[{"helper":"h_502","date":1},{"helper":"h_503","date":0}]})");
  std::vector<std::tuple<std::int64_t, int, int>> got;
  for (const HelperHeroInfo& h : p.helperList()) got.emplace_back(h.nHelperUserId, h.nPoint, h.nSubStat1);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::tuple<std::int64_t, int, int>>{{501, 10, 0}, {503, 5, 2}, {504, 5, 0}}));
  EXPECT_EQ(p.helperType(), StageInfoPanel::HelperTypes::NORMAL);
  EXPECT_EQ(StageInfoPanel::HelperSortKeys(StageInfoPanel::HelperTypes::NORMAL).size(), 13u);
  EXPECT_EQ(StageInfoPanel::HelperSortKeys(StageInfoPanel::HelperTypes::RAID).size(), 10u);
  EXPECT_EQ(StageInfoPanel::HeroSortKeys().size(), 15u);
}

TEST_F(StageInfoTest, RaidHelperTextsFillSubStatsOnlyWithFifteenFieldsAndShortOnesAreSkipped) {
  StageInfoPanel& p = OpenStage(1011);
  p.ShowRaidFriendList(R"({"result":1,"helper_list":[
      {"ANNH_MEMBER_NO":1,"USER_NAME":"A","HELPER":"x,1001,0,1,0,1,1,2,0,0,0,0","REWARD_TYPE":1},
      {"ANNH_MEMBER_NO":2,"USER_NAME":"B","HELPER":"x,1002,0,1,0,1,1,2,0,0,0,0,4,w,6","REWARD_TYPE":0},
      {"ANNH_MEMBER_NO":3,"USER_NAME":"C","HELPER":"x,1003,0,1"}]})");
  ASSERT_EQ(p.helperList().size(), 2u);
  std::map<std::int64_t, const HelperHeroInfo*> by;
  for (const HelperHeroInfo& h : p.helperList()) by[h.nHelperUserId] = &h;
  EXPECT_EQ(by[1]->nSubStat1, 0);
  EXPECT_EQ(by[1]->nRewardType, 1);
  EXPECT_EQ(by[2]->nSubStat1, 4);
  EXPECT_EQ(by[2]->strSubStat2, "w");
  EXPECT_EQ(by[2]->nSubStat3, 6);
  EXPECT_EQ(by[2]->nHelperType, 2);
}

// The owned-hero list's grid sits in a clipped scroll view: the cells of the rows in its
// window are shown after a frame (a grid outside such a view shows none).
TEST_F(StageInfoTest, TheOwnedHeroListShowsTheCellsInItsWindow) {
  lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  const lobby::StageHeroCells kept = cells;
  cells.fill = [](UIReuseableGrid& grid, const std::vector<lobby::StageHeroRow>& rows, const std::string& method,
                  bool reset) {
    std::vector<engine::Value> indices;
    for (std::size_t i = 0; i < rows.size(); ++i) indices.emplace_back(static_cast<int>(i));
    grid.SetDataList([](engine::GameObject& parent) { return engine::GameObject::Create("Cell", &parent); }, indices,
                     method, reset);
  };
  StageInfoPanel& p = OpenStage(1011);
  p.ShowInven(true);
  client_.Frames(2);
  ASSERT_EQ(p.invenRows().size(), 12u);
  // Three lines of five in the window, the last padded with blank places.
  EXPECT_EQ(p.i_objInvenGrid->activeCells().size(), 15u);
  cells = kept;
}

// Sorted by class, the owned hero list comes in the order of the class ranks: A, P, B, then
// the others (descending lists the lowest rank first, ascending the reverse).
TEST_F(StageInfoTest, TheOwnedHeroListSortsByClassRank) {
  CUserData::Instance().userInfoData.heroList.Clear();
  const struct {
    int id;
    UnitType type;
  } heroes[] = {{1, UnitType::B}, {2, UnitType::E}, {3, UnitType::P}, {4, UnitType::A}};
  for (const auto& h : heroes) {
    Hero(h.id);
    auto row = std::make_shared<HeroBaseInfo>(**CGameManager::Instance().GameData().dicHeroDesc.Find(h.id + 1000));
    row->nUnitType = h.type;
    CGameManager::Instance().GameData().dicHeroDesc.Set(h.id + 1000, row);
  }
  Team(1) = {4, 0, 0, 0};
  StageInfoPanel& p = OpenStage(1011);
  const struct {
    int order;
    std::vector<UnitType> shown;
  } orders[] = {{0, {UnitType::A, UnitType::P, UnitType::B, UnitType::E}},
                {1, {UnitType::E, UnitType::B, UnitType::P, UnitType::A}}};
  for (const auto& o : orders) {
    p.OnChangeSortValue("UNITTYPE", o.order);  // the sort popup's answer
    std::vector<UnitType> shown;
    for (const HeroInfo& h : p.invenRows()) shown.push_back(h.nUnitType);
    EXPECT_EQ(shown, o.shown) << o.order;
  }
}

// The helper's leader text: none for a player who is not a friend, "NO_DUPLICATE_BUFF" when
// both leaders carry skill 122, else the helper's own leader skill text.
TEST_F(StageInfoTest, TheHelperLeaderTextFollowsItsKindAndTheTeamLeader) {
  for (int id : {122, 40}) {
    auto skill = std::make_shared<LeaderSkillInfo>();
    skill->nSkillId = id;
    CGameManager::Instance().GameData().dicHeroLeaderSkillDesc.Set(id, skill);
  }
  Design(1001, 1001, 10, 122);  // the team leader
  Design(1010, 1010, 10, 122);
  Design(1011, 1011, 10, 40);
  StageInfoPanel& p = OpenStage(1011);
  p.ShowSubFriendList(R"({"result":1,"helper_list":[
      {"FRIEND_USER_ID":501,"TYPE":0,"HERO_ID":1010},
      {"FRIEND_USER_ID":502,"TYPE":1,"HERO_ID":1010},
      {"FRIEND_USER_ID":503,"TYPE":1,"HERO_ID":1011}],"point_history":[]})");
  std::map<std::int64_t, HelperHeroInfo> by;
  for (const HelperHeroInfo& h : p.helperList()) by[h.nHelperUserId] = h;
  ASSERT_EQ(by.size(), 3u);
  p.OnClickHelper(&by[501]);
  EXPECT_EQ(p.i_labelFriendSkillTitle->text(), "NO_FRIEND_BUFF");
  p.OnClickHelper(&by[502]);
  EXPECT_EQ(p.i_labelFriendSkillTitle->text(), "NO_DUPLICATE_BUFF");
  p.OnClickHelper(&by[503]);
  const HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(by[503]);
  EXPECT_EQ(p.i_labelFriendSkillTitle->text(),
            CUtils::GetHeroLBuffDesc(record.leaderSkillInfo.get(), record.nLeaderSkillLevel));
  p.OnClickHelper(nullptr);
  EXPECT_EQ(p.i_labelFriendSkillTitle->text(), "");
}

// On a raid stage a page switch to a team holding the helper's base hero drops the helper; a
// page without it keeps the helper.
TEST_F(StageInfoTest, ARaidPageWithTheHelpersBaseHeroDropsTheHelper) {
  Stage(1011).nStageType = StageType::RAID;
  StageInfoPanel& p = OpenStage(1011);
  p.ShowRaidFriendList(R"({"result":1,"helper_list":[
      {"ANNH_MEMBER_NO":9,"USER_NAME":"R","HELPER":"x,1003,0,1,0,1,1,2,0,0,0,0","REWARD_TYPE":0}]})");
  ASSERT_EQ(p.helperList().size(), 1u);
  const HelperHeroInfo h = p.helperList().front();
  p.OnClickHelper(&h);  // team 1 holds heroes 1 and 2: base heroes 1001 and 1002
  ASSERT_NE(p.helper(), nullptr);
  p.SetTeamPage(2);  // team 2 holds hero 3 of base hero 1003
  EXPECT_EQ(p.helper(), nullptr);
  EXPECT_FALSE(p.slot(1, StageInfoPanel::kHelperSlot)->isFilled());
  p.SetTeamPage(1);
  p.OnClickHelper(&h);
  p.SetTeamPage(4);  // team 4 holds hero 6 only
  EXPECT_NE(p.helper(), nullptr);
}

// A helper whose base hero the team already holds, picked by a tap on its row: a raid refuses it
// with a toast and keeps no helper; a story stage takes it into the helper slot beside the
// team's own copy, and its start is not refused as a duplicate.
TEST_F(StageInfoTest, ATappedHelperOfATeamsBaseHeroIsRefusedOnlyInARaid) {
  const struct {
    const char* name;
    StageType type;
    const char* list;
    bool taken;
  } kCases[] = {
      {"story", StageType::NORMAL,
       R"({"result":1,"helper_list":[{"FRIEND_USER_ID":9,"TYPE":1,"HERO_ID":1001,"HERO_EXP":0}],"point_history":[]})",
       true},
      {"raid", StageType::RAID,
       R"({"result":1,"helper_list":[
           {"ANNH_MEMBER_NO":9,"USER_NAME":"R","HELPER":"x,1001,0,1,0,1,1,2,0,0,0,0","REWARD_TYPE":0}]})",
       false},
  };
  for (const auto& c : kCases) {
    Stage(1011).nStageType = c.type;
    StageInfoPanel& p = OpenStage(1011);  // team 1 holds heroes 1 and 2: base heroes 1001 and 1002
    if (c.type == StageType::RAID) p.ShowRaidFriendList(c.list);
    else p.ShowSubFriendList(c.list);
    client_.Frames(2);
    ASSERT_NE(p.i_objHelperGrid, nullptr) << c.name;
    ASSERT_EQ(p.i_objHelperGrid->activeCells().size(), 1u) << c.name;
    auto* row = p.i_objHelperGrid->activeCells().begin()->second.Get()->GetComponent<HelperButton>();
    ASSERT_NE(row, nullptr) << c.name;
    ASSERT_TRUE(client_.Tap(row->i_spriteBG->gameObject())) << c.name;
    EXPECT_EQ(p.helper() != nullptr, c.taken) << c.name;
    EXPECT_EQ(p.slot(0, StageInfoPanel::kHelperSlot)->isFilled(), c.taken) << c.name;
    EXPECT_EQ(p.slot(0, 0)->isFilled(), true) << c.name;  // the team's own copy stays
    EXPECT_EQ(ToastText() == "ALERT_TEAM_HERO_DUPLICATE", !c.taken) << c.name;
    if (c.taken) {
      p.OnClickStart();
      EXPECT_NE(ToastText(), "ALERT_TEAM_HERO_DUPLICATE") << c.name;
    }
    p.OnClickHelper(nullptr);
  }
}

TEST(HelperRow, KindTextAndRewardByHelper) {
  UserInfo account;
  account.nMentorId = 77;
  account.nMentorType = 2;
  struct Case {
    std::int64_t user;
    int type;
    std::string text;
  };
  const std::vector<Case> kinds{{1, 3, "[FFFF00]HELPER_RECOMMAND[-]"}, {1, 2, "[FFFF00]HELPER_GUILD[-]"},
                                {1, 1, "[FFFF00]HELPER_FRIEND[-]"},    {1, 0, "[FFFF00]HELPER_NO_FRIEND[-]"},
                                {1, 5, "[FFFF00]HELPER_NO_FRIEND[-]"}, {77, 1, "HELPER_MENTOR"}};
  for (const Case& c : kinds) {
    HelperHeroInfo h;
    h.nHelperUserId = c.user;
    h.nHelperType = c.type;
    EXPECT_EQ(HelperButton::TypeText(h, account), c.text) << c.user << " " << c.type;
  }
  HelperHeroInfo mentor;
  mentor.nHelperUserId = 77;
  account.nMentorType = 1;  // a mentor of another kind is shown by its helper kind
  EXPECT_EQ(HelperButton::TypeText(mentor, account), "[FFFF00]HELPER_NO_FRIEND[-]");

  HelperHeroInfo h;
  h.nPoint = 10;
  const std::vector<std::tuple<int, std::string, std::string, int>> rewards{
      {0, "heart", "+10", 0}, {1, "item_thumbnail_14", "+3", 40}, {2, "gem", "+1", 0}};
  for (const auto& [type, icon, text, width] : rewards) {
    h.nRewardType = type;
    const auto r = HelperButton::RewardOf(h);
    ASSERT_TRUE(r.has_value()) << type;
    EXPECT_EQ(std::tie(r->icon, r->text, r->width), std::tie(icon, text, width)) << type;
  }
  h.nRewardType = 3;
  EXPECT_FALSE(HelperButton::RewardOf(h).has_value());
}

// The helper list fills one row per offered helper; a tap picks, a second tap drops, a
// recommended helper is named after its hero, and the hero icon opens the helper's card.
TEST_F(StageInfoTest, HelperRowsPickDropAndOpenTheCard) {
  auto screens = std::make_shared<RecordingStageInfoScreens>();
  StageInfoPanel::SetScreens(screens);
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(1003))->strName = "Celia";
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(1003))->nUnitType = UnitType::E;
  StageInfoPanel& p = OpenStage(1011);
  p.ShowSubFriendList(R"({"result":1,"helper_list":[
      {"FRIEND_USER_ID":501,"FRIEND_NAME":"Ann","TYPE":1,"HERO_ID":1001,"HERO_EXP":0},
      {"FRIEND_USER_ID":502,"FRIEND_NAME":"Bob","TYPE":3,"HERO_ID":1003,"HERO_EXP":0}],"point_history":[]})");
  client_.Frames(2);
  ASSERT_NE(p.i_objHelperGrid, nullptr);
  ASSERT_EQ(p.i_objHelperGrid->activeCells().size(), 2u);
  std::map<std::int64_t, HelperButton*> rows;
  for (const auto& [index, cell] : p.i_objHelperGrid->activeCells()) {
    auto* row = cell.Get()->GetComponent<HelperButton>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->helper(), nullptr);
    rows[row->helper()->nHelperUserId] = row;
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[502]->i_labelName->text(), "Celia");
  EXPECT_EQ(rows[502]->i_spriteUnitType->spriteName(), CUtils::GetUnitIconName(UnitType::E));
  EXPECT_EQ(rows[501]->i_spriteUnitType->spriteName(), CUtils::GetUnitIconName(UnitType::A));
  EXPECT_EQ(rows[501]->i_labelReward->text(), "+10");
  EXPECT_EQ(rows[502]->i_labelReward->text(), "+5");
  EXPECT_EQ(rows[501]->i_spriteBG->spriteName(), "00_list_bg02");

  rows[501]->OnClick();
  ASSERT_NE(p.helper(), nullptr);
  EXPECT_EQ(p.helper()->nHelperUserId, 501);
  EXPECT_TRUE(rows[501]->isPicked());
  EXPECT_FALSE(rows[502]->isPicked());
  EXPECT_EQ(rows[501]->i_spriteBG->spriteName(), "00_list_bg04");
  EXPECT_EQ(rows[501]->i_spriteNamePlate->spriteName(), "helper_name_select");
  rows[502]->OnClick();  // another row moves the pick
  EXPECT_EQ(p.helper()->nHelperUserId, 502);
  EXPECT_FALSE(rows[501]->isPicked());
  rows[502]->OnClick();  // the picked row drops it
  EXPECT_EQ(p.helper(), nullptr);
  EXPECT_FALSE(rows[502]->isPicked());
  EXPECT_EQ(rows[502]->i_spriteNamePlate->spriteName(), "helper_name_normal");

  rows[501]->OnClickHero();  // the card names the lender beside the lent hero
  EXPECT_EQ(screens->calls.back(), "HeroDetailUI.ShowHelperInfo 1001 Lv.0 [FFFFFF]Ann[-]");
  rows[501]->OnClickHelperSelect();
  ASSERT_NE(p.helper(), nullptr);
  EXPECT_EQ(p.helper()->nHelperUserId, 501);
  StageInfoPanel::SetScreens(nullptr);
}

// A story row shows the lender's level, the level the list names for the helper (the maximum-level
// text where it reaches the hero's highest level), not the lent hero's level from its experience;
// three rows stand whole inside the list's clipped view (the third was cut by its lower edge).
TEST_F(StageInfoTest, HelperRowsShowTheLendersLevelAndStandWholeInTheirView) {
  for (int id : {1001, 1003}) (*CGameManager::Instance().GameData().dicHeroDesc.Find(id))->nMaxLevel = 30;
  StageInfoPanel& p = OpenStage(1011);
  p.ShowSubFriendList(R"({"result":1,"helper_list":[
      {"FRIEND_USER_ID":501,"FRIEND_NAME":"Ann","FRIEND_LEVEL":14,"TYPE":0,"HERO_ID":1001,"HERO_EXP":0},
      {"FRIEND_USER_ID":502,"FRIEND_NAME":"Bob","FRIEND_LEVEL":40,"TYPE":3,"HERO_ID":1003,"HERO_EXP":0},
      {"FRIEND_USER_ID":503,"FRIEND_NAME":"Cid","FRIEND_LEVEL":3,"TYPE":0,"HERO_ID":1001,"HERO_EXP":0}],
      "point_history":[]})");
  client_.Frames(2);
  ASSERT_EQ(p.i_objHelperGrid->activeCells().size(), 3u);
  const std::string lv = engine::ui::Localization::Get("BASIC_LV");
  const std::map<std::int64_t, std::string> levels{
      {501, lv + ".14"}, {502, lv + "." + engine::ui::Localization::Get("BASIC_SMALL_MAX")}, {503, lv + ".3"}};
  auto* view = p.i_objHelperGrid->transform().parent()->gameObject().GetComponent<engine::ui::Panel>();
  ASSERT_NE(view, nullptr);
  const auto clip = view->WorldClipRect();
  const auto inside = [&](const engine::render::Rect& r) {
    return r.x >= clip.x - 0.5f && r.right() <= clip.right() + 0.5f && r.y >= clip.y - 0.5f &&
           r.top() <= clip.top() + 0.5f;
  };
  for (const auto& [index, cell] : p.i_objHelperGrid->activeCells()) {
    auto* row = cell.Get()->GetComponent<HelperButton>();
    ASSERT_NE(row->helper(), nullptr);
    SCOPED_TRACE(row->helper()->nHelperUserId);
    EXPECT_EQ(row->i_labelLevel->text(), levels.at(row->helper()->nHelperUserId));
    EXPECT_TRUE(inside(row->i_spriteBG->WorldRect()));
    for (const engine::ui::Widget* w : std::initializer_list<const engine::ui::Widget*>{
             row->i_labelName, row->i_labelType, row->i_labelLevel, row->i_labelPower, row->i_labelReward,
             row->i_spriteHero, row->i_spriteReward})
      EXPECT_TRUE(inside(w->WorldRect())) << w->gameObject().name();
  }
}

// A raid helper of a base hero already in the team is refused by the panel: the row stays
// unpicked.
TEST_F(StageInfoTest, ARaidHelperRowOfATeamBaseHeroStaysUnpicked) {
  StageInfoPanel& p = OpenStage(1011);
  CLobbyUIManager::Find()->m_selectStageInfo->nStageType = StageType::RAID;
  p.ShowRaidFriendList(R"({"result":1,"helper_list":[
      {"ANNH_MEMBER_NO":9,"USER_NAME":"R","HELPER":"x,1001,0,1,0,1,1,2,0,0,0,0","REWARD_TYPE":0}]})");
  client_.Frames(2);
  ASSERT_EQ(p.i_objHelperGrid->activeCells().size(), 1u);
  auto* row = p.i_objHelperGrid->activeCells().begin()->second.Get()->GetComponent<HelperButton>();
  row->OnClick();
  EXPECT_EQ(ToastText(), "ALERT_TEAM_HERO_DUPLICATE");
  EXPECT_EQ(p.helper(), nullptr);
  EXPECT_FALSE(row->isPicked());
  EXPECT_EQ(row->i_labelReward->text(), "+1");
  CLobbyUIManager::Find()->m_selectStageInfo->nStageType = StageType::NORMAL;
}

// Chapters 201 to 203 each start their own helper tutorial once and mark it done; a chapter whose
// tutorial is done, or any other chapter, starts none.
TEST_F(StageInfoTest, ChapterTwoOTwoStartsTheSecondHelperTutorial) {
  const struct {
    int stage;
    const char* call;  // null: no tutorial
    int mark;
  } cases[] = {{2021, "TutorialUI.ShowTutorial 3201", 7},
               {2011, "TutorialUI.ShowTutorial 3101", 6},
               {2031, "TutorialUI.ShowTutorial 3301", 8},
               {2031, nullptr, 0},
               {2041, nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    AddStage(c.stage, true, 3);
    StageInfoPanel& p = OpenStage(c.stage);
    auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
    calls.clear();
    const bool doneBefore = c.mark != 0 && CUtils::IsDoneTutorial(c.mark);
    p.ShowSubFriendList(R"({"result":1,"helper_list":[],"point_history":[]})");
    const auto shown = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.starts_with("TutorialUI.ShowTutorial");
    });
    if (c.call) {
      ASSERT_NE(shown, calls.end());
      EXPECT_EQ(*shown, c.call);
      EXPECT_FALSE(doneBefore);
      EXPECT_TRUE(CUtils::IsDoneTutorial(c.mark));
    } else {
      EXPECT_EQ(shown, calls.end()) << *shown;
    }
  }
}

TEST_F(StageInfoTest, ARaidStartWithoutHelperSendsAnEmptyMember) {
  StageInfoPanel& p = OpenStage(1011);
  EXPECT_EQ(p.RaidStartCommand(1), "annh.start.php?annh_step_no=0&annh_member_no=&price_type=1");
}

TEST_F(StageInfoTest, TheAutoButtonChecksLevelAndClear) {
  AddStage(1012, false, 0);
  CUserData::Instance().userInfoData.nLevel = 9;
  StageInfoPanel& p = OpenStage(1011);
  p.OnClickAuto();
  EXPECT_NE(ToastText().find("ERROR_LEVEL"), std::string::npos);
  CUserData::Instance().userInfoData.nLevel = 10;
  StageInfoPanel& q = OpenStage(1012);
  q.OnClickAuto();
  EXPECT_EQ(ToastText(), "ERROR_AUTO_STAGE_CLEAR");
}

// The start and the auto buttons pressed by a player: the start asks about the missing helper,
// the auto page opens over the panel, and its start sets the repeat going.
TEST_F(StageInfoTest, APlayerTapsStartAndAuto) {
  StageInfoPanel& p = OpenStage(1011);
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(PopupUI::HasInstance());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "CONFIRM_NO_HELPER_START");
  ASSERT_TRUE(client_.Tap("Cancel"));
  client_.Frames(30);
  ASSERT_TRUE(client_.Tap("AutoButton"));
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::STAGE_AUTO);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->activeInHierarchy());
  ASSERT_TRUE(client_.Tap("START"));  // the page's, over the panel's own
  CGameManager& gm = CGameManager::Instance();
  EXPECT_TRUE(gm.m_isStageAuto);
  EXPECT_EQ(gm.m_nStageAutoMax, 10);
  EXPECT_FALSE(page->activeInHierarchy());
  (void)p;
}

// Back from a battle the lobby opens on the stage's information, where the start-up popups the
// battle left show: the friend request to a lender who is no friend goes first (its page lives
// in a later library, so the chain passes it with a log line), then the game tip of the lost
// battle, whose OK a tap answers; each is shown once.
TEST_F(StageInfoTest, TheLobbyOpenedOnTheStageAfterABattleShowsWhatTheBattleLeft) {
  RegisterCorePopupMenus();
  testsupport::LogCapture log;
  CGameManager& gm = CGameManager::Instance();
  gm.m_nNextMenu = LobbyMenu::STAGE_INFO;
  gm.m_nTargetStage = 1011;
  gm.m_isFriendRequest = true;
  gm.m_isGameTipPopup = true;
  HelperHeroInfo lender;
  lender.nHelperUserId = 9002;
  lender.nHeroId = 664;
  CUserData::Instance().SetUserFriendInfo(lender);
  CLobbyUIManager& m = Enter();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  Idle(0.5);
  EXPECT_FALSE(gm.m_isFriendRequest);
  EXPECT_TRUE(log.Has("no page for FRIEND_REQUEST yet"));
  EXPECT_FALSE(gm.m_isGameTipPopup);
  const engine::GameObject* tip = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GAME_TIP);
  ASSERT_TRUE(tip && tip->activeInHierarchy());
  ASSERT_TRUE(client_.Tap("Ok"));
  Idle(0.5);
  EXPECT_FALSE(tip->activeInHierarchy());
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
}

// In the tutorial the stage's information leaves the start-up popups to the main screen, where
// the tutorial's next step points.
TEST_F(StageInfoTest, InTheTutorialTheStageLeavesTheStartupPopupsToTheMainScreen) {
  RegisterCorePopupMenus();
  CGameManager& gm = CGameManager::Instance();
  gm.m_nNextMenu = LobbyMenu::STAGE_INFO;
  gm.m_nTargetStage = 1011;
  gm.m_isGameTipPopup = true;
  CUserData::Instance().userInfoData.isTutorial = true;
  ASSERT_EQ(Enter().CurrentManu(), LobbyMenu::STAGE_INFO);
  Idle(0.5);
  EXPECT_TRUE(gm.m_isGameTipPopup);
  const engine::GameObject* tip = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GAME_TIP);
  EXPECT_FALSE(tip && tip->activeInHierarchy());
}

TEST_F(StageInfoTest, TheAutoStartTakesTheFirstHelperOnlyFromTwoOffered) {
  const char* one = R"({"result":1,"helper_list":[{"FRIEND_USER_ID":501,"TYPE":3,"HERO_ID":1001}]})";
  const char* three = R"({"result":1,"helper_list":[{"FRIEND_USER_ID":501,"TYPE":3,"HERO_ID":1001},
      {"FRIEND_USER_ID":502,"TYPE":3,"HERO_ID":1002},{"FRIEND_USER_ID":503,"TYPE":3,"HERO_ID":1003}]})";
  StageInfoPanel& p = OpenStage(1011);
  p.ShowSubFriendList(one);
  p.OnClickAutoStart();
  EXPECT_EQ(p.helper(), nullptr);
  StageInfoPanel& q = OpenStage(1011);
  q.ShowSubFriendList(three);
  q.OnClickAutoStart();
  ASSERT_NE(q.helper(), nullptr);
  EXPECT_EQ(q.helper()->nHelperUserId, q.helperList().front().nHelperUserId);
  // Two offered, the fewest that give one: the first is taken.
  const char* two = R"({"result":1,"helper_list":[{"FRIEND_USER_ID":501,"TYPE":3,"HERO_ID":1001},
      {"FRIEND_USER_ID":502,"TYPE":3,"HERO_ID":1002}]})";
  StageInfoPanel& pair = OpenStage(1011);
  pair.ShowSubFriendList(two);
  pair.OnClickAutoStart();
  ASSERT_NE(pair.helper(), nullptr);
  EXPECT_EQ(pair.helper()->nHelperUserId, pair.helperList().front().nHelperUserId);
  // Chapter 5007 bans every hero not of element F: a banned first helper is passed over.
  AddStage(50071, true, 3);
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(1001))->nProperty = Properties::W;
  StageInfoPanel& r = OpenStage(50071);
  r.ShowSubFriendList(three);
  ASSERT_EQ(r.helperList().size(), 3u);
  r.OnClickAutoStart();
  ASSERT_NE(r.helper(), nullptr);
  EXPECT_NE(r.helper()->nHeroId, 1001);
  for (const HelperHeroInfo& h : r.helperList()) {
    if (h.nHeroId == 1001) continue;
    EXPECT_EQ(r.helper()->nHelperUserId, h.nHelperUserId);  // the first allowed one in list order
    break;
  }
}

TEST_F(StageInfoTest, TheAutoPageStartsAtTenAndRemembersTheLastStart) {
  CGameManager& gm = CGameManager::Instance();
  gm.m_nStageAutoMax = 0;
  gm.m_isStageAutoLose = true;
  gm.m_isStageAutoStamina = false;
  StageInfoPanel& p = OpenStage(1011);
  PopupUI::Instance().StageAutoPopup(&p.gameObject(), "OnClickAutoStart", "");
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::STAGE_AUTO);
  ASSERT_NE(page, nullptr);
  StageAutoDetail& d = *page->GetComponent<StageAutoDetail>();
  EXPECT_EQ(std::make_tuple(d.count(), d.isLose(), d.isStamina()), std::make_tuple(10, false, false));
  // Closing changes nothing.
  d.OnClickClose();
  EXPECT_EQ(gm.m_nStageAutoMax, 0);
  EXPECT_FALSE(gm.m_isStageAuto);
  auto frames = [this, &d](int n) {
    client_.Steps(n, 1.0 / 60.0);
    return d.count();
  };
  // Holding plus: +1 at once, +1 after 30, 15, 7 and 3 frames, then +5 a frame below 501.
  PopupUI::Instance().StageAutoPopup(&p.gameObject(), "OnClickAutoStart", "");
  d.OnPressPlus();
  EXPECT_EQ(d.count(), 11);
  EXPECT_EQ(frames(29), 11);
  EXPECT_EQ(frames(1), 12);   // frame 30
  EXPECT_EQ(frames(15), 13);  // 45
  EXPECT_EQ(frames(7), 14);   // 52
  EXPECT_EQ(frames(3), 15);   // 55
  EXPECT_EQ(frames(1), 20);
  EXPECT_EQ(frames(1), 25);
  d.OnRelease();
  EXPECT_EQ(frames(10), 25);
  // 25 with buy-stamina on: the five fields are written and the panel's auto start runs.
  testsupport::LogCapture log;  // no world server here: the start is dropped with a line
  d.OnClickStaminaOption();
  d.OnClickStart();
  EXPECT_EQ(log.Count("command dropped"), 1);
  EXPECT_EQ(std::make_tuple(gm.m_isStageAuto, gm.m_nStageAutoCount, gm.m_nStageAutoMax, gm.m_isStageAutoStamina,
                            gm.m_isStageAutoLose),
            std::make_tuple(true, 1, 25, true, true));
  // The same page keeps its values; from 501 the steps are 10, and 999 is the end.
  PopupUI::Instance().StageAutoPopup(&p.gameObject(), "OnClickAutoStart", "");
  EXPECT_EQ(d.count(), 25);
  d.OnPressPlus();
  EXPECT_EQ(frames(55), 30);
  EXPECT_EQ(frames(1), 35);
  EXPECT_EQ(frames(93), 500);
  EXPECT_EQ(frames(1), 505);
  EXPECT_EQ(frames(1), 515);
  EXPECT_EQ(frames(100), 999);
  EXPECT_FALSE(d.i_buttonPlus->isEnabled());
  d.OnRelease();
  d.OnPressMinus();
  EXPECT_EQ(frames(400), 2);
  EXPECT_FALSE(d.i_buttonMinus->isEnabled());
  d.OnRelease();
  d.OnClickClose();
  // A new page shows what the last start left.
  engine::GameObject* other = StageAutoDetail::Make(p.gameObject());
  StageAutoDetail& e = *other->GetComponent<StageAutoDetail>();
  EXPECT_EQ(std::make_tuple(e.count(), e.isLose(), e.isStamina()), std::make_tuple(25, false, true));
}

TEST(StageInfoSlot, StarsFollowRarityFusionsAndSkins) {
  using A = std::array<std::string, StageInfoHeroButton::kStars>;
  EXPECT_EQ(StageInfoHeroButton::StarSprites(3, 5, 1, 6),
            (A{"limit_star_blue", "team_thumb_star_blue", "team_thumb_star_red", "team_thumb_star_red",
               "team_thumb_star_red", "team_thumb_star_clear"}));
  EXPECT_EQ(StageInfoHeroButton::StarSprites(5, 2, 0, 6),
            (A{"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold", "team_thumb_star_gold",
               "team_thumb_star_gold", "team_thumb_star_clear"}));
  EXPECT_EQ(StageInfoHeroButton::StarSprites(3, 0, 0, 4)[4], "");
}

TEST_F(StageInfoTest, SlotThreeIsLockedBelowLevelFiveAndAnEmptyLifeStuns) {
  CUserData::Instance().userInfoData.nLevel = 4;
  StageInfoPanel& p = OpenStage(1011);
  EXPECT_TRUE(p.slot(0, 3)->isLocked());
  EXPECT_FALSE(p.slot(0, 2)->isLocked());
  EXPECT_EQ(p.slot(0, 1)->renderQueue(), 3009);
  HeroInfo tired = Owned(1);
  tired.fLifeRemind = 0.0f;
  p.slot(0, 0)->SetHeroInfo(tired, false);
  EXPECT_EQ(p.slot(0, 0)->animation(), "stun");
  EXPECT_TRUE(p.slot(0, 0)->isGrey());
  // The empty helper slot shows no empty mark and ignores taps.
  EXPECT_EQ(p.slot(0, 4)->positionId(), -1);
  EXPECT_FALSE(p.slot(0, 4)->i_objNoOne->activeSelf());
}

}  // namespace

namespace {

HeroInfo Phase(int hp) {
  HeroInfo h;
  h.nHeroId = 9001;
  h.nHP = hp;
  h.strName = "Warlord";
  return h;
}

class RaidBossTest : public StageTest {};

TEST_F(RaidBossTest, TheBossBarCountsThePhasesLeft) {
  Enter();
  engine::GameObject* root = engine::GameObject::Create("raid");
  RaidSubBossScript* cell = RaidSubBossScript::Make(*root, "1");
  const std::vector<HeroInfo> phases{Phase(1000), Phase(1000), Phase(1000)};
  struct Case {
    const char* name;
    int phase, left;
    bool lock, hide;
    int cur;
    float bar;
    RaidSubBossScript::SubBossStatus status;
  };
  using S = RaidSubBossScript::SubBossStatus;
  for (const Case& c :
       {Case{"phase 1, 400 left", 1, 400, false, false, 1400, 1400.0f / 3000.0f, S::WAIT},
        Case{"untouched", 0, 0, false, false, 3000, 1.0f, S::WAIT}, Case{"locked", 0, 0, true, false, 0, 0.0f, S::END},
        Case{"hidden", 0, 0, false, true, 3000, 1.0f, S::HIDE}}) {
    cell->SetBossInfo(c.name[0], 10, phases, c.phase, c.lock, 0, c.hide, c.left, 1, 2, false, nullptr);
    EXPECT_EQ(cell->curHP(), c.cur) << c.name;
    EXPECT_EQ(cell->maxHP(), 3000) << c.name;
    EXPECT_FLOAT_EQ(cell->i_sliderHP->value(), c.bar) << c.name;
    EXPECT_EQ(cell->status(), c.status) << c.name;
  }
  EXPECT_EQ(cell->i_labelHP->text(),
            "??????"
            "/"
            "??????");
  EXPECT_TRUE(cell->isSilhouette());
  // A boss without HP rows: an empty bar, no division by zero.
  cell->SetSubBossInfo(7, 3, Phase(0), false, 0, 0, nullptr);
  EXPECT_EQ(cell->i_sliderHP->value(), 0.0f);
  // A cleared sub-boss: grey, stunned, 0 HP.
  cell->SetSubBossInfo(8, 3, Phase(500), true, 0, 0, nullptr);
  EXPECT_EQ(cell->curHP(), 0);
  EXPECT_TRUE(cell->isGrey());
  EXPECT_EQ(cell->idleAnimation(), "stun");
  EXPECT_EQ(RaidSubBossScript::ReadHPText("400_1"), std::make_pair(400, 1));
  EXPECT_EQ(RaidSubBossScript::ReadHPText("250"), std::make_pair(250, 0));
  // Each status has its button face and caption; only a finished boss is drawn grey.
  const struct {
    S status;
    const char* face;
    const char* caption;
    bool grey;
  } faces[] = {
      {S::PLAYING, "00_button_gold_red_s", "RAID_ENTER_BUTTON_PLAYING", false},
      {S::END, "00_button_gold_gray_s", "RAID_ENTER_BUTTON_END", true},
      {S::WAIT, "00_button_gold_blue_s", "RAID_ENTER_BUTTON_PLAYABLE", false},
  };
  for (const auto& f : faces) {
    cell->SetStatus(f.status);
    EXPECT_EQ(cell->i_buttonEnter->spriteName(), f.face) << f.caption;
    EXPECT_EQ(cell->i_labelButton->text(), engine::ui::Localization::Get(f.caption));
    EXPECT_EQ(cell->i_objCharacter->color() == engine::Color::White(), !f.grey) << f.caption;
  }
}

TEST_F(RaidBossTest, EachAttributeShowsTheTextOfItsOwnKey) {
  Enter();
  engine::ui::Localization::LoadCsv(
      "EN_US", "KEY,EN_US\nRAID_BOSS_ATTR1_1,Weak to fire\nRAID_BOSS_ATTR2_2,Resists ice\nRAID_BOSS_ATTR1_{0},x{0}\n");
  engine::ui::Localization::SetLocale("EN_US");
  engine::GameObject* root = engine::GameObject::Create("raid");
  RaidSubBossScript* cell = RaidSubBossScript::Make(*root, "1");
  cell->SetBossInfo(1, 10, {Phase(1000)}, 0, false, 0, false, 0, 1, 2, false, nullptr);
  EXPECT_EQ(cell->i_labelAttr->text(), "Weak to fire\nResists ice");
}

}  // namespace

namespace {

class AreaCardTest : public StageTest {
 protected:
  ~AreaCardTest() override { engine::WallClock::Reset(); }
};

TEST_F(AreaCardTest, ALostCardCountsDownToItsEventThenEnters) {
  // 2026-01-01 00:58:30 UTC is 09:58:30 on the event clock: a 10 o'clock event opens in 90 s.
  engine::WallClock::SetDeviceTime(1767229110.0);
  CGameManager::Instance().GameData().dicLostInfoData.Set(8001, {"1001", "C100", "J17_1"});
  Enter();
  engine::GameObject* root = engine::GameObject::Create("areas");
  AreaCard* card = AreaCard::Make(*root, AreaKind::LOST);
  AreaEntry entry;
  entry.chapterId = 8001;
  EventInfo e = Event(GameEventType::FORGOTTEN_REGION, "8001");
  e.nSTime = 10;
  e.nETime = 11;
  entry.event = e;
  card->SetInfo(entry);
  EXPECT_EQ(card->banner(), "Forgotton_banner_8001");
  EXPECT_NEAR(card->remainTime(), 90, 1);
  EXPECT_FALSE(card->isButtonLive());
  // Cells without a column are blank.
  EXPECT_EQ(card->shownRewards(), (std::vector<std::string>{"C100", "J17_1", "", ""}));
  client_.Steps(60, 1.0);
  EXPECT_FALSE(card->isButtonLive());
  EXPECT_NE(card->i_labelButton->text(), "BUTTON_ENTER");
  client_.Steps(32, 1.0);
  EXPECT_TRUE(card->isButtonLive());
  EXPECT_EQ(card->i_labelButton->text(), "BUTTON_ENTER");
}

// Column 0 of a lost row is the boss's hero id, shown as that hero's figure; the reward cells
// take the columns after it. A row whose first column names no hero (a stage id, say) shows no
// boss and still fills its cells.
TEST_F(AreaCardTest, ALostCardShowsTheHeroOfColumnZeroAsItsBoss) {
  struct Case {
    std::vector<std::string> row;
    bool boss;
    std::vector<std::string> rewards;
  };
  const std::vector<Case> cases{
      {{"1001", "C1000", "G20", "P24_2"}, true, {"C1000", "G20", "P24_2", ""}},
      {{"80011", "80012"}, false, {"80012", "", "", ""}},
  };
  auto hero = std::make_shared<HeroBaseInfo>();
  hero->nHeroId = 1001;
  hero->nBaseHeroId = 1001;
  CGameManager::Instance().GameData().dicHeroDesc.Set(1001, hero);
  Enter();
  engine::GameObject* root = engine::GameObject::Create("areas");
  for (const Case& c : cases) {
    CGameManager::Instance().GameData().dicLostInfoData.Set(8001, c.row);
    AreaCard* card = AreaCard::Make(*root, AreaKind::LOST);
    card->SetInfo(8001, nullptr, false, std::nullopt);
    SCOPED_TRACE(c.row[0]);
    EXPECT_EQ(card->i_skeletonHero->gameObject().activeSelf(), c.boss);
    if (c.boss) {
      EXPECT_EQ(card->i_skeletonHero->shortName, "1001");
    }
    EXPECT_EQ(card->shownRewards(), c.rewards);
    // Only the cells with a code stand on the card.
    for (std::size_t j = 0; j < card->i_rewardCells.size(); ++j)
      EXPECT_EQ(card->i_rewardCells[j]->gameObject().activeSelf(), !c.rewards[j].empty()) << j;
  }
}

// Every reward cell of a card shows its code's icon and, under it, the amount the code carries:
// a piece as its hero's thumbnail, an item as its own, coins, gems and experience as their
// misc icons; a plain hero id has no amount.
TEST_F(AreaCardTest, AreaRewardCellsShowEachCodesIconAndAmount) {
  struct Case {
    std::string code, sprite, amount;
  };
  const std::vector<Case> cases{
      {"J17_1", "017", "1"},        {"P24_2", "item_thumbnail_24", "2"}, {"C1000", "00_coin_icon", "1,000"},
      {"G20", "00_gem_icon", "20"}, {"EXP50", "00_exp_icon", "50"},      {"429", "429", ""}};
  Enter();
  engine::GameObject* root = engine::GameObject::Create("areas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (AreaKind kind : {AreaKind::LOST, AreaKind::TRIAL}) {
      CGameManager::Instance().GameData().dicLostInfoData.Set(7001, kind == AreaKind::LOST
                                                                        ? std::vector<std::string>{"0", c.code}
                                                                        : std::vector<std::string>{
                                                                              "0", "", c.code, "255", "255", "255"});
      AreaCard* card = AreaCard::Make(*root, kind);
      card->SetInfo(7001, nullptr, false, std::nullopt);
      ASSERT_TRUE(card->i_rewardCells[0]->gameObject().activeSelf());
      EXPECT_EQ(card->i_rewardCells[0]->spriteName(), c.sprite);
      EXPECT_TRUE(card->i_rewardCells[0]->enabled());
      EXPECT_EQ(card->i_rewardCounts[0]->text(), c.amount);
    }
  }
}

// Records the quick-pass notice a chapter block forwards to its lobby.
class FakeAreaLobby : public engine::Component {
  ENGINE_COMPONENT(FakeAreaLobby, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeAreaLobby>& b) { b.Method("SuccessQuickPass", &FakeAreaLobby::Reload); }
  void Reload() { ++reloads; }
  int reloads = 0;
};

// Both blocks lay out one row per stage of the area, dim after the first uncleared one, under
// their own title line; the drop popup follows the rows' presses and a quick pass reaches
// the lobby.
TEST_F(AreaCardTest, TheAreaBlocksLayOutTheirRowsAndForwardAQuickPass) {
  struct Case {
    AreaKind kind;
    int chapter;
    StageType type;
    std::string title;
  };
  const std::vector<Case> cases{{AreaKind::LOST, 8001, StageType::LOST, "CHAPTER_NAME_8001"},
                                {AreaKind::TRIAL, 7001, StageType::TRIAL, "CHAPTER_DESC2_7001"}};
  Enter();
  for (const Case& c : cases) {
    for (int i = 1; i <= 3; ++i) AddStage(c.chapter * 10 + i, i == 1, i == 1 ? 3 : 0).nStageType = c.type;
    engine::GameObject* lobby = engine::GameObject::Create("lobby");
    auto* fake = lobby->AddComponent<FakeAreaLobby>();
    AreaChapterButton* block = AreaChapterButton::Make(*lobby, c.kind);
    EXPECT_EQ(block->SetChapter(c.chapter, "", lobby), 3) << c.title;
    EXPECT_EQ(block->i_labelTitle->text(), c.title);
    ASSERT_EQ(block->rows().size(), 3u);
    EXPECT_EQ(block->rows()[0]->gameObject().name(), std::to_string(c.chapter * 10 + 1));
    EXPECT_FALSE(block->rows()[1]->isDim()) << c.title;  // only an earlier uncleared stage dims a row
    EXPECT_TRUE(block->rows()[2]->isDim()) << c.title;
    DropInfo().calls.clear();
    block->ShowDropInfo(c.chapter * 10 + 2);
    block->HideDropInfo(c.chapter * 10 + 2);
    EXPECT_EQ(DropInfo().calls, (std::vector<std::string>{"SetInfo " + std::to_string(c.chapter * 10 + 2), "Hide"}));
    block->gameObject().SendMessage("SuccessQuickPass");
    EXPECT_EQ(fake->reloads, 1) << c.title;
    // Set up again, the old rows go and the block holds the same three.
    EXPECT_EQ(block->SetChapter(c.chapter, "", lobby), 3);
    EXPECT_EQ(block->i_gridStage->transform().children().size(), 3u);
  }
}

TEST_F(AreaCardTest, AnAreaWithoutStagesLogsItAndBuildsNoRows) {
  testsupport::LogCapture log;
  Enter();
  engine::GameObject* root = engine::GameObject::Create("areas");
  AreaChapterButton* block = AreaChapterButton::Make(*root, AreaKind::LOST);
  EXPECT_EQ(block->SetChapter(8009, "", root), 0);
  EXPECT_TRUE(log.Has("Stage Data don't contain chapter 80091"));
  block->SuccessQuickPass();  // a lobby that does not listen is fine
}

TEST(AreaCardRows, TheTrialRowHoldsItsRewardsInOneColumn) {
  EXPECT_EQ(AreaCard::RewardCodes(AreaKind::TRIAL, {"1001", "x", "C1|J2|P3", "255", "0", "0"}),
            (std::vector<std::string>{"C1", "J2", "P3"}));
  EXPECT_TRUE(AreaCard::RewardCodes(AreaKind::TRIAL, {"1001"}).empty());
  EXPECT_TRUE(AreaCard::RewardCodes(AreaKind::TRIAL, {"1001", "x"}).empty());  // one short of the column
  EXPECT_EQ(AreaCard::RewardCodes(AreaKind::TRIAL, {"1001", "x", "C1"}), (std::vector<std::string>{"C1"}));
}

}  // namespace

namespace {

class GameItemTest : public StageTest {};

TEST_F(GameItemTest, ItemsNeedLevelTenAndShowTheirPrices) {
  CUserData::Instance().userInfoData.nLevel = 9;
  Enter();
  engine::GameObject* root = engine::GameObject::Create("items");
  StageInfoGameItemButton* items[] = {StageInfoGameItemButton::Make(*root, 1), StageInfoGameItemButton::Make(*root, 2),
                                      StageInfoGameItemButton::Make(*root, 3)};
  client_.Steps(1, 1.0 / 60.0);
  EXPECT_EQ(items[0]->i_labelCost->text(), "1,500");
  EXPECT_EQ(items[1]->i_labelCost->text(), "1,500");
  EXPECT_EQ(items[2]->i_labelCost->text(), "1");
  items[0]->i_toggle->SetValue(true);
  EXPECT_FALSE(items[0]->isOn());
  EXPECT_NE(ToastText().find("ERROR_LEVEL"), std::string::npos);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("GameItem_1", -1), 0);
  CUserData::Instance().userInfoData.nLevel = 10;
  items[1]->i_toggle->SetValue(true);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("GameItem_2", -1), 1);
}

}  // namespace

namespace {

// The title: a bracketed chapter name of the area kinds gives two lines (the text before the
// first bracket, the stage name, then the bracket up to any next one); raid steps show their
// level and the boss, or question marks while the boss is hidden (and ask no chapter's name);
// other kinds the stage number.
TEST(StageInfoTitle, TheBracketFormTheRaidStepAndThePlainForm) {
  testsupport::ResetGlobalState();
  engine::ui::Localization::LoadCsv("EN_US",
                                    "KEY,EN_US\n"
                                    "CHAPTER_NAME_501,Ember Hall (Day (rest\n"
                                    "CHAPTER_NAME_502,Cold Road\n"
                                    "CHAPTER_NAME_503,Deep (Ice)\n"
                                    "CHAPTER_NAME_101,Forest\n"
                                    "STAGE_NAME_5011,Gate\n"
                                    "STAGE_NAME_5021,Pass\n"
                                    "STAGE_NAME_5031,Well\n"
                                    "BASIC_LV,Lv\n");
  engine::ui::Localization::SetLocale("EN_US");
  const auto stage = [](StageType type, int chapter, int id, bool clear = false) {
    StageInfo s;
    s.nStageType = type;
    s.nChapterId = chapter;
    s.nId = id;
    s.isClear = clear;
    return s;
  };
  RaidStep step;
  step.nLevel = 40;
  HeroInfo boss;
  boss.strName = "Frost Wyrm";
  step.enemyList.push_back(boss);
  const struct {
    StageInfo stage;
    const RaidStep* step;
    const char* title;
  } cases[] = {
      {stage(StageType::SPECIAL, 501, 5011), nullptr, "Ember Hall  - Gate\n(Day "},
      {stage(StageType::DAILY, 503, 5031), nullptr, "Deep  - Well\n(Ice)"},
      {stage(StageType::TRIAL, 502, 5021), nullptr, "Cold Road - Pass"},
      {stage(StageType::LOST, 501, 5011), nullptr, "Ember Hall  - Gate\n(Day "},
      {stage(StageType::EVENT, 502, 5021), nullptr, "Cold Road - Pass"},
      {stage(StageType::NORMAL, 101, 1013), nullptr, "Forest - 3"},
      {stage(StageType::RAID, 2, 0), &step, "Lv.40 Frost Wyrm"},
      {stage(StageType::RAID, 0, 0, true), &step, "Lv.40 Frost Wyrm"},
      {stage(StageType::RAID, 0, 0), &step, "Lv.40 ??????"},
  };
  testsupport::LogCapture log;
  for (const auto& k : cases)
    EXPECT_EQ(StageInfoPanel::StageTitle(k.stage, k.step), k.title) << static_cast<int>(k.stage.nStageType);
  // A raid step's chapter id names no chapter: no text is asked that the title does not show.
  EXPECT_FALSE(log.Has("row for")) << log.Text();
  engine::ui::Localization::Clear();
}

}  // namespace

namespace {

// A hero of base hero 728 carries the wing companion on its figure; another hero loses it.
TEST_F(StageInfoTest, BaseHeroSevenTwentyEightWearsTheWing) {
  StageInfoPanel& p = OpenStage(1011);
  StageInfoHeroButton& b = *p.i_heroButtons[0];
  HeroInfo hero = Owned(1);
  hero.nBaseHeroId = 728;
  b.SetHeroInfo(hero, false);
  ASSERT_NE(b.i_figure, nullptr);
  ASSERT_NE(herofigure::Companion(*b.i_figure), nullptr);
  EXPECT_EQ(herofigure::Companion(*b.i_figure)->layer(), b.i_figure->gameObject().layer());
  b.SetHeroInfo(Owned(2), false);
  EXPECT_EQ(herofigure::Companion(*b.i_figure), nullptr);
}

}  // namespace
