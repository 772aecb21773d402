// The infinity tower panel against the sandbox, with its main and start answers scripted where
// a case needs its own: the floor strip (cells, the locked floor, the scroll, the top floor's
// reward), the start sets by plays, cool-down and floor, the start's checks and text, the team
// save on leaving, the floor reward's rule table and the sandbox's own tower rules.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/InfinityInfoPanel.h"
#include "modes/pve/InfinityLevelButton.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::InfinityInfoPanel;
using modes::InfinityLevelButton;

namespace {

// A main answer: floors opened, the last floor, cool-down, plays used and the limit, the team.
std::string Main(int floors, int last, int cool = 0, int used = 0, int limit = 5, std::vector<int> team = {}) {
  nlohmann::json t = nlohmann::json::object();
  team.resize(5);
  for (int s = 0; s < 5; ++s) t["index" + std::to_string(s + 1)] = team[s];
  return nlohmann::json{{"result", 1},
                        {"qpass", 2},
                        {"infinitymode_data",
                         {{"INFINITY_FLOORS", floors},
                          {"LAST_FLOOR", last},
                          {"INFINITY_TIME", cool},
                          {"INFINITY_COUNT", used},
                          {"INFINITY_LIMIT", limit},
                          {"DAILY_POINT", 12345}}},
                        {"team_info", t}}
      .dump();
}

class InfinityPanelTest : public lobbytest::LobbyTest {
 protected:
  InfinityPanelTest()
      : LobbyTest(true, [] {
          heroes::InstallStageHeroCells();
          modes::InstallModes();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  // Enters the lobby with the tower open to 50 floors, then sets up the heroes.
  void Prepare() {
    Enter();
    CGameManager::Instance().GameData().dicZLSetting.Set("INFINITY_OPEN", 50);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 60;
    u.nMaxInven = 200;
    u.nMaxWeapon = 200;
    // The tower's stage record, as the tables' loader makes it.
    auto& stages = CGameManager::Instance().GameData().dicStageData;
    if (!stages.Contains(InfinityInfoPanel::kStageId)) {
      auto tower = std::make_shared<StageInfo>();
      tower->nId = InfinityInfoPanel::kStageId;
      tower->nStamina = 5;
      stages.Add(tower->nId, tower);
    }
  }
  InfinityInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Prepare();
    const std::size_t before = Arrivals("infinitymode.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::INFINITY_INFO);
    InfinityInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::INFINITY_INFO);
      p = o ? o->GetComponent<InfinityInfoPanel>() : nullptr;
      return p && Arrivals("infinitymode.main.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  // An owned hero of a hand-made design row with its own base hero (or the given one).
  static int Hero(int inventoryId, int heroId, int base = 0, int cost = 10) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = base ? base : heroId;
    row->nDesignId = heroId;
    row->nRarity = 5;
    row->nCost = cost;
    row->nMaxLevel = 60;
    row->nBaseAttack = row->nMaxAttack = 100;
    row->nBaseHP = row->nMaxHP = 1000;
    row->nBaseDefense = row->nMaxDefense = 50;
    row->fBaseAttackSpeed = 1.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
    return inventoryId;
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  void Close() {
    CLobbyUIManager::Find()->ClosePanel();
    RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
    RunUntil([] { return false; }, 0.3);
  }
};

// The floor strip: the open floors, the locked next one while the tower goes higher, the
// scroll that shows the chosen floor, the start sets of the top and a lower floor, and the
// reward on the highest opened floor only.
TEST_F(InfinityPanelTest, TheStripShowsTheOpenFloorsAndTheChosenOne) {
  Prepare();
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = "INFINITY_REWARD_12";
  row->strPrice = "GACHA_6_2";
  CGameManager::Instance().GameData().dicItemPriceData.Set(row->strId, row);
  Script("infinitymode.main.php", Main(12, 0));
  InfinityInfoPanel& p = Open();
  EXPECT_EQ(p.floorEntries(), 13);
  EXPECT_EQ(p.CurFloor(), 12);
  EXPECT_EQ(p.stripX(), 975);
  EXPECT_EQ(p.floorPanel()->clipOffset().x, 975.0f);
  ASSERT_NE(p.floorCell(12), nullptr);
  EXPECT_EQ(p.floorCell(12)->Level(), 0);
  EXPECT_TRUE(p.floorCell(12)->lockShown());
  EXPECT_FALSE(p.floorCell(12)->bodyShown());
  EXPECT_TRUE(p.floorCell(11)->selected());
  EXPECT_TRUE(p.floorCell(11)->rewardShown());
  EXPECT_EQ(p.floorCell(11)->rewardIcon()->spriteName(), "item_thumbnail_95");
  EXPECT_EQ(p.floorCell(11)->rewardCount()->text(), "x2");
  EXPECT_FALSE(p.floorCell(10)->rewardShown());
  // The top floor: the wide start without the quick pass.
  EXPECT_TRUE(p.startShown());
  EXPECT_TRUE(p.startEnabled());
  EXPECT_EQ(p.startWidth(), 340);
  EXPECT_FALSE(p.quickPassShown());
  EXPECT_EQ(p.startLabel()->text(), Localization::Get("GAME_START") + " (5/5)");
  EXPECT_EQ(p.pointLabel(0)->text(), "12,345");
  // A tap on floor 10 chooses it: the narrow start with the quick pass.
  ASSERT_TRUE(client_.Tap(p.floorCell(9)->gameObject()));
  EXPECT_EQ(p.CurFloor(), 10);
  EXPECT_TRUE(p.floorCell(9)->selected());
  EXPECT_FALSE(p.floorCell(11)->selected());
  EXPECT_EQ(p.startWidth(), 270);
  EXPECT_TRUE(p.quickPassShown());
}

// The reward count of the top floor's cell stands clear of its icon and inside the cell, for a
// count of five figures as for one of one.
TEST_F(InfinityPanelTest, TheFloorRewardCountHasItsOwnRoomBesideItsIcon) {
  Prepare();
  for (const char* price : {"C_5000", "C_12000", "G_50", "GACHA_5_1"}) {
    world_->server().ClearScript();
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = "INFINITY_REWARD_4";
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(row->strId, row);
    Script("infinitymode.main.php", Main(4, 0));
    InfinityInfoPanel& p = Open();
    InfinityLevelButton* cell = p.floorCell(3);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->rewardShown()) << price;
    const engine::render::Rect icon = cell->rewardIcon()->WorldRect();
    const engine::render::Rect count = cell->rewardCount()->TextRect();
    const engine::render::Rect box = cell->background()->WorldRect();
    const bool apart = count.right() + 2 <= icon.x || icon.right() + 2 <= count.x || count.top() + 2 <= icon.y ||
                       icon.top() + 2 <= count.y;
    EXPECT_TRUE(apart) << price << ": the count " << cell->rewardCount()->text() << " touches its icon";
    EXPECT_FALSE(cell->rewardCount()->overflowsBox()) << price;
    EXPECT_TRUE(count.x >= box.x && count.right() <= box.right() && count.y >= box.y) << price << ": out of the cell";
    EXPECT_TRUE(icon.x >= box.x && icon.right() <= box.right()) << price;
    Close();
  }
}

// Rows of (floors opened, last floor) and what the strip shows.
TEST_F(InfinityPanelTest, TheLastFloorAndTheTowerHeightPickTheFloorAndTheScroll) {
  struct Case {
    int floors, last;
    int entries, floor, x, width;
    bool quickPass;
  };
  const Case cases[] = {
      {12, 3, 13, 3, 255, 270, true},  // a lower floor played last
      // The chosen floor outlives the panel: the tower above its height shows 50 cells, no lock.
      {60, 0, 50, 3, 255, 270, true},
      {3, 7, 4, 3, 9, 340, false},  // the chosen floor at the top of a lower tower
  };
  Prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floors);
    world_->server().ClearScript();
    Script("infinitymode.main.php", Main(c.floors, c.last));
    InfinityInfoPanel& p = Open();
    EXPECT_EQ(p.floorEntries(), c.entries);
    EXPECT_EQ(p.CurFloor(), c.floor);
    EXPECT_EQ(p.stripX(), c.x);
    EXPECT_EQ(p.startWidth(), c.width);
    EXPECT_EQ(p.quickPassShown(), c.quickPass);
    if (c.floors == 60) {
      EXPECT_NE(p.floorCell(49)->Level(), 0);
      for (int i = 0; i < p.floorEntries(); ++i) EXPECT_FALSE(p.floorCell(i)->rewardShown()) << i;
    }
    Close();
  }
}

TEST_F(InfinityPanelTest, TheStripScrollsToTheChosenFloorOfEightEntries) {
  EXPECT_EQ(InfinityInfoPanel::StripX(8, 8), 360);
  EXPECT_EQ(InfinityInfoPanel::StripX(8, 2), 132);
  EXPECT_EQ(InfinityInfoPanel::StripX(5, 5), 9);
}

// No plays left: the start is disabled even without a cool-down; a cool-down shows its own
// start (disabled) and the video offer, and counts down to a reload.
TEST_F(InfinityPanelTest, PlaysAndTheCoolDownChooseTheStartSet) {
  Prepare();
  Script("infinitymode.main.php", Main(5, 5, 0, 5, 5));
  InfinityInfoPanel& p = Open();
  EXPECT_TRUE(p.startShown());
  EXPECT_FALSE(p.startEnabled());
  EXPECT_EQ(p.startLabel()->text(), Localization::Get("GAME_START") + " (0/5)");
  Close();
  world_->server().ClearScript();
  Script("infinitymode.main.php", Main(5, 5, 30, 1, 5));
  InfinityInfoPanel& q = Open();
  EXPECT_FALSE(q.startShown());
  EXPECT_TRUE(q.coolStartShown());
  EXPECT_TRUE(q.adShown());
  EXPECT_NE(q.coolLabel()->text().find("(4/5)"), std::string::npos);
  const std::size_t mains = Arrivals("infinitymode.main.php").size();
  world_->server().ClearScript();
  Script("infinitymode.main.php", Main(5, 5, 0, 1, 5));
  EXPECT_TRUE(RunUntil([&] { return Arrivals("infinitymode.main.php").size() > mains && q.startShown(); }, 60.0));
  EXPECT_EQ(q.CoolTime(), 0);
}

// The cool-down's video offer: once a video has loaded its button plays it, the reward asks the
// server for slot 5 and the panel reloads. A lower floor's quick pass sends that floor.
TEST_F(InfinityPanelTest, TheVideoEndsTheCoolDownAndTheQuickPassSendsItsFloor) {
  Prepare();
  Script("infinitymode.main.php", Main(5, 5, 300, 1, 5));
  Script("promotion.set.reward.php", R"({"result":1})");
  InfinityInfoPanel& p = Open();
  ASSERT_TRUE(p.adShown());
  RunUntil([] { return false; }, 2.5);  // a tick after the first ask the video has loaded
  const std::size_t mains = Arrivals("infinitymode.main.php").size();
  ASSERT_TRUE(client_.Tap("AdButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("promotion.set.reward.php").empty(); }));
  EXPECT_EQ(Arrivals("promotion.set.reward.php").back().rfind("slot=5&", 0), 0u);
  EXPECT_TRUE(RunUntil([&] { return Arrivals("infinitymode.main.php").size() > mains; }));
  Close();
  world_->server().ClearScript();
  Script("infinitymode.main.php", Main(5, 5, 0, 1, 5));
  Script("infinitymode.auto.php", R"({"result":1,"ranking_point":200,"reward_coin":100,"reward_factor":[],"floor":2})");
  InfinityInfoPanel& q = Open();
  EXPECT_FALSE(q.quickPassShown());
  ASSERT_TRUE(client_.Tap(q.floorCell(1)->gameObject()));
  EXPECT_EQ(q.CurFloor(), 2);
  ASSERT_TRUE(q.quickPassShown());
  ASSERT_TRUE(client_.Tap("QuickPassButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("infinitymode.auto.php").empty(); }));
  EXPECT_EQ(Arrivals("infinitymode.auto.php").back().rfind("infinity_floors=2&", 0), 0u);
}

// The start's checks in order, each a toast and no command; then a start with the edited team
// (hero 12 leading, 33 third) on floor 3 sends the team text of team 8.
TEST_F(InfinityPanelTest, TheStartChecksTheTeamAndSendsTheEditedTeam) {
  Prepare();
  Hero(12, 429);
  Hero(33, 664);
  Hero(34, 531, 0, 55);  // too dear beside the others
  Script("infinitymode.start.php", R"({"result":2,"reason":"INFINITY_BAD_FLOORS"})");
  Script("infinitymode.main.php", Main(12, 3, 0, 0, 5, {0, 0, 12}));
  InfinityInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  EXPECT_EQ(p.teamList(), (std::vector<int>{0, 0, 12, 0, 0}));
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
  EXPECT_TRUE(Arrivals("infinitymode.start.php").empty());
  // The leader's slot and hero 12 change places; hero 33 joins in the third slot.
  // The toast (over the lower screen) passes before the next taps.
  ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }, 10.0));
  ASSERT_TRUE(client_.Tap(e.slot(1, 0)->gameObject()));
  EXPECT_EQ(e.selectMode(), modes::LadderTeamEditor::SelectMode::SELECT_INVEN);
  ASSERT_TRUE(client_.Tap(e.slot(1, 2)->gameObject()));
  EXPECT_EQ(p.teamList(), (std::vector<int>{12, 0, 0, 0, 0}));
  e.SelectHeroMode(2, nullptr);
  e.JoinSelectPosition(
      CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(33)));
  EXPECT_EQ(p.teamList(), (std::vector<int>{12, 0, 33, 0, 0}));
  // The account's own array is untouched until the start.
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroInfinityTeamList, (std::vector<int>{0, 0, 12, 0, 0}));
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("infinitymode.start.php").empty(); }));
  EXPECT_EQ(Arrivals("infinitymode.start.php")
                .back()
                .rfind("stage_stamina=5&infinity_floors=3&current_team=0&herolist_id=8,12,0,33,0,0&", 0),
            0u);
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroInfinityTeamList, (std::vector<int>{12, 0, 33, 0, 0}));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(LastToast(), Localization::Get("INFINITY_BAD_FLOORS"));
  ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }, 10.0));
  // A team over the cost cap cannot start.
  e.SelectHeroMode(1, nullptr);
  e.JoinSelectPosition(
      CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(34)));
  const std::size_t starts = Arrivals("infinitymode.start.php").size();
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_TEAM_COST"));
  EXPECT_EQ(Arrivals("infinitymode.start.php").size(), starts);
}

