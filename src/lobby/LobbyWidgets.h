// Small builders for the lobby screens' widget trees made in code: an on/off switch with its
// ON/OFF label, on the 720 x 1280 design screen.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace lobbyui {

// A switch: a caption on the left, a touchable box with a check mark and its state label
// ("BASIC_ON" / "BASIC_OFF") on the right. The state label is returned too.
engine::ui::Toggle* MakeSwitch(const char* name, engine::GameObject* parent, engine::Vec3 pos,
                               const std::string& caption, engine::ui::Label** stateLabel);

}  // namespace lobbyui
