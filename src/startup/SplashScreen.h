// The first scene, "SplashScene", and the scene every logout returns to: shows the logo,
// stores the device's advertising identifier and the default language, and opens the title
// scene. On this platform the storage permission is always granted and there are no
// expansion files, so the permission and store dialogs of phones never appear.
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/render/Canvas.h"

namespace engine {
class SceneManager;
}

class SplashScreen : public engine::Component {
  ENGINE_COMPONENT(SplashScreen, engine::Component)
 public:
  enum class SplashType { LoadNextLevelThenFadeOut = 0, FadeOutThenLoadNextLevel = 1 };
  enum class FadeStatus { Paused = 0, FadeIn = 1, FadeWaiting = 2, FadeOut = 3 };
  enum class LogoPositioning { Centered = 0, Stretched = 1, Custom = 2 };

  static constexpr const char* kSceneName = "SplashScene";
  static constexpr const char* kAdvertisingIdKey = "advertisingId";

  int guiDepth = 0;
  std::string levelToLoad;
  // The logo's size in pixels (no art is shipped: it is drawn as a plate with the game's name).
  int splashLogoWidth = 512;
  int splashLogoHeight = 256;
  float fadeSpeed = 0.3f;
  float waitTime = 0.5f;
  bool waitForInput = false;
  bool startAutomatically = true;
  float timeFadingInFinished = 0.0f;  // unscaled time when the logo became fully shown
  SplashType splashType = SplashType::LoadNextLevelThenFadeOut;
  float alpha = 1.0f;
  FadeStatus status = FadeStatus::FadeIn;
  bool isRestart = false;
  engine::render::Rect splashLogoPos;
  LogoPositioning logoPositioning = LogoPositioning::Centered;
  bool loadingNextLevel = false;

  // The logo rectangle for a screen and logo size, in pixels.
  static engine::render::Rect LogoRect(LogoPositioning mode, int screenW, int screenH, int texW, int texH);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnOverlay() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(const std::string& scene);
  std::uint64_t sceneLoadedSubscription_ = 0;  // 0: not subscribed
  bool behindNextScene_ = false;               // the next scene is in: the logo is not drawn
};

// Registers "SplashScene": the splash component opening the title scene.
void RegisterSplashScene(engine::SceneManager& scenes);
