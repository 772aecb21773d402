// The quest popup over the lobby (no server): the guild tab's two toasts, the alert marks from
// the player's counts and from the alarm answer against the seen guild quest, which tab
// buttons drop the opener's close callback (by taps), a show without animation leaving the
// screens below their input, the back key on the daily tab hiding at once without the
// callback, and the mission route and the start-up chain reaching the main tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/AlertUI.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "events/EventsSetup.h"
#include "events/quests/QuestPopupUI.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbySetup.h"
#include "lobby/main/MainMissionDetail.h"
#include "support/DrawnOver.h"
#include "support/SampleTexts.h"

using events::QuestPopupUI;

namespace {

// Records the calls a popup makes to its receivers.
class QuestReceiver : public engine::Component {
  ENGINE_COMPONENT(QuestReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<QuestReceiver>& b) {
    b.Method("ShowQuestButtons", &QuestReceiver::ShowQuestButtons);
    b.Method("CheckPopup", &QuestReceiver::CheckPopup);
  }
  void ShowQuestButtons() { calls.push_back("ShowQuestButtons"); }
  void CheckPopup() { calls.push_back("CheckPopup"); }
  std::vector<std::string> calls;
};

class QuestPopupTest : public lobbytest::LobbyTest {
 protected:
  QuestPopupTest() : LobbyTest(false, [] { events::InstallMissions(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  ~QuestPopupTest() override { lobby::MissionLinks::Current() = {}; }
  QuestPopupUI& Popup() { return QuestPopupUI::Instance(); }
  // The current main quest "M6" (draw a hero once) in the given status.
  static void HoldMainQuest(QuestStatus status) {
    auto q = std::make_shared<QuestInfo>();
    q->strId = "M6";
    q->nQuestType = QuestType::GACHA;
    q->nMissionGoal = 1;
    q->strReward = "G50";
    UserQuest held;
    held.questInfo = q;
    held.nStatus = status;
    CUserData::Instance().userInfoData.questList.clear();
    CUserData::Instance().userInfoData.questList.push_back(held);
  }
  QuestReceiver& Receiver() {
    if (!receiver_) receiver_ = engine::GameObject::Create("Receiver")->AddComponent<QuestReceiver>();
    return *receiver_;
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  QuestReceiver* receiver_ = nullptr;
};

TEST_F(QuestPopupTest, TheGuildTabToastsWithoutAGuildOrWithoutARunningQuest) {
  Enter();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildId = 0;
  Popup().ShowMainMission(true, nullptr, "", nullptr, "");
  client_.Frames(3);
  ASSERT_TRUE(client_.Tap("GuildTab"));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("NO_GUILD"));
  EXPECT_TRUE(Popup().mainPanel()->activeSelf());
  EXPECT_FALSE(Popup().guildPanel()->activeSelf());
  u.nGuildId = 230;
  u.nGuildQuest = 0;
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap("GuildTab"));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("NO_GUILD_QUEST"));
  EXPECT_TRUE(Popup().mainPanel()->activeSelf());
  u.nGuildQuest = 12;
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap("GuildTab"));
  EXPECT_TRUE(Popup().guildPanel()->activeSelf());
  EXPECT_FALSE(Popup().mainPanel()->activeSelf());
  EXPECT_TRUE(Popup().guildTabLook()->activeSelf());
  EXPECT_FALSE(Popup().mainTabLook()->activeSelf());
}

TEST_F(QuestPopupTest, TheDailyMarkShowsWhileTheSecondCountIsNotZero) {
  Enter();
  Popup().ShowMainMission(false, nullptr, "", nullptr, "");
  struct Case {
    int count;
    bool mark;
  } cases[] = {{10, false}, {20, false}, {30, false}, {0, false}, {11, true}, {3, true}};
  for (const Case& c : cases) {
    CUserData::Instance().userInfoData.nDailyMissionClearCount = c.count;
    Popup().CheckNewAlert();
    EXPECT_EQ(Popup().dailyAlert()->activeSelf(), c.mark) << c.count;
  }
}

// Each tab's tap draws the marks again from the player's counts.
TEST_F(QuestPopupTest, EachTabsTapRedrawsTheMarks) {
  Enter();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildId = 230;
  u.nGuildQuest = 12;
  Popup().ShowMainMission(false, nullptr, "", nullptr, "");
  client_.Frames(3);
  const struct {
    const char* tab;
    int count;
  } cases[] = {{"DailyTab", 3}, {"MainTab", 10}, {"GuildTab", 11}, {"DailyTab", 20}, {"GuildTab", 0}, {"MainTab", 1}};
  for (const auto& c : cases) {
    u.nDailyMissionClearCount = c.count;
    ASSERT_TRUE(client_.Tap(c.tab)) << c.tab;
    client_.Frames(3);
    EXPECT_EQ(Popup().dailyAlert()->activeSelf(), c.count % 10 > 0) << c.tab << " " << c.count;
  }
}

TEST_F(QuestPopupTest, TheGuildMarkShowsForAQuestNotSeenYet) {
  Enter();
  Popup().ShowMainMission(false, nullptr, "", nullptr, "");
  engine::StoredSettings::Current().SetInt("GUILD_QUEST", 77);
  Popup().CompleteRefreshAlert(
      R"({"result":1,"new_message":2,"sub_mission":4,"daily_mission":[1,2],"quest_is_on":77})");
  const UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_FALSE(Popup().guildAlert()->activeSelf());
  EXPECT_EQ(u.nGuildQuest, 77);
  EXPECT_EQ(u.nMissionClearCount, 4);
  EXPECT_EQ(u.nDailyMissionClearCount, 12);
  EXPECT_TRUE(Popup().dailyAlert()->activeSelf());
  Popup().CompleteRefreshAlert(R"({"result":1,"quest_is_on":78})");
  EXPECT_TRUE(Popup().guildAlert()->activeSelf());
  EXPECT_EQ(u.nGuildQuest, 78);
  // An answer that is no JSON changes nothing.
  Popup().CompleteRefreshAlert("not json");
  EXPECT_TRUE(Popup().guildAlert()->activeSelf());
}

TEST_F(QuestPopupTest, TheMainAndDailyTabButtonsDropTheClosingCallbackTheGuildTabKeepsIt) {
  Enter();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildId = 230;
  u.nGuildQuest = 12;
  struct Case {
    bool fromDaily;
    const char* tab;
    bool called;
  } cases[] = {{false, "DailyTab", false}, {true, "MainTab", false}, {false, "GuildTab", true}, {false, nullptr, true}};
  for (const Case& c : cases) {
    Receiver().calls.clear();
    if (c.fromDaily) Popup().ShowDailyMission(true, &Receiver().gameObject(), "CheckPopup");
    else Popup().ShowMainMission(true, nullptr, "", &Receiver().gameObject(), "CheckPopup");
    client_.Frames(3);
    if (c.tab) {
      ASSERT_TRUE(client_.Tap(c.tab)) << c.tab;
    }
    ASSERT_TRUE(client_.Tap("CloseButton"));
    EXPECT_FALSE(QuestPopupUI::IsVisible());
    EXPECT_EQ(Receiver().calls, c.called ? std::vector<std::string>{"CheckPopup"} : std::vector<std::string>{})
        << (c.tab ? c.tab : "no tab");
  }
}

TEST_F(QuestPopupTest, AShowWithoutAnimationLeavesTheScreensBelowTheirInput) {
  CLobbyUIManager& m = Enter();
  engine::ui::UICamera* lobbyCamera = m.rootCamera();
  ASSERT_NE(lobbyCamera, nullptr);
  Popup().ShowMainMission(false, nullptr, "", nullptr, "");
  EXPECT_TRUE(QuestPopupUI::IsVisible());
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(lobbyCamera));
  Popup().Hide();
  Popup().ShowMainMission(true, nullptr, "", nullptr, "");
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(lobbyCamera));
  Popup().Hide();
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(lobbyCamera));
  // Hiding twice gives nothing back twice; a later plain show and hide leave the input as it is.
  Popup().Hide();
  Popup().ShowDailyMission(false, nullptr, "");
  Popup().Hide();
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(lobbyCamera));
}

