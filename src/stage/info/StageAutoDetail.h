// The auto-repeat settings page (STAGE_AUTO of the common popup): the number of battles
// (2 to 999, default 10, held buttons speed up), buy stamina with gems when short, and stop
// after a defeat. Start writes the game manager's five repeat fields, then the popup's OK runs
// (the stage information panel's "OnClickAutoStart").
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
class Button;
}  // namespace engine::ui

class StageAutoDetail : public engine::Component {
  ENGINE_COMPONENT(StageAutoDetail, engine::Component)
 public:
  static constexpr int kMinCount = 2;
  static void Bind(engine::ClassBinder<StageAutoDetail>& b);
  // Registers the page with the common popup.
  static void Register();
  static engine::GameObject* Make(engine::GameObject& parent);
  // Writes the game manager's repeat fields for a run of `count` battles.
  static void WriteSettings(int count, bool isStamina, bool isLose);

  void OnPressMinus();
  void OnPressPlus();
  void OnRelease();
  void OnClickLoseOption();
  void OnClickStaminaOption();
  void OnClickStart();
  void OnClickClose();
  void Draw();

  int count() const { return m_nCount; }
  bool isLose() const { return m_isLose; }
  bool isStamina() const { return m_isStamina; }

  engine::ui::Button* i_buttonMinus = nullptr;
  engine::ui::Button* i_buttonPlus = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Sprite* i_spriteLose = nullptr;
  engine::ui::Sprite* i_spriteStamina = nullptr;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Load();
  void Step(int by);
  void Press(int direction);

  int m_nCount = 10;
  int m_nMaxCount = 999;
  bool m_isLose = false;
  bool m_isStamina = false;
  bool m_isLoaded = false;
  int m_nDirection = 0;  // +1 plus held, -1 minus held
  int m_nFrame = 0;      // frames since the press
  int m_nNextAt = 0;     // the frame of the next step
  int m_nWait = 30;      // the next wait in frames; 0: a step every frame
};
