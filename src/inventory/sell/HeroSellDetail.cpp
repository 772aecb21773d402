/*
 * Shows what the sale of a single hero brings, coins and powder, and passes the player's answer to
 * the common PopupUI. Register ties the page to the HERO_SELL menu, Awake builds the window, and
 * SetHero then writes the two amounts. The labels are created in Awake, so SetHero must not be
 * called before it has run.
 */
#include "inventory/sell/HeroSellDetail.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "inventory/sell/SellLists.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {

void HeroSellDetail::Bind(engine::ClassBinder<HeroSellDetail>& b) {
  b.Method("OnPressOk", &HeroSellDetail::OnPressOk);
  b.Method("OnPressCancel", &HeroSellDetail::OnPressCancel);
  b.Method("OnClickClose", &HeroSellDetail::OnClickClose);
}

void HeroSellDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::HERO_SELL,
                        PopupUI::PageBuilder<HeroSellDetail>(PopupUI::PopupMenu::HERO_SELL));
}

void HeroSellDetail::Awake() {
  GameObject* page = &gameObject();
  // OK stands above Cancel, centred, with room over it for the sale tutorial's line, which sits
  // above the button it points at: there it stays inside the window and clear of the rows.
  layerui::MakeSprite("Window", page, {0, 0, 0}, 600, 560, "popup_bg", Color{0.12f, 0.13f, 0.18f, 1}, 1)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", page, {0, 225, 0}, 480, 40, 28, 3)->SetText(Localization::Get("HERO_SELL_TITLE"));
  layerui::MakeLabel("Desc", page, {0, 165, 0}, 540, 40, 22, 3)->SetText(Localization::Get("HERO_SELL_DESC"));
  layerui::MakeLabel("CoinsCaption", page, {-110, 100, 0}, 200, 34, 22, 3, Color{1, 0.85f, 0.4f, 1})
      ->SetText(Localization::Get("TEXT_COIN"));
  // Kept in a field because SetCoins rewrites it for each hero, whereas the caption beside it is
  // set once here.
  i_labelCoins = layerui::MakeLabel("Coins", page, {110, 100, 0}, 200, 34, 22, 3);
  layerui::MakeLabel("PowderCaption", page, {-110, 50, 0}, 200, 34, 22, 3, Color{0.9f, 0.75f, 1, 1})
      ->SetText(Localization::Get("HERO_SELL_POWDER"));
  i_labelPowder = layerui::MakeLabel("Powder", page, {110, 50, 0}, 200, 34, 22, 3);
  layerui::MakeButton("Ok", page, {0, -120, 0}, 300, 72, Localization::Get("BASIC_OK"), [this] { OnPressOk(); });
  layerui::MakeButton("Cancel", page, {0, -210, 0}, 300, 72, Localization::Get("BASIC_CANCEL"),
                      [this] { OnPressCancel(); });
  layerui::MakeButton("Close", page, {260, 240, 0}, 64, 64, "X", [this] { OnClickClose(); });
}

void HeroSellDetail::SetHero(const HeroInfo& hero) { SetCoins(hero); }

// The coins come straight from the hero's data. The powder is worked out with the account's event
// list, by the same function that the sell grid uses for a hero's mileage, so the two agree for
// the same hero and events.
void HeroSellDetail::SetCoins(const HeroInfo& hero) {
  i_labelCoins->SetText(std::to_string(hero.nSellPrice));
  i_labelPowder->SetText(std::to_string(sell::HeroMileage(hero, CUserData::Instance().userInfoData.eventList)));
}

void HeroSellDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void HeroSellDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
// Closing is answered as a cancel, the same as the Cancel button.
void HeroSellDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// Polls the back key each frame and treats it as a cancel, so leaving the page this way does not
// confirm the sale.
void HeroSellDetail::Update() {
  if (PopupUI::PageBackKeyPressed()) OnPressCancel();
}

}  // namespace inventory
