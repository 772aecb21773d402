/*
 * Builds the inventory expansion page and writes the count, price and description of its single
 * product. Make creates the widgets once, and ShowInfo, run on every enable, reads the "INVENTORY"
 * price row again, so a changed price table shows at the next opening. The buy button passes
 * ShopUI an object whose name is that same row key.
 */
#include "shop/popup/InventoryShopDetail.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

InventoryShopDetail* InventoryShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("InventoryShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  // The component is added while the root is inactive, so OnEnable does not run yet; ShowInfo
  // writes to the three labels without a null check and needs them made first.
  auto* d = root->AddComponent<InventoryShopDetail>();
  layerui::MakeLabel("Title", root, {0, 260, 0}, 560, 50, 34, 6, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHOP_INVENTORY_TITLE"));
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 420, "04_image_03_default", Color::FromBytes(0x33, 0x3a, 0x4c), 2);
  layerui::MakeSprite("Icon", root, {0, 110, 0}, 110, 110, "inventory_plus", Color::White(), 4);
  d->i_labelCount = layerui::MakeLabel("CountLabel", root, {0, 30, 0}, 540, 40, 28, 5);
  d->i_labelDesc = layerui::MakeLabel("DescLabel", root, {0, -40, 0}, 540, 70, 22, 5);
  layerui::MakeSprite("Gem", root, {-40, -110, 0}, 36, 36, "gem", Color::White(), 5);
  d->i_labelGem = layerui::MakeLabel("GemLabel", root, {25, -110, 0}, 110, 36, 24, 5);
  // The buy button reaches the popup with an object named after the price row.
  GameObject* row = GameObject::Create("INVENTORY", root);
  // The handler looks the object up through the Ref at each click and does nothing once it is
  // gone.
  engine::Ref<GameObject> self(row);
  layerui::MakeButton("Buy", row, {0, -165, 0}, 200, 50, Localization::Get("BASIC_BUY"), [self] {
    if (GameObject* o = self.Get()) ShopUI::Instance().OnClickBuyItem(o);
  });
  return d;
}

void InventoryShopDetail::ShowInfo() {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find("INVENTORY");
  const ItemPriceInfo* row = found ? found->get() : nullptr;
  // Without a price row all three labels are emptied, so no figures of an earlier showing stay
  // behind.
  if (!row) {
    i_labelCount->SetText("");
    i_labelGem->SetText("");
    i_labelDesc->SetText("");
    return;
  }
  // The first character of the price is cut off: "G50" becomes "50" and shows as "x50". The empty
  // case is handled apart because substr(1) on an empty string throws.
  const std::string amount = row->strPrice.empty() ? std::string() : row->strPrice.substr(1);
  i_labelCount->SetText(Format(Localization::Get("SHOP_INVENTORY_COUNT"), row->nCount));
  i_labelGem->SetText(Format("x{0}", amount));
  i_labelDesc->SetText(Format(Localization::Get("SHOP_INVENTORY_DESC"), row->nCount, amount));
}

}  // namespace shop
