/*
 * Shows a hero's picture over a dark backdrop, on a camera of its own. Show loads the picture and
 * plays the grow tween; Hide plays it backwards and queues a delay. Update counts that delay down
 * and sends OnHide, which switches the camera off and collision on again.
 */
#include "heroes/card/HeroImageUI.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

void HeroImageUI::Bind(engine::ClassBinder<HeroImageUI>& b) {
  // Update sends both methods by name, so these strings must match the ones it uses.
  b.Method("Hide", &HeroImageUI::Hide);
  b.Method("OnHide", &HeroImageUI::OnHide);
}

void HeroImageUI::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  auto* blocker = layerui::MakeSprite("Blocker", page, {0, 0, 0}, 2560, 2560, "hero_image_blocker",
                                      Color{0, 0, 0, 0.85f}, 0);
  blocker->SetTouchable(true);
  GameObject* frame = GameObject::Create("Frame", page);
  auto* grow = frame->AddComponent<engine::ui::TweenScale>();
  grow->from = {0.8f, 0.8f, 1};
  grow->to = {1, 1, 1};
  // Equal to the delay that Hide queues, so the camera goes off once the picture has finished
  // shrinking.
  grow->duration = kCloseSeconds;
  GameObject* image = GameObject::Create("Image", frame);
  i_imageTexture = image->AddComponent<engine::ui::Texture>();
  i_imageTexture->SetSize(680, 1000);
  i_imageTexture->SetDepth(1);
  layerui::MakeButton("Close", frame, {0, -560, 0}, 220, 70, engine::ui::Localization::Get("BASIC_CLOSE"),
                      [this] { Hide(); });
}

void HeroImageUI::Show(const HeroInfo& hero) {
  // Skipped when the popup is already open, so collision is switched off once for each time OnHide
  // switches it on.
  if (!IsVisible()) {
    EnableCollision(false);
    ShowCamera(true);
  }
  m_hideDelays.clear();  // opened again while closing: the picture stays
  const std::string name = engine::ui::Format("hero_image_{0}_{1}i", hero.nHeroId, hero.nType);
  i_imageTexture->SetTextureName(name);
  // Otherwise the previous hero's picture would remain when the bundles have none for this one.
  i_imageTexture->SetPicture(nullptr);
  // The bundles first, then the built-in pictures; neither: the popup opens without one.
  if (auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Image,
                                                        ASSETPATH::HERO_IMAGE)) {
    const std::string& b = asset->bytes;
    i_imageTexture->SetPicture(engine::render::Picture::Decode(std::vector<unsigned char>(b.begin(), b.end())));
  }
  GameObject* cam = RootCamera() ? &RootCamera()->gameObject() : nullptr;
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(cam, std::nullopt, true)) {
    // Hide leaves the tween running backwards. It is turned forward before the reset, so that its
    // beginning is the small end.
    if (!t->forward()) t->Toggle();
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void HeroImageUI::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  GameObject* cam = RootCamera() ? &RootCamera()->gameObject() : nullptr;
  engine::ui::UITweener::PlayAll(cam, false);
  // Drops a waiting back-key press, which would otherwise send Hide a second time.
  m_fBackDelay = -1.0f;
  m_hideDelays.push_back(kCloseSeconds);
}

void HeroImageUI::OnHide() {
  // Repeated Hide calls queue several delays; the later ones end here.
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
}

void HeroImageUI::Update() {
  // Unscaled time lets the popup close even while the game's time is stopped.
  const float dt = engine::Time::unscaledDeltaTime();
  int due = 0;
  for (float& left : m_hideDelays) {
    left -= dt;
    if (left < 0.0f) ++due;
  }
  // The finished delays are removed before any message goes out, so no handler runs while the list
  // is being walked.
  std::erase_if(m_hideDelays, [](float left) { return left < 0.0f; });
  for (int i = 0; i < due; ++i) gameObject().SendMessage("OnHide");
  // Below zero means no press is waiting. During the 0.1 second countdown further back presses
  // aren't read.
  if (m_fBackDelay >= 0.0f) {
    m_fBackDelay -= dt;
    if (m_fBackDelay < 0.0f) gameObject().SendMessage("Hide");
  } else if (IsVisible() && engine::input::Input::GetBackKeyDown()) {
    m_fBackDelay = 0.1f;
  }
}

}  // namespace heroes
