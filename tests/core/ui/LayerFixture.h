// A headless engine with display, input and silent audio for the common layers, a screen
// camera under them, a localisation table with the few keys the layers show, and a receiver
// that records the answers it is sent by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/ModalLayer.h"
#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/ui/Localization.h"

namespace layertest {

class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("OnYes", &Receiver::OnYes);
    b.Method("OnNo", &Receiver::OnNo);
  }
  std::vector<std::string> calls;
  std::function<void()> onYes;
  void OnYes(const engine::Value& v) {
    calls.push_back("OnYes:" + (v.IsNone() ? std::string("-") : std::to_string(v.AsInt())));
    if (onYes) onYes();
  }
  void OnNo() { calls.push_back("OnNo"); }
};

class LayerTest : public ::testing::Test {
 protected:
  LayerTest() : engine_(std::make_unique<engine::Engine>()) {
    engine::render::DisplayOptions o;
    o.headless = true;
    platform_ = std::make_unique<engine::render::Platform>(*engine_, o);
    driver_ = std::make_unique<engine::input::InputDriver>(platform_->input());
    engine::ui::Localization::Clear();
    engine::ui::Localization::LoadCsv("en", "ALERT,Notice\nBASIC_OK,OK\nBASIC_CANCEL,Cancel\nBASIC_CLOSE,Close\n");
    engine::ui::Localization::SetLocale("en");
    CSoundManager::SetClipLoader([](const std::string&, ASSETPATH) { return true; });
    screen_ = Camera("Screen", 0.0f);
  }
  ~LayerTest() override {
    driver_.reset();
    platform_.reset();
    engine_.reset();
    CSoundManager::SetClipLoader({});
  }
  engine::ui::UICamera* Camera(const char* name, float depth) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* cam = o->AddComponent<engine::ui::UICamera>();
    cam->SetDepth(depth);
    return cam;
  }
  Receiver* MakeReceiver(const char* name = "Screen") {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
  }
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_->Step(seconds);
  }
  engine::Engine& engine() { return *engine_; }
  engine::input::InputDriver& driver() { return *driver_; }
  engine::render::Display& display() { return platform_->display(); }
  engine::audio::Audio& audio() { return platform_->audio(); }
  engine::ui::UICamera* screen_ = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> driver_;
};

}  // namespace layertest
