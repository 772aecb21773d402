// A headless engine with the platform (image display, input, silent audio) for widget tests,
// and small builders for UI roots and widgets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/render/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::ui::testing {

// How many of the lines hold the text.
inline int Holding(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [text](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// The warnings logged while it lives.
struct Warnings {
  std::vector<std::string> lines;
  log::Sink previous;
  Warnings() {
    previous = log::SetSink([this](log::Level level, std::string_view line) {
      if (level == log::Level::Warning) lines.emplace_back(line);
    });
  }
  ~Warnings() { log::SetSink(previous); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  int Count(std::string_view text) const { return Holding(lines, text); }
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() : engine_(std::make_unique<Engine>()) {
    render::DisplayOptions o;
    o.headless = true;
    platform_ = std::make_unique<render::Platform>(*engine_, o);
    driver_ = std::make_unique<input::InputDriver>(platform_->input());
  }
  ~UiTest() override {
    driver_.reset();
    platform_.reset();
    engine_.reset();
  }

  Engine& engine() { return *engine_; }
  input::InputDriver& driver() { return *driver_; }
  render::Display& display() { return platform_->display(); }
  audio::Audio& audio() { return platform_->audio(); }
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_->Step(seconds);
  }
  // Runs n frames and draws the last one (the headless display draws only frames asked for).
  void ShownFrames(int n, double seconds = 1.0 / 60.0) {
    Frames(n - 1, seconds);
    display().RequestFrame();
    Frames(1, seconds);
  }

  UICamera* Root(const char* name, float depth) {
    GameObject* o = GameObject::Create(name);
    auto* cam = o->AddComponent<UICamera>();
    cam->SetDepth(depth);
    return cam;
  }
  template <class W = Widget>
  W* Add(const char* name, GameObject* parent, Vec3 pos, int w, int h) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(pos);
    W* widget = o->AddComponent<W>();
    widget->SetSize(w, h);
    return widget;
  }

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<render::Platform> platform_;
  std::unique_ptr<input::InputDriver> driver_;
};

}  // namespace engine::ui::testing
