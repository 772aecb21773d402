// The maze panel in the lobby against the sandbox, with its maze answers scripted where a case
// needs its own floor: the reachability rule behind each tap (through the cells' tap path), the
// pattern reader, the squad's life carry-over and its confirmation, the refusal toasts, the
// floor's uncovering after a box, and the reward cells' rule table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/hud/results/HeroThumbScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/QuestType.h"
#include "data/tables/TableEnums.h"
#include "engine/audio/Audio.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "gameui/thumbs/MazeItemThumbScript.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/maze/MazeCellButton.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "shop/popup/MazeShopDetail.h"
#include "shop/popup/ShopPopupSetup.h"
#include "shop/popup/ShopUI.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::MazeInfoPanel;

namespace {

constexpr int K(MAZE_TYPE t) { return static_cast<int>(t); }
constexpr int kPattern = 900;

std::string MazePanelMain(const std::string& pattern, const std::string& heroes = "12|",
                          const std::string& lives = "1.000|", int floor = 1, int stairStatus = 0) {
  return nlohmann::json{{"result", 1},
                        {"set_team", 0},
                        {"battle_point", 0},
                        {"reset_maze", 0},
                        {"user_heroes", heroes},
                        {"user_gauge", lives},
                        {"stair_status", stairStatus},
                        {"current_stair", floor},
                        {"max_stair", floor},
                        {"stair_pattern", kPattern},
                        {"user_pattern", pattern},
                        {"maze_point", 0},
                        {"max_point", 100},
                        {"store_etime", 0}}
      .dump();
}

class MazePanelTest : public lobbytest::LobbyTest {
 protected:
  MazePanelTest()
      : LobbyTest(true, [] {
          heroes::InstallStageHeroCells();
          modes::InstallModes();
          // The goblin's store opens the item shop through its lobby face.
          shop::InstallShopPopup();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .times = 0});
  }
  void Prepare() {
    Enter();
    auto row = std::make_shared<MazePatternInfo>();
    row->nId = kPattern;
    row->nMapData.assign(16, 0);
    CGameManager::Instance().GameData().dicMazePatternData.Set(kPattern, row);
    for (int id : {12, 34, 56}) Hero(id, 400 + id);
  }
  // A floor with a forced battle and a squad of three, opened by a level-4 player, run until
  // the battle team shows (its slot 3 is still locked at that level).
  MazeInfoPanel& OpenBattleTeamAtLevelFour() {
    Prepare();
    Script("maze.main.php", MazePanelMain("3|4|0|0|0|6|0|0|0|0|0|0|0|0|0|0", "12|34|56|", "1.000|1.000|1.000|", 1, 1));
    Script("maze.get.status.php", R"({"result":1,"reward":0,"def_team":"412,30,1,1,2,3,0,0,0,0|#100","def_gauge":"0",)"
                                  R"("index1":12,"index2":0,"index3":0,"index4":0,"index5":0})");
    CUserData::Instance().userInfoData.nLevel = 4;
    MazeInfoPanel& p = Open();
    EXPECT_TRUE(RunUntil([&] { return p.battleShown(); }));
    return p;
  }
  MazeInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Prepare();
    const std::size_t before = Arrivals("maze.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAZE_INFO);
    MazeInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MAZE_INFO);
      p = o ? o->GetComponent<MazeInfoPanel>() : nullptr;
      return p && Arrivals("maze.main.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  static void Hero(int inventoryId, int heroId) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = heroId;
    row->nDesignId = heroId;
    row->nRarity = 5;
    row->nCost = 10;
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
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  // The click sounds played so far, through the audio seam.
  int Clicks() {
    int n = 0;
    for (const auto& c : client_.audio().calls())
      if (c.kind == engine::audio::AudioCall::Kind::PlayClip &&
          c.name == kUISoundClips[static_cast<std::size_t>(UISound::CLICK)])
        ++n;
    return n;
  }
  static bool Sent(const std::vector<std::string>& arrivals, const std::string& query) {
    for (const std::string& a : arrivals)
      if (a.find(query) != std::string::npos) return true;
    return false;
  }
};

// All cells hidden but 3 (an open road) and 12 (the start): the taps the rule lets through and
// the toasts of those it stops.
TEST_F(MazePanelTest, TheFloorRuleLetsNeighboursOfOpenCellsThrough) {
  Prepare();
  Script("maze.main.php", MazePanelMain("0|0|0|4|0|0|0|0|0|0|0|0|3|0|0|0"));
  Script("maze.get.status.php", R"({"result":1,"reward":2})");
  MazeInfoPanel& p = Open();
  ASSERT_TRUE(p.floorShown());
  EXPECT_EQ(p.remainHeroCount(), 1);
  ASSERT_TRUE(client_.Tap(p.cell(2)->gameObject()));
  EXPECT_TRUE(RunUntil([&] { return !Arrivals("maze.get.status.php").empty(); }));
  EXPECT_TRUE(Sent(Arrivals("maze.get.status.php"), "user_pattern=0|0|4|4|0|0|0|0|0|0|0|0|3|0|0|0&maze_status=0"));
  ASSERT_TRUE(client_.Tap(p.cell(4)->gameObject()));
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_UNAVAILABLE_CELL"));
  // Edges: 7 reaches the road above it, 8 the start below it; 4's neighbours are all hidden.
  const struct {
    int cell;
    bool passes;
  } kCells[] = {{7, true}, {8, true}, {4, false}, {0, false}, {15, false}, {12, true}, {6, true}};
  for (const auto& c : kCells) EXPECT_EQ(p.CheckCell(c.cell, true), c.passes) << c.cell;
  // A pending battle: only the enemy cell takes a tap.
  p.SetLockForTest(true);
  p.OnSelectCell(6);
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_FORCE_BATTLE"));
  p.SetLockForTest(false);
  // No life left: only the start and the stair react.
  p.SetRemainHeroCountForTest(0);
  p.OnSelectCell(6);
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_NOT_ENOUGH_HERO"));
  EXPECT_TRUE(p.CheckCell(12, true));
  EXPECT_FALSE(p.CheckCell(7, true));
  // Floor 8's stair is drawn as floor and goes nowhere.
  p.SetFloorsForTest(8, 8);
  CUtils::SetUserPatternData(13, K(MAZE_TYPE::STAIR));
  p.RefreshCell();
  EXPECT_EQ(p.cell(13)->GetMazeType(), K(MAZE_TYPE::OPEN_ROAD));
  EXPECT_EQ(p.cell(13)->icon(), "maze_obj_floor_b");
  EXPECT_FALSE(p.cell(13)->downEffectShown());
  EXPECT_FALSE(p.cell(13)->noticeShown());
  ASSERT_TRUE(AwaitToastClosed());  // the last refusal's toast holds the taps while it shows
  ASSERT_TRUE(client_.Tap(p.cell(13)->gameObject()));
  RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(Arrivals("maze.set.stair.php").empty());
}

// The received floor: a deciding event reads as a box, or as the enemy while a battle is
// pending; pieces past 16 and non-numbers are not applied.
TEST_F(MazePanelTest, TheReceivedFloorIsReadPieceByPiece) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4"));
  MazeInfoPanel& p = Open();
  const struct {
    bool locked;
    const char* text;
    int cell, kind;
  } kCases[] = {
      {false, "3|4|x|4|4|4|4|4|4|4|4|4|4|4|4|4", 2, K(MAZE_TYPE::OPEN_ENEMY)},  // kept as it was
      {false, "3|4|4|4|4|4|4|4|4|4|10|4|4|4|4|4", 10, K(MAZE_TYPE::BOX)},
      {true, "3|4|4|4|4|4|4|4|4|4|10|4|4|4|4|4", 10, K(MAZE_TYPE::OPEN_ENEMY)},
      {false, "3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|5|5", 15, K(MAZE_TYPE::OPEN_OBSTACLE)},
  };
  CUtils::SetUserPatternData(2, K(MAZE_TYPE::OPEN_ENEMY));
  for (const auto& c : kCases) {
    p.SetLockForTest(c.locked);
    p.LoadUserPatternData(c.text);
    EXPECT_EQ(CUtils::GetPatternTypeByPosition(c.cell), c.kind) << c.text;
    EXPECT_EQ(CUserData::Instance().userInfoData.mazePatternInfo.nMapData.size(), 16u);
  }
}

