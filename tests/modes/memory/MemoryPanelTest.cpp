// The memory lobby, the trial lobby and the lost lobby against the sandbox, with their answers
// scripted where a case needs its own: the chapter cards by hero-data version and the gated
// chapter, the stage rows (quick pass, stars, locked rows) and the difficulty gate, the stage
// information's supports and its start text, a refused start's reason; the area lobbies' entry
// icons, the reset popup and purchase by reset number and a missing price row; the lost
// lobby's region choice.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/results/MemoryQuestButton.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/HeroPotentialInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/pve/memory/AreaLobbyPanel.h"
#include "modes/pve/memory/MemoryChapterScript.h"
#include "modes/pve/memory/MemoryQuestButton.h"
#include "modes/pve/memory/MemoryStageButton.h"
#include "modes/pve/memory/MemoryStageInfoPanel.h"
#include "modes/pve/memory/MemoryStagePanel.h"
#include "modes/pve/memory/MemorySubListPanel.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::AreaLobbyPanel;
using modes::MemoryStagePanel;

namespace {

class MemoryPanelTest : public lobbytest::LobbyTest {
 protected:
  MemoryPanelTest()
      : LobbyTest(true, [] {
          heroes::InstallStageHeroCells();
          modes::InstallModes();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
    u.nMaxInven = 200;
    u.nGems = 1000;
    CUserData::Instance().m_nHeroVersion = 207;
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  // A memory stage of the stage table: quests, star value, stamina and its restrictions.
  static StageInfo& Stage(int id, int star, bool clear, const std::string& supports = "",
                          const std::string& ban0 = "") {
    auto s = std::make_shared<StageInfo>();
    s->nId = id;
    s->nChapterId = id / 10;
    s->nStamina = 6;
    s->nStageType = StageType::MEMORY;
    s->nStageLevel = static_cast<StageLevel>(id / 1000000 - 1);
    s->nAutoTicket = 1;
    s->nStar = star;
    s->isClear = clear;
    s->dropInfoList = {"C500"};
    s->stageQuests.resize(3);
    for (int k = 0; k < 3; ++k) {
      StageQuest q;
      q.nQuestType = StageQuestType::LIMITED_MEMBER_COUNT;
      q.nQuestData = 4;
      q.strRewards = {"C_500", k == 1 ? "" : "G_10"};
      s->stageQuests[k] = q;
    }
    s->strSlotBans = {ban0, "", ""};
    s->strSupportHero = supports;
    CGameManager::Instance().GameData().dicStageData.Set(id, s);
    return *s;
  }
  static void Hero(int inventoryId, int heroId) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = row->nBaseHeroId = row->nDesignId = heroId;
    row->nRarity = 5;
    row->nMaxLevel = 60;
    row->nBaseAttack = row->nMaxAttack = 100;
    row->nBaseHP = row->nMaxHP = 1000;
    row->fBaseAttackSpeed = 1.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    if (inventoryId == 0) return;
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
  }
  MemoryStagePanel& OpenMemory() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t before = Arrivals("story.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MEMORY_INFO);
    MemoryStagePanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MEMORY_INFO);
      p = o ? o->GetComponent<MemoryStagePanel>() : nullptr;
      return p && Arrivals("story.main.php").size() > before && p->cardsShown() > 0 &&
             !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  AreaLobbyPanel& OpenArea(LobbyMenu menu, const char* command) {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t before = Arrivals(command).size();
    CLobbyUIManager::Find()->ShowPanel(menu);
    AreaLobbyPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(menu);
      p = o ? o->GetComponent<AreaLobbyPanel>() : nullptr;
      return p && Arrivals(command).size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  void WaitToast() {
    ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }, 10.0));
  }
};

