// The shading of a stage background: tints the materials of the background object (tone colour,
// brightness, wind strength, alpha cut-off) and sets the wind and soft-edge shader keywords,
// with an optional sky plane. Unless the object keeps its own settings, the wind and the tone's
// alpha come from the numbers in the object's name (region, chapter, step). On an OpenGL ES 2
// device the materials get the simpler fallback shader and no property is set.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

class WeatherComponent : public engine::Component {
  ENGINE_COMPONENT(WeatherComponent, engine::Component)

 public:
  enum class ToneColorEnum { none = 0, fog = 1, sunset1 = 2, sunset2 = 3, night = 4 };

  static constexpr const char* kFallbackShader = "Shaders/BG_Unlit_Cutout_Alpha_Color_2Side";

  // The graphics device's version text, as the platform reports it ("OpenGL ES 2.0 ...").
  static std::string& GraphicsVersion();

  bool UseIndividualSettings = false;
  ToneColorEnum ToneColorPreset = ToneColorEnum::none;
  engine::Color ToneColor{124.0f, 124.0f, 124.0f, 0.0f};
  float Brightness = 1.0f;
  float WindStrength = 0.1f;
  float AlphaCutOff = 0.2f;
  bool EnableWind = true;
  bool EnableSoftEdge = false;
  // Makes the sky plane (the scene template); none: no sky.
  std::function<engine::GameObject*()> SkyTemplate;
  std::string SkyTemplateName;  // the template set by SetDefaultSettings
  engine::GameObject* SkyPlane = nullptr;
  std::string SkyTexture;
  float SkyPosition = 125.0f;

  // The first `count` numbers of the object's name, in order; missing ones are 0.
  std::vector<int> GetNumbersFromName(std::size_t count) const;
  void GetRegion(int& region, int& chapter, int& step) const;
  void LoadDefaultSettings();
  void AddSkyPlane();
  void UpdateShaderProperty();
  void SetDefaultSettings(engine::Color toneColor, float brightness, float windStrength, const std::string& skyTemplate,
                          float skyPosition, float alphaCutOff, bool enableWind, bool enableSoftEdge);
  bool IsOpenGLES2() const { return m_isOpenGLES2; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool m_isOpenGLES2 = false;
};
