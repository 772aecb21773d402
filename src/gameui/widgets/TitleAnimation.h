// The scripted opening of the title screen: the character figure brightens out of a flash
// colour, the background tints to white, the logo glows, drops into place and fades in, and
// last the title's UI root fades in. The title scene places it with its references set.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"

class TitleAnimation : public engine::Component {
  ENGINE_COMPONENT(TitleAnimation, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TitleAnimation>& b) { b.Method("EffectOn", &TitleAnimation::EffectOn); }

  static constexpr const char* kGlowKeyword = "LOGO_GLOW_ON";

  engine::Ref<engine::GameObject> Character;  // figure; its renderer's material has the flash values
  engine::Ref<engine::GameObject> BG;         // background widget (or renderer)
  engine::Ref<engine::GameObject> Logo;       // logo texture widget; its renderer has "_GlowPercent"
  engine::Ref<engine::GameObject> UIRoot;     // panel faded in last

  // Background scaling values that nothing reads.
  bool showBG = false;
  float showTimeBG = 2.0f, scaleBG = 3.0f, velocityScaleBG = 0.0f;

  bool showUIRoot = false;
  float showTimeUIRoot = 1.0f;
  float alphaUIRoot = 0.0f, velocityAlphaUIRoot = 0.0f;

  bool showLogo = false;
  float showTimeLogo = 0.4f;
  float alphaLogo = 0.0f, velocityAlphaLogo = 0.2f;
  float locationLogo = 800.0f, velocityLocationLogo = 0.0f;
  engine::Vec3 originLogo;
  float targetLocationLogo = 0.0f;

  bool brighten = false;
  float brightness = 0.0f, velocityBrightness = 0.0f;
  bool removeFlash = false;
  float flashAmount = 1.0f, velocityFlash = 0.0f;
  bool removeLogoGlow = false;
  float removeTimeLogoGlow = 1.0f, glowLogo = 1.0f, velocityGlowLogo = 0.0f;

  bool logoGlow = true;   // the logo has a glow phase
  bool logoMove = false;  // the logo drops into place

  // Animation-event hook of the title figure; does nothing.
  void EffectOn() {}

  // The built-in logo texture for a locale post-fix.
  static std::string LogoTextureFor(const std::string& locale);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine CO_Sequence();
  void ApplyLogoAlpha();
  void LoadLogo(const std::string& locale);
};
