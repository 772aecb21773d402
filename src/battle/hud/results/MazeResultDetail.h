// The maze battle's result screen: the player's heroes with the HP they have left and the ace
// mark on the MVP, a victory or game-over banner, and the maze points gained and the new total
// counting up; Details opens the battle statistics popup. A tap before the count ends
// fast-forwards (time scale 20); Next after it leaves the battle at time scale 1.
#pragma once

#include <vector>

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Grid;
class Label;
}  // namespace engine::ui
class CGameController;
class MazeHeroThumbScript;
class ResultDetailPopupUI;

class MazeResultDetail : public engine::Component {
  ENGINE_COMPONENT(MazeResultDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<MazeResultDetail>& b) {
    b.Method("OnClickNext", &MazeResultDetail::OnClickNext);
    b.Method("OnClickDetail", &MazeResultDetail::OnClickDetail);
  }

  static constexpr int kHeroCells = 5;
  static constexpr float kFastForward = 20.0f;

  void Build();
  void ShowResult(int nGetPoints, int nTotalPoint);
  void OnClickNext();
  void OnClickDetail();
  // The back key: closes an open statistics popup, else acts as Next; ignored in the tutorial.
  void OnBackKey();

  engine::ui::Label* i_labelGetPoints = nullptr;
  engine::ui::Label* i_labelTotalPoints = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  std::vector<MazeHeroThumbScript*> i_heros;
  engine::ui::Grid* i_gridHeros = nullptr;
  engine::GameObject* i_objVictory = nullptr;
  engine::GameObject* i_objGameover = nullptr;
  ResultDetailPopupUI* i_resultDetailPopup = nullptr;
  CGameController* m_gameController = nullptr;
  int m_nStatus = 0;  // 0 counting, 2 finished
  int m_nGetPoint = 0;
  int m_nTotalPoint = 0;

 protected:
  void Awake() override { Build(); }
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine CountRoutine();
};
