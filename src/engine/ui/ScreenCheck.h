// The screen check of laid-out frames: each camera's draw list goes through Check after its
// labels are laid out (beside the labels' fit check, LabelFit), which warns once per widget and
// fault of what a player would see as broken: a text that reads like a key ("HERO_TYPE",
// "{0}"), colour marks drawn as text, an empty label on the box made for it, a label or button
// cut by the screen's edge, a text partly hidden by a picture drawn over it (or darkened under
// a faded shade smaller than a popup's), and a sprite,
// texture or figure drawn as its plain placeholder shape because the art table has no picture
// for its name. The run's route check reads the
// warnings. Like the fit check it runs while on; the app turns it on with its trace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/VirtualScreen.h"

namespace engine::figure {
class Figure;
}

namespace engine::ui {

class Widget;

namespace ScreenCheck {

enum class Fault {
  Key,          // a text that reads like a text key or an unfilled placeholder
  Markup,       // colour marks drawn as text
  Empty,        // an empty label on the box made for its text
  OffScreen,    // a label's text or a button reaching past the screen's edge
  Placeholder,  // a sprite, texture or figure drawn as its plain shape
  Covered,      // a text partly hidden by a picture drawn over it, or darkened under a faded one
};
std::string_view Name(Fault f);

struct Finding {
  Fault fault;
  std::string path;   // the object's path of names from its root
  std::string text;   // the label's shown text, or the sprite's name
  std::string under;  // for a covered text, the path of the picture over it
  bool operator==(const Finding&) const = default;
};
std::string ToString(const Finding& f);

// The faults a text shows by itself: a word of capitals, digits and underscores with an
// underscore and no lowercase letter, or a "{...}" placeholder (Key); a colour mark such as
// "[ff0000]" or "[-]" in the text as drawn (Markup).
bool LooksLikeKey(std::string_view shown);
bool ShowsMarkup(std::string_view shown);

// The findings in one camera's draw list (labels laid out) on a screen, this frame, each
// widget's faults as they stand (whether they last is Check's business).
std::vector<Finding> Inspect(const std::vector<Widget*>& drawList, const render::VirtualScreen& screen);
// The findings of figures drawn in the frame: those whose token has no picture.
std::vector<Finding> InspectFigures(const std::vector<figure::Figure*>& figures);

// Whether Check runs (off by default: the app turns it on with its trace).
void SetEnabled(bool on);
bool Enabled();
// Starts a new frame's checks (the display calls it once per laid-out or drawn frame).
void NextFrame();
// Checks one camera's draw list on the current screen and warns of each new finding
// ("ui: screen check: key: Root/Card/Name \"HERO_TYPE\""). An empty label, a widget cut by the
// screen's edge or a covered text is reported once it has stayed so for a second of frames (a
// panel sliding in, a text waiting for its answer); the other faults at once.
void Check(const std::vector<Widget*>& drawList);
// The same for the figures drawn (every few frames: they are looked up).
void CheckFigures();
// Forgets what was reported (tests).
void Reset();

}  // namespace ScreenCheck
}  // namespace engine::ui
