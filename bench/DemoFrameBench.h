// The design screen of the UI demo drawn headless through the software renderer, with plain
// shapes or with the art table's pictures: the reference frame of the drawing benches
// (bench/ui_draw, bench/ui_screens). TimeFrames times frames of it after one that makes the
// kept pictures and says what they drew.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/figure/Figure.h"
#include "engine/render/Art.h"
#include "engine/render/Platform.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Sprite.h"

namespace demo_bench {

// What one setup of the design screen draws: each widget's kind, name and rectangle, and the
// figures' places, so that the plain and the pictured frames are checked to draw the same.
inline std::vector<std::string> DrawnThings(const engine::ui::DemoLayout& d) {
  std::vector<std::string> out;
  for (engine::ui::Widget* w : d.camera->DrawList()) {
    const engine::render::Rect r = w->WorldRect();
    const auto* sprite = dynamic_cast<engine::ui::Sprite*>(w);
    out.push_back((sprite ? "sprite " + sprite->spriteName() : std::string("widget ") + w->gameObject().name()) + " " +
                  std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
                  std::to_string(r.h));
  }
  for (engine::figure::Figure* f : d.figures) {
    const engine::Vec3 p = f->transform().position();
    out.push_back("figure " + f->shortName + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  return out;
}

struct Timed {
  double ms = 0;  // per frame
  std::vector<std::string> drawn;
  std::size_t plainNames = 0;  // sprite names drawn as plain shapes
};

// Draws `frames` frames of the design screen (after one frame that makes the kept pictures)
// and times them.
inline Timed TimeFrames(bool pictures, int frames) {
  engine::Engine engine;
  engine::render::DisplayOptions drawn;
  drawn.drawEveryFrame = true;
  drawn.pictures = pictures;
  engine::render::Platform platform(engine, drawn);
  const engine::ui::DemoLayout d = engine::ui::BuildDemoLayout();
  if (pictures) engine::render::Art::StartRecording();
  engine.Step(1.0 / 60);
  Timed t;
  t.drawn = DrawnThings(d);
  if (pictures) {
    for (const auto& [name, pictured] : engine::render::Art::Recorded())
      if (!pictured) ++t.plainNames;
    engine::render::Art::StopRecording();
  }
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  t.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
  return t;
}

}  // namespace demo_bench
