// The arena result screen: the banner and title of the outcome, the player's heroes with the
// ace marked, a description line, and the arena grade and stars animated from their value
// before the battle to the value after it (a promotion plays the grade-up effects and may run
// the grade's tutorial; the master grade rolls a number and then shows the rank). The arena
// HUD opens it through ShowResult; Next leaves the battle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class HeroThumbScript;

class ArenaResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(ArenaResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<ArenaResultDetail>& b) {
    b.Method("OnClickNext", &ArenaResultDetail::OnClickNext);
    b.Method("OnClickDetail", &ArenaResultDetail::OnClickDetail);
  }

  static constexpr int kStarSets = 4;
  // The grade label's place and outline for a numbered grade and for the master grade.
  static constexpr engine::Vec3 kGradeLabelPos{0, 98, 0};
  static constexpr engine::Vec3 kMasterLabelPos{0, 104, 0};
  static engine::Color MasterOutline() { return engine::Color::FromBytes(154, 100, 4); }
  static constexpr const char* kStarOff = "arena_rank_star_a";
  static constexpr const char* kStarOn = "arena_rank_star_b";

  // The grade tutorial a win that reaches a grade runs: its id and first step (id 0: none).
  struct GradeTutorial {
    int nId = 0;
    int nStep = 0;
  };
  static GradeTutorial TutorialOfGrade(int nGrade);
  // The description key of an outcome ("" for an empty line).
  static std::string DescribeKey(int nResult, int nGrade, int nStar, int nOldGrade, bool bDoubleWin);

  void Build() override;
  void ShowResult(int nResult, int nGrade, int nRank, int nStar, int nOldGrade, bool bDoubleWin);
  void OnClickNext() override;
  void OnClickDetail();

  // Star drawing, on the star sets of i_objStarSet.
  void HideAllStars();
  void ShowAllStars(int nGrade);
  engine::Routine ChangeStars(bool bTurnOn, bool bAnimate, int nGrade, int nStart, int nEnd, float fAniDelay);
  // The star of a grade's set with that index, or null.
  engine::GameObject* Star(int nGrade, int nIndex) const;

  engine::ui::Sprite* i_spriteGrade = nullptr;
  std::array<engine::GameObject*, kStarSets> i_objStarSet{};
  engine::ui::Label* i_labelGrade = nullptr;
  engine::Color m_colorGradeOutline;  // the grade label's outline colour
  engine::GameObject* i_objGradeUpEffect = nullptr;
  engine::GameObject* i_objGradeUpFinishEffect = nullptr;
  engine::GameObject* i_objGradeDownEffect = nullptr;
  engine::GameObject* i_objMasterRank = nullptr;
  engine::GameObject* i_objWinBG = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<HeroThumbScript*> i_heros;
  engine::GameObject *i_objVictory = nullptr, *i_objGameover = nullptr, *i_objDraw = nullptr;
  engine::ui::Label* i_labelArenaResult = nullptr;

 protected:
  void OnOpen() override;

 private:
  void SetDescibe(int nResult, int nGrade, int nStar, int nOldGrade, bool bDoubleWin);
  engine::Routine ChangeGrade(int nGrade, int nRank, bool bGradeUp, bool bAnimate);
  engine::Routine AnimateUpGrade(int nGrade, int nRank, int nStar, int nOldGrade, bool bDoubleWin);
  engine::Routine AnimateDownGrade(int nGrade, int nRank, int nStar, int nOldGrade);
  engine::Routine ShowNext();
  void RunGradeTutorial(int nGrade);
};
