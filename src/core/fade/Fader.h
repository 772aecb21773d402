// The scene fade: covers the screen with a colour, loads the target scene asynchronously and
// fades the cover away once the new scene is in. It counts real (unscaled) time, so it runs
// while the game time is frozen, and survives the scene change it causes.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/scenes/SceneManager.h"

class Fader : public engine::Component {
  ENGINE_COMPONENT(Fader, engine::Component)

 public:
  bool start = false;        // drawing is on
  float fadeInDamp = 0.0f;   // damping of the cover going away
  float fadeOutDamp = 0.0f;  // damping of the cover coming up
  std::string fadeScene;     // the scene to load
  float alpha = 0.0f;        // current cover opacity
  engine::Color fadeColor = engine::Color::Black();
  bool isFadeIn = false;  // the target scene has loaded

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnOverlay() override;

 private:
  engine::SceneManager::SubscriptionId subscription_ = 0;
};
