// The stage background's shading: the wind and tone alpha derived from the numbers in the
// object's name, the presets, the editor values kept as they are, the properties and keywords
// pushed to shared materials, the sky plane, and the fallback shader of an OpenGL ES 2 device.
#include <gtest/gtest.h>

#include <memory>

#include "battle/controller/CBattleTemplates.h"
#include "battle/hud/WeatherComponent.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "support/GlobalState.h"

namespace {

using engine::GameObject;
using engine::render::Material;
using engine::render::Renderer;
using engine::render::ShaderKeywords;

// The engine is the first member, so it exists before the constructor body and before Make creates
// objects. The body then clears state that outlives a single test: the global state, the shader
// keywords and the graphics version, which would otherwise carry over from the OpenGL ES 2 test.
struct Background {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  // Held by the test as well as by the renderer, so the pushed values can be read back from here.
  std::shared_ptr<Material> shared = std::make_shared<Material>("BG");
  Background() {
    testsupport::ResetGlobalState();
    ShaderKeywords::Clear();
    WeatherComponent::GraphicsVersion() = "Tessar software renderer";
  }
  // Builds the background with the shared material and a child "Leaf" with a material of its own,
  // which shows whether children are reached. It runs no frame, so a test can still change the
  // component's fields before they are pushed.
  WeatherComponent* Make(const std::string& name, bool individual = false) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<Renderer>()->materials.push_back(shared);
    GameObject* child = GameObject::Create("Leaf", o);
    child->AddComponent<Renderer>()->materials.push_back(std::make_shared<Material>("BG"));
    auto* w = o->AddComponent<WeatherComponent>();
    w->UseIndividualSettings = individual;
    return w;
  }
};

TEST(WeatherComponent, WindAndToneAlphaFromTheName) {
  struct Case {
    const char* name;
    float wind, alpha;
  };
  // The wind is the second number over ten, whatever the separators or leading zeros: "BG_02_05_1"
  // gives 5 and so 0.5. A missing number counts as zero, as in "bg_1". The alpha depends on the
  // first number too: "bg_1_3_2" and "bg2-3" both have 3 second, yet give 1.0 and 0.25.
  const Case cases[] = {
      {"bg_1_3_2", 0.3f, 1.0f},      {"BG_02_05_1", 0.5f, 0.125f}, {"bg2-3", 0.3f, 0.25f},
      {"background", 0.0f, -0.125f}, {"bg_1", 0.0f, -0.5f},
  };
  for (const Case& c : cases) {
    // A new background for each name, so the material holds no values from the case before.
    Background k;
    WeatherComponent* w = k.Make(c.name);
    // The first frame derives the settings and pushes them; the component and the material must
    // then agree.
    k.engine.Frame();
    EXPECT_FLOAT_EQ(w->WindStrength, c.wind) << c.name;
    EXPECT_FLOAT_EQ(w->ToneColor.a, c.alpha) << c.name;
    EXPECT_FLOAT_EQ(k.shared->GetFloat("_WindStrength"), c.wind) << c.name;
    EXPECT_FLOAT_EQ(k.shared->GetColor("_ToneColor").a, c.alpha) << c.name;
  }
}

TEST(WeatherComponent, NumbersFromTheNameAndPresets) {
  Background k;
  WeatherComponent* w = k.Make("a12b7c99999999999d4");
  // Five numbers are asked for and the name has four: the third is too large for an int and stops
  // at 2147483647, and the missing fifth is filled with 0.
  EXPECT_EQ(w->GetNumbersFromName(5), (std::vector<int>{12, 7, 2147483647, 4, 0}));
  const std::pair<WeatherComponent::ToneColorEnum, engine::Color> presets[] = {
      {WeatherComponent::ToneColorEnum::fog, {1, 1, 1, 1}},
      {WeatherComponent::ToneColorEnum::sunset1, {1, 0, 0.25f, 1}},
      {WeatherComponent::ToneColorEnum::sunset2, {1, 0.25f, 0.25f, 1}},
      {WeatherComponent::ToneColorEnum::night, {0.25f, 0.25f, 0.25f, 1}},
  };
  for (const auto& [preset, colour] : presets) {
    WeatherComponent* p = k.Make("bg_1_3");
    p->ToneColorPreset = preset;
    // Called directly, with no frame, so this checks the component's own fields and not the
    // material.
    p->LoadDefaultSettings();
    EXPECT_FLOAT_EQ(p->ToneColor.r, colour.r);
    EXPECT_FLOAT_EQ(p->ToneColor.g, colour.g);
    EXPECT_FLOAT_EQ(p->ToneColor.b, colour.b);
    EXPECT_FLOAT_EQ(p->ToneColor.a, 1.0f);  // from the name, not the preset
  }
}

