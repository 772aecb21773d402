/*
 * Fills the guild shop page from product rows and shows how many guild coins the player owns.
 * SetItemList passes the rows to the shared Fill with a callback that sets up one tile per row.
 * The coin count and layout are refreshed by one routine, started from OnEnable and from
 * RefreshCoinInfo. Record keeps a log of calls that Called can search.
 */
#include "shop/popup/GuildShopDetail.h"

#include <algorithm>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::GameObject;

void GuildShopDetail::Bind(engine::ClassBinder<GuildShopDetail>& b) {
  b.Method("RefreshCoinInfo", &GuildShopDetail::RefreshCoinInfo);
}

GuildShopDetail* GuildShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("GuildShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<GuildShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6,
                                       engine::Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelTitle->SetText(engine::ui::Localization::Get("GUILD_SHOP"));
  GameObject* coin = GameObject::Create("CoinInfo", root);
  coin->transform().SetLocalPosition({200, 460, 0});
  d->i_spriteCoin = layerui::MakeSprite("Coin", coin, {-50, 0, 0}, 40, 40, "", engine::Color::White(), 6);
  d->i_labelCoin = layerui::MakeLabel("CoinLabel", coin, {30, 0, 0}, 120, 36, 24, 6);
  d->BuildPool(420, 840);
  return d;
}

void GuildShopDetail::SetItemList(const std::vector<net::shop::ProductRow>& list) {
  Record("SetItemList " + std::to_string(list.size()));
  Fill(list, "guild shop", [](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetGuildItem(row.productValue);
    // Status 0 means the product can be bought; every other value puts the tile in its
    // not-for-sale state.
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = row.isMulti;
  });
}

void GuildShopDetail::OnEnable() { StartRoutine(RefreshCoinInfoRoutine()); }

void GuildShopDetail::RefreshCoinInfo() {
  Record("RefreshCoinInfo");
  // OnEnable starts the same routine without Record, so showing the page leaves no entry in calls.
  StartRoutine(RefreshCoinInfoRoutine());
}

engine::Routine GuildShopDetail::RefreshCoinInfoRoutine() {
  CThumbnailManager::Instance().SetItemThumb(i_spriteCoin, kCoinItem);
  i_labelCoin->SetText(engine::ui::Format("x{0}", CUtils::GetItemCount(kCoinItem)));
  // The grid and scroll position are set a frame later, after the page has been active for a
  // frame.
  co_await engine::NextFrame();
  if (i_gridItems) i_gridItems->Reposition();
  if (i_scroll) i_scroll->ResetPosition();
}

void GuildShopDetail::Record(const std::string& call) {
  calls.push_back(call);
  engine::log::Info("guild shop", call);
}

bool GuildShopDetail::Called(const std::string& call) const {
  // The whole text must match: after a list of three, "SetItemList 3" is found but "SetItemList"
  // is not.
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace shop
