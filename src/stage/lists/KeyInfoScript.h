// The key-count row of the special list: the player's gold (item 20), silver (19) and bronze
// (18) keys, faded in whenever it shows or is refreshed.
#pragma once

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class UITweener;
}  // namespace engine::ui

class KeyInfoScript : public engine::Component {
  ENGINE_COMPONENT(KeyInfoScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<KeyInfoScript>& b) {
    b.Method("Refresh", &KeyInfoScript::Refresh);
    b.Method("SetInfo", &KeyInfoScript::SetInfo);
  }
  static KeyInfoScript* Make(engine::GameObject& parent);
  void Refresh();
  void SetInfo();

  engine::ui::Label* i_labelGold = nullptr;
  engine::ui::Label* i_labelSilver = nullptr;
  engine::ui::Label* i_labelBronze = nullptr;
  engine::ui::UITweener* i_tweenAlpha = nullptr;

 protected:
  void OnEnable() override { Refresh(); }
};
