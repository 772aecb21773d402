// The maze battle's result screen: the player's heroes with the HP they have left and the ace
// mark on the MVP, a victory or game-over banner, and the maze points gained and the new total
// counting up; Details opens the battle statistics popup. A tap before the count ends
// fast-forwards (time scale 20); Next after it leaves the battle at time scale 1.
#pragma once

#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Grid;
class Label;
}  // namespace engine::ui
class MazeHeroThumbScript;

class MazeResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(MazeResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<MazeResultDetail>& b) {
    b.Method("OnClickNext", &MazeResultDetail::OnClickNext);
    b.Method("OnClickDetail", &MazeResultDetail::OnClickDetail);
  }

  static constexpr int kHeroCells = 5;
  static constexpr float kFastForward = 20.0f;

  void Build() override;
  void ShowResult(int nGetPoints, int nTotalPoint);
  void OnClickNext() override;
  void OnClickDetail();

  engine::ui::Label* i_labelGetPoints = nullptr;
  engine::ui::Label* i_labelTotalPoints = nullptr;
  std::vector<MazeHeroThumbScript*> i_heros;
  engine::ui::Grid* i_gridHeros = nullptr;
  engine::GameObject* i_objVictory = nullptr;
  engine::GameObject* i_objGameover = nullptr;
  int m_nStatus = 0;  // 0 counting, 2 finished
  int m_nGetPoint = 0;
  int m_nTotalPoint = 0;

 protected:
  void OnOpen() override;
  // The back key presses Next whether or not the panel shows.
  bool NextOnBack() const override { return true; }

 private:
  engine::Routine CountRoutine();
};
