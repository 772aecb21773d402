// Passes the touch press and drag events of a widget on to another scene object by method
// name, so that a large touch area can drive a control elsewhere (a rotating figure, a strip).
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/ui/UICamera.h"

class UIFowardTouchEvent : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(UIFowardTouchEvent, engine::Component)
 public:
  static void Bind(engine::ClassBinder<UIFowardTouchEvent>& b) { b.Method("OnPress", &UIFowardTouchEvent::OnPress); }

  engine::Ref<engine::GameObject> objTarget;
  std::string m_strPress = "OnPress";
  std::string m_strDrag = "OnDrag";

  // Press and release: the pressed flag goes to the target's press method.
  void OnPress(bool pressed);
  // The drag delta goes to the target's drag method as a JSON array [x, y].
  void OnDrag(engine::Vec2 delta);

  bool OnTouchDrag(engine::Vec2 delta) override {
    OnDrag(delta);
    return true;
  }
};
