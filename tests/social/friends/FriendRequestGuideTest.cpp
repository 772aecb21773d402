// The friend request page's first-time guide, played by taps with the sample tutorial table and
// texts: the first opening shows the guide's two lines over the page (with no error in the log),
// a tap on each line moves on and the last one closes the guide; the page's Ask then answers
// through its receiver. A later opening shows no guide.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoaders.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "lobby/tutorial/TutorialUI.h"
#include "sandbox/SampleDataCopy.h"
#include "social/SocialSetup.h"
#include "social/friends/FriendRequestDetail.h"
#include "stage/StageSetup.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

namespace {

std::string SampleTable(const std::string& name) {
  std::ifstream in(sandbox::DefaultDataDir() / "tables" / (name + ".tsv"));
  std::stringstream body;
  body << in.rdbuf();
  return body.str();
}

class GuideAnswers : public engine::Component {
  ENGINE_COMPONENT(GuideAnswers, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuideAnswers>& b) {
    b.Method("OnOk", &GuideAnswers::OnOk);
    b.Method("OnCancel", &GuideAnswers::OnCancel);
  }
  void OnOk() { calls.push_back("ok"); }
  void OnCancel() { calls.push_back("cancel"); }
  std::vector<std::string> calls;
};

class FriendRequestGuide : public lobbytest::LobbyTest {
 protected:
  FriendRequestGuide()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
          lobby::InstallTutorial();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    EXPECT_TRUE(tables::TutorialLoad(CGameManager::Instance().GameData(), SampleTable("tutorialData")));
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(9, '1') + "0" + std::string(40, '1');  // only step 10 not done
    u.strTutorialDone2 = std::string(60, '1');
    u.helperInfo.nHelperUserId = 1203;
    u.helperInfo.nHelperUserName = "Passer-by";
    u.helperInfo.nHelperLevel = 10;
    u.helperInfo.nPlayTime = 7200;
  }
  static int Step() {
    const TutorialInfo* s = TutorialUI::IsShowing() ? TutorialUI::Instance().current() : nullptr;
    return s ? s->nTutorialId : 0;
  }
  bool StepWaits(int id) {
    return RunUntil([id] { return Step() == id && TutorialUI::Instance().isNext(); });
  }
};

TEST_F(FriendRequestGuide, TheFirstOpeningShowsTheGuidesLinesWhichTapsCloseBeforeTheAsk) {
  Enter();
  Idle();
  auto* receiver = engine::GameObject::Create("Header")->AddComponent<GuideAnswers>();
  testsupport::LogCapture log;
  ASSERT_TRUE(PopupUI::Instance().ShowFriendRequestPopup(&receiver->gameObject(), "OnOk", "OnCancel"));
  const struct {
    int step;
    std::string text;
  } lines[] = {
      {social::FriendRequestDetail::kTutorialId,
       engine::ui::Format(engine::ui::Localization::Get("TUTORIAL_TEXT_2501"), "Warden")},
      {social::FriendRequestDetail::kTutorialId + 1, engine::ui::Localization::Get("TUTORIAL_TEXT_2502")},
  };
  for (const auto& line : lines) {
    ASSERT_TRUE(StepWaits(line.step)) << line.step << " (shown: " << Step() << ")\n" << log.Text();
    ASSERT_TRUE(RunUntil([&] { return TutorialUI::Instance().textLabel()->text() == line.text; }))
        << TutorialUI::Instance().textLabel()->text();
    // A tap finishes the writing, the next moves on.
    while (Step() == line.step) {
      ASSERT_TRUE(client_.Tap("Text"));
      Idle(0.2);
    }
  }
  EXPECT_TRUE(RunUntil([] { return !TutorialUI::IsShowing(); }));
  EXPECT_FALSE(log.Has("is not in the tutorial table")) << log.Text();
  EXPECT_TRUE(CUtils::IsDoneTutorial(social::FriendRequestDetail::kTutorialStep));

  ASSERT_TRUE(client_.Tap("Ask"));
  Idle(0.3);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"ok"});

  // The guide was the first opening's only.
  ASSERT_TRUE(PopupUI::Instance().ShowFriendRequestPopup(&receiver->gameObject(), "OnOk", "OnCancel"));
  Idle(1.0);
  EXPECT_EQ(Step(), 0);
  ASSERT_TRUE(client_.Tap("Cancel"));
  Idle(0.3);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ok", "cancel"}));
}

}  // namespace