TEST_F(MemoryPanelTest, TheChapterCardsFollowTheHeroDataVersion) {
  MemoryStagePanel& p = OpenMemory();
  EXPECT_EQ(p.cardsShown(), 12);
  EXPECT_EQ(p.card(0)->chapterId(), 4012);
  EXPECT_EQ(p.count(), 0);
  EXPECT_EQ(p.maxCount(), 5);
  EXPECT_FALSE(p.boosterRunning());
  // An older version lists eleven chapters, the newest 4011 first; 4005 stays shut to it.
  CUserData::Instance().m_nHeroVersion = 165;
  p.GetStageList();
  ASSERT_TRUE(RunUntil([&] { return p.cardsShown() == 11; }));
  EXPECT_EQ(p.card(0)->chapterId(), 4011);
  ASSERT_EQ(p.card(5)->chapterId(), 4005);
  ASSERT_TRUE(client_.Tap(*p.card(5)->i_objEnter));
  EXPECT_EQ(LastToast(), Localization::Get("ALERT_NEW_MODE"));
  EXPECT_EQ(p.view(), MemoryStagePanel::View::CHAPTERS);
  // The result screen's quest cells are the lobby's quest rows.
  engine::GameObject* holder = engine::GameObject::Create("QuestHolder");
  EXPECT_NE(dynamic_cast<modes::MemoryQuestButton*>(::MemoryQuestButton::Create(*holder, "Quest0")), nullptr);
}

TEST_F(MemoryPanelTest, TheFirstVisitShowsTheGuideOnce) {
  CUserData::Instance().userInfoData.strTutorialDone2[83 - 51] = '0';
  MemoryStagePanel& p = OpenMemory();
  EXPECT_TRUE(CUtils::IsDoneTutorial(83));
  const auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 8901"), 1);
  p.GetStageList();
  ASSERT_TRUE(RunUntil([this] { return Arrivals("story.main.php").size() >= 2; }));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 8901"), 1);
}

// A lobby that opens straight into the memory, trial or lost lobby after a battle runs the
// start-up popups there: the game tip of a lost battle shows up to level 50.
TEST_F(MemoryPanelTest, TheLobbiesABattleReturnsToShowTheGameTipUpToLevelFifty) {
  for (LobbyMenu menu : {LobbyMenu::MEMORY_INFO, LobbyMenu::TRIAL_INFO, LobbyMenu::LOST_STAGE}) {
    SCOPED_TRACE(static_cast<int>(menu));
    ExpectGameTipOnOpeningUpToLevelFifty(menu);
  }
}

// The first row of chapter cards stands clear below the title row, and the booster's "+"
// stands inside its badge, apart from the badge's name.
TEST_F(MemoryPanelTest, TheTitleRowKeepsClearOfTheCardsAndHoldsTheBoosterPlus) {
  MemoryStagePanel& p = OpenMemory();
  const engine::render::Rect badge = p.i_spriteBooster->WorldRect();
  for (int i : {0, 1}) EXPECT_LT(p.card(i)->i_spriteBG->WorldRect().top(), badge.y) << i;
  const engine::render::Rect plus = p.i_objBoosterPlus->GetComponent<engine::ui::Label>()->WorldRect();
  EXPECT_TRUE(plus.x >= badge.x && plus.right() <= badge.right() && plus.y >= badge.y && plus.top() <= badge.top());
  const auto& lines = p.i_labelNoBooster->Layout();
  ASSERT_FALSE(lines.empty());
  const engine::render::Rect name = p.i_labelNoBooster->WorldRect();
  EXPECT_LE(plus.right(), name.x + (name.w - lines[0].width) / 2.0f);  // the name is centred
}

