/*
 * Keeps grouped toggles exclusive and calls the listeners of those that change, with current()
 * naming the toggle whose callbacks are running.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {
Ref<Toggle> g_current;
}

Toggle* Toggle::current() { return g_current.Get(); }

void Toggle::Awake() {
  if (Widget* w = GetComponent<Widget>()) w->SetTouchable(true);
  Apply();
}

void Toggle::Apply() {
  if (Widget* c = checkmark_.Get()) c->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::SetValue(bool on) {
  if (on == value_) return;
  // Set before the others go off, so their callbacks already find this one on.
  value_ = on;
  if (on && group != 0)
    for (Toggle* t : GameObject::FindObjectsOfType<Toggle>(true))
      if (t != this && t->group == group && t->value_) {
        t->value_ = false;
        t->Apply();
        Ref<Toggle> prev = g_current;
        g_current = t;
        CallAll(t->onChange);
        g_current = prev;
      }
  Apply();
  // The previous toggle is put back afterwards, so a SetValue made inside a callback does not lose
  // the outer current().
  Ref<Toggle> prev = g_current;
  g_current = this;
  CallAll(onChange);
  g_current = prev;
}

Toggle* Toggle::GetActiveToggle(int group) {
  for (Toggle* t : GameObject::FindObjectsOfType<Toggle>(false))
    if (t->group == group && t->value_) return t;
  return nullptr;
}

void Toggle::OnTouchClick() {
  if (group != 0 && value_ && !optionCanBeNone) return;
  SetValue(!value_);
}

}  // namespace engine::ui
