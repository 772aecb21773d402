// Rising, fading texts (damage numbers, heals, "MISS"): each text added shows at the widget's
// position, rises, stays opaque for its stay time and then fades out over half a second. A
// text is drawn in one colour or in a two-colour gradient (top and bottom). Game time drives
// it, so it pauses with the battle. A frame only moves the widget's clock: each text's age and
// rise are worked out from the clock when they are read (drawn, or asked for), and the list is
// gone through only in a frame where a text ran out.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {

class FloatingText : public Widget {
  ENGINE_COMPONENT(FloatingText, Widget)
 public:
  struct Entry {
    std::string text;
    Color top, bottom;
    bool gradient = false;
    float stay = 0.5f;
    int fontSize = 24;
    float age = 0.0f;
    float offset = 0.0f;  // risen so far, in units
    double born = 0.0;    // the widget's clock when it was added
  };

  float riseSpeed = 60.0f;  // units per second
  float fadeSeconds = 0.5f;
  int defaultFontSize = 24;

  void Add(std::string text, Color color, float stayTime, int fontSize = 0);
  void Add(std::string text, Color top, Color bottom, float stayTime, int fontSize = 0);
  // The texts with their age and rise as of now.
  const std::vector<Entry>& entries() const;
  bool isVisible() const { return !entries_.empty(); }
  // Alpha of an entry now.
  float EntryAlpha(const Entry& e) const;

  void Draw(render::Canvas& canvas, float alpha) override;

  // From now on the widget's clock is moved by its owner's pass (Step, once a frame while the
  // widget is on), not by the widget's own update: a HUD with many texts moves them all in
  // one call. The widget's update then only applies its anchors (none: it leaves the
  // per-frame calls).
  void StepByOwner() { steppedByOwner_ = true; }
  bool steppedByOwner() const { return steppedByOwner_; }
  // One frame of the clock: the frame's game time added, the texts that ran out gone.
  void Step(float delta) {
    clock_ += delta;
    // A millisecond early: the exact test in RemoveEnded is of the age as a text reads it.
    if (!entries_.empty() && clock_ >= nextEnd_ - 1e-3) RemoveEnded();
  }

 protected:
  void Update() override;

 private:
  void Push(std::string&& text, Color top, Color bottom, bool gradient, float stayTime, int fontSize);
  // Drops the texts that ran out by the clock.
  void RemoveEnded();
  bool steppedByOwner_ = false;
  // Works out each text's age and rise from the clock.
  void Age() const;
  mutable std::vector<Entry> entries_;
  // The game time the widget has been updated through (each frame's delta, while it is on),
  // and the clock at which the first of its texts may run out.
  double clock_ = 0.0;
  double nextEnd_ = 0.0;
};

}  // namespace engine::ui
