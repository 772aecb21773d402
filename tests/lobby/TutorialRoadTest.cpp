// The tutorial's start played headless against the sandbox: the first steps are tapped (touch
// boxes where they show), the skip question answered with its OK, the server's answer ends the
// main tutorial and the first step after it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoaders.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/tutorial/TutorialPopup.h"
#include "lobby/tutorial/TutorialUI.h"
#include "net/CWWWConnect.h"
#include "sandbox/SampleDataCopy.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/sandbox/SandboxWorld.h"

using engine::GameObject;

namespace {

sandbox::ServerOptions FreshTutorialAccount() {
  sandbox::ServerOptions options;
  // The seeded member as a new player: its first quest is the tutorial's "M0".
  // A folder of each test's own: ctest runs the cases side by side.
  options.dataDir = sandbox_test::SampleDataWith(
      std::string("tessar-tutorial-road-") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
      testsupport::kMember,
      {{"questList", nlohmann::json::array({{{"QUEST_ID", "M0"}, {"QUEST_DATA", 0}}})}, {"backupData", ""}});
  return options;
}

class TutorialRoad : public ::testing::Test {
 protected:
  TutorialRoad()
      : world_(FreshTutorialAccount()),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    EXPECT_TRUE(world_.Start()) << world_.server().error();
    world_.SignIn();
    lobby::RegisterLobbyScene(client_.engine().scenes());
    client_.engine().scenes().Register("SplashScene", [] { GameObject::Create("splash"); });
    TutorialPopup::RegisterPopupMenu();
    // The client's tutorial and main quest tables are the sandbox's.
    EXPECT_TRUE(tables::TutorialLoad(CGameManager::Instance().GameData(), Table("tutorialData")));
    EXPECT_TRUE(tables::MainQuestDataLoad(CGameManager::Instance().GameData(), Table("mainQuestData")));
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strName = "Warden";
    u.nLevel = 1;
    u.isClearList = true;
    u.isTutorial = true;
    CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  }
  static std::string Table(const std::string& name) {
    std::ifstream in(sandbox::DefaultDataDir() / "tables" / (name + ".tsv"));
    std::stringstream body;
    body << in.rdbuf();
    return body.str();
  }
  // The limit is wall time, a ceiling for a loaded machine: the wait ends as soon as it holds.
  bool RunUntil(const std::function<bool()>& done, double limit = 60.0) {
    return world_.RunUntil(client_.engine(), done, limit);
  }
  int Step() const {
    const TutorialInfo* s = TutorialUI::HasInstance() ? TutorialUI::Instance().current() : nullptr;
    return s ? s->nTutorialId : 0;
  }
  // Loads the lobby and runs until its main screen has finished its entrance.
  bool EnterMain() {
    client_.engine().scenes().LoadScene("LobbyScene");
    return RunUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() == LobbyMenu::MAIN && !m->m_isFirstPanel && !m->IsPanelSwitch();
    });
  }
  // A quest of the player's list: its row, progress and a running status.
  static UserQuest Held(const std::string& id, QuestType type, int goal, int progress) {
    auto row = std::make_shared<QuestInfo>();
    row->strId = id;
    row->nQuestType = type;
    row->nMissionGoal = goal;
    UserQuest q;
    q.questInfo = row;
    q.nData = progress;
    q.nStatus = QuestStatus::PROGRESS;
    return q;
  }
  void TapAt(engine::Vec3 p) {
    client_.driver().Click({p.x, p.y});
    RunUntil([] { return false; }, 0.05);
  }

  testsupport::SandboxWorld world_;  // outlives the engine
  testsupport::HeadlessClient client_;
};

TEST_F(TutorialRoad, ANewPlayerTapsToTheSkipQuestionSkipsAndReachesTheFirstStepAfterTheTutorial) {
  ASSERT_TRUE(EnterMain());
  TutorialUI& ui = TutorialUI::Instance();
  ui.Show(401);
  // The dialogue lines: a tap completes the typing, the next goes on.
  for (int id : {401, 402}) {
    ASSERT_TRUE(RunUntil([&] { return Step() == id && ui.isNext(); })) << id;
    while (Step() == id) TapAt({0, 0, 0});
  }
  // 403 asks on the tutorial's start page whether to take the tour; its skip button asks again.
  ASSERT_TRUE(RunUntil([] { return PopupUI::IsVisible(); }));
  EXPECT_FALSE(TutorialUI::IsShowing());
  TutorialPopup* page = GameObject::FindObjectOfType<TutorialPopup>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->startBlock()->activeSelf());
  GameObject* skip = page->startBlock()->transform().Find("Skip")
                         ? &page->startBlock()->transform().Find("Skip")->gameObject()
                         : nullptr;
  ASSERT_NE(skip, nullptr);
  TapAt(skip->transform().position());
  // 404: the common popup's question; its OK skips.
  ASSERT_TRUE(RunUntil([&] { return Step() == 404 && PopupUI::IsVisible(); }));
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return Step() == 2605 && ui.isNext(); }));
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  EXPECT_TRUE(CUtils::IsDoneTutorial(1));
  EXPECT_TRUE(TutorialUI::IsShowing());
}

