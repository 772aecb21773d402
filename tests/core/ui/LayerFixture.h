// The headless client (display, input and silent audio) for the common layers, a screen
// camera under them, a localisation table with the few keys the layers show, and a receiver
// that records the answers it is sent by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/ModalLayer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "support/HeadlessClient.h"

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
  explicit LayerTest(testsupport::ClientOptions options = {.silentClips = true}) : client_(options) {
    engine::ui::Localization::LoadCsv("en", "ALERT,Notice\nBASIC_OK,OK\nBASIC_CANCEL,Cancel\nBASIC_CLOSE,Close\n");
    engine::ui::Localization::SetLocale("en");
    screen_ = Camera("Screen", 0.0f);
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
  void Frames(int n, double seconds = 1.0 / 60.0) { client_.Steps(n, seconds); }
  engine::Engine& engine() { return client_.engine(); }
  engine::input::InputDriver& driver() { return client_.driver(); }
  engine::render::Display& display() { return client_.display(); }
  engine::audio::Audio& audio() { return client_.audio(); }

  testsupport::HeadlessClient client_;
  engine::ui::UICamera* screen_ = nullptr;
};

}  // namespace layertest
