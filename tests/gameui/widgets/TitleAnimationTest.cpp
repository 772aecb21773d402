// The title screen's opening sequence and the sprite picked by language.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "gameui/widgets/LocalizationSprite.h"
#include "gameui/widgets/TitleAnimation.h"

namespace {

using engine::GameObject;
using engine::render::Material;
using engine::render::Renderer;
using engine::render::ShaderKeywords;

// A title scene: the figure (off until the sequence shows it), a black background sprite, the
// logo texture with its renderer and a particle effect, and the UI root panel.
class TitleAnimationTest : public ::testing::Test {
 protected:
  // Shader keywords are global and survive the engine, so they are cleared before and after each
  // test. Both renderers have material() called here because Flash() and Glow() dereference the
  // shared material with no null check.
  TitleAnimationTest() {
    ShaderKeywords::Clear();
    character = GameObject::Create("Character");
    character->AddComponent<Renderer>()->material();
    character->SetActive(false);
    bg = GameObject::Create("BG")->AddComponent<engine::ui::Sprite>();
    bg->SetColor({0, 0, 0, 0});
    logo = GameObject::Create("Logo");
    logo->transform().SetLocalPosition({10.0f, 300.0f, 0.0f});
    logoTexture = logo->AddComponent<engine::ui::Texture>();
    logo->AddComponent<Renderer>()->material();
    sparks = GameObject::Create("Sparks", logo)->AddComponent<engine::render::ParticleSystem>();
    ui = GameObject::Create("UIRoot")->AddComponent<engine::ui::Panel>();
  }
  ~TitleAnimationTest() override { ShaderKeywords::Clear(); }

  // The object stays inactive until its fields are filled, so the component does not start with
  // empty references. Set up the scene before calling this: logo position, stored language and
  // shipped picture are read once the title runs.
  TitleAnimation* Make(bool glow, bool move, bool withUI = true) {
    GameObject* o = GameObject::Create("Title");
    o->SetActive(false);
    auto* t = o->AddComponent<TitleAnimation>();
    t->Character = character;
    t->BG = &bg->gameObject();
    t->Logo = logo;
    if (withUI) t->UIRoot = &ui->gameObject();
    t->logoGlow = glow;
    t->logoMove = move;
    o->SetActive(true);
    return t;
  }
  // Runs 60-a-second frames until the game time reaches t.
  void RunTo(double t) {
    while (engine_.time().time + 1e-9 < t) engine_.Step(1.0 / 60.0);
  }
  // Both helpers return the live material the sequence writes to, so the checks read what would be
  // drawn.
  Material& Flash() { return *character->GetComponent<Renderer>()->sharedMaterial(); }
  Material& Glow() { return *logo->GetComponent<Renderer>()->sharedMaterial(); }

  engine::Engine engine_;
  GameObject* character = nullptr;
  engine::ui::Sprite* bg = nullptr;
  GameObject* logo = nullptr;
  engine::ui::Texture* logoTexture = nullptr;
  engine::render::ParticleSystem* sparks = nullptr;
  engine::ui::Panel* ui = nullptr;
};

TEST_F(TitleAnimationTest, FirstFrameStoresTheLanguageAndPicksTheLogo) {
  // The language must be absent at the start; a leftover value would be kept and the default never
  // stored.
  EXPECT_FALSE(engine::StoredSettings::Current().HasKey("ZL_Locale"));
  TitleAnimation* t = Make(true, false);
  // From time 0 this is a single step, since one frame of 1/60 s already passes 0.01.
  RunTo(0.01);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("ZL_Locale"), CUtils::GetDefaultLanguage());
  EXPECT_EQ(logoTexture->textureName(), TitleAnimation::LogoTextureFor(CUtils::GetDefaultLanguage()));
  // The logo's starting place is recorded on the first frame, and its height, 300, becomes the
  // target of the drop.
  EXPECT_EQ(t->originLogo, engine::Vec3(10.0f, 300.0f, 0.0f));
  EXPECT_EQ(t->targetLocationLogo, 300.0f);
  EXPECT_EQ(logoTexture->alpha(), 0.0f);
  EXPECT_EQ(ui->alpha(), 0.0f);
  EXPECT_TRUE(ShaderKeywords::IsEnabled("LOGO_GLOW_ON"));

  EXPECT_EQ(TitleAnimation::LogoTextureFor("KO_KR"), "Texture/new_logo_kr");
  EXPECT_EQ(TitleAnimation::LogoTextureFor("JA_JP"), "Texture/new_logo_jp");
  // Traditional Chinese has no logo of its own here and shares the English one.
  EXPECT_EQ(TitleAnimation::LogoTextureFor("ZH_TW"), "Texture/new_logo_en");
  EXPECT_EQ(TitleAnimation::LogoTextureFor("EN_US"), "Texture/new_logo_en");
}

