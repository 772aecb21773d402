/*
 * Plays the title opening as a timed script plus per-frame easing. Start loads the logo for the
 * stored locale, sets the hidden starting state and launches the coroutine. CO_Sequence mostly
 * waits and raises flags; LateUpdate sees the flags, eases the matching value with SmoothDamp and
 * writes it to a widget, panel or material. Most flags are cleared again near the target, because
 * the easing only creeps towards it.
 */
#include "gameui/widgets/TitleAnimation.h"

#include <vector>

#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Smoothing.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {
// Null when the object, its renderer or the material is absent; callers test the result.
engine::render::Material* MaterialOf(engine::GameObject* o) {
  if (!o) return nullptr;
  auto* r = o->GetComponent<engine::render::Renderer>();
  return r ? r->sharedMaterial().get() : nullptr;
}
}  // namespace

std::string TitleAnimation::LogoTextureFor(const std::string& locale) {
  if (locale == "KO_KR") return "Texture/new_logo_kr";
  if (locale == "JA_JP") return "Texture/new_logo_jp";
  return "Texture/new_logo_en";
}

// The alpha is applied last, on the decoded, undecodable and absent paths alike, so the logo stays
// invisible (alphaLogo starts at 0) until showLogo is raised.
void TitleAnimation::LoadLogo(const std::string& locale) {
  auto* texture = Logo ? Logo->GetComponent<engine::ui::Texture>() : nullptr;
  if (!texture) return;
  const std::string path = LogoTextureFor(locale);
  texture->SetTextureName(path);
  const engine::assets::BuiltinResources resources(engine::assets::BuiltinResources::DefaultRoot());
  auto bytes = resources.Read(path);
  if (bytes) {
    std::string error;
    auto picture = engine::render::Picture::Decode(std::vector<unsigned char>(bytes->begin(), bytes->end()), &error);
    if (picture) {
      texture->SetPicture(std::move(picture));
      texture->MakePixelPerfect();
    } else {
      engine::log::Warning("TitleAnimation: logo " + path + " does not decode: " + error);
    }
  }  // Without the file (no art shipped) the widget keeps its size and draws as a shape.
  texture->SetAlpha(alphaLogo);
}

void TitleAnimation::Start() {
  auto& settings = engine::StoredSettings::Current();
  // A locale is stored on the first run only; a later run keeps the one already there.
  if (!settings.HasKey("ZL_Locale")) settings.SetString("ZL_Locale", CUtils::GetDefaultLanguage());
  LoadLogo(settings.GetString("ZL_Locale"));
  if (Logo) {
    // The placed position is the drop's end point, so it must be read before LateUpdate moves the
    // logo; the drop itself starts at locationLogo, 800.
    originLogo = Logo->transform().localPosition();
    targetLocationLogo = originLogo.y;
  }
  if (UIRoot)
    if (auto* panel = UIRoot->GetComponent<engine::ui::Panel>()) panel->SetAlpha(alphaUIRoot);
  if (logoGlow) engine::render::ShaderKeywords::Enable(kGlowKeyword);
  else engine::render::ShaderKeywords::Disable(kGlowKeyword);
  StartRoutine(CO_Sequence());
}

