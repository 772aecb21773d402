/*
 * Builds a description label over a button that carries two looks, and fills them for one offer.
 * Create makes both looks under the same touchable face and leaves the plain one showing.
 * SetShopButton then writes the description and lets BasicButton take the plain or the priced
 * form, depending on the currency.
 */
#include "gacha/summon/GachaButton.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/BasicButton.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

namespace gacha {

using engine::Color;
using engine::GameObject;
using layerui::MakeLabel;
using layerui::MakeSprite;

GachaButton* GachaButton::Create(GameObject& parent) {
  GameObject* root = GameObject::Create("GachaButton", &parent);
  auto* c = root->AddComponent<GachaButton>();
  c->i_labelDesc = MakeLabel("Desc", root, {0, 50, 0}, 300, 30, 22, 5, Color::White());
  engine::ui::Sprite* face = MakeSprite("Button", root, {0, 0, 0}, 260, 64, "gacha_shop_btn", Color::White(), 4);
  face->SetTouchable(true);
  GameObject* button = &face->gameObject();
  auto* b = button->AddComponent<BasicButton>();
  // The button component sits on the same object as the touchable face, and BasicButton keeps a
  // pointer to it.
  b->i_buttonMessage = button->AddComponent<engine::ui::Button>();
  GameObject* plain = GameObject::Create("Type1", button);
  b->i_objType1 = plain;
  b->i_labelName1 = MakeLabel("Name", plain, {0, 0, 0}, 240, 44, 26, 6, Color::White());
  GameObject* priced = GameObject::Create("Type2", button);
  b->i_objType2 = priced;
  b->i_labelName2 = MakeLabel("Name", priced, {-40, 0, 0}, 150, 40, 24, 6, Color::White());
  b->i_spriteDataIcon = MakeSprite("Icon", priced, {50, 0, 0}, 32, 32, "icon_gems", Color::White(), 6);
  b->i_spriteDataIcon->SetType(engine::ui::SpriteType::Simple);
  b->i_labelData = MakeLabel("Amount", priced, {96, 0, 0}, 60, 36, 24, 6, Color{1, 0.92f, 0.55f, 1});
  // The looks overlap, so the priced one starts hidden.
  priced->SetActive(false);
  c->basicButton = b;
  return c;
}

void GachaButton::SetShopButton(const std::string& strName, const std::string& strDesc, const std::string& strButton,
                                std::int64_t nData, CashType cashType) {
  // strDesc is a text key and is looked up here, while strButton is handed on unchanged.
  if (i_labelDesc) i_labelDesc->SetText(engine::ui::Localization::Get(strDesc));
  if (!basicButton) return;
  basicButton->gameObject().SetName(strName);
  // With NONE the amount in nData is not used.
  if (cashType == CashType::NONE) basicButton->SetButton(strButton);
  else basicButton->SetButtonCash(strButton, nData, cashType);
}

}  // namespace gacha
