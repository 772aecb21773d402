// The screen: a headless backend that draws into an image in memory with SDL2's software
// renderer (no display needed), or an SDL2 window (resizable, portrait by default) that also
// feeds mouse and keys to the input system. A drawn frame, in the engine's drawing phase,
// clears the screen, draws the figures of the world view, then every UI camera by depth, then
// runs the engine's overlay pass (full-screen fades draw there with FillScreen), and shows it.
// The window draws every frame; the headless image draws only the frames someone will look at
// (asked for with RequestFrame or KeepLastFrame, or drawn now with DrawFrame or Capture). A
// frame it does not draw still does what the game reads of drawing: the labels on the screen
// are laid out and the overlay pass runs, with no canvas.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"
#include "engine/render/VirtualScreen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::input {
class InputSystem;
}
namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace engine::render {

struct DisplayOptions {
  bool headless = true;
  int width = 720, height = 1280;  // pixels; 0 in the window picks a portrait size that fits
  std::string title = "Tessar";
  // Headless only: draw every frame, not just those asked for (benchmarks of drawing).
  bool drawEveryFrame = false;
  // Named sprites drawn as the art table's pictures (read when the display opens) in place of
  // plain shapes. With $TESSAR_SPRITE_REPORT naming a file, the sprite names drawn are written
  // there when the display closes, one a line with "picture" or "shape".
  bool pictures = false;
};

// The world camera: how world positions (figures) map to screen units. The viewport is a part
// of the screen in fractions (x, y from the bottom left, width, height; the battle letterboxes
// with it); the world point `centre` is at the viewport's centre and one world unit is
// `unitsPerWorld` screen units times the viewport's height fraction. Figures outside the
// viewport are clipped.
// A perspective view (the battle camera's) sees the world from `eye` along `forward`, with
// `right` and `up` across the picture (a unit basis): a point at depth z along `forward` lies
// `focal` / z screen units per world unit from the optical centre, which sits `lensShift`
// screen units from the viewport's centre; nearer things are larger, farther ones smaller and
// higher on a ground seen from above. Points nearer than `kNear` are not shown.
struct WorldView {
  Vec2 centre;
  float unitsPerWorld = 100.0f;
  float viewportX = 0.0f, viewportY = 0.0f, viewportW = 1.0f, viewportH = 1.0f;
  bool perspective = false;
  Vec3 eye, right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f};
  float focal = 1000.0f;
  Vec2 lensShift;
  static constexpr float kNear = 0.1f;

  Rect ViewportRect(const VirtualScreen& s) const {
    return {-s.width * 0.5f + viewportX * s.width, -s.height * 0.5f + viewportY * s.height, viewportW * s.width,
            viewportH * s.height};
  }
  float Scale() const { return unitsPerWorld * viewportH; }
  // How far along the view a point lies (perspective), from the eye.
  float Depth(Vec3 world) const {
    const Vec3 d = world - eye;
    return d.x * forward.x + d.y * forward.y + d.z * forward.z;
  }
  // Screen units per world unit at that point: the flat view's scale, or the perspective's at
  // the point's depth (0 behind the near limit).
  float ScaleAt(Vec3 world) const {
    if (!perspective) return Scale();
    const float z = Depth(world);
    return z < kNear ? 0.0f : focal / z;
  }
  Vec2 ToScreen(Vec3 world, const VirtualScreen& s) const {
    const Rect v = ViewportRect(s);
    if (!perspective)
      return {v.x + v.w * 0.5f + (world.x - centre.x) * Scale(), v.y + v.h * 0.5f + (world.y - centre.y) * Scale()};
    const Vec3 d = world - eye;
    const float k = focal / std::max(kNear, Depth(world));
    return {v.x + v.w * 0.5f + lensShift.x + (d.x * right.x + d.y * right.y + d.z * right.z) * k,
            v.y + v.h * 0.5f + lensShift.y + (d.x * up.x + d.y * up.y + d.z * up.z) * k};
  }
};

// A copy of the screen's pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows from the top
  Color At(int x, int y) const;
  // Pixels in a rectangle (pixel coordinates) that are close to a colour.
  int CountNear(int x0, int y0, int x1, int y1, Color c, float tolerance = 0.08f) const;
};