// A stored language wins over the default and is not overwritten, and the logo follows it.
TEST_F(TitleAnimationTest, StoredLanguageIsKept) {
  engine::StoredSettings::Current().SetString("ZL_Locale", "JA_JP");
  Make(true, false);
  RunTo(0.01);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("ZL_Locale"), "JA_JP");
  EXPECT_EQ(logoTexture->textureName(), "Texture/new_logo_jp");
}

TEST_F(TitleAnimationTest, SequenceWithGlowRunsInOrderAndSettles) {
  TitleAnimation* t = Make(true, false);
  // The start call runs on the first frame, at 1/60 s; every wait counts from there.
  const double t0 = 1.0 / 60.0;
  RunTo(t0);
  EXPECT_TRUE(character->activeSelf());
  // The figure is switched on fully transparent, with its flash colour already set; brighten and
  // removeFlash come later.
  EXPECT_EQ(Flash().GetColor("_Color"), engine::Color(1, 1, 1, 0));
  EXPECT_EQ(Flash().GetColor("_FlashColor"), engine::Color(1, 0.9f, 0.9f, 1));

  RunTo(t0 + 0.35);  // the background has started to tint
  EXPECT_GT(bg->color().r, 0.0f);
  EXPECT_LT(bg->color().r, 0.1f);
  EXPECT_FALSE(t->brighten);

  RunTo(t0 + 1.45);  // 0.3 + 1.1
  EXPECT_TRUE(t->brighten);
  EXPECT_TRUE(t->removeFlash);
  EXPECT_FALSE(sparks->isPlaying());

  RunTo(t0 + 1.85);  // + 0.4: the logo's particles
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_FALSE(t->showLogo);

  RunTo(t0 + 3.15);  // + 1.3: the logo fades in
  EXPECT_TRUE(t->showLogo);
  EXPECT_GT(logoTexture->alpha(), 0.0f);
  EXPECT_FALSE(t->removeLogoGlow);

  RunTo(t0 + 4.15);  // + 1: the glow goes
  EXPECT_TRUE(t->removeLogoGlow);
  // Removing the glow stops the logo's fade-in, so the opacity reached at this moment has to stay
  // the same to the end of the test.
  const float frozen = t->alphaLogo;
  EXPECT_FALSE(t->showUIRoot);

  RunTo(t0 + 4.35);  // + 0.2: the UI root fades in
  // The flag drops when the fade is done, so a finished fade is accepted as well as a running one.
  EXPECT_TRUE(t->showUIRoot || ui->alpha() > 0.99999f);
  EXPECT_EQ(t->alphaLogo, frozen);  // no logo fading while the glow goes

  // Long enough for the fades to settle. They stop close to their goal, not exactly on it, which
  // is why the checks use limits such as 0.99999 and 0.001.
  RunTo(t0 + 15.0);
  EXPECT_FALSE(t->showUIRoot);
  EXPECT_GT(ui->alpha(), 0.99999f);
  EXPECT_FALSE(t->removeLogoGlow);
  EXPECT_LT(t->glowLogo, 0.001f);
  // The material must hold the same last value as the field; the keyword is off by then too.
  EXPECT_FLOAT_EQ(Glow().GetFloat("_GlowPercent"), t->glowLogo);
  EXPECT_FALSE(ShaderKeywords::IsEnabled("LOGO_GLOW_ON"));
  EXPECT_FALSE(t->brighten);
  EXPECT_GT(Flash().GetColor("_Color").a, 0.99999f);
  EXPECT_FALSE(t->removeFlash);
  EXPECT_LT(Flash().GetFloat("_FlashAmount"), 0.001f);
  EXPECT_EQ(bg->color(), engine::Color::White());
  // Without the drop the logo phase never ends; its opacity stays where the glow froze it.
  EXPECT_TRUE(t->showLogo);
  // With logoMove off the logo is never lifted for a drop and keeps its place.
  EXPECT_EQ(logo->transform().localPosition(), engine::Vec3(10.0f, 300.0f, 0.0f));
}