// The squad's lives carry over: a short gauge text leaves the rest at 0; a partial squad asks
// before it is sent, with every life whole.
TEST_F(MazePanelTest, TheSquadCarriesItsLivesAndAPartialSquadAsksFirst) {
  Prepare();
  Script("maze.main.php", R"({"result":1,"set_team":1,"user_heroes":"","reset_maze":1})");
  Script("maze.set.team.php", R"({"result":1})");
  MazeInfoPanel& p = Open();
  ASSERT_TRUE(p.squadShown());
  p.CreateMazeTeamList("12|34|56|", "0.500|0.000|");
  EXPECT_FLOAT_EQ(p.squad()[0].fLifeRemind, 0.5f);
  EXPECT_FLOAT_EQ(p.squad()[1].fLifeRemind, 0.0f);
  EXPECT_FLOAT_EQ(p.squad()[2].fLifeRemind, 0.0f);
  EXPECT_EQ(p.squad()[2].nId, 56);
  EXPECT_EQ(p.remainHeroCount(), 1);
  // A text without the last "|" loses its last id.
  p.InitSelectHeroList();
  p.CreateMazeTeamList("12|34", "1|1|");
  EXPECT_EQ(p.squad()[0].nId, 12);
  EXPECT_EQ(p.squad()[1].nId, 0);
  p.InitSelectHeroList();
  p.CreateMazeTeamList("12|34|", "1|1|1|");
  p.RefreshSelectHeroList();
  ASSERT_TRUE(client_.Tap(Localization::Get("MAZE_MAKE_TEAM")));
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(),
            engine::ui::Format(Localization::Get("MAZE_HERO_SELECT_COUNT_WARNING"), 2));
  EXPECT_TRUE(Arrivals("maze.set.team.php").empty());
  ErrorPopupUI::Instance().OnPressOk();
  EXPECT_TRUE(RunUntil([&] { return !Arrivals("maze.set.team.php").empty(); }));
  EXPECT_TRUE(Sent(Arrivals("maze.set.team.php"), "user_heroes=12|34|&user_gauge=1.000|1.000|"));
  // An empty squad is refused at once.
  p.InitSelectHeroList();
  p.OnClickMakeTeam();
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_SELECT_NO_ONE"));
}