TEST_F(MemoryPanelTest, TheBoosterBadgeCountsDownAndTheMaintenanceToasts) {
  Script("story.main.php", R"({"result":1,"scnt":5,"mscnt":5,"bbtime":90})");
  MemoryStagePanel& p = OpenMemory();
  EXPECT_TRUE(p.boosterRunning());
  EXPECT_TRUE(p.i_labelBoosterFactor->gameObject().activeSelf());
  EXPECT_EQ(p.i_labelBoosterFactor->text(), "x5");
  EXPECT_FALSE(p.i_labelNoBooster->gameObject().activeSelf());
  // The running badge pulses.
  auto* pulse = p.i_labelBoosterFactor->gameObject().GetComponent<engine::ui::TweenScale>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(RunUntil([&] { return p.i_labelBoosterFactor->transform().localScale().x > 1.02f; }));
  // It counts down once a second; a running booster keeps its shop shut.
  const int before = p.boosterTime();
  ASSERT_TRUE(RunUntil([&] { return p.boosterTime() <= before - 2; }, 6.0));
  ASSERT_TRUE(client_.Tap("BoosterButton"));
  EXPECT_FALSE(ToastUI::IsVisible());
  world_->server().ClearScript();
  Script("story.main.php", R"({"result":1,"scnt":0,"mscnt":5,"bbtime":-1})");
  p.GetStageList();
  ASSERT_TRUE(RunUntil([&] { return p.boosterTime() == -1; }));
  EXPECT_FALSE(p.i_labelBoosterFactor->gameObject().activeSelf());
  EXPECT_TRUE(p.i_labelNoBooster->gameObject().activeSelf());
  // Without a booster the pulse stops at its start.
  EXPECT_FALSE(pulse->enabled());
  EXPECT_FLOAT_EQ(p.i_labelBoosterFactor->transform().localScale().x, 1.0f);
  ASSERT_TRUE(client_.Tap("BoosterButton"));
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_MAINTENANCE_BBOOSTER"));
}

// Each view switch slides its view in: the stage list from the right on entering a chapter and
// from the left back from the stage information, the chapters from the left, the stage
// information from the right; the view left is gone at once.
TEST_F(MemoryPanelTest, TheViewsSlideInByTheirTransitions) {
  Stage(1040011, 3, true);
  Stage(1040012, -1, false);
  MemoryStagePanel& p = OpenMemory();
  engine::GameObject& chapters = p.card(1)->transform().parent()->gameObject();
  engine::GameObject& list = p.subList()->gameObject();
  engine::GameObject& info = p.stageInfo()->gameObject();
  auto x = [](const engine::GameObject& view) { return view.transform().localPosition().x; };
  auto settled = [&](const engine::GameObject& view) {
    return RunUntil([&] { return std::abs(x(view)) < 0.01f; }, 2.0);
  };
  ASSERT_TRUE(client_.Tap(*p.card(1)->i_objEnter));
  EXPECT_FALSE(chapters.activeSelf());
  EXPECT_GT(x(list), 1.0f);
  EXPECT_TRUE(settled(list));
  ASSERT_TRUE(client_.Tap(*p.subList()->row(0)->normalButton()));
  ASSERT_EQ(p.view(), MemoryStagePanel::View::STAGE_INFO);
  EXPECT_FALSE(list.activeSelf());
  EXPECT_GT(x(info), 1.0f);
  EXPECT_TRUE(settled(info));
  p.OnClickStageInfoClose();
  client_.Frames(2);
  EXPECT_FALSE(info.activeSelf());
  EXPECT_LT(x(list), -1.0f);
  EXPECT_TRUE(settled(list));
  p.OnClickDetailClose();
  client_.Frames(2);
  EXPECT_FALSE(list.activeSelf());
  EXPECT_LT(x(chapters), -1.0f);
  EXPECT_TRUE(settled(chapters));
}

// The chapter's owned heroes stand on the band as hero cells, the highest potential first, then
// by element name (F before W) and unit type (A before C), whatever their hero ids; a hero of
// another chapter is left out. A tap on a cell opens its hero card in potential mode, calling
// the stage list back.
class MemoryPanelCardTest : public MemoryPanelTest {
 protected:
  MemoryPanelCardTest() {
    heroes::InstallHeroCard();
    heroes::InstallStageHeroCells();
  }
  ~MemoryPanelCardTest() override { heroes::HeroDetailUI::Reset(); }
};

