// Rising, fading texts (damage numbers, heals, "MISS"): each text added shows at the widget's
// position, rises, stays opaque for its stay time and then fades out over half a second. A
// text is drawn in one colour or in a two-colour gradient (top and bottom). Game time drives
// it, so it pauses with the battle.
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
  };

  float riseSpeed = 60.0f;  // units per second
  float fadeSeconds = 0.5f;
  int defaultFontSize = 24;

  void Add(std::string text, Color color, float stayTime, int fontSize = 0);
  void Add(std::string text, Color top, Color bottom, float stayTime, int fontSize = 0);
  const std::vector<Entry>& entries() const { return entries_; }
  bool isVisible() const { return !entries_.empty(); }
  // Alpha of an entry now.
  float EntryAlpha(const Entry& e) const;

  void Draw(render::Canvas& canvas, float alpha) override;

 protected:
  void Update() override;

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine::ui