// The logo comes at 3.1 s as before, but the one-second wait for the glow is left out, so the UI
// root starts at 3.3 s instead of 4.3 s.
TEST_F(TitleAnimationTest, WithoutGlowNoParticlesAndTheUIFollowsSoon) {
  TitleAnimation* t = Make(false, false);
  const double t0 = 1.0 / 60.0;
  RunTo(t0);
  EXPECT_FALSE(ShaderKeywords::IsEnabled("LOGO_GLOW_ON"));
  RunTo(t0 + 3.15);
  EXPECT_TRUE(t->showLogo);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_FALSE(t->showUIRoot);
  RunTo(t0 + 3.35);  // 0.2 s after the logo
  EXPECT_GT(ui->alpha(), 0.0f);
  RunTo(t0 + 10.0);
  EXPECT_TRUE(t->showLogo);  // no drop: keeps applying its opacity
  EXPECT_NEAR(logoTexture->alpha(), 1.0f, 1e-4f);
  // The play count also catches a start and stop between two checks, which isPlaying alone would
  // miss.
  EXPECT_EQ(sparks->playCount(), 0);
}

// The drop begins at height 800 and ends at the height the logo had in the scene, so that is set
// to 0 before Make reads it. Only y moves; x stays 10.
TEST_F(TitleAnimationTest, LogoDropsIntoPlaceAndTheLogoPhaseEnds) {
  logo->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  TitleAnimation* t = Make(false, true);
  const double t0 = 1.0 / 60.0;
  RunTo(t0 + 3.2);
  EXPECT_TRUE(t->showLogo);
  EXPECT_GT(logo->transform().localPosition().y, 0.0f);  // still falling from 800
  EXPECT_LT(logo->transform().localPosition().y, 800.0f);
  EXPECT_EQ(logo->transform().localPosition().x, 10.0f);
  RunTo(t0 + 10.0);
  // With the drop on, the phase does end, once opacity is near 1 and the logo has all but reached
  // its target.
  EXPECT_FALSE(t->showLogo);
  EXPECT_GT(t->alphaLogo, 0.999f);
  EXPECT_LT(logo->transform().localPosition().y, 0.00001f);
  // Ended: the logo is no longer moved.
  logo->transform().SetLocalPosition({10.0f, 5.0f, 0.0f});
  // Half a second of frames would pull the logo back towards 0 if the phase still ran.
  RunTo(t0 + 10.5);
  EXPECT_EQ(logo->transform().localPosition().y, 5.0f);
}

// UIRoot is left null. The flag is set on time but stays true, because no fade exists that could
// finish and clear it. The fixture's panel is not linked to the title, so its opacity stays 1.
TEST_F(TitleAnimationTest, SceneWithoutUIRootRunsThrough) {
  TitleAnimation* t = Make(true, true, false);
  RunTo(10.0);
  EXPECT_TRUE(t->showUIRoot);  // set by the sequence, nothing to fade
  EXPECT_EQ(ui->alpha(), 1.0f);
  EXPECT_TRUE(t->isActiveAndEnabled());
}

// Points the built-in resources at a folder holding a logo picture for the test's life.
class ShippedLogo {
 public:
  // The process id in the folder name keeps test programs running side by side apart. Only the
  // Korean logo is written, so tests using this class must store KO_KR, and the object must exist
  // before the title loads its picture. With valid false, width and height are ignored.
  ShippedLogo(int w, int h, bool valid) {
    root_ = std::filesystem::temp_directory_path() / ("title-logo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Texture");
    const std::string file = (root_ / "Texture" / "new_logo_kr.png").string();
    if (valid) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      IMG_SavePNG(s, file.c_str());
      SDL_FreeSurface(s);
    } else {
      std::ofstream(file) << "not a picture";
    }
    const char* old = std::getenv("TESSAR_ASSETS_DIR");
    // The text is copied at once, because the pointer from getenv may no longer hold once setenv
    // changes the variable.
    if (old) saved_ = old;
    // Kept apart from the text, since a variable set to nothing is not the same as one that was
    // never set.
    hadOld_ = old != nullptr;
    ::setenv("TESSAR_ASSETS_DIR", root_.c_str(), 1);
  }
  // Puts the environment back first, then deletes the folder. The error code overload reports a
  // failed removal through ec instead of throwing out of a destructor.
  ~ShippedLogo() {
    if (hadOld_) ::setenv("TESSAR_ASSETS_DIR", saved_.c_str(), 1);
    else ::unsetenv("TESSAR_ASSETS_DIR");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
  std::string saved_;
  bool hadOld_ = false;
};

