// The pillage PvP teams on the shared ladder editor: the save's leader rule and order, the
// save only after a change, the join offers by base hero and remaining cost, the start checks
// and the cost-over banner, and a team row kept in a copy (the tower's form).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "heroes/HeroesSetup.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/ladder/TeamStrip.h"
#include "modes/pvp/PvpTeamEditor.h"
#include "net/CWWWConnect.h"

using modes::LadderPolicy;
using modes::LadderTeamEditor;
using modes::PvpTeamEditor;

namespace {

constexpr const char* kSave = "inven.change.team.php?team_power=&inven_guide=&current_team=";

class PvpTeamEditorTest : public lobbytest::LobbyTest {
 protected:
  PvpTeamEditorTest() : LobbyTest(false, [] { heroes::InstallStageHeroCells(); }) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 30;
    Hero(1, 1, 10);  // A
    Hero(2, 2, 10);  // B
    Hero(3, 1, 20);  // C, A's base hero
    Hero(4, 3, 20);  // D
    for (int id = 11; id <= 13; ++id) Hero(id, 100 + id, 5);
    u.nHeroPVPTeamList = {1, 2, 0, 0, 0};
    u.nHeroPVPTeamList_2 = {11, 0, 0, 0, 0};
    u.nHeroPVPTeamList_3 = {0, 0, 0, 0, 0};
    u.nCurrentPVPTeam = 9;
  }
  ~PvpTeamEditorTest() override { CWWWConnect::m_currentServer = {}; }

  static void Hero(int id, int base, int cost) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 3000 + id;
    row->nBaseHeroId = base;
    row->nCost = cost;
    row->nRarity = 1 + id % 5;
    row->nMaxEvolutionRarirty = 6;
    row->nBaseAttack = row->nMaxAttack = 100 + 10 * id;
    row->nBaseHP = row->nMaxHP = 1000;
    row->nBaseDefense = row->nMaxDefense = 50;
    row->fBaseAttackSpeed = 1.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(row->nHeroId, row);
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 3000 + id;
    mine.nExp = 100;
    CUserData::Instance().userInfoData.heroList.Set(id, mine);
  }
  static HeroInfo Owned(int id) {
    return CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(id));
  }
  static std::vector<int>& Pvp(int n) {
    UserInfo& u = CUserData::Instance().userInfoData;
    return n == 1 ? u.nHeroPVPTeamList : n == 2 ? u.nHeroPVPTeamList_2 : u.nHeroPVPTeamList_3;
  }

  LadderTeamEditor& Editor(LadderPolicy policy = PvpTeamEditor::Policy()) {
    engine::GameObject* panel = OpenMenu(LobbyMenu::PVP_INFO);
    EXPECT_NE(panel, nullptr);
    LadderTeamEditor* e = PvpTeamEditor::Open(*panel, std::move(policy));
    client_.Steps(2, 1.0 / 60.0);
    return *e;
  }
  bool TapSlot(LadderTeamEditor& e, int slot) { return client_.Tap(e.slot(e.currentTeam(), slot)->gameObject()); }
  // Leaves the editor with a server that never answers, so what it sent stays queued.
  std::size_t Leave(LadderTeamEditor& e) {
    CWWWConnect::m_currentServer.nKey = 1;
    CWWWConnect::m_currentServer.strURL = "http://127.0.0.1:9/world/";
    const std::size_t before = CWWWConnect::Instance().QueueSize();
    e.gameObject().SetActive(false);
    return CWWWConnect::Instance().QueueSize() - before;
  }
};

// The save: the shown team's id and "BATTLE" while its leader slot is filled, team 0 and no
// type when it is empty; the changed teams as "{id},a,b,c,d,e".
TEST_F(PvpTeamEditorTest, SaveNamesTheShownTeamByItsLeader) {
  LadderTeamEditor& e = Editor();
  ASSERT_TRUE(client_.Tap(*e.strip()->rightArrow()));
  Seconds(1.0);
  EXPECT_EQ(e.currentTeam(), 2);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentPVPTeam, 10);
  EXPECT_EQ(e.SaveCommand(), std::string(kSave) + "10&team_type=BATTLE&herolist_id=");
  e.ReleaseTeam(Owned(11));
  EXPECT_EQ(e.SaveCommand(), std::string(kSave) + "0&herolist_id=10,0,0,0,0,0");
  Pvp(2) = {11, 12, 0, 0, 0};
  e.SetTeamInfo();
  EXPECT_EQ(e.SaveCommand(), std::string(kSave) + "10&team_type=BATTLE&herolist_id=10,11,12,0,0,0");
  EXPECT_EQ(Leave(e), 1u);
}