TEST_F(MemoryPanelCardTest, TheChapterHeroesAreSortedByPotentialElementAndTypeAndATapOpensTheirCard) {
  Stage(1040011, 7, true);
  // Two potential steps of the first hero's base (a step without its row counts as none).
  for (int step = 1; step <= 2; ++step) {
    auto row = std::make_shared<HeroPotentialInfo>();
    row->nHeroId = 9101;
    row->nStep = step;
    CGameManager::Instance().GameData().dicHeroPotentialData.Set("9101_" + std::to_string(step), row);
  }
  struct Owned {
    int inventoryId, heroId;
    Properties element;
    UnitType type;
    int potential;
  } owned[] = {{71, 9101, Properties::W, UnitType::A, 2},  // the highest potential
               {72, 9103, Properties::F, UnitType::C, 0},
               {73, 9102, Properties::F, UnitType::A, 0},
               {74, 9104, Properties::W, UnitType::A, 0},   // the highest hero id, last by element
               {75, 9105, Properties::F, UnitType::A, 5}};  // of another chapter
  for (const Owned& o : owned) {
    Hero(o.inventoryId, o.heroId);
    auto row = CGameManager::Instance().GameData().dicHeroDesc.Find(o.heroId);
    ASSERT_TRUE(row && *row);
    (*row)->nProperty = o.element;
    (*row)->nUnitType = o.type;
    MyHeroInfo h = *CUserData::Instance().userInfoData.heroList.Find(o.inventoryId);
    h.nSubStat1 = o.potential;
    CUserData::Instance().userInfoData.heroList.Set(o.inventoryId, h);
  }
  CGameManager::Instance().GameData().dicLostInfoData.Set(4001, {"9101,9102,9103,9104", "C_500"});
  MemoryStagePanel& p = OpenMemory();
  ASSERT_EQ(p.card(1)->chapterId(), 4001);
  ASSERT_TRUE(client_.Tap(*p.card(1)->i_objEnter));
  modes::MemorySubListPanel& list = *p.subList();
  EXPECT_EQ(list.listedHeroes(), (std::vector<int>{71, 73, 72, 74}));
  for (int i = 0; i < modes::MemorySubListPanel::kHeroThumbs; ++i)
    EXPECT_EQ(list.i_heroCells[i]->gameObject().activeSelf(), i < 4) << i;
  RunUntil([] { return false; }, 0.5);
  ASSERT_TRUE(client_.Tap(list.i_heroCells[1]->gameObject()));
  ASSERT_TRUE(RunUntil([] { return heroes::HeroDetailUI::IsActive(); }));
  EXPECT_EQ(heroes::HeroDetailUI::Instance().HeroData().nId, 73);
  EXPECT_EQ(heroes::HeroDetailUI::Instance().buttonType(), heroes::HeroDetailUI::ButtonType::POTENTIAL);
}

