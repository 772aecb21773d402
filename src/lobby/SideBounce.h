// The bounce of a lobby side button: a position tween on the button's first child that plays
// while the button's "new" mark is on. Switched off, the tween stops and either the child's
// position (form A) or the button's rotation (form B) goes back to zero.
#pragma once

namespace engine {
class GameObject;
}

namespace lobby {

enum class BounceOff { A, B };

void SetBounce(engine::GameObject* button, bool on, BounceOff form);
// A mark on or off with its button's bounce following it.
void SetMark(engine::GameObject* button, engine::GameObject* mark, bool on, BounceOff form);

}  // namespace lobby