// A refusal's toast: the maze's reasons carry their code and close the panel a second later; the
// point box's reason only toasts, keeps the panel and lets floor boxes open again.
TEST_F(MazePanelTest, RefusalsToastTheirCodeAndThePointBoxReasonKeepsThePanel) {
  const std::string unknown = Localization::Get("SERVERERROR_UNKNOWN");
  const struct {
    const char* reason;
    std::string toast;
  } kReasons[] = {{"SERVERERROR_USER_STATUS", unknown + "(0)"},
                  {"SERVERERROR_OVER_STAIR", unknown + "(3)"},
                  {"SERVERERROR_USER_REWARD", unknown + "(5)"},
                  {"SERVERERROR_PARAMS", unknown},
                  {"", unknown},
                  {"SERVERERROR_REWARD_POINT", Localization::Get("SERVERERROR_REWARD_POINT")}};
  for (const auto& c : kReasons) EXPECT_EQ(MazeInfoPanel::ErrorText(c.reason), c.toast) << c.reason;

  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4", "12|", "1.000|", 1));
  Script("maze.point.reward.php", R"({"result":2,"reason":"SERVERERROR_REWARD_POINT"})");
  Script("maze.set.stair.php", R"({"result":2,"reason":"SERVERERROR_OVER_STAIR"})");
  MazeInfoPanel& p = Open();
  p.SetPointInfo(100, 100);
  p.OnClickReward();
  EXPECT_TRUE(p.pointReward());
  EXPECT_TRUE(RunUntil([&] { return !p.pointReward(); }));
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_REWARD_POINT"));
  Seconds(1.5);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAZE_INFO);
  p.ProcessSetFloor(2);
  EXPECT_TRUE(RunUntil([&] { return LastToast() == unknown + "(3)"; }));
  EXPECT_TRUE(RunUntil([] { return CLobbyUIManager::Find()->CurrentManu() != LobbyMenu::MAZE_INFO; }, 3.0));
}

// An accepted stair change asks for the maze again, and the floor it answers is shown.
TEST_F(MazePanelTest, AnAcceptedStairChangeLoadsTheNewFloor) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4"));
  MazeInfoPanel& p = Open();
  ASSERT_EQ(p.currentFloor(), 1);
  world_->server().ClearScript();
  Script("maze.set.stair.php", R"({"result":1})");
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4", "12|", "1.000|", 2));
  const std::size_t asked = Arrivals("maze.main.php").size();
  p.ProcessSetFloor(2);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("maze.main.php").size() > asked && p.currentFloor() == 2; }, 3.0));
  EXPECT_EQ(Arrivals("maze.set.stair.php").size(), 1u);
}

// An opened box's floor: the stair where the box was, every hidden cell uncovered in a random
// order that keeps the last listed one for the end (an event as a beaten enemy), taps ignored
// meanwhile, and one save.
TEST_F(MazePanelTest, UncoveringTheFloorKeepsTheLastHiddenCellForTheEndAndSavesOnce) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|0|4|4|4|4|2|4|4|4|4|1|4|4|4|7"));
  Script("maze.set.pattern.php", R"({"result":1})");
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAZE_INFO);
  MazeInfoPanel* panel = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MAZE_INFO);
    panel = o ? o->GetComponent<MazeInfoPanel>() : nullptr;
    return panel && panel->clearingAll();
  }));
  MazeInfoPanel& p = *panel;
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(15), K(MAZE_TYPE::STAIR));
  std::vector<int> order;
  auto hidden = [](int c) { return CUtils::GetPatternTypeByPosition(c) <= K(MAZE_TYPE::SECRET_EVENT); };
  bool tapIgnored = false;
  ASSERT_TRUE(RunUntil([&] {
    if (p.clearingAll() && !tapIgnored) {
      p.OnSelectCell(1);
      tapIgnored = hidden(1) || std::find(order.begin(), order.end(), 1) != order.end();
    }
    for (int c : {1, 6, 11})
      if (!hidden(c) && std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    return order.size() == 3 && !Arrivals("maze.set.pattern.php").empty();
  }));
  EXPECT_TRUE(tapIgnored);
  EXPECT_EQ(order.back(), 11);
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(1), K(MAZE_TYPE::OPEN_ROAD));
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(6), K(MAZE_TYPE::CLOSE_ENEMY));
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(11), K(MAZE_TYPE::OPEN_OBSTACLE));
  RunUntil([] { return false; }, 0.5);
  EXPECT_FALSE(p.clearingAll());
  EXPECT_EQ(Arrivals("maze.set.pattern.php").size(), 1u);
  EXPECT_TRUE(Sent(Arrivals("maze.set.pattern.php"), "user_pattern=3|4|4|4|4|4|8|4|4|4|4|5|4|4|4|12"));
}

// The reward cells' rule table: coins and gems count the first part, items and pieces the
// second; codes of other forms and counts that are no number show nothing.
TEST(MazeItemThumbScript, CodesReadByTheirRuleTable) {
  const struct {
    const char* code;
    bool shown;
    const char* icon;
    int count;
  } kCodes[] = {
      {"C1500", true, "00_coin_icon", 1500},
      {"G20", true, "00_gem_icon", 20},
      {"P21_5", true, "item_thumbnail_21", 5},
      {"P5_2", true, "item_thumbnail_05", 2},
      {"JGACHA_3", true, "item_piece", 3},
      {"RGACHA_2", true, "item_piece_rare", 2},
      {"EGACHA_1", true, "item_piece_event", 1},
      {"Cx", false, "", 0},
      {"P21", false, "", 0},
      {"OP_19", false, "", 0},
      {"", false, "", 0},
  };
  for (const auto& c : kCodes) {
    const auto look = gameui::MazeItemThumbScript::Read(c.code);
    ASSERT_EQ(look.has_value(), c.shown) << c.code;
    if (!look) continue;
    EXPECT_EQ(look->icon, c.icon) << c.code;
    EXPECT_EQ(look->count, c.count) << c.code;
  }
}

}  // namespace

