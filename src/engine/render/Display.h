// The screen: a headless backend that draws into an image in memory with SDL2's software
// renderer (no display needed), or an SDL2 window (resizable, portrait by default) that also
// feeds mouse and keys to the input system. Each frame, in the engine's drawing phase, it
// clears the screen, draws the figures of the world view, then every UI camera by depth, then
// runs the engine's overlay pass (full-screen fades draw there with FillScreen), and shows it.
#pragma once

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

namespace engine::render {

struct DisplayOptions {
  bool headless = true;
  int width = 720, height = 1280;  // pixels; 0 in the window picks a portrait size that fits
  std::string title = "Tessar";
};

// How world positions (figures) map to screen units: the world point `centre` is at the
// screen's centre and one world unit is `unitsPerWorld` screen units.
struct WorldView {
  Vec2 centre;
  float unitsPerWorld = 100.0f;
  Vec2 ToScreen(Vec3 world) const { return {(world.x - centre.x) * unitsPerWorld, (world.y - centre.y) * unitsPerWorld}; }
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

  // Draws a frame now (the drawing hook calls this; tests may too).
  void DrawFrame();
  // The pixels of the last frame drawn.
  Image Capture();
  bool SaveScreenshot(const std::string& path);

  // The window feeds its events to this input system (mouse as touch, Escape as back).
  void ConnectInput(input::InputSystem* input);
  // Reads window events (quit, resize, mouse, keys); called by the input phase.
  void PollEvents();

  // For overlays while a frame is drawn (OnOverlay): a full-screen fill with an opacity.
  static void FillScreen(Color c);
  static Canvas* CurrentCanvas();

 private:
  void Draw(Canvas& canvas);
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
};

}  // namespace engine::render