TEST(WeatherComponent, EditorValuesArePushedWithKeywordsAndTheSkyPlane) {
  Background k;
  // With individual settings the name must not count: it would give wind 0.3 and tone alpha 1.0,
  // where the values below are 0.7 and 0.4.
  WeatherComponent* w = k.Make("bg_1_3_2", true);
  w->ToneColor = {0.1f, 0.2f, 0.3f, 0.4f};
  w->Brightness = 0.8f;
  w->WindStrength = 0.7f;
  w->AlphaCutOff = 0.5f;
  w->EnableWind = false;
  w->EnableSoftEdge = true;
  w->SkyTexture = "sky_night";
  w->SkyPosition = 90.0f;
  // The sky comes from a factory the component calls itself. The material() call gives the
  // renderer the material that the sky texture is set on.
  w->SkyTemplate = [] {
    GameObject* sky = GameObject::Create("Sky");
    sky->AddComponent<Renderer>()->material();
    return sky;
  };
  k.engine.Frame();
  // The wind strength is pushed even though EnableWind is false; the switch shows in the keywords
  // instead.
  EXPECT_FLOAT_EQ(k.shared->GetFloat("_WindStrength"), 0.7f);
  EXPECT_FLOAT_EQ(k.shared->GetFloat("_Brightness"), 0.8f);
  EXPECT_FLOAT_EQ(k.shared->GetFloat("_Cutoff"), 0.5f);
  EXPECT_EQ(k.shared->GetColor("_ToneColor"), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // The leaf does not use the shared material, so its cutoff shows that child renderers are
  // updated as well.
  Material* leaf = w->transform().Find("Leaf")->gameObject().GetComponent<Renderer>()->MaterialAt(0);
  EXPECT_FLOAT_EQ(leaf->GetFloat("_Cutoff"), 0.5f);
  // Keywords come in ON and OFF pairs, and both halves are checked because enabling one must leave
  // the other off.
  EXPECT_TRUE(ShaderKeywords::IsEnabled("WIND_OFF"));
  EXPECT_FALSE(ShaderKeywords::IsEnabled("WIND_ON"));
  EXPECT_TRUE(ShaderKeywords::IsEnabled("SOFTEDGE_ON"));
  EXPECT_FALSE(ShaderKeywords::IsEnabled("SOFTEDGE_OFF"));
  ASSERT_NE(w->SkyPlane, nullptr);
  EXPECT_EQ(w->SkyPlane->transform().parent(), &w->transform());
  // The depth is SkyPosition; the x of 70 comes from none of the fields set here.
  EXPECT_FLOAT_EQ(w->SkyPlane->transform().position().z, 90.0f);
  EXPECT_FLOAT_EQ(w->SkyPlane->transform().position().x, 70.0f);
  EXPECT_EQ(w->SkyPlane->GetComponent<Renderer>()->MaterialAt(0)->GetTexture("_MainTex"), "sky_night");
}

TEST(WeatherComponent, AnOpenGLES2DeviceGetsTheFallbackShaderAndNoProperties) {
  Background k;
  // Must be set before the first frame, which chooses between the shader's properties and the
  // fallback.
  WeatherComponent::GraphicsVersion() = "OpenGL ES 2.0 (Mali)";
  WeatherComponent* w = k.Make("bg_1_3_2");
  w->SkyTemplate = [] { return GameObject::Create("Sky"); };
  k.engine.Frame();
  EXPECT_TRUE(w->IsOpenGLES2());
  EXPECT_EQ(k.shared->shader(), WeatherComponent::kFallbackShader);
  // The name would give wind 0.3, so a missing property shows that nothing was pushed, not that a
  // zero was.
  EXPECT_FALSE(k.shared->HasFloat("_WindStrength"));
  EXPECT_FALSE(ShaderKeywords::IsEnabled("WIND_ON"));
  // The sky plane does not depend on the shader path; it is made and placed here too, even from a
  // template without a renderer.
  ASSERT_NE(w->SkyPlane, nullptr);
  EXPECT_FLOAT_EQ(w->SkyPlane->transform().position().x, 70.0f);
}

// Every background art of the battle floors carries the shading, named after its region,
// chapter and step, and pushes it to its ground on the first frame.
TEST(WeatherComponent, TheBattleBackgroundArtIsShadedByItsName) {
  // Used for its engine and clean global state; the objects come from the battle templates instead
  // of Make.
  Background b;
  struct Case {
    const char* art;
    float wind;
    float alpha;
  } cases[] = {{"1a_2s_3", 0.2f, 0.5f}, {"1a_0s_1", 0.0f, -0.5f}, {"9a_7s_3", 0.7f, 0.375f}};
  for (const Case& c : cases) {
    GameObject* art = CBattleTemplates::Shared().Instantiate(ASSETPATH::STAGE, c.art, nullptr);
    ASSERT_NE(art, nullptr) << c.art;
    ASSERT_NE(art->GetComponent<WeatherComponent>(), nullptr) << c.art;
    b.engine.Frame();
    // Earlier arts stay in the scene, so the ground is looked up under the art just made.
    const Material& ground = art->transform().Find("Ground")->gameObject().GetComponent<Renderer>()->material();
    EXPECT_FLOAT_EQ(ground.GetFloat("_WindStrength"), c.wind) << c.art;
    EXPECT_FLOAT_EQ(ground.GetColor("_ToneColor").a, c.alpha) << c.art;
    EXPECT_FLOAT_EQ(ground.GetFloat("_Brightness"), 1.0f) << c.art;
  }
  EXPECT_TRUE(ShaderKeywords::IsEnabled("WIND_ON"));
}

}  // namespace