// The floor indicators as drawn on floor 3 of 5: each point mark beside its label, never under
// it nor under a neighbour's, every label inside its box and clear of the grid's top row; the
// current floor's mark and label stand out, the floors past the deepest open one are grey.
TEST_F(MazePanelTest, TheFloorIndicatorsMarksAndLabelsDoNotOverlap) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4", "12|", "1.000|", 3));
  MazeInfoPanel& p = Open();
  ASSERT_TRUE(p.floorShown());
  p.SetFloorInfo(3, 5);
  client_.Frames(2);
  auto meets = [](const engine::render::Rect& a, const engine::render::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
  };
  const engine::render::Rect firstRow =
      p.cell(0)->gameObject().GetComponentInChildren<engine::ui::Widget>()->WorldRect();
  for (int i = 0; i < MazeInfoPanel::kFloors; ++i) {
    engine::ui::Label* label = p.floorLabel(i);
    EXPECT_EQ(label->text(), engine::ui::Format(Localization::Get("BASIC_BASEMENT"), i + 1));
    EXPECT_FALSE(label->overflowsBox()) << i;
    const engine::render::Rect text = label->TextRect();
    EXPECT_FALSE(meets(text, firstRow)) << i;
    for (int j = 0; j < MazeInfoPanel::kFloors; ++j) {
      EXPECT_FALSE(meets(text, p.floorMark(j)->WorldRect())) << "label " << i << " and mark " << j;
      if (j != i) {
        EXPECT_FALSE(meets(text, p.floorLabel(j)->TextRect())) << "labels " << i << " and " << j;
      }
    }
  }
  EXPECT_EQ(p.floorMark(2)->spriteName(), "play_indi_point_b");
  EXPECT_EQ(p.floorLabel(2)->fontSize(), 25);
  EXPECT_EQ(p.floorMark(3)->spriteName(), "play_indi_point_a");
  EXPECT_EQ(p.floorLabel(4)->color(), engine::Color::White());
  EXPECT_NE(p.floorLabel(5)->color(), engine::Color::White());
}

// The battle team on the ladders' editor: the server's five without the hero whose life is
// spent, each slot's life bar, a list of only the squad's heroes with life left, a placement by
// taps, the card in the maze's form, and the save of team 100 when the panel closes.
TEST_F(MazePanelTest, TheBattleTeamIsEditedOnTheLaddersEditorAndSavedAsTeam100) {
  Prepare();
  Hero(78, 478);
  Script("maze.main.php",
         MazePanelMain("3|4|0|0|0|6|0|0|0|0|0|0|0|0|0|0", "12|34|56|78|", "0.500|0.000|1.000|1.000|", 1, 1));
  Script("maze.get.status.php", R"({"result":1,"reward":0,"def_team":"412,30,1,1,2,3,0,0,0,0|#100","def_gauge":"0",)"
                                R"("index1":12,"index2":34,"index3":56,"index4":0,"index5":0})");
  Script("inven.change.team.php", R"({"result":1})");
  MazeInfoPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.battleShown(); }));
  modes::LadderTeamEditor& e = *p.editor();
  UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_EQ(u.nHeroMazeTeamList, (std::vector<int>{12, 0, 56, 0, 0}));
  EXPECT_EQ(e.record(1, 0).nId, 12);
  EXPECT_TRUE(e.slot(1, 0)->lifeShown());
  EXPECT_FLOAT_EQ(e.slot(1, 0)->life(), 0.5f);
  EXPECT_FALSE(e.slot(1, 1)->lifeShown());

  // An empty slot's tap opens the list: the squad's heroes with life left, never the spent one;
  // the team's texts stay undimmed.
  ASSERT_TRUE(client_.Tap(e.slot(1, 1)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(e.isInvenShown());
  EXPECT_FALSE(e.topDimShown());
  std::vector<int> offered;
  for (const HeroInfo& h : e.invenRows()) offered.push_back(h.nId);
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<int>{12, 56, 78}));
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
    engine::GameObject* o = ref.Get();
    auto* c = o ? o->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == 78) cell = o;
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(u.nHeroMazeTeamList, (std::vector<int>{12, 78, 56, 0, 0}));
  EXPECT_FLOAT_EQ(e.slot(1, 1)->life(), 1.0f);

  // A placed hero's tap opens the hero card in the maze's form, the editor its receiver.
  auto& card = *LobbyHooks::Current().neighbours.heroCellStandIn;
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(e.slot(1, 0)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_EQ(card.calls, std::vector<std::string>{"HeroDetailUI.ShowMazeMode 12"});

  // An enemy's tap opens its card for viewing; on the last floor it stays a secret.
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(p.enemySlot(0)->CellObject()));
  ASSERT_EQ(card.calls.size(), 1u);
  EXPECT_EQ(card.calls[0].rfind("HeroDetailUI.ShowMode ", 0), 0u) << card.calls[0];
  p.SetFloorsForTest(8, 8);
  ASSERT_TRUE(client_.Tap(p.enemySlot(0)->CellObject()));
  EXPECT_EQ(LastToast(), Localization::Get("NOTICE_SECRET"));
  EXPECT_EQ(card.calls.size(), 1u);
  p.SetFloorsForTest(1, 1);

  // Closing the panel saves the edited team as team 100, five ids.
  EXPECT_TRUE(Arrivals("inven.change.team.php").empty());
  p.OnClickBack();
  EXPECT_TRUE(RunUntil([&] { return !Arrivals("inven.change.team.php").empty(); }));
  EXPECT_TRUE(Sent(Arrivals("inven.change.team.php"), "herolist_id=100,12,78,56,0,0"));
}

// The squad's records are kept between answers only while their owned hero stays the same: a
// hero grown in between is read again, and a hero changed on the card rebuilds the squad with
// its life kept.
TEST_F(MazePanelTest, TheSquadsRecordsFollowTheirOwnedHeroes) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4", "12|34|", "0.500|1.000|"));
  MazeInfoPanel& p = Open();
  UserInfo& u = CUserData::Instance().userInfoData;
  ASSERT_EQ(p.squad()[0].nId, 12);
  EXPECT_EQ(p.squad()[0].nSkinCount, 0);
  MyHeroInfo grown = *u.heroList.Find(12);
  grown.nSkinCount = 2;
  u.heroList.Set(12, grown);
  p.CreateMazeTeamList("12|34|", "0.500|1.000|");
  EXPECT_EQ(p.squad()[0].nSkinCount, 2);
  EXPECT_FLOAT_EQ(p.squad()[0].fLifeRemind, 0.5f);
  grown.nSkinCount = 3;
  u.heroList.Set(12, grown);
  p.RefreshTeamHero();
  EXPECT_EQ(p.squad()[0].nSkinCount, 3);
  EXPECT_FLOAT_EQ(p.squad()[0].fLifeRemind, 0.5f);
  EXPECT_EQ(p.squad()[1].nId, 34);
}

