/*
 * Fits the design screen to a pixel size and converts points between the two. Both branches of For
 * keep the pixel aspect, so one scale serves both axes.
 */
#include "engine/render/VirtualScreen.h"

#include <algorithm>

namespace engine::render {
namespace {
VirtualScreen g_screen;
}

VirtualScreen VirtualScreen::For(int pw, int ph) {
  VirtualScreen s;
  // At least 1, so the divisions below never meet zero.
  s.pixelWidth = std::max(1, pw);
  s.pixelHeight = std::max(1, ph);
  const float w = static_cast<float>(s.pixelWidth), h = static_cast<float>(s.pixelHeight);
  if (w / h > kDesignAspect) {
    s.height = kDesignHeight;
    s.width = w * kDesignHeight / h;
  } else {
    s.width = kDesignWidth;
    s.height = h * kDesignWidth / w;
  }
  return s;
}

Vec2 VirtualScreen::ToPixels(Vec2 u) const {
  const float k = scale();
  // At 1080 x 1920 the scale is 1.5, so unit (0, 0) lands on pixel (540, 960).
  return {(u.x + width * 0.5f) * k, (height * 0.5f - u.y) * k};
}

Vec2 VirtualScreen::ToUnits(Vec2 p) const {
  const float k = scale();
  return {p.x / k - width * 0.5f, height * 0.5f - p.y / k};
}

const VirtualScreen& CurrentScreen() { return g_screen; }
void SetCurrentScreen(const VirtualScreen& screen) { g_screen = screen; }

}  // namespace engine::render