// Leaving saves the team only when it was edited: a second hero of a base hero already in the
// team leaves it at load, which counts as an edit; the save names the normal current team.
TEST_F(InfinityPanelTest, LeavingSavesOnlyAnEditedTeam) {
  Prepare();
  Hero(12, 429);
  Hero(13, 430, 429);  // the same base hero as hero 12
  CUserData::Instance().userInfoData.nCurrentTeam = 2;
  Script("infinitymode.main.php", Main(4, 1, 0, 0, 5, {12}));
  Open();
  Close();
  EXPECT_TRUE(Arrivals("inven.change.team.php").empty());
  world_->server().ClearScript();
  Script("infinitymode.main.php", Main(4, 1, 0, 0, 5, {12, 13}));
  InfinityInfoPanel& p = Open();
  EXPECT_EQ(p.teamList(), (std::vector<int>{12, 0, 0, 0, 0}));
  Close();
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("inven.change.team.php").empty(); }));
  EXPECT_EQ(Arrivals("inven.change.team.php")
                .back()
                .rfind("team_power=&inven_guide=&current_team=2&herolist_id=8,12,0,0,0,0&", 0),
            0u);
}

// Back from the background the panel asks the tower again and shows the new plays, keeping
// the team as edited; while a start is under way it does not.
TEST_F(InfinityPanelTest, AResumeReloadsTheTowerButNotDuringAStart) {
  Prepare();
  Hero(12, 429);
  Hero(33, 664);
  Script("infinitymode.main.php", Main(4, 1, 0, 0, 5, {12}));
  InfinityInfoPanel& p = Open();
  EXPECT_EQ(p.startLabel()->text(), Localization::Get("GAME_START") + " (5/5)");
  modes::LadderTeamEditor& e = *p.editor();
  e.SelectHeroMode(1, nullptr);
  e.JoinSelectPosition(
      CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(33)));
  // The reloads that reach the server after a pause and a resume. An expected one is waited
  // for with its answer (it may wait behind a request under way); half a second shows that
  // none is sent.
  const auto resume = [&](bool expected) {
    const std::size_t before = Arrivals("infinitymode.main.php").size();
    client_.engine().SetApplicationPause(true);
    client_.engine().SetApplicationPause(false);
    if (expected)
      RunUntil([&] {
        return Arrivals("infinitymode.main.php").size() > before && testsupport::SandboxWorld::AllAnswered();
      });
    else RunUntil([] { return false; }, 0.5);
    return Arrivals("infinitymode.main.php").size() - before;
  };
  world_->server().ClearScript();
  Script("infinitymode.main.php", Main(4, 1, 0, 2, 5, {12}));
  EXPECT_EQ(resume(true), 1u);
  EXPECT_EQ(p.startLabel()->text(), Localization::Get("GAME_START") + " (3/5)");
  EXPECT_EQ(p.teamList(), (std::vector<int>{12, 33, 0, 0, 0}));
  // A team hero's slot opens the card in the tower's own form.
  auto& card = *LobbyHooks::Current().neighbours.heroCellStandIn;
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(e.slot(1, 1)->gameObject()));
  EXPECT_EQ(card.calls, (std::vector<std::string>{"HeroDetailUI.ShowInfinityMode 33"}));
  world_->server().ScriptReply("infinitymode.start.php", {.body = R"({"result":2,"reason":"INFINITY_BAD_FLOORS"})",
                                                          .delaySeconds = 2.0,
                                                          .times = 1});
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(resume(false), 0u);
  ASSERT_TRUE(RunUntil([] { return ToastUI::IsVisible(); }, 5.0));
  EXPECT_EQ(resume(true), 1u);
}