// Battle slot 3 opens at player level 5: below it the slot shows its lock, its tap opens no
// list and the list offers it no place; from level 5 it behaves like the others.
TEST_F(MazePanelTest, BattleSlotThreeStaysLockedBelowLevelFive) {
  MazeInfoPanel& p = OpenBattleTeamAtLevelFour();
  UserInfo& u = CUserData::Instance().userInfoData;
  modes::LadderTeamEditor& e = *p.editor();
  e.SetTeamInfo();
  EXPECT_TRUE(e.slot(1, 3)->banShown());
  EXPECT_FALSE(e.slot(1, 2)->banShown());
  ASSERT_TRUE(client_.Tap(e.slot(1, 3)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_FALSE(e.isInvenShown());

  // A hero chosen for the team is offered every open slot but slot 3.
  HeroInfo hero = e.record(1, 0);
  hero.nId = 34;
  hero.nBaseHeroId = 434;
  e.JoinTeam(hero);
  ASSERT_TRUE(client_.Tap(e.slot(1, 3)->gameObject()));
  EXPECT_EQ(u.nHeroMazeTeamList[3], 0);

  u.nLevel = 5;
  e.SetTeamInfo();
  EXPECT_FALSE(e.slot(1, 3)->banShown());
  ASSERT_TRUE(client_.Tap(e.slot(1, 3)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_TRUE(e.isInvenShown());
}

// A pending enemy's marker flies from its cell to the middle on the virtual clock while the floor
// stays; the same enemy found again during the flight does not start it over; its end hides the
// floor and the marker and shows the battle preparation.
TEST_F(MazePanelTest, TheEnemysMarkerFliesInOnceBeforeThePreparation) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|0|0|0|6|0|0|0|0|0|0|0|0|0|0", "12|", "1.000|", 1, 1));
  Script("maze.get.status.php", R"({"result":1,"reward":0,"def_team":"412,30,1,1,2,3,0,0,0,0|#100","def_gauge":"0",)"
                                R"("index1":12,"index2":0,"index3":0,"index4":0,"index5":0})");
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAZE_INFO);
  MazeInfoPanel* panel = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MAZE_INFO);
    panel = o ? o->GetComponent<MazeInfoPanel>() : nullptr;
    return panel && panel->enemyFlying();
  }));
  MazeInfoPanel& p = *panel;
  engine::Transform& marker = p.enemyMarker()->transform();
  EXPECT_NEAR(marker.localPosition().x, MazeInfoPanel::CellAnchor(5).x, 40.0f);
  EXPECT_LT(marker.localScale().x, 0.5f);
  EXPECT_TRUE(p.floorShown());
  Seconds(MazeInfoPanel::kEnemyFlightSeconds / 2);
  const float halfway = marker.localPosition().y;
  p.ActionFindEnemy();
  client_.Steps(1, 1.0 / 60.0);
  EXPECT_LE(marker.localPosition().y, halfway) << "the flight went on, not over";
  EXPECT_FALSE(p.battleShown());
  Seconds(MazeInfoPanel::kEnemyFlightSeconds / 2 + 0.1);
  EXPECT_FALSE(p.enemyFlying());
  EXPECT_TRUE(p.battleShown());
  EXPECT_FALSE(p.floorShown());
  EXPECT_FALSE(p.enemyMarker()->activeInHierarchy());
}

// Below level 5 the locked battle slot takes its tap without the slot's click (counted through
// the audio seam); an open slot's tap clicks once; from level 5 slot 3 clicks like the others.
TEST_F(MazePanelTest, TheLockedBattleSlotTakesItsTapWithoutAClick) {
  MazeInfoPanel& p = OpenBattleTeamAtLevelFour();
  UserInfo& u = CUserData::Instance().userInfoData;
  CSoundManager::Instance().LoadSound();
  modes::LadderTeamEditor& e = *p.editor();
  e.SetTeamInfo();
  auto tap = [&](int slot) {
    const int before = Clicks();
    EXPECT_TRUE(client_.Tap(e.slot(1, slot)->gameObject())) << slot;
    client_.Steps(3, 1.0 / 60.0);
    const int n = Clicks() - before;
    if (e.isInvenShown()) e.OnClickCancel();
    return n;
  };
  EXPECT_EQ(tap(3), 0);
  EXPECT_FALSE(e.isInvenShown());
  EXPECT_EQ(tap(2), 1);
  u.nLevel = 5;
  e.SetTeamInfo();
  EXPECT_EQ(tap(3), 1);
}

