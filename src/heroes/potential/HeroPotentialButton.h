// One potential step on the potential panel: reached (done mark), next (the buy button) or
// locked (grey), with the stat it raises; its button asks the panel to buy the next step.
#pragma once

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroPotentialButton : public engine::Component {
  ENGINE_COMPONENT(HeroPotentialButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroPotentialButton>& b);
  static HeroPotentialButton* Make(engine::GameObject& parent, int index);

  // Draws step `step` of the hero; false (and the button hidden) when the step has no record.
  bool SetInfo(const HeroInfo& hero, int step, engine::GameObject* panel);
  void OnClickButton();

  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* desc() const { return i_labelDesc; }
  engine::ui::Button* button() const { return i_button; }
  bool locked() const { return i_spriteLock->gameObject().activeSelf(); }
  bool completed() const { return i_spriteComplete->gameObject().activeSelf(); }
  engine::ui::Sprite* icon() const { return i_spriteIcon; }

 private:
  void Build();
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::ui::Sprite* i_spriteLock = nullptr;
  engine::ui::Sprite* i_spriteComplete = nullptr;
  engine::ui::Button* i_button = nullptr;
  engine::GameObject* m_objReceiver = nullptr;
};

// The stat text of a potential step ("POTENTIAL_STAT_{key}" with its value, line breaks as
// spaces), shared by the step and the confirmation.
std::string PotentialStatText(int key, int value);

}  // namespace heroes
