/*
 * Resolves the target anew for each event and sends the configured method by name; without a
 * target, nothing is sent.
 */
#include "core/ui/widgets/UIFowardTouchEvent.h"

#include <nlohmann/json.hpp>

void UIFowardTouchEvent::OnPress(bool pressed) {
  if (engine::GameObject* o = objTarget.Get()) o->SendMessage(m_strPress, engine::Value(pressed));
}

void UIFowardTouchEvent::OnDrag(engine::Vec2 delta) {
  if (engine::GameObject* o = objTarget.Get())
    o->SendMessage(m_strDrag, engine::Value::FromJson(nlohmann::json::array({delta.x, delta.y})));
}
