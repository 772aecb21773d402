// What the four ladder panels share, seen through each of them: a refused main answer is
// toasted; on a reason the panel stays open for, it stays; on any other, the panel is still
// there half a second later and gone after the second has passed, the lobby back on the main
// screen.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;

namespace {

class LadderPanelTest : public lobbytest::LobbyTest {
 protected:
  LadderPanelTest()
      : LobbyTest(true, [] {
          modes::InstallModes();
          heroes::InstallStageHeroCells();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
  }
};

TEST_F(LadderPanelTest, ARefusedMainAnswerIsToastedAndLeavesAfterASecondUnlessThePanelStays) {
  struct Case {
    LobbyMenu menu;
    const char* mainPath;
    const char* reason;  // empty: a refusal without a reason
    bool stays;
  } cases[] = {
      {LobbyMenu::ARENA_INFO, "arena.main.php", "SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER", true},
      {LobbyMenu::ARENA_INFO, "arena.main.php", "SERVERERROR_ARENA_COOL_TIME", false},
      {LobbyMenu::SKY_ARENA_INFO, "sky.arena.main.php", "SERVERERROR_ARENA_NOT_FOUND_MASTER_LEVEL_USER", true},
      {LobbyMenu::SKY_ARENA_INFO, "sky.arena.main.php", "", false},
      {LobbyMenu::SANC_INFO, "sanc.main.php", "SERVERERROR_SANC_UNOPENED", true},
      {LobbyMenu::SANC_INFO, "sanc.main.php", "SERVERERROR_SANC_TEAM_EMPTY", false},
      {LobbyMenu::AWAR_INFO, "defense.main.php", "SERVERERROR_NOT_MATCH", false},
  };
  Enter();
  for (const Case& c : cases) {
    const std::string reason = c.reason;
    SCOPED_TRACE(std::string(c.mainPath) + " " + reason);
    world_->server().ClearScript();
    world_->server().ScriptReply(c.mainPath, {.body = R"({"result":2)" +
                                                      (reason.empty() ? "" : R"(,"reason":")" + reason + "\"") + "}",
                                              .times = 0});
    ToastUI::Instance().descLabel()->SetText("");
    CLobbyUIManager::Find()->ShowPanel(c.menu);
    const std::string toast = Localization::Get(reason.empty() ? std::string("SERVERERROR_UNKNOWN") : reason);
    ASSERT_TRUE(RunUntil([&] { return ToastUI::Instance().descLabel()->text() == toast; }));
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), c.menu);
    Seconds(0.5);
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), c.menu);
    Seconds(1.0);
    Settle();
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu() == c.menu, c.stays);
    if (c.stays) {
      CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAIN);
      Settle();
    }
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
    AwaitToastClosed();
  }
}

}  // namespace