engine::Routine TitleAnimation::CO_Sequence() {
  if (engine::GameObject* c = Character.Get()) {
    c->SetActive(true);
    if (engine::render::Material* m = MaterialOf(c)) {
      // Alpha 0 keeps the figure unseen until brighten lets LateUpdate raise it.
      m->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.0f});
      m->SetColor("_FlashColor", {1.0f, 0.9f, 0.9f, 1.0f});
    }
  }
  co_await engine::WaitSeconds(0.3f);

  if (engine::GameObject* bg = BG.Get()) {
    engine::tween::TweenArgs args;
    args.time = 3.0f;
    engine::Ref<engine::GameObject> target(bg);
    // A widget's own colour takes precedence over the renderer's material, here for the start
    // colour and again in the callback.
    auto* widget = bg->GetComponent<engine::ui::Widget>();
    engine::render::Material* material = widget ? nullptr : MaterialOf(bg);
    const engine::Color from = widget ? widget->color() : material ? material->color() : engine::Color::White();
    // The tween runs on for 3 seconds while the coroutine continues, so the callback looks the
    // object up each time and does nothing once it is gone.
    args.onUpdateColor = [target](engine::Color c) {
      engine::GameObject* o = target.Get();
      if (!o) return;
      if (auto* w = o->GetComponent<engine::ui::Widget>()) w->SetColor(c);
      else if (engine::render::Material* m = MaterialOf(o)) m->SetColor(c);
    };
    engine::tween::Tweens::ColorTo(bg, from, engine::Color::White(), args);
  }
  co_await engine::WaitSeconds(1.1f);

  brighten = true;
  removeFlash = true;
  co_await engine::WaitSeconds(0.4f);

  if (logoGlow && Logo)
    for (auto* p : Logo->GetComponentsInChildren<engine::render::ParticleSystem>()) p->Play(false);
  co_await engine::WaitSeconds(1.3f);

  showLogo = true;
  if (logoGlow) {
    co_await engine::WaitSeconds(1.0f);
    removeLogoGlow = true;
    co_await engine::WaitSeconds(0.2f);
  } else {
    co_await engine::WaitSeconds(0.2f);
  }
  showUIRoot = true;
}

void TitleAnimation::ApplyLogoAlpha() {
  if (!Logo) return;
  if (auto* w = Logo->GetComponent<engine::ui::Widget>()) w->SetAlpha(alphaLogo);
}

void TitleAnimation::LateUpdate() {
  using engine::tween::SmoothDamp;
  const float dt = engine::Time::deltaTime();

  if (showLogo) {
    // While the glow is being removed the logo's alpha holds still; it eases on once
    // removeLogoGlow is cleared.
    if (!removeLogoGlow) {
      alphaLogo = SmoothDamp(alphaLogo, 1.0f, velocityAlphaLogo, showTimeLogo, dt);
      ApplyLogoAlpha();
    }
    if (logoMove) {
      locationLogo = SmoothDamp(locationLogo, targetLocationLogo, velocityLocationLogo, showTimeLogo, dt);
      if (Logo) Logo->transform().SetLocalPosition({originLogo.x, locationLogo, originLogo.z});
      // Only the drop clears showLogo, and only when the fade has finished too, since both eases
      // run under this flag.
      if (alphaLogo > 0.999f && locationLogo - targetLocationLogo < 0.00001f) showLogo = false;
    }
  }

  if (removeLogoGlow) {
    glowLogo = SmoothDamp(glowLogo, 0.0f, velocityGlowLogo, removeTimeLogoGlow, dt);
    // The keyword goes off only when the glow is almost zero, so the shader switch makes no
    // visible jump.
    if (glowLogo < 0.001f) {
      removeLogoGlow = false;
      engine::render::ShaderKeywords::Disable(kGlowKeyword);
    }
  }

  if (engine::render::Material* m = MaterialOf(Logo.Get())) m->SetFloat("_GlowPercent", glowLogo);

  if (showUIRoot && UIRoot) {
    alphaUIRoot = SmoothDamp(alphaUIRoot, 1.0f, velocityAlphaUIRoot, showTimeUIRoot, dt);
    if (auto* panel = UIRoot->GetComponent<engine::ui::Panel>()) panel->SetAlpha(alphaUIRoot);
    if (alphaUIRoot > 0.99999f) showUIRoot = false;
  }

  engine::render::Material* flash = MaterialOf(Character.Get());
  // Brightening and flash removal start together but end by their own thresholds. The values
  // advance even without a material, so the flags still clear.
  if (brighten) {
    brightness = SmoothDamp(brightness, 1.0f, velocityBrightness, 0.5f, dt);
    if (flash) flash->SetColor("_Color", {1.0f, 1.0f, 1.0f, brightness});
    if (brightness > 0.99999f) brighten = false;
  }
  if (removeFlash) {
    flashAmount = SmoothDamp(flashAmount, 0.0f, velocityFlash, 0.5f, dt);
    if (flash) flash->SetFloat("_FlashAmount", flashAmount);
    if (flashAmount < 0.001f) removeFlash = false;
  }
}
