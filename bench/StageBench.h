// The stage the stage benches play to its clear: a team of three strong melee heroes against
// three waves of melee enemies, on the battle fixture (a controller with a recording UI).
#pragma once

#include <vector>

#include "support/battle/ControllerFakes.h"

namespace stage_bench {

// The team of three melee heroes, strong enough to clear without a loss.
inline void SetStrongTeam() {
  using namespace controller_test;
  std::vector<HeroInfo> team;
  for (int id : {201, 202, 205}) {
    HeroInfo h = TeamHero(id);
    h.nAttack = 5000;
    h.nHP = 100000;
    team.push_back(h);
  }
  CGameManager::Instance().m_playerInfoData = PlayerInfo(team, {});
}

// The figures and the team of the stage; call before the fixture's set-up.
inline void PrepareTeam() {
  controller_test::AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_1101", "enemy_1102", "enemy_1103",
                                   "enemy_1104"});
  SetStrongTeam();
}

// Sets the stage up on the fixture and returns its controller.
inline CGameController* SetUp(controller_test::ControllerFixture& f) {
  return f.SetUp(controller_test::Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}, {"H1104_5"}}, 1013));
}

// Plays frames until the game is over, at most ten minutes of them; returns the frames played.
inline int PlayToEnd(controller_test::ControllerFixture& f) {
  int frames = 0;
  while (CGameManager::Instance().m_gameStatus != GameStatus::GAMEOVER && frames < 30 * 600) {
    f.engine.Frame();
    ++frames;
  }
  return frames;
}

}  // namespace stage_bench
