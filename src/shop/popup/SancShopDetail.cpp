/*
 * Fills the ladder coin page and keeps its owned-coin line current. A product list goes through
 * ShopDetail::Fill, which sets one pooled tile per good row and shows the page last, so when a
 * hidden page is enabled by it the coin routine starts with the tiles already in place. A purchase
 * starts the same routine again through the bound name.
 */
#include "shop/popup/SancShopDetail.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::GameObject;
using engine::ui::Localization;

void SancShopDetail::Bind(engine::ClassBinder<SancShopDetail>& b) {
  b.Method("RefreshCoinInfo", &SancShopDetail::RefreshCoinInfoByName);
}

SancShopDetail* SancShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("SancShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<SancShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6,
                                       engine::Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelTitle->SetText(Localization::Get("SANC_SHOP"));
  GameObject* coin = GameObject::Create("CoinInfo", root);
  coin->transform().SetLocalPosition({200, 460, 0});
  d->i_spriteCoin = layerui::MakeSprite("Coin", coin, {-50, 0, 0}, 40, 40, "", engine::Color::White(), 6);
  d->i_labelCoinInfo = layerui::MakeLabel("CoinLabel", coin, {30, 0, 0}, 120, 36, 24, 6);
  d->BuildPool(420, 840);
  return d;
}

void SancShopDetail::SetItemList(const std::vector<net::shop::ProductRow>& list) {
  Fill(list, "sanc shop", [](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetSancItem(row.productValue);
    // Status 0 means on sale. It is set before the price because SetPrice shows the currency icon
    // according to the tile's enabled state.
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = row.isMulti;
  });
}

void SancShopDetail::OnEnable() { StartRoutine(RefreshCoinInfo()); }

void SancShopDetail::RefreshCoinInfoByName() { StartRoutine(RefreshCoinInfo()); }

engine::Routine SancShopDetail::RefreshCoinInfo() {
  CThumbnailManager::Instance().SetItemThumb(i_spriteCoin, kCoinItem);
  i_labelCoinInfo->SetText(engine::ui::Format("x{0}", CUtils::GetItemCount(kCoinItem)));
  // The layout waits one frame, so the grid and the scroll are set again after the page has been
  // enabled and not in the middle of it.
  co_await engine::NextFrame();
  if (i_gridItems) i_gridItems->Reposition();
  if (i_scroll) i_scroll->ResetPosition();
}

}  // namespace shop