// The squad is picked on the shared team editor's ten slots: an empty slot's tap opens the owned
// heroes (the squad's count left undimmed), a listed hero's tap places it (full life), a hero already in the squad is
// dimmed and places nothing, a placed hero's tap opens its card, which may release it; the confirmation sends the squad
// in slot order.
TEST_F(MazePanelTest, TheSquadIsPickedOnTheSharedEditorsTenSlots) {
  Prepare();
  Script("maze.main.php", R"({"result":1,"set_team":1,"user_heroes":"","reset_maze":1})");
  Script("maze.set.team.php", R"({"result":1})");
  MazeInfoPanel& p = Open();
  ASSERT_TRUE(p.squadShown());
  modes::LadderTeamEditor& e = *p.squadEditor();
  ASSERT_EQ(e.policy().slots, MazeInfoPanel::kSquad);
  EXPECT_EQ(p.selectedCountLabel()->text(),
            engine::ui::Format(Localization::Get("MAZE_HERO_SELECT_COUNT_INFO"), 0, 10));

  auto cellOf = [&](int id) -> engine::GameObject* {
    for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
      engine::GameObject* o = ref.Get();
      auto* c = o ? o->GetComponent<heroes::HeroButtonScript>() : nullptr;
      if (c && c->hero() && c->hero()->nId == id) return o;
    }
    return nullptr;
  };
  auto pick = [&](int slot, int id) {
    ASSERT_TRUE(client_.Tap(e.slot(1, slot)->gameObject()));
    client_.Steps(3, 1.0 / 60.0);
    ASSERT_TRUE(e.isInvenShown());
    // The squad's count stays readable while its slot is chosen: no dim lies over it.
    EXPECT_FALSE(e.topDimShown());
    engine::GameObject* cell = cellOf(id);
    ASSERT_NE(cell, nullptr) << id;
    ASSERT_TRUE(client_.Tap(*cell));
    client_.Steps(3, 1.0 / 60.0);
  };
  pick(0, 34);
  std::vector<int> listed;
  for (const HeroInfo& h : e.invenRows()) listed.push_back(h.nId);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{12, 34, 56}));
  EXPECT_EQ(p.squad()[0].nId, 34);
  EXPECT_FLOAT_EQ(p.squad()[0].fLifeRemind, 1.0f);
  pick(3, 12);
  EXPECT_EQ(p.squad()[3].nId, 12);
  EXPECT_EQ(p.selectedCountLabel()->text(),
            engine::ui::Format(Localization::Get("MAZE_HERO_SELECT_COUNT_INFO"), 2, 10));

  // A hero already in the squad cannot be placed a second time.
  pick(5, 34);
  EXPECT_EQ(p.squad()[5].nId, 0);
  if (e.isInvenShown()) e.OnClickCancel();

  // A placed hero's tap opens its card in the maze's form; releasing there empties the slot.
  auto& card = *LobbyHooks::Current().neighbours.heroCellStandIn;
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(e.slot(1, 3)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_EQ(card.calls, std::vector<std::string>{"HeroDetailUI.ShowMazeMode 12"});
  e.ReleaseTeam(e.record(1, 3));
  EXPECT_EQ(p.squad()[3].nId, 0);
  pick(1, 56);

  ASSERT_TRUE(client_.Tap(Localization::Get("MAZE_MAKE_TEAM")));
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(),
            engine::ui::Format(Localization::Get("MAZE_HERO_SELECT_COUNT_WARNING"), 2));
  ErrorPopupUI::Instance().OnPressOk();
  EXPECT_TRUE(RunUntil([&] { return !Arrivals("maze.set.team.php").empty(); }));
  EXPECT_TRUE(Sent(Arrivals("maze.set.team.php"), "user_heroes=34|56|&user_gauge=1.000|1.000|"));
}

// The goblin of the last floor: it stands on the stair while its store is open, its look is
// chosen once a run and drawn within 1 to 5, it counts down in real time and leaves with a
// toast; a tap opens the store page, and a refresh that finds the store gone closes it.
TEST_F(MazePanelTest, TheGoblinStandsOnTheLastFloorsStairAndLeavesWhenItsTimeRunsOut) {
  Prepare();
  const std::string withStair = "3|" + std::to_string(K(MAZE_TYPE::STAIR)) + "|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
  const std::string noStair = "3|3|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
  auto answer = [](const std::string& pattern, int floor, int seconds) {
    auto j = nlohmann::json::parse(MazePanelMain(pattern, "12|", "1.000|", floor));
    j["max_stair"] = 8;
    j["store_etime"] = seconds;
    j["goblin_store_list"] = nlohmann::json::array({{{"PRODUCT_ID", 1},
                                                     {"PRODUCT_KEY", 7},
                                                     {"PRODUCT_VALUE", "C_500"},
                                                     {"PRODUCT_STATUS", 0},
                                                     {"PRODUCT_PRICE", "G10"},
                                                     {"IS_MULTI", 0}}});
    return j.dump();
  };
  auto& settings = engine::StoredSettings::Current();
  struct Case {
    const char* what;
    std::string pattern;
    int floor;
    int storedLook;  // -100: none stored
    bool shown;
    std::string picture;
  };
  const std::vector<Case> cases = {
      {"floor 7 has no goblin", withStair, 7, 2, false, ""},
      {"floor 8 without a stair has none", noStair, 8, 2, false, ""},
      {"a stored look is kept", withStair, 8, 3, true, "maze_goblin_3"},
      {"a look above 5 is drawn as 5", withStair, 8, 9, true, "maze_goblin_5"},
      {"a look below 1 is drawn as 1", withStair, 8, -4, true, "maze_goblin_1"},
  };
  MazeInfoPanel* panel = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.SetInt("maze_shop_type", c.storedLook);
    if (!panel) panel = &Open();
    panel->SetInfo(answer(c.pattern, c.floor, 600));
    client_.Steps(12, 1.0 / 60.0);
    EXPECT_EQ(panel->goblinShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel->goblinPicture()->spriteName(), c.picture);
      EXPECT_EQ(settings.GetInt("maze_shop_type", 0), c.storedLook);
    }
  }

  // No look yet this run: one is chosen and the opening is told.
  settings.SetInt("maze_shop_type", 0);
  panel->SetInfo(answer(withStair, 8, 3));
  client_.Steps(12, 1.0 / 60.0);
  const int look = settings.GetInt("maze_shop_type", 0);
  EXPECT_GE(look, 1);
  EXPECT_LE(look, 5);
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_SHOP_OPEN_DESC"));
  ASSERT_TRUE(panel->goblinShown());
  EXPECT_EQ(panel->goblinPicture()->spriteName(), "maze_goblin_" + std::to_string(look));
  EXPECT_FALSE(panel->goblinTimeLabel()->text().empty());

  // The countdown runs in real time: three seconds later the goblin leaves, and then says so.
  EXPECT_TRUE(panel->goblinShown());
  client_.Steps(60 * 2, 1.0 / 60.0);
  EXPECT_TRUE(panel->goblinShown());
  client_.Steps(60 * 2, 1.0 / 60.0);
  EXPECT_FALSE(panel->goblinShown());
  EXPECT_LE(panel->shopRemainTime(), 0);
  client_.Steps(60 * 2, 1.0 / 60.0);
  EXPECT_EQ(LastToast(), Localization::Get("MAZE_SHOP_CLOSED_DESC"));

  // A tap opens the store's maze page; a refresh that finds the store gone closes it.
  panel->SetInfo(answer(withStair, 8, 600));
  client_.Steps(60 * 4, 1.0 / 60.0);
  ASSERT_TRUE(panel->goblinShown());
  ASSERT_TRUE(client_.Tap(panel->goblinPicture()->gameObject().transform().parent()->gameObject()));
  EXPECT_TRUE(RunUntil([] { return shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::MAZE); }));
  Script("maze.main.php", answer(withStair, 8, 0));
  panel->RefreshShopInfo();
  EXPECT_TRUE(RunUntil([] { return !shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::MAZE); }));
}

