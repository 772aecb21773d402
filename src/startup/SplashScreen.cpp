#include "startup/SplashScreen.h"

#include "core/ui/GuideUI.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "net/services/CNativeManager.h"
#include "startup/CInitManager.h"

namespace {

// The device's advertising identifier. Desktops have none: the first run makes a random one
// in the usual 8-4-4-4-12 form and later runs keep it. It comes from the system's entropy, not
// from the game's random source, which a seeded run must find as its seed left it.
std::string AdvertisingId() {
  auto& settings = engine::StoredSettings::Current();
  const std::string stored = settings.GetString(SplashScreen::kAdvertisingIdKey);
  if (!stored.empty()) return stored;
  std::random_device rd;
  const auto next = [&rd] { return (static_cast<std::uint64_t>(rd()) << 32) | rd(); };
  const std::uint64_t a = next(), b = next();
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
  return text;
}

}  // namespace

engine::render::Rect SplashScreen::LogoRect(LogoPositioning mode, int screenW, int screenH, int texW, int texH) {
  float w = 0, h = 0;
  switch (mode) {
    case LogoPositioning::Centered:
      w = static_cast<float>(texW);
      h = static_cast<float>(texH);
      break;
    case LogoPositioning::Stretched:
      w = texH > 0 ? static_cast<float>(screenH * texW / texH) : 0.0f;
      return {(static_cast<float>(screenW) - w) * 0.5f, 0.0f, w, static_cast<float>(screenH)};
    case LogoPositioning::Custom: {
      const float aspect = screenH > 0 ? static_cast<float>(screenW) / static_cast<float>(screenH) : 0.0f;
      if (aspect > 0.5625f) {
        h = static_cast<float>(screenH) * static_cast<float>(texH) / 1280.0f;
        w = texW > 0 ? h / (static_cast<float>(texH) / static_cast<float>(texW)) : 0.0f;
      } else {
        w = static_cast<float>(screenW) * static_cast<float>(texW) / 720.0f;
        h = texW > 0 ? (static_cast<float>(texH) / static_cast<float>(texW)) * w : 0.0f;
      }
      break;
    }
  }
  return {(static_cast<float>(screenW) - w) * 0.5f, (static_cast<float>(screenH) - h) * 0.5f, w, h};
}

void SplashScreen::Awake() {
  engine::StoredSettings::Current().SetString(kAdvertisingIdKey, AdvertisingId());
  engine::StoredSettings::Current().Save();
}

void SplashScreen::OnEnable() {
  engine::Ref<SplashScreen> self(this);
  sceneLoadedSubscription_ = engine::SceneManager::Current().SubscribeLoaded([self](const std::string& scene) {
    if (SplashScreen* s = self.Get()) s->OnSceneLoaded(scene);
  });
}

void SplashScreen::OnDisable() {
  if (sceneLoadedSubscription_) engine::SceneManager::Current().UnsubscribeLoaded(sceneLoadedSubscription_);
  sceneLoadedSubscription_ = 0;
}

void SplashScreen::Start() {
  CNativeManager::Instance().Init();
  const engine::render::Display* display = engine::render::Display::Current();
  const int screenW = display ? display->screen().pixelWidth : 720;
  const int screenH = display ? display->screen().pixelHeight : 1280;
  splashLogoPos = LogoRect(logoPositioning, screenW, screenH, splashLogoWidth, splashLogoHeight);
  if (splashType == SplashType::LoadNextLevelThenFadeOut) engine::GameObject::DontDestroyOnLoad(&gameObject());
  if (levelToLoad.empty() || !engine::SceneManager::Current().Has(levelToLoad))
    engine::log::Warning("Invalid levelToLoad value.");
  // The language of the texts is stored once, from the device's language.
  auto& settings = engine::StoredSettings::Current();
  if (!settings.HasKey("ZL_Locale")) {
    settings.SetString("ZL_Locale", CUtils::GetDefaultLanguage());
    settings.Save();
  }
  // The storage permission is always granted here and there are no expansion files; the
  // guide layer (touch effects for the whole run) is made now, its frame hidden.
  GuideUI::Instance().Init();
  GuideUI::Instance().Show(false);
  status = startAutomatically ? FadeStatus::FadeIn : FadeStatus::Paused;
}

void SplashScreen::Update() {
  // The logo is held and faded on the player's clock, not the game's: the scenes it fades over
  // may stop the game's time (the loading scene holds the next scene frozen under it), and the
  // logo must still be gone about 3.8 s after the start, not linger over them.
  const float dt = engine::Time::unscaledDeltaTime();
  switch (status) {
    case FadeStatus::FadeIn: alpha += fadeSpeed * dt; break;
    case FadeStatus::FadeWaiting:
      if (waitForInput ? engine::input::Input::anyInputThisFrame()
                       : engine::Time::unscaledTime() >= timeFadingInFinished + waitTime)
        status = FadeStatus::FadeOut;
      break;
    case FadeStatus::FadeOut: alpha -= fadeSpeed * dt; break;
    case FadeStatus::Paused: break;
  }
}

void SplashScreen::OnOverlay() {
  const engine::render::Display* display = engine::render::Display::Current();
  // Once the next scene is in, the splash lies behind it: its overlay is gone, and the logo
  // fades out unseen instead of over the title's alerts and world list.
  if (engine::render::Canvas* canvas = engine::render::Display::CurrentCanvas();
      canvas && display && !behindNextScene_) {
    const engine::render::VirtualScreen& screen = display->screen();
    const engine::Vec2 tl = screen.ToUnits({splashLogoPos.x, splashLogoPos.y});
    const engine::Vec2 br = screen.ToUnits({splashLogoPos.right(), splashLogoPos.top()});
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    // The logo: a plate with the game's name (no art is shipped).
    canvas->FillRect({tl.x, br.y, br.x - tl.x, tl.y - br.y}, {0.08f, 0.09f, 0.16f, a});
    const float size = 64.0f;
    const engine::Vec2 text = engine::render::Canvas::MeasureText("TESSAR", size, screen);
    canvas->DrawText("TESSAR", {-text.x * 0.5f, -size * 0.35f}, size, {0.95f, 0.85f, 0.45f, a});
  }
  if (alpha > 1.0f) {
    status = FadeStatus::FadeWaiting;
    timeFadingInFinished = engine::Time::unscaledTime();
    alpha = 1.0f;
    if (splashType == SplashType::LoadNextLevelThenFadeOut) {
      loadingNextLevel = true;
      if (!levelToLoad.empty()) engine::SceneManager::Current().LoadScene(levelToLoad);
    }
  }
  if (alpha < 0.0f) {
    if (splashType == SplashType::FadeOutThenLoadNextLevel) {
      if (!levelToLoad.empty()) engine::SceneManager::Current().LoadScene(levelToLoad);
      status = FadeStatus::Paused;
    } else {
      engine::GameObject::Destroy(&gameObject());
    }
  }
}

void SplashScreen::OnSceneLoaded(const std::string&) {
  // The splash has no listener of its own to hand over: the new scene's remains. Its camera
  // went behind every other when the next scene was asked for, and its overlay is dropped now,
  // so the logo is drawn under nothing of the scenes that follow while it fades out.
  if (!loadingNextLevel) return;
  loadingNextLevel = false;
  behindNextScene_ = true;
  engine::log::Trace("splash", "next scene in, logo fading out behind it");
}

void RegisterSplashScene(engine::SceneManager& scenes) {
  scenes.Register(SplashScreen::kSceneName, [] {
    auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
    splash->levelToLoad = CInitManager::kSceneName;
    splash->guiDepth = -10;
  });
}
