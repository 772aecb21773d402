// The portrait design screen and how a real screen maps onto it. The game is laid out on 720 x
// 1280 units; a screen wider than 9:16 gets a virtual screen 1280 units high, a narrower one a
// virtual screen 720 units wide. UI coordinates have their origin at the screen's centre with
// y going up; pixels have theirs at the top left with y going down.
#pragma once

#include "engine/objects/Math.h"

namespace engine::render {

constexpr float kDesignWidth = 720.0f;
constexpr float kDesignHeight = 1280.0f;
constexpr float kDesignAspect = 0.5625f;

struct VirtualScreen {
  int pixelWidth = 720, pixelHeight = 1280;
  float width = kDesignWidth, height = kDesignHeight;  // in units

  static VirtualScreen For(int pixelWidth, int pixelHeight);
  // Pixels per unit.
  float scale() const { return static_cast<float>(pixelHeight) / height; }
  Vec2 ToPixels(Vec2 units) const;
  Vec2 ToUnits(Vec2 pixels) const;
};

// The size of the virtual screen now in use (the display's, or the design size without one).
const VirtualScreen& CurrentScreen();
void SetCurrentScreen(const VirtualScreen& screen);

}  // namespace engine::render