TEST_F(MemoryPanelTest, TheStageRowsShowStarsLocksAndTheDifficultyGate) {
  Stage(1040011, 7, true);
  Stage(1040012, 3, true);
  Stage(1040013, -1, false);
  Stage(1040014, -1, false);
  Stage(2040011, -1, false);
  MemoryStagePanel& p = OpenMemory();
  ASSERT_EQ(p.card(1)->chapterId(), 4001);
  ASSERT_TRUE(client_.Tap(*p.card(1)->i_objEnter));
  ASSERT_EQ(p.view(), MemoryStagePanel::View::SUB_LIST);
  modes::MemorySubListPanel& list = *p.subList();
  const modes::MemoryStageButton& perfect = *list.row(0);
  EXPECT_TRUE(perfect.isTicket());
  EXPECT_TRUE(perfect.quickButton()->activeSelf());
  EXPECT_TRUE(perfect.perfectShown());
  EXPECT_EQ(perfect.stars(), 3);
  EXPECT_EQ(list.row(1)->stars(), 2);
  EXPECT_FALSE(list.row(1)->isTicket());
  // The first uncleared stage opens; it locks the rows after it.
  EXPECT_FALSE(list.row(2)->isDim());
  EXPECT_TRUE(list.row(2)->newShown());
  EXPECT_TRUE(list.row(3)->isDim());
  EXPECT_FALSE(list.row(3)->normalEnabled());
  EXPECT_FLOAT_EQ(list.row(3)->backgroundAlpha(), 0.2f);
  EXPECT_FALSE(list.storyReplayShown());
  // HARD needs the fourth NORMAL stage.
  ASSERT_TRUE(client_.Tap("LevelButton"));
  EXPECT_TRUE(list.choicePopupShown());
  ASSERT_TRUE(client_.Tap("HARD"));
  EXPECT_EQ(LastToast(), Localization::Get("ALERT_LV_SELECT_ERROR"));
  EXPECT_EQ(CGameManager::Instance().m_nMemoryStageLevel, StageLevel::NORMAL);
  WaitToast();
  Stage(1040014, 5, true);
  list.OnClickChoiceLevel();
  ASSERT_TRUE(client_.Tap("HARD"));
  EXPECT_EQ(CGameManager::Instance().m_nMemoryStageLevel, StageLevel::HARD);
  EXPECT_EQ(list.row(0)->stage()->nId, 2040011);
  EXPECT_FALSE(list.row(1)->gameObject().activeSelf());  // HARD has one stage here
  EXPECT_TRUE(list.storyReplayShown());
  CGameManager::Instance().m_nMemoryStageLevel = StageLevel::NORMAL;
}

TEST_F(MemoryPanelTest, TheStageInfoTakesItsOwnSupportsAndStartsWithTheMemoryText) {
  Hero(0, 305);
  Hero(21, 429);
  Stage(1040011, 3, true, "305,10,0,1,1,0,0,0,0");
  Stage(1040012, -1, false);
  const long long uid = CUserData::Instance().userInfoData.nUserId;
  engine::StoredSettings::Current().SetString("M_TEAM_" + std::to_string(uid), "21|0|0|0|0");
  engine::StoredSettings::Current().SetInt("M_S_" + std::to_string(uid) + "_104001", 9999);  // no story now
  Script("stage.start.php", R"({"result":2,"reason":"SERVERERROR_STAMINA"})");
  MemoryStagePanel& p = OpenMemory();
  ASSERT_TRUE(client_.Tap(*p.card(1)->i_objEnter));
  ASSERT_TRUE(client_.Tap(*p.subList()->row(0)->normalButton()));
  ASSERT_EQ(p.view(), MemoryStagePanel::View::STAGE_INFO);
  modes::MemoryStageInfoPanel& info = *p.stageInfo();
  ASSERT_EQ(info.supports().size(), 1u);
  EXPECT_EQ(info.supports().begin()->first, -305);
  EXPECT_EQ(info.teamList(), (std::vector<int>{21, 0, 0, 0, 0}));
  EXPECT_TRUE(info.quest(0)->gameObject().activeSelf());
  EXPECT_FALSE(info.quest(1)->i_objRewards[1]->activeSelf());  // an empty second code hides its item
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("stage.start.php").empty(); }));
  const std::string sent = Arrivals("stage.start.php").back();
  const std::string want =
      "stage_id=1040011&stage_type=MEMORY&stage_mode=0&stage_stamina=6&current_team=0&leader_coin=1&leader_exp=1"
      "&herolist_id=";
  ASSERT_EQ(sent.rfind(want, 0), 0u) << sent;
  EXPECT_TRUE(sent.size() == want.size() || sent[want.size()] == '&') << sent;
  ASSERT_TRUE(RunUntil([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_STAMINA"));
  // Another stage without supports offers none.
  p.EnterStageInfo(1040012);
  EXPECT_TRUE(info.supports().empty());
  EXPECT_EQ(info.stage()->nId, 1040012);
}

// An uncleared normal stage tells its story once: the chapter's stored mark holds the last
// story told, and the first stage's story is number 1.
TEST_F(MemoryPanelTest, AnUnclearedStageTellsItsStoryOncePastTheStoredMark) {
  Stage(1040011, -1, false);  // story 1
  Stage(1040012, -1, false);  // story 201
  const long long uid = CUserData::Instance().userInfoData.nUserId;
  const std::string mark = "M_S_" + std::to_string(uid) + "_104001";
  engine::StoredSettings::Current().DeleteKey(mark);
  MemoryStagePanel& p = OpenMemory();
  auto& calls = LobbyHooks::Current().neighbours.sharedStandIn->calls;
  const struct {
    int stage;
    std::vector<std::string> told;
    int mark;
  } steps[] = {
      {1040011, {"MStoryUI.Show 1"}, 1}, {1040011, {}, 1}, {1040012, {"MStoryUI.Show 201"}, 201}, {1040011, {}, 201}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.stage);
    calls.clear();
    p.EnterStageInfo(s.stage);
    EXPECT_EQ(calls, s.told);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt(mark, 0), s.mark);
  }
}

