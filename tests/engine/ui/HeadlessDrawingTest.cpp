// The headless display draws only the frames someone will look at: a requested frame, the last
// frame of a run when it is kept, or a capture. A frame it asks for is the same picture a
// display drawing every frame makes; frames it does not draw still lay their labels out and run
// the overlay pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/application/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Platform.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

// A cover whose opacity moves along each frame, like the scene fade.
class Cover : public Component {
 public:
  int overlays = 0;
  int withCanvas = 0;
  float alpha = 0.0f;
  void Update() override { alpha += 0.05f; }
  void OnOverlay() override {
    ++overlays;
    if (render::Display::CurrentCanvas()) ++withCanvas;
    render::Display::FillScreen({0, 0, 0, alpha});
  }
};

// Destroys its object in the frame given, after the frame has been drawn.
class GoneAt : public Component {
 public:
  std::uint64_t frame = 0;
  void Update() override {
    if (Engine::Current()->time().frameCount == frame) GameObject::Destroy(&gameObject());
  }
};

// Quits the run in the frame given.
class QuitAt : public Component {
 public:
  std::uint64_t frame = 0;
  void Update() override {
    if (Engine::Current()->time().frameCount == frame) Engine::Current()->Quit(0);
  }
};

// A scene that changes every frame: the demo layout, the cover, a resizing label and a sprite
// that goes away in frame 6.
struct Scene {
  DemoLayout demo;
  Cover* cover = nullptr;
  Label* grows = nullptr;
  Sprite* gone = nullptr;
};

Scene BuildScene() {
  Scene s;
  s.demo = BuildDemoLayout();
  s.cover = GameObject::Create("Cover")->AddComponent<Cover>();
  GameObject* o = GameObject::Create("Grows", &s.demo.camera->gameObject());
  o->transform().SetLocalPosition({0, -600, 0});
  s.grows = o->AddComponent<Label>();
  s.grows->SetOverflow(Overflow::ResizeFreely);
  s.grows->SetText("A label that sizes itself");
  s.grows->SetFontSize(40);
  GameObject* gone = GameObject::Create("Gone", &s.demo.camera->gameObject());
  gone->transform().SetLocalPosition({0, -260, 0});  // pixels 210..510 x 870..930
  s.gone = gone->AddComponent<Sprite>();
  s.gone->SetSize(300, 60);
  s.gone->SetSpriteName("gone_soon");
  s.gone->SetDepth(1);
  gone->AddComponent<GoneAt>()->frame = 6;
  return s;
}

struct SceneRun {
  render::Image image;
  std::uint64_t drawn = 0;
  int labelWidth = 0;
  int overlays = 0, withCanvas = 0;
  Color goneColor, backgroundColor;
};

// Six frames of the scene; `beforeLast` runs before the sixth.
SceneRun RunScene(bool everyFrame, const std::function<void(render::Display&)>& beforeLast) {
  Engine engine;
  render::DisplayOptions o;
  o.drawEveryFrame = everyFrame;
  render::Platform platform(engine, o);
  Scene s = BuildScene();
  const Color goneColor = s.gone->DrawColor();
  for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
  if (beforeLast) beforeLast(platform.display());
  engine.Step(1.0 / 60);
  SceneRun r;
  r.goneColor = goneColor;
  r.backgroundColor = s.demo.background->DrawColor();
  r.labelWidth = s.grows->width();
  r.overlays = s.cover->overlays;
  r.withCanvas = s.cover->withCanvas;
  r.drawn = platform.display().framesDrawn();
  r.image = platform.display().Capture();
  return r;
}

