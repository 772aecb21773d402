/*
 * Builds a row with a place text and a go button, and passes each tap on to the registered
 * handlers in the order they were added.
 */
#include "inventory/weapons/WeaponGetLocation.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"

namespace tavrik {

void WeaponGetLocation::Bind(engine::ClassBinder<WeaponGetLocation>& b) {
  b.Method("OnClickGo", &WeaponGetLocation::OnClickGo);
}

WeaponGetLocation* WeaponGetLocation::Make(engine::GameObject& parent, engine::Vec3 pos) {
  engine::GameObject* root = engine::GameObject::Create("WeaponGetLocation", &parent);
  root->transform().SetLocalPosition(pos);
  auto* row = root->AddComponent<WeaponGetLocation>();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 560, 80, "popup_board", engine::Color{0.2f, 0.22f, 0.3f, 1}, 1);
  row->locationLabel = layerui::MakeLabel("Location", root, {-80, 0, 0}, 380, 60, 22, 2);
  row->goButton = layerui::MakeButton(
      "BtnGo", root, {200, 0, 0}, 130, 60, engine::ui::Localization::Get("GETINFO_GO"), [] {}, nullptr, 3);
  row->Awake();  // the button now exists: wire it
  return row;
}

void WeaponGetLocation::Awake() {
  // Does nothing until the button exists and wires it only once, so Make can call this again after
  // creating the button without doubling the tap.
  if (m_bound || !goButton) return;
  goButton->AddOnClick(&gameObject(), "OnClickGo");
  m_bound = true;
}

// Tokens count up from 1 and are not reused, so 0 can stand for "no handler" in a caller.
int WeaponGetLocation::AddDidClick(Handler handler) {
  const int token = m_nextToken++;
  m_didClick.emplace_back(token, std::move(handler));
  return token;
}

// An unknown token removes nothing.
void WeaponGetLocation::RemoveDidClick(int token) {
  std::erase_if(m_didClick, [token](const auto& h) { return h.first == token; });
}

void WeaponGetLocation::OnClickGo() {
  // A copy: a handler may remove itself or destroy the row.
  const auto handlers = m_didClick;
  // Handlers removed during this pass are still called in it, because the copy is walked.
  for (const auto& [token, handler] : handlers)
    if (handler) handler(*this);
}

}  // namespace tavrik