// The goblin's store page counts the store's time down while it is shown; at its end the
// closing notice comes up and its OK closes the shop.
TEST_F(MazePanelTest, TheGoblinStorePageClosesWhenTheStoreTimeEnds) {
  Prepare();
  MazeInfoPanel& p = Open();
  auto j = nlohmann::json::parse(
      MazePanelMain("3|" + std::to_string(K(MAZE_TYPE::STAIR)) + "|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "12|", "1.000|", 8));
  j["max_stair"] = 8;
  j["store_etime"] = 2;
  j["goblin_store_list"] = nlohmann::json::array();
  engine::StoredSettings::Current().SetInt("maze_shop_type", 2);
  p.SetInfo(j.dump());
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(p.goblinShown());
  ASSERT_TRUE(client_.Tap(p.goblinPicture()->gameObject().transform().parent()->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::MAZE));
  EXPECT_NE(shop::ShopUI::Instance().mazePage().i_labelTime->text().find("2"), std::string::npos);
  client_.Steps(60 * 3, 1.0 / 60.0);
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), Localization::Get("MAZE_SHOP_CLOSED_DESC"));
  ErrorPopupUI::Instance().OnPressOk();
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_FALSE(shop::ShopUI::Instance().PageShown(shop::ShopUI::Page::MAZE));
}

// A floor box flies from its cell to the middle at growing size on the virtual clock: a tap
// during the flight opens nothing; its landing takes the tap, the box panel follows after 1.6 s,
// and of two taps on the landed box only the first clicks and asks for the rewards.
TEST_F(MazePanelTest, AFloorBoxFliesInAndOpensOnceAfterItHasLanded) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|9|4|4|4|4|4|4|4|4|4|4"));
  Script("maze.set.reward.php", R"({"result":1,"reward_value_list":["C100"],"maze_point":5})");
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAZE_INFO);
  MazeInfoPanel* panel = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MAZE_INFO);
    panel = o ? o->GetComponent<MazeInfoPanel>() : nullptr;
    return panel && panel->boxPicture()->gameObject().activeInHierarchy();
  }));
  MazeInfoPanel& p = *panel;
  engine::Transform& box = p.boxPicture()->gameObject().transform();
  const engine::Vec3 cell = MazeInfoPanel::CellAnchor(5) + engine::Vec3{0, 535, 0};
  EXPECT_NEAR(box.localPosition().x, cell.x, 40.0f);
  EXPECT_LT(box.localScale().x, 0.5f);
  EXPECT_FALSE(p.boxLanded());
  // Halfway: on its way, smaller than full, a tap on it goes nowhere.
  Seconds(MazeInfoPanel::kBoxFlightSeconds / 2);
  EXPECT_GT(box.localPosition().y, MazeInfoPanel::kBoxLandAt.y + 1.0f);
  EXPECT_LT(box.localScale().x, 1.0f);
  ASSERT_TRUE(client_.Tap(p.boxPicture()->gameObject()));
  EXPECT_FALSE(p.boxLanded());
  // Landed: in the middle at full size, before the box panel shows.
  Seconds(MazeInfoPanel::kBoxFlightSeconds / 2 + 0.1);
  EXPECT_TRUE(p.boxLanded());
  EXPECT_FLOAT_EQ(box.localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(box.localPosition().y, MazeInfoPanel::kBoxLandAt.y);
  EXPECT_FLOAT_EQ(box.localScale().x, 1.0f);
  EXPECT_FALSE(p.boxShown());
  Seconds(MazeInfoPanel::kBoxPanelDelay - MazeInfoPanel::kBoxFlightSeconds);
  EXPECT_TRUE(p.boxShown());
  EXPECT_TRUE(Arrivals("maze.set.reward.php").empty());
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(5), K(MAZE_TYPE::BOX));

  CSoundManager::Instance().LoadSound();
  const int clicksBefore = Clicks();
  ASSERT_TRUE(client_.Tap(p.boxPicture()->gameObject()));
  client_.Tap(p.boxPicture()->gameObject());
  EXPECT_EQ(Clicks(), clicksBefore + 1);
  ASSERT_TRUE(RunUntil([&] { return p.rewardShown(); }));
  EXPECT_EQ(Arrivals("maze.set.reward.php").size(), 1u);
  EXPECT_TRUE(Sent(Arrivals("maze.set.reward.php"), "user_pattern=3|4|4|4|4|7|4|4|4|4|4|4|4|4|4|4"));
}