TEST_F(QuestPopupTest, TheBackKeyOnTheDailyTabHidesAtOnceWithoutTheCallback) {
  Enter();
  Popup().ShowDailyMission(true, &Receiver().gameObject(), "CheckPopup");
  client_.Frames(3);
  client_.driver().BackKey();
  client_.Frames(1);
  EXPECT_FALSE(QuestPopupUI::IsVisible());
  Seconds(0.5);
  EXPECT_TRUE(Receiver().calls.empty());
  // On the main tab the back key closes after its delay and calls the callback.
  Popup().ShowMainMission(true, nullptr, "", &Receiver().gameObject(), "CheckPopup");
  client_.Frames(3);
  client_.driver().BackKey();
  client_.Frames(1);
  EXPECT_TRUE(QuestPopupUI::IsVisible());
  Seconds(0.5);
  EXPECT_FALSE(QuestPopupUI::IsVisible());
  EXPECT_EQ(Receiver().calls, std::vector<std::string>{"CheckPopup"});
}

TEST_F(QuestPopupTest, TheMissionRouteAndTheMainScreenButtonOpenTheMainTab) {
  HoldMainQuest(QuestStatus::PROGRESS);
  Enter();
  LobbyHooks::Current().routes.at("mission")(*engine::GameObject::Find("UIManager"));
  ASSERT_TRUE(QuestPopupUI::IsVisible());
  EXPECT_TRUE(Popup().mainPanel()->activeSelf());
  EXPECT_TRUE(Popup().mainTabLook()->activeSelf());
  Popup().OnClickClose();
  EXPECT_FALSE(QuestPopupUI::IsVisible());
  // The main screen's daily-mission button opens the daily tab.
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::DailyMission, nullptr, "");
  EXPECT_TRUE(QuestPopupUI::IsVisible());
  EXPECT_TRUE(Popup().dailyPanel()->activeSelf());
  Popup().Hide();
  // The main mission's own close button closes the popup with its close callback.
  Popup().ShowMainMission(true, nullptr, "", &Receiver().gameObject(), "CheckPopup");
  client_.Frames(3);
  ASSERT_TRUE(client_.Tap("Cancel"));
  EXPECT_FALSE(QuestPopupUI::IsVisible());
  EXPECT_EQ(Receiver().calls, std::vector<std::string>{"CheckPopup"});
}

