/*
 * Draws a fading mark at each pointer press and, on request, bars along the screen's edges. Update
 * watches the pixel size, refreshes the unit size when it changes and turns a press into pixels
 * for ShowEffect, which places the mark in units. The bars take their artwork from the stored
 * locale and their colour from a stored setting, read again at each Show and each toggle.
 */
#include "core/ui/GuideUI.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/SelfDestroyScript.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

namespace {
// A size of zero or less is replaced by 720 or 1280, so callers can divide by the results.
void CurrentPixels(int& w, int& h) {
  const auto& s = render::CurrentScreen();
  w = s.pixelWidth > 0 ? s.pixelWidth : 720;
  h = s.pixelHeight > 0 ? s.pixelHeight : 1280;
}
}  // namespace

void GuideUI::OnInstanceMade(GuideUI& layer) { GameObject::DontDestroyOnLoad(&layer.gameObject()); }

void GuideUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kCameraDepth);
  cam->SetEventMask(0);  // draws only; touches go through to the screens below
  GameObject* top = &cam->gameObject();
  root = GameObject::Create("Effects", top);
  Sprite* effect = layerui::MakeSprite("TouchEffect", top, {0, 0, 0}, 48, 48, "touch_effect", Color{1, 1, 1, 0.6f},
                                       100);
  i_objEffect = &effect->gameObject();
  i_objEffect->SetActive(false);
  i_objGuide = GameObject::Create("Guide", top);
  // With a thickness of 40, bars centred at 620 and -620 end exactly at the 640-unit edges; the
  // side bars at 340 end at 360 in the same way.
  for (float y : {620.0f, -620.0f})
    i_spriteHBG.push_back(layerui::MakeSprite("HBar", i_objGuide, {0, y, 0}, 720, 40, "ENsidebar_bg_hor",
                                              Color::White(), 90));
  for (float x : {-340.0f, 340.0f})
    i_spriteVBG.push_back(layerui::MakeSprite("VBar", i_objGuide, {x, 0, 0}, 40, 1280, "ENsidebar_bg_ver",
                                              Color::White(), 90));
  i_objGuide->SetActive(false);
  // Recorded here so that the first Update sees a change only if the size really differs.
  CurrentPixels(m_resWidth, m_resHeight);
  ChangeScreenSize();
}

void GuideUI::Init() {
  if (UICamera* cam = RootCamera(); cam && !cam->gameObject().activeSelf()) cam->gameObject().SetActive(true);
}

void GuideUI::ChangeScreenSize() {
  int pw = 0, ph = 0;
  CurrentPixels(pw, ph);
  // 0.5625 is 720 / 1280. A wider screen keeps the height at 1280, so 1200x1600 pixels give
  // 960x1280 units; otherwise the width stays 720, and 1080x2400 gives 720x1600.
  if (static_cast<float>(pw) / static_cast<float>(ph) > 0.5625f) {
    m_fScreenHeight = 1280.0f;
    m_fScreenWidth = static_cast<float>(pw) * 1280.0f / static_cast<float>(ph);
  } else {
    m_fScreenWidth = 720.0f;
    m_fScreenHeight = static_cast<float>(ph) * 720.0f / static_cast<float>(pw);
  }
  m_isHideVBG = true;
}

// Moves the origin from the corner to the centre and scales pixels to units. For 1080x1920 pixels
// and 720x1280 units, pixel (810, 960) becomes (180, 0).
Vec2 GuideUI::EffectPosition(Vec2 px, float pw, float ph, float w, float h) {
  return {w * (px.x / pw - 0.5f), h * (px.y / ph - 0.5f)};
}

void GuideUI::ShowEffect(Vec2 pixels) {
  int pw = 0, ph = 0;
  CurrentPixels(pw, ph);
  // A new object for each press lets marks of quick presses fade side by side.
  GameObject* copy = GameObject::Create("TouchEffect", root);
  Sprite* s = copy->AddComponent<Sprite>();
  s->SetSpriteName("touch_effect");
  s->SetSize(48, 48);
  s->SetDepth(100);
  s->SetColor(Color{1, 1, 1, 0.6f});
  const Vec2 p = EffectPosition(pixels, static_cast<float>(pw), static_cast<float>(ph), m_fScreenWidth,
                                m_fScreenHeight);
  copy->transform().SetLocalPosition({p.x, p.y, 0});
  auto* fade = copy->AddComponent<TweenAlpha>();
  fade->from = 0.6f;
  fade->to = 0.0f;
  fade->duration = kEffectSeconds;
  fade->PlayForward();
  // The lifetime equals the fade's, so the object goes when it has become invisible.
  copy->AddComponent<SelfDestroyScript>()->fTime = kEffectSeconds;
  copy->SetActive(true);
}

void GuideUI::Update() {
  int pw = 0, ph = 0;
  CurrentPixels(pw, ph);
  // Runs before the press is handled, because ShowEffect uses the unit size computed here.
  if (pw != m_resWidth || ph != m_resHeight) {
    ChangeScreenSize();
    m_resWidth = pw;
    m_resHeight = ph;
  }
  if (input::Input::GetPointerDown()) {
    // The pointer is in screen units (origin at the centre); the effect rule takes pixels.
    const auto& s = render::CurrentScreen();
    const Vec2 u = input::Input::pointerPosition();
    const float uw = s.width > 0 ? s.width : 720.0f, uh = s.height > 0 ? s.height : 1280.0f;
    // The reverse of EffectPosition: on a 720-unit wide screen of 1080 pixels, x = 180 gives (0.25
    // + 0.5) * 1080 = 810.
    ShowEffect({(u.x / uw + 0.5f) * static_cast<float>(pw), (u.y / uh + 0.5f) * static_cast<float>(ph)});
  }
}

void GuideUI::Show(bool show) {
  i_objGuide->SetActive(show);
  if (!show) return;
  const std::string locale = StoredSettings::Current().GetString("ZL_Locale", "");
  // A missing or other locale keeps the EN artwork; KO_KR, for example, gives KRsidebar_bg_hor.
  std::string prefix = "EN";
  if (locale == "KO_KR") prefix = "KR";
  if (locale == "JA_JP") prefix = "JP";
  if (locale == "ZH_TW") prefix = "TW";
  for (Sprite* s : i_spriteHBG) s->SetSpriteName(prefix + "sidebar_bg_hor");
  for (Sprite* s : i_spriteVBG) {
    s->SetSpriteName(prefix + "sidebar_bg_ver");
    s->gameObject().SetActive(!m_isHideVBG);
  }
  Recolour();
}

// The presence of the key is the setting: HasKey is what gets tested, and the stored 1 is not
// read. Deleting the key therefore turns the bars white again, and saving keeps the choice.
void GuideUI::OnClickGuide() {
  auto& settings = StoredSettings::Current();
  if (settings.HasKey("GUIDE_BLACK")) settings.DeleteKey("GUIDE_BLACK");
  else settings.SetInt("GUIDE_BLACK", 1);
  settings.Save();
  Recolour();
}

void GuideUI::Recolour() {
  const Color c = StoredSettings::Current().HasKey("GUIDE_BLACK") ? Color::Black() : Color::White();
  for (Sprite* s : i_spriteHBG) s->SetColor(c);
  for (Sprite* s : i_spriteVBG) s->SetColor(c);
}
