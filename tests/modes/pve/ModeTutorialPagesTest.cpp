// The first-visit tutorial pages of the special dungeons (4001), the infinity tower (4101), the
// guild (4201), pillage PvP (4301) and the rankings (4401) on the real overlay with the sandbox's
// own tutorial table and texts: each shows its dialogue with the game's words and holds the back
// key while it is up; tapped through, the dialogue ends and the back key is free. A page missing
// from the table shows nothing and leaves the back key free.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Server.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/TableLoaders.h"
#include "engine/ui/Localization.h"
#include "lobby/tutorial/TutorialUI.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace {

std::string SandboxTable(const std::string& name) {
  std::ifstream in(sandbox::DefaultDataDir() / "tables" / (name + ".tsv"));
  std::stringstream body;
  body << in.rdbuf();
  return body.str();
}

class ModeTutorialPagesTest : public ::testing::Test {
 protected:
  ModeTutorialPagesTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 3, .silentClips = true}) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    EXPECT_TRUE(tables::TutorialLoad(CGameManager::Instance().GameData(), SandboxTable("tutorialData")));
    CUserData::Instance().userInfoData.strName = "Warden";
  }
  bool Frames(const std::function<bool()>& done, int limit = 600) { return client_.FramesUntil(done, limit); }

  testsupport::HeadlessClient client_;
};

TEST_F(ModeTutorialPagesTest, EachFirstVisitPageShowsItsDialogueAndHoldsTheBackKeyUntilItEnds) {
  TutorialUI& ui = TutorialUI::Instance();
  for (const int page : {4001, 4101, 4201, 4301, 4401}) {
    SCOPED_TRACE(page);
    ASSERT_NE(TutorialUI::Step(page), nullptr);
    ui.Show(page);
    EXPECT_TRUE(CGameManager::Instance().IsBackButtonLock());
    int lines = 0;
    while (TutorialUI::IsShowing() && lines < 5) {
      ASSERT_TRUE(Frames([&] { return ui.isNext() && !ui.IsTyping(); }));
      const std::string key = "TUTORIAL_TEXT_" + std::to_string(ui.current()->nTutorialId);
      EXPECT_TRUE(engine::ui::Localization::Exists(key)) << key;
      const std::string shown = ui.textLabel()->text();
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(shown.find("TUTORIAL_TEXT"), std::string::npos) << shown;
      EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
      EXPECT_TRUE(CGameManager::Instance().IsBackButtonLock());
      ++lines;
      const int id = ui.current()->nTutorialId;
      ui.OnClickNext();
      Frames([&] { return !TutorialUI::IsShowing() || (ui.current() && ui.current()->nTutorialId != id); }, 120);
    }
    EXPECT_GE(lines, 2);
    EXPECT_FALSE(TutorialUI::IsShowing());
    EXPECT_FALSE(CGameManager::Instance().IsBackButtonLock());
  }
  // A step the table lacks shows nothing and gives the back key back.
  ui.Show(7799);
  EXPECT_FALSE(TutorialUI::IsShowing());
  EXPECT_FALSE(CGameManager::Instance().IsBackButtonLock());
}

}  // namespace
