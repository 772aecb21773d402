// The battle mail's revenge popup and the revenge road: by taps the revenge opens the pillage
// panel against the attacker (its mana from the team's header, the gems as the loot) and starts
// the revenge battle; a shielded attacker toasts; the replay launches the recorded raid, and a
// missing or damaged replay toasts and launches nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../OwnedHero.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "modes/pvp/PVPInfoPanel.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::PVPInfoPanel;

namespace {

constexpr const char* kReplay =
    "7,30,A%2CB,50#101,40,2,1,3,1,0,0,0,0,2|#9,31,Bob,60#103,10,0,1,1,1,0,0,0,0|#10013,20021|150|300,451#3";

class RevengeTest : public lobbytest::LobbyTest {
 protected:
  RevengeTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1701;
    u.strLoginToken = "sandbox-token-1701";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  static void Hero(int id, int heroId) { modestest::OwnHero(id, heroId); }
  void Popup(int shield, const std::string& replay) {
    if (!CLobbyUIManager::Find()) Enter();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 60;
    Hero(21001, 429);
    for (int id : {101, 103, 905, 531}) Hero(0, id);
    u.nHeroPVPTeamList = {21001, 0, 0, 0, 0};
    u.nCurrentPVPTeam = 9;
    PopupUI::Instance().ShowRevengePopup(1601, 7001, shield, replay);
    client_.Steps(3, 1.0 / 60.0);
  }
  bool Tap(const std::string& text) { return client_.Tap(text, 0) && (client_.Steps(2, 1.0 / 60.0), true); }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
};

TEST_F(RevengeTest, RevengeOpensThePanelAgainstTheAttackerAndStartsItsBattle) {
  Popup(0, kReplay);
  ASSERT_TRUE(Tap(Localization::Get("PVP_REVENGE")));
  PVPInfoPanel* p = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::PVP_INFO);
        p = o ? o->GetComponent<PVPInfoPanel>() : nullptr;
        return p && p->step2Shown();
      },
      8.0));
  EXPECT_EQ(p->messageId(), 7001);
  ASSERT_TRUE(p->opponent());
  EXPECT_EQ(p->opponent()->nUserId, 1601);
  EXPECT_EQ(p->opponent()->nMana, 300);
  EXPECT_EQ(p->opponent()->nRevengeMessageId, 7001);
  EXPECT_NE(p->lootText().find("x 300 00_gem_icon"), std::string::npos) << p->lootText();
  EXPECT_TRUE(Queries("battle.main.php").empty());  // the revenge does not refresh the tickets
  ASSERT_TRUE(Tap(Localization::Get("PVP_REVENGE")));
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScenePVP"; }, 5.0));
  EXPECT_EQ(Queries("battle.start.revenge.php").back(), "message_id=7001");
  EXPECT_EQ(CGameManager::Instance().DefenderInfoData().nUserId, 1601);
}

TEST_F(RevengeTest, AShieldedAttackerOnlyToasts) {
  Popup(5, kReplay);
  ASSERT_TRUE(Tap(Localization::Get("PVP_REVENGE")));
  EXPECT_EQ(Toast(), Localization::Get("ERROR_PVP_REVENGE"));
  EXPECT_TRUE(Queries("battle.get.revenge.php").empty());
}

// The replay launches the recorded raid with both sides and the three lists.
TEST_F(RevengeTest, TheReplayLaunchesTheRecordedRaid) {
  Popup(0, kReplay);
  ASSERT_TRUE(Tap(Localization::Get("REVENGE_BUTTON_REPLAY")));
  CGameManager& g = CGameManager::Instance();
  EXPECT_EQ(g.NextScene(), "GameScenePVP");
  EXPECT_EQ(g.DefenderInfoData().nUserId, 9);
  EXPECT_EQ(g.ReplayData(), (std::vector<int>{10013, 20021}));
}

TEST_F(RevengeTest, NoReplayOrADamagedOneToastsAndLaunchesNothing) {
  for (const char* replay : {"", "null", "7,30,,50#|#9,1,B,0"}) {
    Popup(0, replay);
    ASSERT_TRUE(Tap(Localization::Get("REVENGE_BUTTON_REPLAY"))) << replay;
    EXPECT_EQ(Toast(), Localization::Get("ERROR_PVP_REPLAY")) << replay;
    EXPECT_NE(CGameManager::Instance().NextScene(), "GameScenePVP") << replay;
    PopupUI::Instance().Hide();
    ASSERT_TRUE(AwaitToastClosed());  // the next popup's taps come once the toast has gone
  }
}

}  // namespace
