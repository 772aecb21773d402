/*
 * Puts the temple panel on a camera of its own, over a touchable background, with a button that
 * destroys the whole page.
 */
#include "heroes/temple/TempleGachaPage.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "heroes/temple/TemplePanel.h"

using engine::GameObject;

namespace heroes {

TempleGachaPage* TempleGachaPage::Open() {
  // A page already open is destroyed first, so a second call replaces it instead of stacking
  // another.
  if (GameObject* old = GameObject::Find("TempleGachaPage")) GameObject::Destroy(old);
  return GameObject::Create("TempleGachaPage")->AddComponent<TempleGachaPage>();
}

void TempleGachaPage::Awake() {
  auto* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* page = &cam->gameObject();
  // Touchable, so it takes the taps that miss the panel and the button.
  layerui::MakeSprite("BG", page, {0, 0, 0}, 720, 1280, "temple_bg", engine::Color{0.1f, 0.08f, 0.14f, 1}, 0)
      ->SetTouchable(true);
  m_panel = TemplePanel::Make(*page);
  layerui::MakeButton("Close", page, {0, -580, 0}, 200, 64, engine::ui::Localization::Get("BASIC_CLOSE"),
                      [this] { Close(); });
}

void TempleGachaPage::Close() { GameObject::Destroy(&gameObject()); }

}  // namespace heroes
