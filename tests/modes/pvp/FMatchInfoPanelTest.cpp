// The friend match panel: its stored team list (short or damaged texts read missing ids as 0),
// the first use copying the PvP teams, the friend's team from the profile answer, and the start
// by tap that goes straight to the friend-match battle, keeping a team of two heroes of one
// base hero, with nothing sent but the friend's team request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../OwnedHero.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pvp/FMatchInfoPanel.h"
#include "support/SampleTexts.h"

using modes::FMatchInfoPanel;

namespace {

TEST(FMatchTeamList, ReadsThreeTeamsOfFiveAndMissingIdsAsZero) {
  using Teams = std::array<std::vector<int>, 3>;
  const struct {
    std::string text;
    Teams teams;
  } cases[] = {
      {"1,2,3,4,5|6,0,0,0,0|0,0,0,0,9", {{{1, 2, 3, 4, 5}, {6, 0, 0, 0, 0}, {0, 0, 0, 0, 9}}}},
      {"1,2", {{{1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
      {"", {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
      {"x,7|||", {{{0, 7, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(FMatchInfoPanel::ReadTeamList(c.text), c.teams) << c.text;
  EXPECT_EQ(FMatchInfoPanel::WriteTeamList(cases[0].teams), cases[0].text);
}

class FMatchInfoPanelTest : public lobbytest::LobbyTest {
 protected:
  FMatchInfoPanelTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1701;
    u.strLoginToken = "sandbox-token-1701";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  static void Hero(int id, int heroId, int base) { modestest::OwnHero(id, heroId, {.base = base}); }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals()) out.push_back(a.path);
    return out;
  }
};

TEST_F(FMatchInfoPanelTest, TheFirstUseCopiesThePvpTeamsAndTheStartGoesStraightToTheBattle) {
  Enter();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nCost = 60;
  Hero(21001, 429, 1);
  Hero(21002, 664, 1);  // the same base hero: the friend match keeps both
  u.nHeroPVPTeamList = {21001, 21002, 0, 0, 0};
  u.nHeroPVPTeamList_2 = {21002, 0, 0, 0, 0, 0, 0};  // more than five: five empty slots
  engine::StoredSettings::Current().DeleteKey("FMatch_teamlist");
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::FMATCH_INFO, "FindDefenderByUserId", engine::Value(std::int64_t{1601}));
  FMatchInfoPanel* p = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::FMATCH_INFO);
        p = o ? o->GetComponent<FMatchInfoPanel>() : nullptr;
        return p && p->defenderShown();
      },
      8.0));
  EXPECT_EQ(engine::StoredSettings::Current().GetString("FMatch_teamlist"), "21001,21002,0,0,0|0,0,0,0,0|0,0,0,0,0");
  EXPECT_EQ(p->teams()[0], (std::vector<int>{21001, 21002, 0, 0, 0}));
  ASSERT_TRUE(p->defender());
  EXPECT_EQ(p->defender()->nUserId, 1601);
  EXPECT_FALSE(p->defender()->heroList->empty());
  // A team hero's slot opens the card in the friend match's own form.
  auto& card = *LobbyHooks::Current().neighbours.heroCellStandIn;
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(p->editor()->slot(1, 0)->gameObject()));
  EXPECT_EQ(card.calls, (std::vector<std::string>{"HeroDetailUI.ShowFMatchMode 21001"}));
  const std::size_t sent = Paths().size();
  engine::Transform* start = p->gameObject().transform().Find("StartButton");
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(client_.Tap(start->gameObject()));
  EXPECT_EQ(CGameManager::Instance().NextScene(), "GameSceneFMatch");
  EXPECT_EQ(CGameManager::Instance().DefenderInfoData().nUserId, 1601);
  EXPECT_EQ(u.nHeroFMatchTeamList, (std::vector<int>{21001, 21002, 0, 0, 0}));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(Paths().size(), sent);
}

// The friend match keeps its teams on the device: two slot taps swap a hero into an empty
// slot, and leaving the panel stores the edited list and sends no team save.
TEST_F(FMatchInfoPanelTest, LeavingStoresTheEditedTeamsOnTheDeviceAndSendsNoSave) {
  Enter();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nCost = 60;
  Hero(21001, 429, 1);
  Hero(21002, 664, 2);
  engine::StoredSettings::Current().SetString("FMatch_teamlist", "21001,21002,0,0,0|0,0,0,0,0|0,0,0,0,0");
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::FMATCH_INFO, "FindDefenderByUserId", engine::Value(std::int64_t{1601}));
  FMatchInfoPanel* p = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::FMATCH_INFO);
        p = o ? o->GetComponent<FMatchInfoPanel>() : nullptr;
        return p && p->defenderShown();
      },
      8.0));
  ASSERT_TRUE(client_.Tap(p->editor()->slot(1, 4)->gameObject()));
  ASSERT_TRUE(client_.Tap(p->editor()->slot(1, 0)->gameObject()));
  EXPECT_EQ(p->teams()[0], (std::vector<int>{0, 21002, 0, 0, 21001}));
  const std::size_t sent = Paths().size();
  CLobbyUIManager::Find()->ClosePanel();
  RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("FMatch_teamlist"), "0,21002,0,0,21001|0,0,0,0,0|0,0,0,0,0");
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(Paths().size(), sent);
}

}  // namespace
