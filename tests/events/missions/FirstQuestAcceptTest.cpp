// Accepting the first main quest against the sandbox, signed in as its seeded member: the
// accept sends the tutorial's end, which an account whose tutorial already ended has refused.
#include <memory>
#include <string>

#include "core/ui/AlertUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/ui/Localization.h"
#include "events/EventsSetup.h"
#include "events/quests/QuestPopupUI.h"
#include "lobby/LobbyFixture.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"
#include "stage/StageSetup.h"
#include "support/SampleTexts.h"
#include "support/Taps.h"
#include "support/sandbox/SandboxWorld.h"

using events::QuestPopupUI;

namespace {

class FirstQuestAcceptTest : public lobbytest::LobbyTest {
 protected:
  // The lobby with its main screen and the quest popup, signed in as the sandbox's member.
  FirstQuestAcceptTest()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          events::InstallMissions();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
  }
  ~FirstQuestAcceptTest() override { lobby::MissionLinks::Current() = {}; }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  // The first main quest, not yet accepted, as the player's only quest.
  static void HoldFirstQuest() {
    auto m1 = std::make_shared<QuestInfo>();
    m1->strId = "M1";
    m1->nQuestType = QuestType::STAGE_CLEAR;
    m1->nMissionGoal = 1;
    m1->strReward = "G50";
    UserQuest first;
    first.questInfo = m1;
    first.nData = -1;
    first.nStatus = QuestStatus::NEW;
    CUserData::Instance().userInfoData.questList = {first};
  }
};

// The account's tutorial ended once already (on another device): the tap on the main screen's
// quest button opens the first quest, whose accept is refused. The reason is toasted in the
// player's words, the queue goes on, and the popup is redrawn as the quest stands on this side:
// accepted, its count at 0, the banner waiting for the redraw shown.
TEST_F(FirstQuestAcceptTest, ARefusedTutorialEndIsToldAndThePopupRedrawn) {
  Enter();
  CWWWConnect::Instance().Connect(net::lobby::TutorialSuccessText(false, true), nullptr, "", "");
  ASSERT_TRUE(RunUntil([] { return testsupport::SandboxWorld::AllAnswered(); }));
  HoldFirstQuest();
  AlertUI::Instance().Add("Quest accepted", false);
  // The side buttons show once the main screen's information has come.
  ASSERT_TRUE(RunUntil([] {
    const auto place = testsupport::PlaceOfTap("Quest");
    return place && place->onMeant;
  }));
  ASSERT_TRUE(client_.Tap("Quest"));
  const std::string told = engine::ui::Localization::Get("SERVERERROR_TUTORIAL_DONE");
  ASSERT_TRUE(RunUntil([&] { return Toast() == told && testsupport::SandboxWorld::AllAnswered(); })) << Toast();
  EXPECT_FALSE(CWWWConnect::Instance().IsHeld());
  ASSERT_TRUE(QuestPopupUI::IsVisible());
  const UserQuest& held = CUserData::Instance().userInfoData.questList.front();
  EXPECT_EQ(held.nStatus, QuestStatus::PROGRESS);
  EXPECT_EQ(held.nData, 0);
  EXPECT_NE(QuestPopupUI::Instance().mainMission()->subLabel()->text().find("(0/1)"), std::string::npos);
  EXPECT_TRUE(AlertUI::Instance().isPlaying());
  AlertUI::Kill();
}

}  // namespace
