/*
 * Builds the shield page and leads a purchase through its steps. ShowInfo draws the running shield
 * and the tiles from the price table; a tile tap remembers the tile, fills the still hidden
 * confirmation panel and puts the replace question; the question calls ShowConfirmPopup by name,
 * and the panel's Buy hands the remembered tile to ShopUI. A tile's object name is its price row
 * id, so every step finds the price again from the tile itself. The panel's texts are written only
 * on the tile tap, so that tap has to come before the panel is shown.
 */
#include "shop/popup/ShiledShopDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/neighbours/ShieldScreens.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

constexpr const char* kShiledShopDetailArea = "shield shop";

// Gives null both when the id has no entry and when its entry holds no row, so each caller checks
// the result before reading a price or hours.
const ItemPriceInfo* PriceRow(const std::string& id) {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(id);
  return found && *found ? found->get() : nullptr;
}

// The price shown beside the page's gem icon: the price code without its currency letter.
std::string Amount(const ItemPriceInfo& row) { return row.strPrice.empty() ? std::string() : row.strPrice.substr(1); }

// Null when the tile has no child of that name or the child carries no label. The names must match
// those Make gives the tile's labels.
engine::ui::Label* ChildLabel(GameObject& tile, const char* name) {
  engine::Transform* t = tile.transform().Find(name);
  return t ? t->gameObject().GetComponent<engine::ui::Label>() : nullptr;
}

}  // namespace

void ShiledShopDetail::Bind(engine::ClassBinder<ShiledShopDetail>& b) {
  // The name must stay the same as the one OnClickShiledShopItem passes to the question popup, or
  // the answer would not reach the panel.
  b.Method("ShowConfirmPopup", &ShiledShopDetail::ShowConfirmPopup);
  b.Method("OnClickShieldInfo", &ShiledShopDetail::OnClickShieldInfo);
}

