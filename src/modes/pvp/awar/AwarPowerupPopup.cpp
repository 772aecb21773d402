/*
 * Shows the result of an upgrade as two columns in one of two prebuilt boxes. Make builds both
 * boxes hidden, and ShowPowerupResult picks one by kind, fills its columns and plays the matching
 * sound. Hide closes both boxes, so the close handlers need not know which one is open.
 */
#include "modes/pvp/awar/AwarPowerupPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "modes/pvp/awar/AwarPowerupItem.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace modes {

AwarPowerupPopup* AwarPowerupPopup::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("AwarPowerupPopup", &parent);
  auto* p = root->AddComponent<AwarPowerupPopup>();
  // The handlers hold a Ref instead of a raw pointer and check it on each tap, so a tap that
  // arrives after the component is gone does nothing.
  engine::Ref<AwarPowerupPopup> self(p);
  auto hide = [self] {
    if (AwarPowerupPopup* q = self.Get()) q->Hide();
  };
  // Builds one hidden box and returns its object. The title label and the two columns go back
  // through the reference parameters, straight into the popup's fields.
  auto box = [&](const char* name, int w, int h, engine::ui::Label*& title, AwarPowerupItem*(&items)[2],
                 bool vertical) {
    GameObject* o = GameObject::Create(name, root);
    // The shade is far larger than the box and is itself a button, so a tap beside the box closes
    // the popup too.
    auto* shade = layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "dim", Color{0, 0, 0, 0.6f}, 70);
    shade->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(hide);
    layerui::MakeSprite("BG", o, {0, 0, 0}, w, h, "popup_bg", Color::FromBytes(0x28, 0x2e, 0x44), 71);
    title = layerui::MakeLabel("Title", o, {0, h / 2.0f - 40, 0}, w - 40, 40, 26, 73);
    for (int i = 0; i < 2; ++i) {
      // Stacked columns sit at y 110 and -150; side-by-side ones sit at x -140 and 140.
      const engine::Vec3 at = vertical ? engine::Vec3{0, 110.0f - 260.0f * static_cast<float>(i), 0}
                                       : engine::Vec3{-140.0f + 280.0f * static_cast<float>(i), -30, 0};
      items[i] = AwarPowerupItem::Make(*o, i == 0 ? "Before" : "After", at);
    }
    layerui::MakeButton("OK", o, {0, -h / 2.0f + 45, 0}, 180, 56, Localization::Get("BUTTON_OK"), hide, nullptr, 74);
    o->SetActive(false);
    return o;
  };
  p->i_objHorizontal = box("Horizontal", 620, 420, p->i_labelHorizontalTitle, p->i_horizontalItems, false);
  p->i_objVertical = box("Vertical", 480, 700, p->i_labelVerticalTitle, p->i_verticalItems, true);
  return p;
}

void AwarPowerupPopup::ShowPowerupResult(int kind, int level) {
  m_nId = kind;
  m_nLevel = level;
  i_objHorizontal->SetActive(false);
  // Only kinds 2 to 9 have lines in AwarPowerupItem::Compute; for another kind both columns would
  // come out without titles or values.
  if (kind < 2 || kind > 9) {
    engine::log::Info("awar", "no power-up popup for kind " + std::to_string(kind));
    return;
  }
  // Kinds 2 and 3 have short numbers and use the side-by-side box; kinds 4 to 9 have description
  // texts and use the stacked one.
  const bool horizontal = kind <= 3;
  GameObject* o = horizontal ? i_objHorizontal : i_objVertical;
  engine::ui::Label* title = horizontal ? i_labelHorizontalTitle : i_labelVerticalTitle;
  AwarPowerupItem* const* items = horizontal ? i_horizontalItems : i_verticalItems;
  o->SetActive(true);
  title->SetText(Localization::Get(engine::ui::Format("AWAR_UPGRADE_COMPLETE_{0}", kind)));
  // level is the level just reached: for 4, the first column shows level 3 and the second level 4
  // with its gain.
  items[0]->SetPowerupInfo(kind, level - 1);
  items[1]->SetPowerupInfo(kind, level);
  CSoundManager::Instance().PlayUISound(horizontal ? UISound::LEVEL_UP : UISound::FUSION_SUCCESS);
}

void AwarPowerupPopup::Hide() {
  i_objHorizontal->SetActive(false);
  i_objVertical->SetActive(false);
}

bool AwarPowerupPopup::horizontalShown() const { return i_objHorizontal->activeSelf(); }
bool AwarPowerupPopup::verticalShown() const { return i_objVertical->activeSelf(); }
std::string AwarPowerupPopup::titleText() const {
  return horizontalShown() ? i_labelHorizontalTitle->text() : i_labelVerticalTitle->text();
}

}  // namespace modes
