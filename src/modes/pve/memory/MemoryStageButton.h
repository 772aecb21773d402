// One stage row of the memory chapter's stage list: number, name, stamina, drops, the quest stars
// and the perfect mark; the normal entry (to the stage information) or, for a perfectly cleared
// stage with a ticket cost, the quick pass with tickets (the stage quick-pass command), whose
// answer opens the memory quick result popup. A dim row (after a stage that locks the rest) takes
// no tap. It is the quick result popup's stage row (QuickPassButton).
#pragma once

#include <array>
#include <string>

#include "battle/hud/results/QuickPassButton.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class StageInfo;
namespace engine::ui {
class Label;
class Sprite;
class Button;
}  // namespace engine::ui
namespace heroes {
class RewardHeroButton;
}

namespace modes {

class MemoryStageButton : public engine::Component, public QuickPassButton {
  ENGINE_COMPONENT(MemoryStageButton, engine::Component)
 public:
  static constexpr int kDropCells = 3;
  static constexpr int kRowHeight = 112;
  static void Bind(engine::ClassBinder<MemoryStageButton>& b);
  static MemoryStageButton* Make(engine::GameObject& parent, const std::string& name);

  // Fills the row; `parent` receives "EnterStageInfo" and "SuccessQuickPass".
  void SetButton(StageInfo& stage, engine::GameObject* parent, bool isDim);
  void OnButtonClick() override;
  void OnQuickButtonClick() override;
  void SuccessQuickPass(const std::string& answer);
  const UserRankUpInfo& PrevRankData() const override { return prevRankData; }

  StageInfo* stage() const { return m_stageInfo; }
  bool isDim() const { return m_isDim; }
  bool isTicket() const { return m_isTicket; }
  int stars() const;  // star sprites shown
  bool perfectShown() const;
  bool newShown() const;
  bool normalEnabled() const;
  float backgroundAlpha() const;
  engine::GameObject* normalButton() const { return i_objNormalButton; }
  engine::GameObject* quickButton() const { return i_objQuickButton; }

  UserRankUpInfo prevRankData;

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelNumber = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::GameObject* i_objNormalButton = nullptr;
  engine::ui::Button* i_buttonNormal = nullptr;
  engine::GameObject* i_objQuickButton = nullptr;
  engine::ui::Label* i_labelNormalStamina = nullptr;
  engine::ui::Label* i_labelQuickStamina = nullptr;
  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Sprite* i_spriteQuickStamina = nullptr;
  engine::GameObject* i_objNew = nullptr;
  engine::GameObject* i_objPerfect = nullptr;
  std::array<engine::ui::Sprite*, 3> i_spriteStars{};
  std::array<heroes::RewardHeroButton*, kDropCells> i_dropCells{};

 private:
  StageInfo* m_stageInfo = nullptr;
  int m_nStamina = 0;
  bool m_isDim = false;
  bool m_isTicket = false;
  engine::Ref<engine::GameObject> m_objParent;
};

}  // namespace modes
