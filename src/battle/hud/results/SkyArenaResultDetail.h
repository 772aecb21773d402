// The sky arena's result: win or loss, the battle's mission bonus, both sides' names and
// grade titles over their three team rows, and the player's grade animated: the row of win
// and loss marks filling towards promotion or demotion, the grade change, or on the top grade
// (grade 0) a rolling number that lands on the player's rank. Next leaves the battle.
#pragma once

#include <functional>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/routines/Routine.h"
#include "net/commands/ModeCommands.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

class InGameSkyTeamScript;

class SkyArenaResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(SkyArenaResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<SkyArenaResultDetail>& b) {
    b.Method("OnClickNext", &SkyArenaResultDetail::OnClickNext);
  }
  static constexpr int kMarkSlots = 10;
  static constexpr float kRollSeconds = 1.0f;

  void Build() override;
  void ShowResult(const net::mode::SkyArenaStatusAnswer& answer);
  void OnClickNext() override;
  // Shows the win and loss marks for w of W wins and l of L losses.
  void SetMarks(int w, int W, int l, int L);

  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  std::vector<engine::GameObject*> i_objWin, i_objLose;
  engine::ui::Grid *i_gridWin = nullptr, *i_gridLose = nullptr;
  engine::GameObject *i_objGradeUpEffect = nullptr, *i_objGradeDownEffect = nullptr;
  engine::GameObject *i_objMasterRank = nullptr, *i_objEtcRank = nullptr;
  engine::GameObject* i_objWinBG = nullptr;
  engine::GameObject *i_objWinEffect = nullptr, *i_objLoseEffect = nullptr;
  std::vector<InGameSkyTeamScript*> i_skyTeam, i_skyEnemy;
  engine::GameObject *i_objVictory = nullptr, *i_objGameover = nullptr;
  engine::GameObject* i_objMission = nullptr;
  engine::ui::Label* i_labelMission = nullptr;
  engine::GameObject* i_objMissionBonus = nullptr;
  engine::ui::Sprite* i_objMissionIcon = nullptr;
  engine::ui::Label* i_labelMissionBonus = nullptr;
  engine::ui::Label *i_labelAttackerName = nullptr, *i_labelDefenderName = nullptr;

 protected:
  void Awake() override {
    if (!i_spriteGrade) Build();
  }
  void OnOpen() override;

 private:
  engine::Routine ChangeGrade(net::mode::SkyArenaStatusAnswer answer);
  engine::Routine Roll();
  engine::Routine ShowNext();
  // The mark label of a slot.
  static engine::ui::Label* MarkLabel(engine::GameObject* slot);
  void FillRows(bool isTeam, int nOnField);
};
