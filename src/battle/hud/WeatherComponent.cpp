/*
 * Gives a stage object its weather look by writing tone, brightness, wind and cutoff into the
 * materials of its renderers. Awake picks the fallback shader on OpenGL ES 2; Start fills in
 * defaults read from the object's name, adds the sky plane and pushes everything to the materials.
 * The fields are only stored values, so a later change shows after the next UpdateShaderProperty.
 */
#include "battle/hud/WeatherComponent.h"

#include <algorithm>
#include <cctype>

#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"

using engine::render::Material;
using engine::render::Renderer;
using engine::render::ShaderKeywords;

namespace {

// Every shared material of the renderers on the object (and of the active ones below it).
std::vector<Material*> Materials(engine::GameObject& o, bool below) {
  // A material shared by several renderers is listed once for each of them; setting the same value
  // twice does no harm.
  std::vector<Material*> out;
  auto add = [&out](Renderer* r) {
    for (const auto& m : r->materials)
      if (m) out.push_back(m.get());
  };
  if (below) {
    for (Renderer* r : o.GetComponentsInChildren<Renderer>()) add(r);
  } else {
    for (Renderer* r : o.GetComponents<Renderer>()) add(r);
  }
  return out;
}

}  // namespace

// Returns a reference to the one shared string, so it can be replaced, but only before Awake reads
// it.
std::string& WeatherComponent::GraphicsVersion() {
  static std::string version = "Tessar software renderer";
  return version;
}

void WeatherComponent::Awake() {
  m_isOpenGLES2 = GraphicsVersion().rfind("OpenGL ES 2", 0) == 0;
  if (!m_isOpenGLES2) return;
  for (Material* m : Materials(gameObject(), false)) m->SetShader(kFallbackShader);
}

void WeatherComponent::Start() {
  if (!UseIndividualSettings) LoadDefaultSettings();
  // The plane has to exist before UpdateShaderProperty, which gives it its position and texture.
  AddSkyPlane();
  UpdateShaderProperty();
}

// Reads digit runs from left to right: "Map2_05-3" gives 2, 5 and 3. Numbers the name lacks stay
// 0, and those beyond count are ignored.
std::vector<int> WeatherComponent::GetNumbersFromName(std::size_t count) const {
  std::vector<int> numbers(count, 0);
  const std::string& name = gameObject().name();
  std::size_t found = 0;
  for (std::size_t i = 0; i < name.size() && found < count;) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
      ++i;
      continue;
    }
    // A run of digits; one too long for an int keeps the largest value rather than wrapping.
    long long value = 0;
    // Capping after each digit keeps the value small enough that the next multiplication by 10
    // can't overflow.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
      value = std::min<long long>(value * 10 + (name[i] - '0'), 2147483647LL);
    numbers[found++] = static_cast<int>(value);
  }
  return numbers;
}

void WeatherComponent::GetRegion(int& region, int& chapter, int& step) const {
  const std::vector<int> n = GetNumbersFromName(3);
  region = n[0];
  chapter = n[1];
  step = n[2];
}

void WeatherComponent::LoadDefaultSettings() {
  switch (ToneColorPreset) {
    case ToneColorEnum::fog: ToneColor = {1.0f, 1.0f, 1.0f, 1.0f}; break;
    case ToneColorEnum::sunset1: ToneColor = {1.0f, 0.0f, 0.25f, 1.0f}; break;
    case ToneColorEnum::sunset2: ToneColor = {1.0f, 0.25f, 0.25f, 1.0f}; break;
    case ToneColorEnum::night: ToneColor = {0.25f, 0.25f, 0.25f, 1.0f}; break;
    case ToneColorEnum::none: break;
  }
  // The wind grows by 0.1 with each chapter, so chapter 3 gives 0.3.
  Brightness = 1.0f;
  int region = 0, chapter = 0, step = 0;
  GetRegion(region, chapter, step);
  WindStrength = static_cast<float>(chapter) * 0.1f;
  const float f = region == 1 ? 0.5f : 0.125f;
  const int k = region == 1 ? 1 : (chapter <= 3 ? 1 : 4);
  // Replaces the preset's alpha, with none as well. Region 1, chapter 3 gives 0.5 * 2 = 1.0; in
  // other regions the count restarts at chapter 4, so chapters 3 and 6 both give 0.125 * 2 = 0.25.
  ToneColor.a = f * static_cast<float>(chapter - k);
}

void WeatherComponent::AddSkyPlane() {
  if (!SkyTemplate) return;
  SkyPlane = SkyTemplate();
  if (SkyPlane) SkyPlane->transform().SetParent(&transform());
}

void WeatherComponent::UpdateShaderProperty() {
  if (!m_isOpenGLES2) {
    for (Material* m : Materials(gameObject(), true)) {
      m->SetColor("_ToneColor", ToneColor);
      m->SetFloat("_Brightness", Brightness);
      m->SetFloat("_WindStrength", WindStrength);
      m->SetFloat("_Cutoff", AlphaCutOff);
    }
    // Each pair is switched both ways, so that just one of its two keywords is on after a change.
    ShaderKeywords::Enable(EnableWind ? "WIND_ON" : "WIND_OFF");
    ShaderKeywords::Disable(EnableWind ? "WIND_OFF" : "WIND_ON");
    ShaderKeywords::Enable(EnableSoftEdge ? "SOFTEDGE_ON" : "SOFTEDGE_OFF");
    ShaderKeywords::Disable(EnableSoftEdge ? "SOFTEDGE_OFF" : "SOFTEDGE_ON");
  }
  // Outside the test above, so the sky plane is also placed and textured on OpenGL ES 2.
  if (SkyPlane) {
    SkyPlane->transform().SetPosition({70.0f, 0.0f, SkyPosition});
    if (!SkyTexture.empty())
      for (Material* m : Materials(*SkyPlane, true)) m->SetTexture("_MainTex", SkyTexture);
  }
}

void WeatherComponent::SetDefaultSettings(engine::Color toneColor, float brightness, float windStrength,
                                          const std::string& skyTemplate, float skyPosition, float alphaCutOff,
                                          bool enableWind, bool enableSoftEdge) {
  // If Start runs after this without UseIndividualSettings, it overwrites the brightness, the wind
  // strength and at least the tone's alpha.
  ToneColor = toneColor;
  Brightness = brightness;
  WindStrength = windStrength;
  SkyTemplateName = skyTemplate;
  SkyPosition = skyPosition;
  AlphaCutOff = alphaCutOff;
  EnableWind = enableWind;
  EnableSoftEdge = enableSoftEdge;
  if (!skyTemplate.empty()) SkyPlane = nullptr;
}
