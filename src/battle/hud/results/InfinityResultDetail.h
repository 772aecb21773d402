// The infinity tower's result screen: the tower level played, today's total, the record points
// and the coins of the run, then the run's reward tokens opened one by one. A tap before the
// end fast-forwards (time scale 20); Next after it leaves the battle at time scale 1.
#pragma once

#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Grid;
class Label;
class UITweener;
}  // namespace engine::ui
class DropTessarScript;

class InfinityResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(InfinityResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<InfinityResultDetail>& b) {
    b.Method("OnClickNext", &InfinityResultDetail::OnClickNext);
  }

  static constexpr int kTokenCells = 8;
  static constexpr float kFastForward = 20.0f;
  // The token cells' width for a count of reward codes.
  static int TokenCellWidth(std::size_t nCodes) { return nCodes <= 5 ? 140 : 90; }

  void Build() override;
  void ShowResult(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins);
  void OnClickNext() override;

  engine::GameObject* i_objFloorInfo = nullptr;
  engine::GameObject* i_objTessarInfo = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  engine::ui::Label* i_labelTotalPoint = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelCoin = nullptr;
  std::vector<DropTessarScript*> i_tessar;
  engine::ui::Grid* i_gridTessar = nullptr;
  int m_nStatus = 0;  // 0 values block, 1 token reveal, 2 finished

 protected:
  void OnOpen() override { m_nStatus = 0; }
  // The back key presses Next whether or not the panel shows.
  bool NextOnBack() const override { return true; }

 private:
  engine::Routine Sequence();
  std::vector<std::string> Codes() const;
  engine::ui::UITweener* m_tweenFloor = nullptr;
  engine::ui::UITweener* m_tweenTessar = nullptr;
};
