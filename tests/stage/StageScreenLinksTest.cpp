// The stage road's links to the battle library's screens once the client installs it: a stage
// row's quick-pass answer opens the stage quick-pass popup, whose retries reach the row and
// which counts as retrying until it closes; the memory result's story player is the road's.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "battle/hud/results/QuickResultPopupUI.h"
#include "data/tables/MStoryInfo.h"
#include "stage/story/MStoryUI.h"

using namespace stagetest;

namespace {

class StageScreenLinks : public StageTest {
 protected:
  StageScreenLinks() {
    Enter();
    stage::InstallStageRoad();  // the fixture put the stand-ins back; these tests want the real links
  }
};

TEST_F(StageScreenLinks, AQuickPassAnswerOpensThePopupAndItsRetriesReachTheRow) {
  AddChapter(101, 3, 3);
  int quick = 0, enter = 0;
  stage::QuickPassRetry retry{[&] { ++enter; }, [&] { ++quick; }};
  stage::IQuickResultPopup& popup = stage::StageHooks::Current().QuickResultPopupUI();
  EXPECT_FALSE(popup.IsRetry());
  popup.ShowQuickResult(R"({"result":1,"stage_info":{"stage_id":1011,"stage_exp":30,"stage_coin":300},)"
                        R"("reward_factor":["C100","J17_1"]})",
                        Stage(1011), UserRankUpInfo{}, retry, 5);
  ASSERT_TRUE(QuickResultPopupUI::HasInstance());
  EXPECT_TRUE(popup.IsRetry());
  QuickResultPopupUI::Instance().OnClickQuickRetry();
  EXPECT_EQ(quick, 1);
  QuickResultPopupUI::Instance().OnClickStaminaRetry();
  EXPECT_EQ(enter, 1);
  EXPECT_FALSE(popup.IsRetry());
  // A pass without retries (a lost or trial stage) opens without a row behind it.
  popup.ShowQuickResult(R"({"result":1,"reward_factor":[]})", Stage(1012), UserRankUpInfo{}, {}, 5);
  QuickResultPopupUI::Instance().OnClickQuickRetry();
  EXPECT_EQ(quick, 1);
  popup.ClosePopup();
  EXPECT_FALSE(popup.IsRetry());
}

TEST_F(StageScreenLinks, TheMemoryResultsStoryPlayerIsTheRoads) {
  auto line = std::make_shared<MStoryInfo>();
  line->nStoryId = 101;
  line->nNPC = 13;
  line->nType = 1;
  CGameManager::Instance().GameData().dicMStoryData.Set(101, line);
  ASSERT_NE(MemoryStoryPlayer::Current(), nullptr);
  MemoryStoryPlayer& player = *MemoryStoryPlayer::Current();
  EXPECT_FALSE(player.IsActive());
  player.Show(101);
  Seconds(0.1);
  EXPECT_TRUE(player.IsActive());
  EXPECT_TRUE(MStoryUI::Instance().IsActive());
  EXPECT_EQ(MStoryUI::Instance().storyId(), 101);
}

}  // namespace