// Nothing changed since opening: leaving sends nothing; switching the shown team alone is a
// change and is saved.
TEST_F(PvpTeamEditorTest, LeavingSavesOnlyAfterAChange) {
  LadderTeamEditor& e = Editor();
  EXPECT_FALSE(e.isTeamChange());
  EXPECT_EQ(Leave(e), 0u);
  e.gameObject().SetActive(true);
  e.Open();
  e.SetTeam(3);
  EXPECT_TRUE(e.isTeamChange());
  EXPECT_EQ(Leave(e), 1u);
}

// Joining from the hero card: a hero of a base hero in the team is offered only that hero's
// slot when the remaining cost covers the exchange; another hero every slot whose hero's cost
// plus the remaining cost covers it. A placed hero ends the join: a second tap places nothing.
TEST_F(PvpTeamEditorTest, JoinOffersSlotsByBaseHeroAndRemainingCost) {
  LadderTeamEditor& e = Editor();
  struct Case {
    int hero;
    std::vector<bool> offered;
  };
  const Case cases[] = {
      {3, {true, false, false, false, false}},  // C: A's slot only
      {4, {true, true, false, false, false}},   // D: the remaining 10 covers it only by replacing
  };
  for (const Case& c : cases) {
    e.SetTeamInfo();
    e.JoinTeam(Owned(c.hero));
    for (int s = 0; s < 5; ++s) EXPECT_EQ(e.slot(1, s)->target() != nullptr, c.offered[s]) << c.hero << " " << s;
  }
  ASSERT_TRUE(TapSlot(e, 1));
  EXPECT_EQ(Pvp(1), (std::vector<int>{1, 4, 0, 0, 0}));
  EXPECT_EQ(e.selectMode(), LadderTeamEditor::SelectMode::NONE);
  ASSERT_TRUE(TapSlot(e, 0));
  EXPECT_EQ(Pvp(1), (std::vector<int>{1, 4, 0, 0, 0}));
}

// The start checks in order, each with its toast: a run-out rental, the cost over the cap, an
// empty leader slot. The banner runs while the team costs too much.
TEST_F(PvpTeamEditorTest, StartChecksRefuseInOrderWithAToast) {
  LadderTeamEditor& e = Editor();
  EXPECT_EQ(e.StartRefusal(), "");
  EXPECT_FALSE(e.costAlert()->running());
  Pvp(1) = {0, 2, 4, 0, 0};  // cost 30, no leader
  e.SetTeamInfo();
  EXPECT_EQ(e.StartRefusal(), "ERROR_TEAM_LEADER_EMPTY");
  CUserData::Instance().userInfoData.nCost = 25;
  e.SetTeamInfo();
  EXPECT_EQ(e.StartRefusal(), "ERROR_TEAM_COST");
  EXPECT_TRUE(e.costAlert()->running());
  EXPECT_FALSE(e.CheckStart());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ERROR_TEAM_COST"));
  MyHeroInfo rent = *CUserData::Instance().userInfoData.heroList.Find(2);
  rent.nSubStat3 = 1;  // a rental whose time ran out
  CUserData::Instance().userInfoData.heroList.Set(2, rent);
  e.SetTeamInfo();
  ASSERT_TRUE(e.record(1, 1).isRentTimeover);
  EXPECT_EQ(e.StartRefusal(), "ERROR_TEAM_EVOLUTION_HERO");
}

// A row kept in a copy: the edits leave the player model's array alone until the save writes
// them back.
TEST_F(PvpTeamEditorTest, ACopyKeptTeamIsWrittenBackOnSaving) {
  LadderPolicy p = PvpTeamEditor::Policy();
  p.name = "copy";
  p.editInPlace = false;
  LadderTeamEditor& e = Editor(std::move(p));
  e.ReleaseTeam(Owned(2));
  EXPECT_EQ(e.CurrentTeam(), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(Pvp(1), (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(e.SaveCommand(), std::string(kSave) + "9&team_type=BATTLE&herolist_id=9,1,0,0,0,0");
  EXPECT_EQ(Leave(e), 1u);
  EXPECT_EQ(Pvp(1), (std::vector<int>{1, 0, 0, 0, 0}));
}

}  // namespace
