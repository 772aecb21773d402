// The fit check of laid-out labels: after a frame's labels are laid out, each camera's draw list
// goes through Check, which warns once per label and kind about text that overflows its box and
// about two visible labels of one parent whose drawn texts overlap. A label is looked at again
// only when its layout, its place or its parent's place changed, or it has just come into view.
// The check runs while it is on: on by default (tests and tools read its warnings); the app
// turns it on with its trace only, as a player's run has nobody to read them.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

namespace engine::ui {

class Widget;

namespace LabelFit {

// Bits of Label::FitState::reported.
inline constexpr unsigned kOverflow = 1u, kOverlap = 2u;

// Whether the checks run. A label laid out while they were off is looked at when they are on
// again, as one that has just come into view.
void SetEnabled(bool on);
bool Enabled();
// Starts a new frame's checks (the display calls it once per laid-out or drawn frame).
void NextFrame();
// Checks the labels of one camera's draw list, already laid out.
void Check(const std::vector<Widget*>& drawList);
// The same when the places of the labels in the draw list are known (a kept list's), in order.
void Check(const std::vector<Widget*>& drawList, const std::vector<std::size_t>& labelsAt);
// The object's path of names from its root ("Root/Card/Buttons/LevelUp/Label").
std::string PathOf(const GameObject& o);
// Whether two labels are compared for overlap: one parent, or a grandparent in common (a
// button's caption beside its sibling button's caption).
bool AreSiblings(const Label& a, const Label& b);
// Whether the two labels' drawn texts cover each other (by more than a unit each way), inside
// the clipping of their panels.
bool Overlap(Label& a, Label& b);

}  // namespace LabelFit
}  // namespace engine::ui