class Display {
 public:
  Display(Engine& engine, DisplayOptions options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  static Display* Current();
  bool ok() const { return renderer_ != nullptr; }
  bool headless() const { return window_ == nullptr; }
  const VirtualScreen& screen() const { return screen_; }

  Color clearColor = {0.08f, 0.09f, 0.12f, 1.0f};
  WorldView world;
  // A world point in UI screen units through the world camera (UI that follows a unit).
  Vec2 WorldToScreen(Vec3 worldPoint) const { return world.ToScreen(worldPoint, screen_); }

  // Draws a frame now (the drawing hook calls this; tests may too).
  void DrawFrame();
  // Asks for the next frame's picture: the next drawing phase draws it (headless; the window
  // draws every frame anyway).
  void RequestFrame() { frameRequested_ = true; }
  // Draws the frame that ends the engine's run (Run's time limit or Quit), for a screenshot
  // taken after it.
  void KeepLastFrame(bool on = true) { keepLastFrame_ = on; }
  // Whether every frame is drawn (the window, or a headless display told to).
  bool drawsEveryFrame() const { return window_ != nullptr || options_.drawEveryFrame; }
  // The pixels of the latest frame. Headless, a frame that was not drawn in its drawing phase
  // is drawn now, after the frame's end.
  Image Capture();
  bool SaveScreenshot(const std::string& path);
  // Frames drawn so far (each drawing phase that drew, and each draw made now).
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // How many labels the last frame laid out without drawing visited (laid out, or found
  // unchanged): those of the lists made anew and the ones changed since the frame before.
  std::size_t labelsLaidOut() const { return layoutsVisited_; }

  // The window feeds its events to this input system (mouse as touch, Escape as back).
  void ConnectInput(input::InputSystem* input);
  // Reads window events (quit, resize, mouse, keys); called by the input phase.
  void PollEvents();
  // Put events into the window's own event queue as the desktop would send them, so the next
  // PollEvents reads them like the player's own (a scripted player in the window). A click is
  // the mouse moved to the point (screen units), pressed and released there; the back key is
  // Escape pressed and released; text comes as the keyboard's text input. False headless.
  bool PostClick(Vec2 units);
  // A finger's drag in pieces: the left button pressed at a point, the mouse moved with it held,
  // released at a point.
  bool PostPress(Vec2 units);
  bool PostMove(Vec2 units);
  bool PostRelease(Vec2 units);
  bool PostBackKey();
  bool PostText(const std::string& text);
  // A point in screen units as window coordinates (what the mouse reports there).
  Vec2 UnitsToWindow(Vec2 units) const;

  // For overlays while a frame is drawn (OnOverlay): a full-screen fill with an opacity.
  static void FillScreen(Color c);
  static Canvas* CurrentCanvas();

 private:
  // The drawing phase of a frame: draws it when someone will see it, else only lays it out.
  void DrawPhase();
  // What a frame does for the game without drawing: lays out the labels a drawn frame would
  // draw and runs the overlay pass with no canvas.
  void LayOutFrame();
  void LayOutKeptChanges();
  // The two ways of the layout pass: every camera's list found and compared with the last, or,
  // while nothing they are made from changed, the changed labels of the lists as they were.
  void LayOutEveryList(bool keep, bool fitChecked, bool screenChecked);
  void LayOutChangesOfHeldLists();
  void Draw(Canvas& canvas);
  void DrawFloors(Canvas& canvas);
  // Draws the scene and the overlay pass into the renderer's target.
  void RenderFrame();
  void UpdateScreenSize();

  Engine& engine_;
  DisplayOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  VirtualScreen screen_;
  Engine::HookId hook_ = 0;
  input::InputSystem* input_ = nullptr;
  Display* previous_ = nullptr;
  bool videoInit_ = false;
  bool screenKeptAwake_ = false;  // what was last applied to the window
  std::uint64_t framesDrawn_ = 0;
  std::uint64_t drawnFrame_ = 0;  // the engine frame of the last picture
  bool hasPicture_ = false;
  bool frameRequested_ = false;  // RequestFrame: draw in the next drawing phase
  bool keepLastFrame_ = false;
  // What the last laid-out frame found, camera by camera in drawing order: the draw list (the
  // widgets' creation numbers) and the labels in it with their places in the list.
  struct LaidOut {
    std::uint64_t version = 0;  // the camera's list version (0: none), the same list while equal
    std::uint64_t id = 0;       // this list's number, given when it was made (its labels hold it)
    std::vector<std::uint64_t> widgets;
    std::vector<ui::Label*> labels;
    std::vector<std::size_t> labelsAt;
  };
  std::vector<LaidOut> laidOut_;
  std::uint64_t laidOutLists_ = 0;  // the lists made so far
  // The labels changed since the last layout pass, taken at its start (its room used again).
  std::vector<ui::Widget*> layoutChanges_;
  std::size_t layoutsVisited_ = 0;  // labels the last layout pass laid out or checked
  // What the last pass over every list found them made from: the frame caches' switch, the
  // widgets' structure count, the depth count and the cameras' draw mask count, and the slots
  // of its lists in laidOut_.
  struct HeldPass {
    bool kept = false;
    std::uint64_t structure = 0, depths = 0, masks = 0;
    std::size_t slots = 0;
  };
  HeldPass heldPass_;
};

}  // namespace engine::render
