// Drawing in virtual-screen units onto an SDL renderer: rectangles, circles, rings, lines of
// text and full-screen fills, with an optional clip rectangle. Widgets, figures and overlays
// draw through it; the headless and window backends each give it their renderer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Math.h"
#include "engine/render/VirtualScreen.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;

namespace engine::render {

// An axis-aligned rectangle in units: left, bottom, width, height (y up).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float top() const { return y + h; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

class Canvas {
 public:
  // `target` is the surface a software renderer draws into (the headless image), when known:
  // kept pictures then write their pixels into it directly.
  Canvas(SDL_Renderer* renderer, const VirtualScreen& screen, SDL_Surface* target = nullptr)
      : renderer_(renderer), screen_(screen), target_(target) {}

  const VirtualScreen& screen() const { return screen_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* target() const { return target_; }

  void Clear(Color c);
  void FillRect(const Rect& r, Color c);
  void OutlineRect(const Rect& r, Color c, float thickness = 2.0f);
  void FillCircle(Vec2 centre, float radius, Color c);
  void Ring(Vec2 centre, float radius, float thickness, Color c);
  void FillScreen(Color c);
  // The part of a rectangle swept clockwise from its top centre by fraction x 360 degrees
  // (a radial fill; counter-clockwise when asked).
  void FillRadial(const Rect& r, float fraction, Color c, bool counterClockwise = false);
  // One line of text with its left baseline box at (x, bottom), size in units. Returns the
  // width drawn in units.
  // italic draws the text slanted (the font's italic style).
  float DrawText(std::string_view text, Vec2 leftBottom, float size, Color c, bool italic = false);
  // Width and height of one line of text in units.
  static Vec2 MeasureText(std::string_view text, float size, const VirtualScreen& screen);

  // Draws a decoded picture stretched over a rectangle, tinted.
  void DrawPicture(const class Picture& picture, const Rect& r, Color tint);
  // Whether this canvas writes texts and decoded pictures into its target's pixels itself (a
  // headless screen, with the frame caches on, where that gives the renderer's own pixels).
  bool WritesIntoPixels() const;

  // Drops the cached text pictures and textures made for a renderer (before the renderer is
  // destroyed), or those of one picture (when it is freed).
  static void ForgetRenderer(SDL_Renderer* renderer);
  static void ForgetPicture(std::uint64_t pictureId);

  // A canvas draws one frame. A picture stretched past the screen's edge at the same box twice in
  // a row is kept as stretched (Art.cpp), which costs a frame about two straight stretches: one
  // is made a frame, so that covers settling together are kept over the frames that follow, the
  // others stretched straight until their turn. True, and the turn taken, while this frame has
  // made none.
  bool TakeStretchTurn() {
    if (stretchKept_) return false;
    stretchKept_ = true;
    return true;
  }

  // Restricts drawing to a rectangle in units (intersected with the current one).
  void PushClip(const Rect& r);
  void PopClip();

 private:
  void ApplyClip();
  // Blends a translucent fill that covers the whole clip, or whole pixels, into the target's
  // pixels directly; false when it is left to the renderer.
  bool BlendOverClip(const SDL_FRect& pixels, Color c);
  SDL_Renderer* renderer_;
  VirtualScreen screen_;
  SDL_Surface* target_ = nullptr;
  Rect clips_[16];
  int clipDepth_ = 0;
  bool stretchKept_ = false;  // a kept stretch was made on this canvas
};

// A colour from a name, for things that have no art: the same name gives the same colour.
Color ColorFromName(std::string_view name);

}  // namespace engine::render