TEST_F(MemoryPanelTest, TheEntryIconsAndTheResetPopupByResetNumber) {
  auto price = std::make_shared<ItemPriceInfo>();
  price->strId = "RESET_LOST_2";
  price->strPrice = "G100";
  CGameManager::Instance().GameData().dicItemPriceData.Set("RESET_LOST_2", price);
  Script("ordeal.get.status.php",
         R"({"result":1,"max_count":5,"ordeal_cnt":2,"reset_max_count":3,"reset_ordeal_cnt":1})");
  AreaLobbyPanel& trial = OpenArea(LobbyMenu::TRIAL_INFO, "ordeal.get.status.php");
  EXPECT_EQ(trial.iconsShown(), 5);
  EXPECT_FLOAT_EQ(trial.iconAlpha(0), 0.2f);
  EXPECT_FLOAT_EQ(trial.iconAlpha(1), 0.2f);
  EXPECT_FLOAT_EQ(trial.iconAlpha(2), 1.0f);
  EXPECT_EQ(trial.iconBackgroundWidth(), 175);
  EXPECT_EQ(CUserData::Instance().userInfoData.nTrialEnterCnt, 2);
  // All entries used: an area asks for the second reset, bought as the trial's own item.
  world_->server().ClearScript();
  Script("ordeal.get.status.php",
         R"({"result":1,"max_count":3,"ordeal_cnt":3,"reset_max_count":3,"reset_ordeal_cnt":1})");
  trial.GetStageList();
  ASSERT_TRUE(RunUntil([&] { return trial.enterCount() == 3; }));
  trial.EnterDetailStage(7001);
  EXPECT_TRUE(trial.resetPopupShown());
  EXPECT_FALSE(trial.detailShown());
  EXPECT_EQ(trial.i_labelResetCost->text(), "x100");
  EXPECT_EQ(trial.ResetItem(), "resetOrdeal_2");
  ASSERT_TRUE(client_.Tap("ResetOk"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("itemshop.buy.item.php").empty(); }));
  EXPECT_EQ(Arrivals("itemshop.buy.item.php").back().rfind("buy_item=resetOrdeal_2", 0), 0u);
  // The lost lobby buys its own item; with no price row for its next reset it offers none.
  Script("forgotten.get.status.php",
         R"({"result":1,"max_count":3,"forgotten_cnt":3,"reset_max_count":3,"reset_forgotten_cnt":1})");
  AreaLobbyPanel& lost = OpenArea(LobbyMenu::LOST_STAGE, "forgotten.get.status.php");
  EXPECT_EQ(lost.ResetItem(), "resetForgotten_2");
  world_->server().ClearScript();
  Script("forgotten.get.status.php",
         R"({"result":1,"max_count":3,"forgotten_cnt":3,"reset_max_count":3,"reset_forgotten_cnt":2})");
  lost.GetStageList();
  ASSERT_TRUE(RunUntil([&] { return lost.resetCount() == 2; }));
  lost.EnterDetailStage(6001);
  EXPECT_FALSE(lost.resetPopupShown());
  EXPECT_EQ(LastToast(), Localization::Get("LOST_RESET_MAX_ALERT"));
}

