// The mode status button on the virtual clock: each mode's groups, its wait and its marks, the
// level gates and the special dungeon's order.
#include <gtest/gtest.h>

#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyFixture.h"
#include "stage/doors/MainMenuScript.h"

using namespace lobbytest;

namespace {

EventInfo MainMenuScriptEvent(GameEventType kind, const std::string& chapter = {}) {
  EventInfo e;
  e.nEventType = kind;
  e.nSDate = 2000010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.strValue2 = chapter;
  return e;
}

int Shown(engine::GameObject* parent) {
  int n = 0;
  for (engine::GameObject* m : parent->transform().children()) n += m->activeSelf() ? 1 : 0;
  return n;
}

class MainMenuScriptTest : public LobbyTest {
 protected:
  MainMenuScript& Button(StageType mode) {
    return *MainMenuScript::Make(*engine::GameObject::Create("Screen"), mode, {0, 0, 0});
  }
  static bool AnyGroup(const MainMenuScript& b) {
    return b.i_objStatus->activeSelf() || b.i_objTime->activeSelf() || b.i_objEvent->activeSelf();
  }
};

TEST_F(MainMenuScriptTest, BelowTheLevelGateOrForOtherModesNothingShows) {
  CUserData::Instance().userInfoData.nLevel = 5;
  for (StageType mode : {StageType::ARENA, StageType::PVP, StageType::INFINITY_, StageType::MAZE, StageType::SPECIAL,
                         StageType::SANC, StageType::NORMAL}) {
    MainMenuScript& b = Button(mode);
    b.SetInfo(R"({"a_time":30,"b_max_cnt":5,"i_max_cnt":5,"m_status":1})");
    EXPECT_FALSE(AnyGroup(b)) << EnumName(mode);
  }
  CUserData::Instance().userInfoData.nLevel = 99;
  MainMenuScript& sanc = Button(StageType::SANC);
  sanc.SetInfo("{}");
  EXPECT_FALSE(AnyGroup(sanc));
}

TEST_F(MainMenuScriptTest, EachModeShowsItsWaitMarksOrStatus) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 40;
  u.eventList = {MainMenuScriptEvent(GameEventType::ARENA_OPEN)};
  // Arena open with no wait: the ready piece and no time text.
  MainMenuScript& arena = Button(StageType::ARENA);
  arena.SetInfo(R"({"a_time":0})");
  EXPECT_TRUE(arena.i_objTime->activeSelf());
  EXPECT_TRUE(arena.i_objTimePieceArena->activeSelf());
  EXPECT_EQ(arena.i_labelTime->text(), "");
  // With a wait of 10 s: the time and the narrow gauge, then the ready piece after it.
  arena.SetInfo(R"({"a_time":10})");
  EXPECT_EQ(arena.i_labelTime->text(), "[0:10]");
  EXPECT_EQ(arena.i_spriteTime->width(), 114);
  Seconds(11);
  EXPECT_TRUE(arena.i_objTimePieceArena->activeSelf());

  // PvP without tickets counts down to the next one on the narrow gauge.
  MainMenuScript& pvp = Button(StageType::PVP);
  pvp.SetInfo(R"({"b_max_cnt":5,"b_current_cnt":0,"b_cool_time":300,"now":1000,"b_time":1300})");
  EXPECT_EQ(pvp.i_labelTime->text(), "[5:00]");
  EXPECT_EQ(pvp.i_spriteTime->width(), 58);
  Seconds(301);
  EXPECT_EQ(pvp.timer().count, 1);
  EXPECT_EQ(Shown(pvp.i_objTimePiecePVP), 1);

  // Infinity with entries left and no wait: the marks of the entries left.
  MainMenuScript& inf = Button(StageType::INFINITY_);
  inf.SetInfo(R"({"i_max_cnt":6,"i_current_cnt":2,"i_time":0})");
  EXPECT_EQ(Shown(inf.i_objTimePieceInfinity), 4);
  EXPECT_TRUE(inf.i_objTimePieceInfinity->activeSelf());

  // Maze: only 1 is ready.
  MainMenuScript& maze = Button(StageType::MAZE);
  maze.SetInfo(R"({"m_status":2})");
  EXPECT_EQ(maze.i_labelStatus->text(), "MAIN_STATUS_MAZE_ONGOING");
  maze.SetInfo(R"({"m_status":1})");
  EXPECT_EQ(maze.i_labelStatus->text(), "MAIN_STATUS_MAZE_READY");
  EXPECT_TRUE(maze.i_objStatus->activeSelf());
}

TEST_F(MainMenuScriptTest, SpecialEventsGoByTheirSortTextWithoutDevilStages) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 20;
  u.eventList = {MainMenuScriptEvent(GameEventType::SPECIAL_STAGE, "5203"),
                 MainMenuScriptEvent(GameEventType::DAILY_STAGE, "6001"),
                 MainMenuScriptEvent(GameEventType::DEVIL_STAGE, "7001")};
  EXPECT_EQ(MainMenuScript::SortValue(u.eventList[0]), "4796");
  EXPECT_EQ(MainMenuScript::SortValue(u.eventList[1]), "3998");
  MainMenuScript& b = Button(StageType::SPECIAL);
  b.SetInfo("{}");
  ASSERT_EQ(b.events().size(), 2u);
  EXPECT_EQ(b.events()[0].strValue2, "6001");
  EXPECT_EQ(b.events()[1].strValue2, "5203");
  EXPECT_TRUE(b.i_objEvent->activeSelf());
}

}  // namespace