TEST(HeadlessDrawing, ARequestedFrameIsThePictureOfADisplayThatDrawsEveryFrame) {
  const SceneRun every = RunScene(true, nullptr);
  const SceneRun asked = RunScene(false, [](render::Display& d) { d.RequestFrame(); });
  EXPECT_EQ(every.drawn, 6u);
  EXPECT_EQ(asked.drawn, 1u);
  ASSERT_EQ(asked.image.width, every.image.width);
  EXPECT_TRUE(asked.image.pixels == every.image.pixels);
  // The sprite that went in the last frame is in the picture of that frame, under the cover
  // at 0.3; a capture with nothing asked draws after the frame's end, when it is gone.
  const Color shown = asked.image.At(360, 900);
  EXPECT_NEAR(shown.r, asked.goneColor.r * 0.7f, 0.02f);
  EXPECT_NEAR(shown.g, asked.goneColor.g * 0.7f, 0.02f);
  const SceneRun late = RunScene(false, nullptr);
  EXPECT_EQ(late.drawn, 0u);  // nothing was drawn before the capture
  const Color after = late.image.At(360, 900);
  EXPECT_NEAR(after.r, late.backgroundColor.r * 0.7f, 0.02f);
  EXPECT_NEAR(after.g, late.backgroundColor.g * 0.7f, 0.02f);
}

TEST(HeadlessDrawing, FramesNotDrawnStillLayOutLabelsAndRunTheOverlays) {
  const SceneRun every = RunScene(true, nullptr);
  const SceneRun none = RunScene(false, nullptr);
  // The resizing label took the same size with or without drawing.
  EXPECT_GT(every.labelWidth, 100);
  EXPECT_EQ(none.labelWidth, every.labelWidth);
  // Each frame ran the overlay pass; only drawn frames gave it a canvas.
  EXPECT_EQ(none.overlays, 6);
  EXPECT_EQ(none.withCanvas, 0);
  EXPECT_EQ(every.withCanvas, 6);
}

TEST(HeadlessDrawing, ACaptureOfAFrameNotDrawnDrawsItNow) {
  Engine engine;
  render::Platform platform(engine, render::DisplayOptions{});
  BuildDemoLayout();
  for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(platform.display().framesDrawn(), 0u);
  const render::Image first = platform.display().Capture();
  EXPECT_EQ(first.width, 720);
  EXPECT_EQ(platform.display().framesDrawn(), 1u);
  // A second capture of the same frame uses the same picture.
  EXPECT_TRUE(platform.display().Capture().pixels == first.pixels);
  EXPECT_EQ(platform.display().framesDrawn(), 1u);
  // A request lasts one frame.
  platform.display().RequestFrame();
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_EQ(platform.display().framesDrawn(), 2u);
}

// A screen-filling sprite whose grey level is the frame number in fortieths.
class FrameShade : public Component {
 public:
  Sprite* sprite = nullptr;
  void Update() override {
    const float k = static_cast<float>(Engine::Current()->time().frameCount) / 40.0f;
    sprite->SetColor({k, k, k, 1.0f});
  }
};

TEST(HeadlessDrawing, AKeptLastFrameIsDrawnWhenTheRunEndsByTimeOrByQuit) {
  struct Case {
    const char* name;
    double limit;          // Run's time limit; 0: none
    std::uint64_t quitAt;  // the frame that quits; 0: none
    std::uint64_t lastFrame;
  };
  for (const Case& c : {Case{"time limit", 0.5, 0, 30}, Case{"quit", 0, 12, 12}}) {
    SCOPED_TRACE(c.name);
    Engine engine{EngineOptions{.frameLength = 1.0 / 60}};
    render::Platform platform(engine, render::DisplayOptions{});
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<UICamera>();
    GameObject* o = GameObject::Create("Shade", root);
    auto* sprite = o->AddComponent<Sprite>();
    sprite->SetSize(720, 1280);
    sprite->SetSpriteName("shade");
    o->AddComponent<FrameShade>()->sprite = sprite;
    if (c.quitAt) GameObject::Create("Quit")->AddComponent<QuitAt>()->frame = c.quitAt;
    platform.display().KeepLastFrame();
    if (c.limit > 0) {
      engine.Run(c.limit);
    } else {
      engine.Run();
    }
    EXPECT_EQ(engine.time().frameCount, c.lastFrame);
    EXPECT_EQ(platform.display().framesDrawn(), 1u);
    // The picture is of the last frame, with no second draw for the capture.
    const render::Image img = platform.display().Capture();
    EXPECT_EQ(platform.display().framesDrawn(), 1u);
    EXPECT_NEAR(img.At(360, 640).r, sprite->DrawColor().r, 0.006f);
  }
}

}  // namespace
}  // namespace engine::ui