TEST_F(TutorialRoad, ABottomMenuPressDuringTheTutorialOpensNothingAndSaysWhy) {
  ASSERT_TRUE(EnterMain());
  // A bottom menu button during the tutorial opens nothing and says why.
  testsupport::LogCapture log;
  GameObject* heroes = GameObject::Create("2");
  CLobbyUIManager::Find()->OnClickMenuButton(heroes);
  RunUntil([] { return false; }, 0.1);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  EXPECT_TRUE(log.Has("waits until the tutorial ends")) << log.Text();
}

// A step's quest save that the sandbox refuses (the client's count of a sub quest ran past its
// goal) is told, and the tutorial goes on: the reason is toasted in the player's words, the
// request queue is neither held nor logged out, and the tap on the guide's line brings the next
// step.
TEST_F(TutorialRoad, ARefusedStepSaveIsToldAndTheTutorialGoesOn) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  ASSERT_TRUE(EnterMain());
  TutorialUI& ui = TutorialUI::Instance();
  ui.Hide();
  // The tutorial quest at its start, as the sandbox holds it, and a count past the sandbox's S1
  // goal of three clears.
  CUserData::Instance().userInfoData.questList = {Held("M0", QuestType::TUTORIAL, 2304, 0),
                                                  Held("S1", QuestType::STAGE_CLEAR, 3, 5)};
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  ui.Show(2114);
  const std::string told = engine::ui::Localization::Get("SERVERERROR_QUEST_PROGRESS");
  ASSERT_TRUE(RunUntil([&] {
    return ToastUI::IsVisible() && ToastUI::Instance().descLabel()->text() == told &&
           !CWWWConnect::Instance().IsInFlight();
  })) << log.Text();
  EXPECT_FALSE(CWWWConnect::Instance().IsHeld());
  EXPECT_FALSE(PopupUI::IsVisible());
  ASSERT_TRUE(RunUntil([&] { return Step() == 2114 && ui.isNext(); }));
  // A tap takes the toast away, the next ones finish the line and go on.
  ASSERT_TRUE(RunUntil(
      [&] {
        TapAt({0, 0, 0});
        return Step() == 2115;
      },
      20.0));
  EXPECT_TRUE(TutorialUI::IsShowing());
  EXPECT_NE(CLobbyUIManager::Find(), nullptr);
  engine::log::SetTraceEnabled(false);
}

// The steps the game's screens and battles start on their own are sequences of the sample table: each plays
// by taps as a player meets it (a dialogue's text typed out with the player's name, a pointer's
// line, a touch box taken), no step is reported missing, and the last tap hides the overlay.
TEST_F(TutorialRoad, TheStepsTheScreensStartPlayTheirSequencesByTaps) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  ASSERT_TRUE(EnterMain());
  TutorialUI& ui = TutorialUI::Instance();
  ui.Hide();
  RunUntil([] { return false; }, 0.1);
  // The first step each screen asks for, and the steps the player then meets.
  const std::vector<std::vector<int>> sequences = {
      {901, 902, 903}, {905},  {1601, 1602}, {1701}, {2401, 2402}, {3401, 3402}, {3901}, {4801, 4802},
      {4901},          {4910}, {5001, 5002}, {7201}, {7701, 7702}, {7901},       {8701}, {9201}};
  for (const std::vector<int>& steps : sequences) {
    SCOPED_TRACE(steps.front());
    testsupport::LogCapture log;
    ui.Show(steps.front());
    for (int id : steps) {
      SCOPED_TRACE(id);
      ASSERT_TRUE(RunUntil([&] { return Step() == id && ui.isNext(); }, 5.0)) << log.Text();
      const TutorialInfo& row = *ui.current();
      const std::string key = "TUTORIAL_TEXT_" + std::to_string(id);
      ASSERT_TRUE(engine::ui::Localization::Exists(key));
      const std::string text = engine::ui::Format(engine::ui::Localization::Get(key), "Warden");
      if (row.nTutorialType == TutorialType::LC) {
        // The dialogue types itself out; a tap finishes it, the next goes on.
        EXPECT_TRUE(RunUntil([&] { return ui.textLabel()->text() == text; }, 10.0)) << ui.textLabel()->text();
        while (Step() == id && TutorialUI::IsShowing()) TapAt({0, 0, 0});
      } else if (row.nTutorialType == TutorialType::HL) {
        EXPECT_EQ(ui.highlightLabel()->text(), text);
        TapAt({0, 0, 0});
      } else {
        ASSERT_EQ(row.nTutorialType, TutorialType::TM);
        EXPECT_EQ(ui.touchLabel()->text(), text);
        // Only the box takes the tap.
        TapAt({0, -600, 0});
        EXPECT_EQ(Step(), id);
        TapAt(ui.touchBox()->transform().position());
      }
    }
    EXPECT_TRUE(RunUntil([] { return !TutorialUI::IsShowing(); }, 2.0));
    EXPECT_FALSE(log.Has("is not in the tutorial table")) << log.Text();
  }
}

}  // namespace