// The widget takes the picture's own size, 48 by 20, and loading a picture does not make the logo
// visible early.
TEST_F(TitleAnimationTest, ShippedLogoSizesTheWidget) {
  ShippedLogo shipped(48, 20, true);
  engine::StoredSettings::Current().SetString("ZL_Locale", "KO_KR");
  Make(true, false);
  RunTo(0.01);
  ASSERT_NE(logoTexture->picture(), nullptr);
  EXPECT_EQ(logoTexture->width(), 48);
  EXPECT_EQ(logoTexture->height(), 20);
  EXPECT_EQ(logoTexture->alpha(), 0.0f);
}

// A file that cannot be decoded leaves no picture and keeps the size set beforehand, 300 wide. The
// texture name is still assigned, so the name alone does not prove that a picture loaded.
TEST_F(TitleAnimationTest, UnreadableLogoLeavesTheWidgetAsItWas) {
  ShippedLogo shipped(0, 0, false);
  engine::StoredSettings::Current().SetString("ZL_Locale", "KO_KR");
  logoTexture->SetSize(300, 100);
  Make(true, false);
  RunTo(0.01);
  EXPECT_EQ(logoTexture->picture(), nullptr);
  EXPECT_EQ(logoTexture->width(), 300);
  EXPECT_EQ(logoTexture->textureName(), "Texture/new_logo_kr");
}

TEST_F(TitleAnimationTest, EffectOnIsReachableByNameAndDoesNothing) {
  TitleAnimation* t = Make(true, false);
  // SendMessage finds the method by its bound name; dropping the binding would turn this false
  // although the method has no effect.
  EXPECT_TRUE(t->gameObject().SendMessage("EffectOn"));
}

class LocalizationSpriteTest : public ::testing::Test {
 protected:
  // Names for Korean, Japanese and English only; the Chinese ones stay unset so that the cases
  // below meet the fallback. The object is activated last, when the component can see all its
  // fields.
  engine::ui::Sprite* Make() {
    GameObject* o = GameObject::Create("Logo");
    o->SetActive(false);
    auto* sprite = o->AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas("Title");
    auto* l = o->AddComponent<LocalizationSprite>();
    l->strEN = "logo_en";
    l->strKO = "logo_ko";
    l->strJA = "logo_ja";
    o->SetActive(true);
    return sprite;
  }
  engine::Engine engine_;
};

TEST_F(LocalizationSpriteTest, StoredLanguagePicksTheSpriteAndItsSize) {
  // Only the Korean sprite gets a size, the one checked at the end. The atlas table is static, so
  // the test clears it when done.
  engine::ui::Atlas::Define("Title", "logo_ko", 320, 120);
  struct Case {
    const char* locale;
    const char* sprite;
  } cases[] = {{"KO_KR", "logo_ko"}, {"JA_JP", "logo_ja"}, {"ZH_TW", "logo_en"},
               {"ZH_CN", "logo_en"}, {"EN_US", "logo_en"}, {"", "logo_en"}};
  for (const Case& c : cases) {
    engine::StoredSettings::Current().SetString("ZL_Locale", c.locale);
    // Make builds a new object for each case, because the sprite is picked at start-up from the
    // language stored by then.
    EXPECT_EQ(Make()->spriteName(), c.sprite) << c.locale;
  }
  engine::StoredSettings::Current().SetString("ZL_Locale", "KO_KR");
  engine::ui::Sprite* s = Make();
  EXPECT_EQ(s->width(), 320);
  EXPECT_EQ(s->height(), 120);
  engine::ui::Atlas::Clear();
}

// The expected name is worked out from the machine's own language, so the test holds wherever it
// runs.
TEST_F(LocalizationSpriteTest, WithoutAStoredLanguageTheDeviceLanguageDecides) {
  engine::StoredSettings::Current().DeleteKey("ZL_Locale");
  const std::string device = CUtils::GetDeviceLocale();
  const std::string expected = device == "KO_KR" ? "logo_ko" : device == "JA_JP" ? "logo_ja" : "logo_en";
  EXPECT_EQ(Make()->spriteName(), expected);
}

// Taiwanese has its own name and gets it. Korean and Japanese are known but unset, and French is
// not known at all; each ends at the English name.
TEST(LocalizationSpriteRuleTest, EnglishStandsInForAMissingName) {
  engine::Engine engine;
  GameObject* o = GameObject::Create("NoSprite");
  auto* l = o->AddComponent<LocalizationSprite>();  // no sprite on the object: nothing happens
  l->strEN = "en";
  l->strTW = "tw";
  EXPECT_EQ(l->SpriteFor("ZH_TW"), "tw");
  EXPECT_EQ(l->SpriteFor("KO_KR"), "en");
  EXPECT_EQ(l->SpriteFor("JA_JP"), "en");
  EXPECT_EQ(l->SpriteFor("FR_FR"), "en");
}

}  // namespace