ShiledShopDetail* ShiledShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("ShieldShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<ShiledShopDetail>();
  layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHIELD_SHOP"));
  layerui::MakeLabel("Desc", root, {0, 460, 0}, 600, 40, 22, 6)->SetText(Localization::Get("SHIELD_SHOP_DESC"));
  // The button callbacks hold this reference instead of a raw pointer and look the page up at each
  // tap; when the lookup gives null, the tap does nothing.
  engine::Ref<GameObject> page(root);
  d->i_labelShieldNow = layerui::MakeLabel("ShieldNow", root, {-70, 405, 0}, 440, 36, 24, 6);
  d->i_labelShieldNow->SetOverflow(engine::ui::Overflow::ShrinkContent);
  d->i_objShieldInfo =
      &layerui::MakeButton("ShieldInfo", root, {220, 405, 0}, 170, 48, Localization::Get("SHIELD_INFO_BUTTON"), [page] {
         GameObject* p = page.Get();
         if (auto* s = p ? p->GetComponent<ShiledShopDetail>() : nullptr) s->OnClickShieldInfo();
       })->gameObject();
  for (int n = 1; n <= kTiles; ++n) {
    // Each tile is named by its price row; the top row normal shields, the bottom row plus.
    const std::string id = Format("SHIELD_{0}", n);
    GameObject* tile = GameObject::Create(id, root);
    // Three columns in two rows: tile 5 gets column (5 - 1) % 3 = 1, so x = -210 + 210 = 0, and y
    // = -170 as it is above 3.
    const int column = (n - 1) % 3;
    tile->transform().SetLocalPosition({-210.0f + 210.0f * column, n <= 3 ? 200.0f : -170.0f, 0});
    layerui::MakeSprite("BG", tile, {0, 0, 0}, 200, 330, "04_image_03_default", Color::FromBytes(0x33, 0x3a, 0x4c), 2);
    layerui::MakeSprite("Icon", tile, {0, 70, 0}, 110, 110, n > 3 ? "000_shield_on_plus" : "000_shield_on_normal",
                        Color::White(), 4);
    layerui::MakeLabel("TimeLabel", tile, {0, -10, 0}, 190, 36, 26, 5);
    layerui::MakeSprite("Gem", tile, {-40, -60, 0}, 36, 36, "gem", Color::White(), 5);
    layerui::MakeLabel("PriceLabel", tile, {25, -60, 0}, 110, 36, 24, 5);
    // The tile's own reference, made anew in each round, so each Buy button passes its own tile.
    // The click handler accepts null.
    engine::Ref<GameObject> self(tile);
    layerui::MakeButton("Buy", tile, {0, -120, 0}, 170, 48, Localization::Get("BASIC_BUY"), [page, self] {
      GameObject* p = page.Get();
      if (auto* s = p ? p->GetComponent<ShiledShopDetail>() : nullptr) s->OnClickShiledShopItem(self.Get());
    });
    d->i_objItems.push_back(tile);
  }
  // The page's own confirmation panel over the tiles: a shade that takes the taps beside it.
  GameObject* confirm = GameObject::Create("ConfirmPopup", root);
  d->i_objConfirmPopup = confirm;
  // The tiles' sprites and labels are built at depths 2 to 5; the panel's start at 30, so it
  // covers them, and its two buttons go to 40, above the shade.
  layerui::MakeSprite("Shade", confirm, {0, 0, 0}, 700, 1180, "shop_blocker", Color{0, 0, 0, 0.6f}, 30)
      ->SetTouchable(true);
  layerui::MakeSprite("BG", confirm, {0, 0, 0}, 520, 520, "04_image_03_default", Color::FromBytes(0x2c, 0x33, 0x44),
                      31);
  layerui::MakeLabel("Title", confirm, {0, 210, 0}, 480, 44, 30, 32, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHIELD_SHOP_CONFIRM_TITLE"));
  d->i_spriteShield = layerui::MakeSprite("Shield", confirm, {-150, 100, 0}, 100, 100, "000_shield_on_normal",
                                          Color::White(), 33);
  // The normal and plus labels share one place. OnClickShiledShopItem shows exactly one of them
  // for the chosen shield.
  d->i_labelShieldNormal = layerui::MakeLabel("NormalLabel", confirm, {60, 125, 0}, 280, 40, 26, 33);
  d->i_labelShieldNormal->SetText(Localization::Get("SHIELD_NORMAL"));
  d->i_labelShieldPlus = layerui::MakeLabel("PlusLabel", confirm, {60, 125, 0}, 280, 40, 26, 33,
                                            Color::FromBytes(0x80, 0xd0, 0xff));
  d->i_labelShieldPlus->SetText(Localization::Get("SHIELD_PLUS"));
  d->i_labelShieldTime = layerui::MakeLabel("TimeLabel", confirm, {60, 75, 0}, 280, 40, 26, 33);
  d->i_labelDesc = layerui::MakeLabel("DescLabel", confirm, {0, -20, 0}, 470, 110, 22, 33);
  layerui::MakeSprite("Gem", confirm, {-40, -110, 0}, 36, 36, "gem", Color::White(), 33);
  d->i_labelPrice = layerui::MakeLabel("PriceLabel", confirm, {25, -110, 0}, 110, 36, 26, 33);
  layerui::MakeButton(
      "Cancel", confirm, {-120, -200, 0}, 200, 56, Localization::Get("BASIC_CANCEL"),
      [page] {
        GameObject* p = page.Get();
        if (auto* s = p ? p->GetComponent<ShiledShopDetail>() : nullptr) s->OnClickCancel();
      },
      nullptr, 40);
  layerui::MakeButton(
      "Buy", confirm, {120, -200, 0}, 200, 56, Localization::Get("BASIC_BUY"),
      [page] {
        GameObject* p = page.Get();
        if (auto* s = p ? p->GetComponent<ShiledShopDetail>() : nullptr) s->OnClickBuy();
      },
      nullptr, 40);
  confirm->SetActive(false);
  return d;
}

// Reads the number after the last underscore: "SHIELD_3" gives 3 and is normal, "SHIELD_4" gives 4
// and is plus. An id without an underscore counts as normal. Make picks the tile icons by the same
// limit of 3, so the two must change together.
bool ShiledShopDetail::IsPlusShield(const std::string& rowId) {
  const std::size_t cut = rowId.rfind('_');
  return cut != std::string::npos && CUtils::ParseInt(rowId.substr(cut + 1)) > 3;
}

void ShiledShopDetail::ShowInfo(GameObject* receiver) {
  m_objReceiver = engine::Ref<GameObject>(receiver);
  gameObject().SetActive(true);
  // A panel left open from an earlier visit is closed, so the page starts at its tiles and not at
  // an old choice.
  if (i_objConfirmPopup) i_objConfirmPopup->SetActive(false);
  ShowShieldNow();
  for (GameObject* tile : i_objItems) {
    const ItemPriceInfo* row = PriceRow(tile->name());
    engine::ui::Label* time = ChildLabel(*tile, "TimeLabel");
    engine::ui::Label* price = ChildLabel(*tile, "PriceLabel");
    // A tile without its row stays on the page with empty time and price texts; a tap on it is
    // refused in OnClickShiledShopItem.
    if (!row) engine::log::Info(kShiledShopDetailArea, "no price row named " + tile->name());
    if (time) time->SetText(row ? Format(Localization::Get("TEXT_HOUR"), row->nCount) : std::string());
    if (price) price->SetText(row ? Format("x{0}", Amount(*row)) : std::string());
  }
}

// Status 0 means no shield: the line says so and the info button goes. Status 3 is named as the
// plus shield, any other running status as the normal one. The time left is the text at the moment
// of the call; nothing here counts it down.
void ShiledShopDetail::ShowShieldNow() {
  const int status = PlayerShield::Status();
  i_objShieldInfo->SetActive(status != 0);
  if (status == 0) {
    i_labelShieldNow->SetText(Localization::Get("SHIELD_SHOP_NONE"));
    return;
  }
  i_labelShieldNow->SetText(Format(Localization::Get("SHIELD_SHOP_NOW"),
                                   Localization::Get(status == 3 ? "SHIELD_PLUS" : "SHIELD_NORMAL"),
                                   PlayerShield::TimeLeftText()));
}

void ShiledShopDetail::OnClickShieldInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The status is read again at the tap, since the shield may have run out after the line was
  // drawn. In that case the line is redrawn, which also hides this button, and no information
  // panel opens.
  const int status = PlayerShield::Status();
  if (status == 0) {
    engine::log::Info(kShiledShopDetailArea, "no shield runs to tell of");
    ShowShieldNow();
    return;
  }
  lobby::ShieldScreens::ShowInfo(false, status);
}

