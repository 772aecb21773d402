// The window backend on SDL's offscreen video driver: it opens, draws the same picture as the
// headless image, and turns mouse buttons into touches and Escape into the back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/application/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/DemoLayout.h"

namespace engine::render {
namespace {

TEST(WindowDisplay, DrawsAndMapsMouseAndKeys) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  input::InputSystem input(engine);
  DisplayOptions o;
  o.headless = false;
  o.width = 360;
  o.height = 640;
  auto display = std::make_unique<Display>(engine, o);
  ::unsetenv("SDL_VIDEODRIVER");
  if (display->headless()) GTEST_SKIP() << "no offscreen video driver in this SDL";
  display->ConnectInput(&input);
  ui::DemoLayout d = ui::BuildDemoLayout();
  int clicks = 0;
  d.button->gameObject().GetComponent<ui::Button>()->AddOnClick([&] { ++clicks; });
  engine.Step(1.0 / 60);
  EXPECT_EQ(display->framesDrawn(), 1u);  // the window draws every frame
  EXPECT_FLOAT_EQ(display->screen().width, 720.0f);
  EXPECT_FLOAT_EQ(display->screen().scale(), 0.5f);

  const Image img = display->Capture();
  ASSERT_EQ(img.width, 360);
  const Color c = d.cells[1]->DrawColor();
  const Vec2 centre = display->screen().ToPixels({0, 260});
  EXPECT_GT(img.CountNear(static_cast<int>(centre.x) - 20, static_cast<int>(centre.y) - 10,
                          static_cast<int>(centre.x) + 20, static_cast<int>(centre.y) + 10, c, 0.03f),
            700);

  // A click on the start button (0, -360 in units: pixel 180, 500 here).
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 180;
    e.button.y = 500;
    SDL_PushEvent(&e);
  }
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&esc);
  engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(input::Input::GetBackKeyDown());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine.Step(1.0 / 60);
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace engine::render
