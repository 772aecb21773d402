// One stage row of a chapter block (normal chapters, special dungeons, trial and lost areas):
// name, element, stamina, clear and three-star marks, quest mark, drop cells with the piece
// counter and the drop-rate badge, and either enter or quick pass. Enter opens STAGE_INFO
// with the stage kept in the lobby manager; quick pass sends the quick-pass command and shows the
// quick-pass result. The row reports to its chapter block by name ("ShowDropInfo",
// "HideDropInfo" with the stage id, "SuccessQuickPass").
#pragma once

#include <array>
#include <string>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class StageInfo;
namespace engine::ui {
class Label;
class Sprite;
class Button;
}  // namespace engine::ui

class StageButton : public engine::Component {
  ENGINE_COMPONENT(StageButton, engine::Component)
 public:
  static constexpr int kDropCells = 3;
  static constexpr int kRowHeight = 96;
  static void Bind(engine::ClassBinder<StageButton>& b);

  // Builds a row under parent (640 x 96 units), named name.
  static StageButton* Make(engine::GameObject& parent, const std::string& name);

  void SetButton(StageInfo* stage, engine::GameObject* parent, bool isDim, bool showPointer);
  void SetPieceInfo();
  void OnButtonClick();
  void OnQuickButtonClick();
  void OnPressHeroButton();
  void OnReleaseHeroButton();
  void SuccessQuickPass(const std::string& answer);

  // The stamina a stage costs on this row: half (rounded up) on special, daily and event
  // stages with a STAMINA or DROP_STAMINA bonus, and on BONUS stages with STAMINA.
  static int StaminaOf(const StageInfo& stage);
  // Quick pass is offered: three stars and, for trial and lost stages, the VIP level of the
  // stage number, else quick-pass tickets on the stage.
  static bool QuickPassOffered(const StageInfo& stage, int vipLevel);

  StageInfo* GetStageInfo() const { return m_stageInfo; }
  int stamina() const { return m_nStamina; }
  bool isDim() const { return m_isDim; }
  bool isTicket() const { return m_isTicket; }
  const UserRankUpInfo& prevRankData() const { return m_prevRankData; }

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteProperty = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::GameObject* i_objNormalButton = nullptr;
  engine::ui::Button* i_normalButton = nullptr;  // the child "NormalButton"
  engine::ui::Sprite* i_spriteNormalButton = nullptr;
  engine::ui::Label* i_labelNormalStamina = nullptr;
  engine::ui::Sprite* i_spriteNormalStaminaIcon = nullptr;
  engine::GameObject* i_objQuickButton = nullptr;
  engine::ui::Sprite* i_spriteQuickStaminaIcon = nullptr;
  engine::ui::Label* i_labelQuickStamina = nullptr;
  engine::ui::Label* i_labelQuickPass = nullptr;
  engine::GameObject* i_objSpecialButton = nullptr;
  engine::GameObject* i_objNew = nullptr;
  engine::ui::Sprite* i_spritePerfect = nullptr;
  engine::ui::Sprite* i_objQuest = nullptr;
  engine::GameObject* i_objPointIcon = nullptr;
  std::array<engine::ui::Sprite*, kDropCells> i_heroButton{};  // the drop cells
  std::array<engine::ui::Label*, kDropCells> i_heroButtonLabel{};
  engine::ui::Sprite* i_objPieceBonus = nullptr;
  engine::GameObject* i_objPieceCount = nullptr;
  std::array<engine::ui::Sprite*, 3> i_spritePieceCount{};

 private:
  StageInfo* m_stageInfo = nullptr;
  int m_nStamina = 0;
  bool m_isDim = false;
  bool m_isTicket = false;
  UserRankUpInfo m_prevRankData;
  engine::Ref<engine::GameObject> m_objParent;  // the chapter block that hears the row
};
