// What the three quick-pass popups share: their widgets (titles, token cells in two rows, skip
// layer, cost line and buttons), the opening that blocks the screens below, the 0.5 s count-up,
// the token reveal (cell 3 left out for 5 or 6 codes, skip at time scale 5), the closing that
// gives the screens back their input, and the back key closing after 0.1 s. Each popup is a
// ModalLayer of its own and mixes this in; they differ in what they are given and count up.
#pragma once

#include <string>
#include <vector>

#include "battle/hud/results/ResultTokenReveal.h"
#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Grid;
class Label;
class Sprite;
class Table;
}  // namespace engine::ui
class DropTessarScript;
class QuickPassButton;
class VictoryLevelUpDetail;
namespace tavrik {
class ResultUserLevelExpDetail;
}

class QuickPassPopupFamily {
 public:
  enum class Kind { STAGE, MEMORY, INFINITY_ };
  static constexpr int kTokenCells = 8;
  static constexpr float kDepth = 9.0f;
  static constexpr float kSkipSpeed = 5.0f;
  static constexpr int kWidth = 660;

  // The background's height: taller for more than 4 codes (the memory popup's is 17 higher).
  static int MainHeight(Kind kind, std::size_t nCodes);

  virtual ~QuickPassPopupFamily() = default;

  void ClosePopup();
  void Hide();
  bool GetRetryStatus() const { return m_bIsRetry; }
  void OnClickSkip();
  void OnClickQuickRetry();
  void OnClickStaminaRetry();

  engine::GameObject* i_objTessarInfo = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  std::vector<DropTessarScript*> i_tessar;
  engine::ui::Grid* i_gridTessar1 = nullptr;  // cells 0 to 3
  engine::ui::Grid* i_gridTessar2 = nullptr;  // cells from 4 on
  engine::ui::Sprite* i_spriteMain = nullptr;
  engine::GameObject* i_objSkipPanel = nullptr;
  engine::ui::Label* i_labelExpData = nullptr;
  engine::ui::Label* i_labelCoinData = nullptr;
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelUserLevel = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::Sprite* i_sliderUserExp = nullptr;
  engine::ui::Table* i_tableQuick = nullptr;
  engine::ui::Label* i_labelQuickStamina = nullptr;
  engine::ui::Label* i_labelQuickPass = nullptr;
  engine::GameObject* i_objRetryButton = nullptr;
  engine::GameObject* i_objStaminaRetryButton = nullptr;
  tavrik::ResultUserLevelExpDetail* userLevelInfo = nullptr;  // memory popup
  VictoryLevelUpDetail* i_levelUpPopup = nullptr;             // stage popup

  int m_nStatus = 0;  // 0 counting up, 2 revealing the tokens, 3 everything shown
  std::vector<std::string> m_listGetTessar;
  int m_nCurrentStageExp = 0;
  int m_nCurrentStageCoins = 0;
  UserRankUpInfo m_prevRankData;
  int m_nBonus = 0;
  int m_nBBonus = 0;
  QuickPassButton* m_stageButton = nullptr;
  bool m_bIsRetry = false;
  bool finUserLevelShow = false;

 protected:
  explicit QuickPassPopupFamily(Kind kind) : m_kind(kind) {}

  // What the popup's own layer answers.
  virtual engine::Component& Owner() = 0;
  virtual bool IsOpen() const = 0;
  virtual void ShowRoot(bool on) = 0;
  virtual void SetCollision(bool enable) = 0;
  virtual bool BackKeyIsForMe() = 0;

  // Builds the widgets under the layer object (with its UI camera).
  void BuildFamily(engine::GameObject& layer);
  // Opening steps 1 to 4: false when the popup is already open.
  bool BeginOpen(const std::vector<std::string>& codes);
  // Opening steps 6 to 8, then the count-up routine.
  void FinishOpen(int nStamina, int nAutoTicket, bool showRetry);
  // The back key and a pending close; called each frame.
  void FamilyUpdate();
  // The reward rules of this popup's reveal.
  result_tokens::RevealRules Rules() const;

  engine::Routine UpdateUserUI();
  engine::Routine ShowPopupInfo();
  engine::Routine ShowTessarInfo();
  engine::Routine CloseLater();
  // Draws the stage popup's player line for an experience total.
  void DrawUserLine(int nExp);
  // The level-up popup's callback: starts the reveal.
  void StartReveal();

  Kind m_kind;
  bool m_isClosePending = false;
};