void ShiledShopDetail::OnClickShiledShopItem(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const ItemPriceInfo* row = tile ? PriceRow(tile->name()) : nullptr;
  if (!row) {
    engine::log::Info(kShiledShopDetailArea, "a shield tile without its price row is not sold");
    return;
  }
  // Kept for OnClickBuy, which runs only after the question and the panel. A tile refused above
  // does not replace an earlier choice.
  m_objBuyItem = engine::Ref<GameObject>(tile);
  i_labelPrice->SetText(Format("x{0}", Amount(*row)));
  const bool plus = IsPlusShield(tile->name());
  i_spriteShield->SetSpriteName(plus ? "000_shield_on_plus" : "000_shield_on_normal");
  i_labelShieldPlus->gameObject().SetActive(plus);
  i_labelShieldNormal->gameObject().SetActive(!plus);
  i_labelDesc->SetText(Localization::Get(plus ? "SHIELD_SHOP_ITEM_PLUS_DESC" : "SHIELD_SHOP_ITEM_NORMAL_DESC"));
  i_labelShieldTime->SetText(Format(Localization::Get("TEXT_HOUR"), row->nCount));
  // The panel is complete but still hidden here; it opens when the popup calls ShowConfirmPopup on
  // this page's object.
  PopupUI::Instance().Show("", Localization::Get("SHOP_SHIELD_CHANGE_CONFIRM"), 2, &gameObject(), "ShowConfirmPopup");
}

void ShiledShopDetail::ShowConfirmPopup() { i_objConfirmPopup->SetActive(true); }

// Only hides the panel. The chosen tile stays remembered, and the next tile tap overwrites it
// together with the panel's texts.
void ShiledShopDetail::OnClickCancel() { i_objConfirmPopup->SetActive(false); }

void ShiledShopDetail::OnClickBuy() {
  GameObject* tile = m_objBuyItem.Get();
  // The row is looked up afresh from the remembered tile, so a tile that is gone or was never
  // chosen ends here with a log line and sends nothing.
  const ItemPriceInfo* row = tile ? PriceRow(tile->name()) : nullptr;
  if (!row) {
    engine::log::Info(kShiledShopDetailArea, "Buy without a chosen shield");
    return;
  }
  // A shortage keeps the panel open; the shortage check says why.
  if (!CUtils::CheckBeforeBuy(row->strPrice, true)) return;
  // The panel closes only after the shortage check has passed, and before ShopUI takes over the
  // purchase.
  i_objConfirmPopup->SetActive(false);
  ShopUI::Instance().OnClickBuyItem(tile);
}

}  // namespace shop
