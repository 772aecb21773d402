// A bare engine on the virtual clock for the small widgets and behaviours, with helpers to make
// objects and run frames of a chosen length.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace widgettest {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : engine_(std::make_unique<engine::Engine>()) {}
  ~WidgetTest() override {
    if (capturing_) engine::log::SetSink(previousSink_);
    engine_.reset();
  }
  engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_->Step(seconds);
  }
  void CaptureLog() {
    capturing_ = true;
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      logLines.emplace_back(line);
    });
  }
  engine::Engine& engine() { return *engine_; }
  std::vector<std::string> logLines;

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::log::Sink previousSink_;
  bool capturing_ = false;
};

}  // namespace widgettest
