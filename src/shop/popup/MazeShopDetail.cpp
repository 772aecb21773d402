#include "shop/popup/MazeShopDetail.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace shop {

using engine::GameObject;

MazeShopDetail* MazeShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("MazeEventShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<MazeShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6,
                                       engine::Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelTitle->SetText(engine::ui::Localization::Get("MAZE_SHOP"));
  d->BuildPool(460, 880);
  return d;
}

void MazeShopDetail::SetItemList(const std::string& list) {
  Record("SetItemList " + list);
  // The maze's tiles buy one at a time; a bought tile turns sold out (ShopItem::SuccessBuyItem).
  Fill(list, "maze shop", [](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetMazeItem(row.productValue);
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = row.isMulti;
  });
}

void MazeShopDetail::SetRemainTime(int nTime) {
  m_nRemainTime = nTime;
  Record(engine::ui::Format("SetRemainTime {0}", nTime));
}

void MazeShopDetail::Record(const std::string& call) {
  calls.push_back(call);
  engine::log::Info("maze shop", call);
}

bool MazeShopDetail::Called(const std::string& call) const {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace shop