// The point box's button toasts until the box is full; the full box flies from its button and
// opens by itself: a second press asks nothing more, a tap on the flying or landed box opens nothing, the box panel
// shows after 1.6 s and the rewards a second later.
TEST_F(MazePanelTest, ThePointBoxFliesFromItsButtonAndOpensByItselfOnce) {
  Prepare();
  nlohmann::json main = nlohmann::json::parse(MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4"));
  main["maze_point"] = 100;
  Script("maze.main.php", main.dump());
  Script("maze.point.reward.php", R"({"result":1,"reward_value_list":["C100","G5"],"maze_point":0})");
  MazeInfoPanel& p = Open();
  engine::Transform* info = p.gameObject().transform().Find("MazeInfo");
  ASSERT_NE(info, nullptr);
  engine::Transform* buttonAt = info->Find("PointBoxButton");
  ASSERT_NE(buttonAt, nullptr);
  engine::GameObject* button = &buttonAt->gameObject();
  // Not full yet: the button's tap only says so.
  p.SetPointInfo(50, 100);
  ASSERT_TRUE(client_.Tap(*button));
  EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_REWARD_POINT"));
  ASSERT_TRUE(AwaitToastClosed());  // it holds the taps while it shows
  // Full: two presses in one frame, before any answer can come, ask once.
  p.SetPointInfo(100, 100);
  p.OnClickReward();
  p.OnClickReward();
  ASSERT_TRUE(RunUntil([&] { return p.boxPicture()->gameObject().activeInHierarchy(); }));
  p.gameObject().SendMessage("OnClickReward");
  engine::Transform& box = p.boxPicture()->gameObject().transform();
  EXPECT_NEAR(box.localPosition().x, MazeInfoPanel::kPointBoxAt.x, 40.0f);
  EXPECT_EQ(p.boxPicture()->spriteName(), "maze_box_d");
  EXPECT_TRUE(client_.TapCovered(*button));  // under the dim now
  Seconds(MazeInfoPanel::kBoxFlightSeconds + 0.1);
  EXPECT_TRUE(p.boxLanded());
  EXPECT_FLOAT_EQ(box.localPosition().y, MazeInfoPanel::kBoxLandAt.y);
  ASSERT_TRUE(client_.Tap(p.boxPicture()->gameObject()));
  EXPECT_FALSE(p.rewardShown());
  Seconds(MazeInfoPanel::kBoxPanelDelay - MazeInfoPanel::kBoxFlightSeconds);
  EXPECT_TRUE(p.boxShown());
  EXPECT_FALSE(p.rewardShown());
  Seconds(MazeInfoPanel::kPointBoxOpenDelay + 0.1);
  EXPECT_TRUE(p.rewardShown());
  Seconds(1.0);
  EXPECT_TRUE(p.rewardCell(1)->gameObject().activeSelf());
  RunUntil([] { return false; }, 0.5);  // room for a second request to arrive
  EXPECT_EQ(Arrivals("maze.point.reward.php").size(), 1u);
  EXPECT_TRUE(Arrivals("maze.set.reward.php").empty());
}

// The dim and the popup layer draw over the whole floor view, the squad's thumbnails too (their
// pictures sit high for the result popups): while a box's rewards show they are darkened.
TEST_F(MazePanelTest, TheRewardViewsDimDrawsOverTheSquadThumbnails) {
  Prepare();
  Script("maze.main.php", MazePanelMain("3|4|4|4|4|4|4|4|4|4|4|4|4|4|4|4"));
  MazeInfoPanel& p = Open();
  p.SetReward({"C100"}, 0);
  ASSERT_TRUE(p.rewardShown());
  auto* camera = p.gameObject().GetComponentInParent<engine::ui::UICamera>();
  ASSERT_NE(camera, nullptr);
  const std::vector<engine::ui::Widget*> order = camera->DrawList();
  auto at = [&](const engine::GameObject& o) {
    const auto* w = o.GetComponent<engine::ui::Widget>();
    return std::find(order.begin(), order.end(), w) - order.begin();
  };
  engine::Transform* dim = p.gameObject().transform().Find("Dim");
  engine::Transform* lives = p.gameObject().transform().Find("MazeInfo");
  lives = lives ? lives->Find("SquadLives") : nullptr;
  ASSERT_TRUE(dim && lives);
  const auto pictures = lives->gameObject().GetComponentsInChildren<engine::ui::Widget>(false);
  ASSERT_FALSE(pictures.empty());
  for (const engine::ui::Widget* w : pictures)
    EXPECT_LT(at(w->gameObject()), at(dim->gameObject())) << w->gameObject().name();
}

// An opened box counts once for a running box-finding quest; other quests stay as they were.
TEST_F(MazePanelTest, AnOpenedBoxCountsForTheBoxFindingQuest) {
  Prepare();
  MazeInfoPanel& p = Open();
  auto quest = [](const char* id, QuestType type) {
    auto row = std::make_shared<QuestInfo>();
    row->strId = id;
    row->nQuestType = type;
    row->nMissionGoal = 3;
    UserQuest q;
    q.questInfo = row;
    q.nStatus = QuestStatus::PROGRESS;
    return q;
  };
  auto& quests = CUserData::Instance().userInfoData.questList;
  quests.push_back(quest("T900_1", QuestType::MAZE_FIND));
  quests.push_back(quest("T901_1", QuestType::PVP_PLAY));
  p.SetReward({"C_100"}, 0);
  EXPECT_EQ(quests[quests.size() - 2].nData, 1);
  EXPECT_EQ(quests.back().nData, 0);
}
