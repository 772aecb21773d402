/*
 * Builds and fills a shop page paid with an arena coin. Make creates the heading, the coin display
 * and the base class's tile pool; SetItemList stores the coin's item id and passes the products to
 * the base's Fill with a callback that sets up each tile. The coin's picture and count come from
 * RefreshCoinInfo, which reads the stored id whenever the page is enabled or the refresh is called
 * by name, so the id should be set before that.
 */
#include "shop/popup/ArenaShopDetail.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::GameObject;
using engine::ui::Localization;

void ArenaShopDetail::Bind(engine::ClassBinder<ArenaShopDetail>& b) {
  b.Method("RefreshCoinInfo", &ArenaShopDetail::RefreshCoinInfoByName);
}

ArenaShopDetail* ArenaShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("ArenaShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<ArenaShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6,
                                       engine::Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelDesc = layerui::MakeLabel("Desc", root, {-80, 460, 0}, 420, 36, 22, 6);
  GameObject* coin = GameObject::Create("CoinInfo", root);
  coin->transform().SetLocalPosition({200, 460, 0});
  d->i_spriteItem = layerui::MakeSprite("Coin", coin, {-50, 0, 0}, 40, 40, "", engine::Color::White(), 6);
  d->i_labelCoinInfo = layerui::MakeLabel("CoinLabel", coin, {30, 0, 0}, 120, 36, 24, 6);
  d->BuildPool(420, 840);
  return d;
}

void ArenaShopDetail::SetItemList(const std::vector<net::shop::ProductRow>& list, int nItemId) {
  m_nItemId = nItemId;
  // Any other id leaves the heading texts as they were, while the tiles are still filled with that
  // id.
  if (nItemId == 17) {
    i_labelTitle->SetText(Localization::Get("ARENA_SHOP"));
    i_labelDesc->SetText(Localization::Get("ARENA_SHOP_COIN_TITLE"));
  } else if (nItemId == 61) {
    i_labelTitle->SetText(Localization::Get("SKY_ARENA_SHOP"));
    i_labelDesc->SetText(Localization::Get("SKY_ARENA_SHOP_COIN_TITLE"));
  }
  // The id is captured by value, so the callback does not depend on this call's parameter staying
  // alive.
  Fill(list, "arena shop", [nItemId](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetArenaItem(row.productValue, nItemId);
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = row.isMulti;
  });
}

void ArenaShopDetail::OnEnable() { StartRoutine(RefreshCoinInfo()); }

void ArenaShopDetail::RefreshCoinInfoByName() { StartRoutine(RefreshCoinInfo()); }

engine::Routine ArenaShopDetail::RefreshCoinInfo() {
  CThumbnailManager::Instance().SetItemThumb(i_spriteItem, m_nItemId);
  i_labelCoinInfo->SetText(engine::ui::Format("x{0}", CUtils::GetItemCount(m_nItemId)));
  // The grid is laid out before the scroll is reset, so that the view starts from the tiles' new
  // positions.
  co_await engine::NextFrame();
  if (i_gridItems) i_gridItems->Reposition();
  if (i_scroll) i_scroll->ResetPosition();
}

}  // namespace shop
