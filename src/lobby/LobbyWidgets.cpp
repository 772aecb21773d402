/*
 * Builds one switch row from sprites and labels and ties them to a Toggle, whose value and
 * callbacks are left to the caller.
 */
#include "lobby/LobbyWidgets.h"

#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

namespace lobbyui {

Toggle* MakeSwitch(const char* name, GameObject* parent, Vec3 pos, const std::string& caption, Label** stateLabel) {
  GameObject* row = GameObject::Create(name, parent);
  row->transform().SetLocalPosition(pos);
  Label* text = layerui::MakeLabel("Caption", row, {-70, 0, 0}, 190, 44, 22, 22);
  text->SetAlignment(TextAlign::Left);
  text->SetText(caption);
  Sprite* box = layerui::MakeSprite("Box", row, {90, 0, 0}, 110, 44, "switch_bg", Color::FromBytes(0x44, 0x4c, 0x60),
                                    22);
  box->SetTouchable(true);
  Sprite* check = layerui::MakeSprite("Check", &box->gameObject(), {0, 0, 0}, 104, 38, "switch_on",
                                      Color::FromBytes(0x3a, 0xb0, 0x5c), 23);
  Label* state = layerui::MakeLabel("State", &box->gameObject(), {0, 0, 0}, 100, 40, 20, 24);
  // The label has no text yet: the caller sets it together with the toggle's value. Passing null
  // is allowed when the pointer is not wanted.
  if (stateLabel) *stateLabel = state;
  // The toggle goes on the box because that is the part made touchable.
  Toggle* toggle = box->gameObject().AddComponent<Toggle>();
  toggle->SetCheckmark(check);
  return toggle;
}

}  // namespace lobbyui