TEST(InfinityLevelButtonRules, EachRewardCodeHasItsIconAndCount) {
  struct Case {
    const char* price;
    const char* icon;
    const char* count;
  };
  const Case cases[] = {
      {"C_5000", "coin", "x5000"},
      {"GACHA_6_2", "item_thumbnail_95", "x2"},
      {"GACHA_5_1", "item_thumbnail_96", "x1"},
      {"GACHA_9_1", "00_hero_icon", "x1"},
      {"OP_15_3", "item_cardpack15", "x3"},
      {"G_50", "gem", "x50"},
      {"F_20", "heart", "x20"},
      {"JGACHA_4", "item_piece", "x4"},
      {"RGACHA_2", "item_piece_rare", "x2"},
      {"EGACHA_1", "item_piece_event", "x1"},
      {"J101_5", "#hero:101", "x5"},
      {"P12_3", "#item:12", "x3"},
  };
  for (const Case& c : cases) {
    const auto look = InfinityLevelButton::RewardOf(c.price);
    EXPECT_TRUE(look.known) << c.price;
    EXPECT_EQ(look.icon, c.icon) << c.price;
    EXPECT_EQ(look.count, c.count) << c.price;
  }
  EXPECT_FALSE(InfinityLevelButton::RewardOf("EXP_10").known);
}

}  // namespace
