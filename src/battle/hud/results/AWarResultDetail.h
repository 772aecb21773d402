// The defence-war result screen: the outcome of a normal or promotion-series battle, the series
// marks or the war points counted one by one to the new total, the promotion success, failure
// or demotion page, and up to two rewards. The defence-war HUD opens it with the whole answer
// text of the war's result command; Next leaves the battle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/routines/Routine.h"
#include "net/commands/DuelResultCommands.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

class AWarResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(AWarResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<AWarResultDetail>& b) {
    b.Method("Show", &AWarResultDetail::Show);
    b.Method("OnClickNext", &AWarResultDetail::OnClickNext);
    b.Method("OnClickPopupClose", &AWarResultDetail::OnClickPopupClose);
  }

  static constexpr int kHistoryMarks = 5;
  static constexpr int kGradeUpRewardCells = 4;
  static constexpr float kPointStepSeconds = 0.05f;
  static constexpr float kFastForward = 10.0f;

  void Build() override;
  // Parses the result answer and fills the screen; an answer that is no JSON object reads as
  // an empty one (every key 0 or empty).
  void Show(const std::string& strData);
  void ShowAnswer(const net::duelresult::DefenceStatusAnswer& answer);
  void OnClickNext() override;
  void OnClickPopupClose();
  // Draws one reward code ("letter id _ count") into a sprite and a label; false, with both
  // left as they were, for a text without "_".
  static bool SetReward(const std::string& strReward, engine::ui::Sprite* sprite, engine::ui::Label* label);
  // The series marks of a history text (its first character already cut off).
  void SetHistory(const std::string& strHistory);
  void SetGradeUpReward(const std::vector<std::string>& rewards);
  void SetResult(bool bGradeBattle, int nStatus);

  std::array<engine::ui::Sprite*, 2> i_spriteReward{};
  std::array<engine::ui::Label*, 2> i_labelReward{};
  std::array<engine::GameObject*, 2> i_objReward{};
  engine::ui::Grid* i_gridReward = nullptr;
  engine::GameObject *i_objWin = nullptr, *i_objLose = nullptr, *i_objDraw = nullptr;
  engine::GameObject *i_objNormalWin = nullptr, *i_objNormalLose = nullptr, *i_objNormalDraw = nullptr;
  engine::GameObject *i_objGradeWin = nullptr, *i_objGradeLose = nullptr, *i_objGradeDraw = nullptr;
  engine::GameObject* i_objPoint = nullptr;
  engine::ui::Label* i_labelGetPoint = nullptr;
  engine::ui::Label* i_labelCurPoint = nullptr;
  engine::ui::Label* i_labelRemainPoint = nullptr;
  engine::GameObject* i_objHistory = nullptr;
  std::array<engine::ui::Sprite*, kHistoryMarks> i_spriteStep{};
  std::array<engine::ui::Label*, kHistoryMarks> i_labelHistory{};
  engine::GameObject* i_objPopup = nullptr;
  engine::GameObject *i_objGradeUpSuccess = nullptr, *i_objGradeUpFail = nullptr, *i_objGradeDown = nullptr;
  engine::ui::Sprite* i_spriteGUSSprite = nullptr;
  engine::ui::Label* i_labelGradeNameNormal = nullptr;
  std::vector<engine::GameObject*> i_objGUSFirstReward;
  std::vector<engine::ui::Sprite*> i_spriteGUSFirstReward;
  std::vector<engine::ui::Label*> i_labelGUSFirstReward;
  engine::ui::Grid* i_gridGUS = nullptr;
  engine::GameObject* i_objGUSFirstRewardBG = nullptr;
  engine::ui::Sprite* i_spriteGUSBG = nullptr;
  engine::ui::Label* i_labelGUFPoint = nullptr;
  engine::ui::Sprite* i_spriteDownGrade = nullptr;
  engine::ui::Label* i_labelDownDesc = nullptr;
  engine::ui::Label* i_labelDownPoint = nullptr;

  int m_nCurPoint = 0;  // the point total after the battle
  int m_nGetPoint = 0;  // the points gained (negative when lost)
  int m_nStatus = 0;    // 0 idle, 1 while the point count runs, 2 when it has ended

 protected:
 private:
  engine::Routine ShowPoint();
  engine::Routine ShowNext(float fDelay);
  void ShowPage(engine::GameObject* page);
  engine::GameObject* GetPointParent() const;
};
