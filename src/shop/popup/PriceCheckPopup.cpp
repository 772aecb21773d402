/*
 * Draws the price question as a page of the common popup and hands the player's choice back to it.
 * Register ties the page to its menu entry, Awake makes the widgets and Show fills them. The
 * buttons do not spend anything here; they only report OK or cancel to PopupUI.
 */
#include "shop/popup/PriceCheckPopup.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::Color;
using engine::ui::Localization;

void PriceCheckPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::PRICE_CHECK,
                        PopupUI::PageBuilder<PriceCheckPopup>(PopupUI::PopupMenu::PRICE_CHECK));
}

void PriceCheckPopup::Awake() {
  engine::GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 420, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 160, 0}, 520, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 50, 0}, 520, 120, 26, 12);
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeSprite("Gem", root, {-50, -50, 0}, 40, 40, "gem", Color::White(), 12);
  i_labelPrice = layerui::MakeLabel("Price", root, {30, -50, 0}, 140, 40, 28, 12);
  layerui::MakeButton("Buy", root, {-135, -150, 0}, 240, 80, Localization::Get("BASIC_BUY"), [this] { OnClickBuy(); });
  layerui::MakeButton("Close", root, {135, -150, 0}, 240, 80, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

// Writes to the labels made in Awake, so it cannot run before it. An empty title falls back to the
// general alert title, and a price of 30 reads "x30".
void PriceCheckPopup::Show(const std::string& title, const std::string& desc, int price) {
  i_labelTitle->SetText(title.empty() ? Localization::Get("ALERT") : title);
  i_labelDesc->SetText(desc);
  i_labelPrice->SetText(engine::ui::Format("x{0}", price));
}

void PriceCheckPopup::OnClickBuy() { PopupUI::Instance().OnPressOk(); }
void PriceCheckPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

void PriceCheckPopup::Update() {
  // The back key does nothing during the tutorial. Otherwise it hides the popup directly, without
  // going through OnPressCancel as the close button does.
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) PopupUI::Instance().Hide();
}

}  // namespace shop