// A status answer lists the area cards again: the old ones are gone from the screen in the same
// frame, not left standing under their new copies, each title drawn over itself.
TEST_F(MemoryPanelTest, AnAnswerListedAgainLeavesOnlyTheNewCardsShown) {
  EventInfo area;
  area.nId = 1;
  area.nEventType = GameEventType::ORDEAL_REGION;
  area.strValue2 = "7001";
  area.nSDate = 0;
  area.nEDate = 2147483647;
  area.nDays = 7;
  CUserData::Instance().userInfoData.eventList = {area};
  const std::string answer = R"({"result":1,"max_count":3,"ordeal_cnt":1,"reset_max_count":3,"reset_ordeal_cnt":0})";
  Script("ordeal.get.status.php", answer);
  AreaLobbyPanel& trial = OpenArea(LobbyMenu::TRIAL_INFO, "ordeal.get.status.php");
  ASSERT_EQ(trial.cards().size(), 1u);
  // The answer comes back within a frame, which draws before the destroyed cards go.
  testsupport::LogCapture log;
  Script("ordeal.get.status.php", answer);
  trial.GetStageList();
  ASSERT_TRUE(RunUntil([&] { return Arrivals("ordeal.get.status.php").size() >= 2; }));
  RunUntil([] { return false; }, 0.2);
  EXPECT_FALSE(log.Has("labels overlap")) << log.Text();
  ASSERT_EQ(trial.cards().size(), 1u);
}

TEST(AreaLobbyRules, EachLostRegionShowsOneEvent) {
  auto event = [](int id, GameEventType type, const char* region) {
    EventInfo e;
    e.nId = id;
    e.nEventType = type;
    e.strValue2 = region;
    return e;
  };
  const std::vector<EventInfo> events = {
      event(1, GameEventType::FORGOTTEN_REGION, "6001"), event(2, GameEventType::FORGOTTEN_REGION, "6001"),
      event(3, GameEventType::FORGOTTEN_REGION, "6002"), event(4, GameEventType::FORGOTTEN_REGION, "6002"),
      event(5, GameEventType::ORDEAL_REGION, "7001")};
  struct Case {
    std::vector<int> active;
    std::vector<int> starts;  // seconds to start by event id 1..5
    std::vector<int> shown;
  };
  const Case cases[] = {
      {{}, {7200, 3600, 100, -5, 0}, {2, 3}},   // the sooner of region 6001; a past one dropped
      {{1}, {7200, 3600, 100, 50, 0}, {1, 4}},  // an active one stays
      {{2}, {7200, 3600, 100, 50, 0}, {2, 4}},
  };
  for (const Case& c : cases) {
    const auto isActive = [&](const EventInfo& e) {
      return std::find(c.active.begin(), c.active.end(), e.nId) != c.active.end();
    };
    const auto starts = [&](const EventInfo& e) { return c.starts[static_cast<std::size_t>(e.nId - 1)]; };
    std::vector<int> shown;
    for (const EventInfo& e : AreaLobbyPanel::ChooseLostRegions(events, isActive, starts)) shown.push_back(e.nId);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.shown);
  }
  // The trial lobby shows only its active region events.
  EXPECT_TRUE(AreaLobbyPanel::ChooseTrialAreas(events, [](const EventInfo&) { return false; }).empty());
  EXPECT_EQ(AreaLobbyPanel::ChooseTrialAreas(events, [](const EventInfo&) { return true; }).size(), 1u);
}

}  // namespace
