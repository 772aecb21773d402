// The stage drop balloon: its place by the chapter's id range and stage number, its height by
// the rows of drops, one cell per non-empty code (an empty entry leaves its cell hidden), at
// most its cells (the rest logged), and the stage screens reaching it through their hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/StageInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/RewardHeroButton.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "modes/pve/DropInfoPopup.h"
#include "stage/StageHooks.h"

using modes::DropInfoPopup;

namespace {

StageInfo Stage(int id, int chapter, std::vector<std::string> drops) {
  StageInfo s;
  s.nId = id;
  s.nChapterId = chapter;
  s.dropInfoList = std::move(drops);
  return s;
}

TEST(DropInfoPlace, TheChapterRangeAndStageNumberPlaceTheBalloon) {
  struct Case {
    int chapter, stage;
    float x, y;
  };
  const Case cases[] = {
      {101, 3, 0, -204},    {7001, 2, 0, -135},   {5001, 1, -44, -228},
      {6999, 1, -44, -228}, {8001, 2, -44, -336}, {10101, 1, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    const engine::Vec3 p = DropInfoPopup::PositionOf(c.chapter, c.stage);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
  EXPECT_EQ(DropInfoPopup::HeightOf(6), 180);
  EXPECT_EQ(DropInfoPopup::HeightOf(7), 260);
  EXPECT_EQ(DropInfoPopup::HeightOf(0), 100);
}

class DropInfoPopupTest : public lobbytest::LobbyTest {
 protected:
  DropInfoPopupTest() : LobbyTest(false, [] { modes::InstallModes(); }) {}
};

TEST_F(DropInfoPopupTest, SevenDropsWithOneEmptyShowSixCellsInOneRow) {
  Enter();
  stage::StageHooks::Current().DropInfoPopup().SetInfo(
      Stage(1013, 101, {"C_100", "", "P24_1", "EXP_50", "J101_2", "C_200", "P12_1"}));
  DropInfoPopup* p = DropInfoPopup::InLobby();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_EQ(p->background()->height(), 180);
  EXPECT_EQ(p->gameObject().transform().localPosition().y, -204.0f);
  EXPECT_EQ(p->shownCells(), 6);
  EXPECT_FALSE(p->cell(1)->gameObject().activeInHierarchy());
  EXPECT_EQ(p->cell(2)->shown(), "item");
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(engine::ui::FindOnScreen(p->background()->gameObject())) << "the balloon is on the screen";
  stage::StageHooks::Current().DropInfoPopup().Hide();
  EXPECT_FALSE(p->gameObject().activeSelf());
}

TEST_F(DropInfoPopupTest, ALongerListFillsOnlyTheCells) {
  Enter();
  std::vector<std::string> drops(DropInfoPopup::kCells + 3, "C_10");
  DropInfoPopup* p = DropInfoPopup::InLobby();
  ASSERT_NE(p, nullptr);
  p->SetInfo(Stage(1011, 101, drops));
  EXPECT_EQ(p->shownCells(), DropInfoPopup::kCells);
}

}  // namespace