// The start-up chain's main mission on the main screen: the shown panel takes the content's
// "ShowQuestButtons" after the accept; the popup calls the header's "CheckPopup" once it closes.
TEST_F(QuestPopupTest, TheStartUpMissionCallsTheShownPanelAndTheHeaderOnClosing) {
  lobby::InstallMissionSave();
  lobby::MissionLinks::Current().saveQuest = {};  // the content goes on as if saved
  HoldMainQuest(QuestStatus::NEW);
  CLobbyUIManager& m = Enter();
  ASSERT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  auto* panel = m.Panel(LobbyMenu::MAIN)->AddComponent<QuestReceiver>();
  CUserData::Instance().userInfoData.isMainQuestAlert = true;
  for (int i = 0; i < 40 && !QuestPopupUI::IsVisible(); ++i) Header().CheckPopup();
  ASSERT_TRUE(QuestPopupUI::IsVisible());
  EXPECT_EQ(Popup().mainMission()->quest().questInfo->strId, "M6");
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"ShowQuestButtons"}));
  EXPECT_EQ(Popup().closeMethod(), "CheckPopup");
  Popup().OnClickClose();
  EXPECT_FALSE(QuestPopupUI::IsVisible());
}

// The start-up chain opens the completed quest as the alert banner announces it: the banner
// slides in above the popup's frame, so the popup's title and the banner's words both stay
// readable and on the screen.
TEST_F(QuestPopupTest, TheAlertBannerStandsAboveTheOpenPopupsTitle) {
  Enter();
  HoldMainQuest(QuestStatus::COMPLETE);
  Popup().ShowMainMission(true, nullptr, "", nullptr, "");
  const std::string announced = "Welcome, adventurer complete!";
  AlertUI::Instance().Show(announced);
  Seconds(0.6);  // the popup's opening and the banner's slide-in are over
  const auto title = engine::ui::FindOnScreen(engine::ui::Localization::Get("QUEST_TITLE"));
  const auto banner = engine::ui::FindOnScreen(announced);
  ASSERT_TRUE(title);
  ASSERT_TRUE(banner);
  EXPECT_EQ(testsupport::DrawnOver(*title->widget), std::vector<std::string>{});
  EXPECT_EQ(testsupport::DrawnOver(*banner->widget), std::vector<std::string>{});
  // The whole banner text is on the screen, inside its plate.
  auto* label = dynamic_cast<engine::ui::Label*>(banner->widget);
  ASSERT_NE(label, nullptr);
  const engine::render::Rect text = label->TextRect();
  EXPECT_LE(text.top(), 640.0f);
  EXPECT_GE(text.y, 640.0f - AlertUI::kBannerHeight);
  AlertUI::Kill();
}

}  // namespace
