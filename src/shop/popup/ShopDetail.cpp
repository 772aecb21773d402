/*
 * Keeps a fixed pool of product tiles and moves them between two parents: a hidden one for tiles
 * at rest and the grid's object for tiles on sale. BuildPool has to run first, because Fill uses
 * both parents without checking them. Fill then sends all tiles back, takes one per good row and
 * sets the scroll by the number shown. LayOutBodyByCount serves pages whose body moves with the
 * number of products and shifts the tiles along with it.
 */
#include "shop/popup/ShopDetail.h"

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Panel.h"

namespace shop {

using engine::GameObject;

std::vector<ShopItem*> ShopDetail::TilesOnShow() const {
  std::vector<ShopItem*> out;
  if (!i_objSale) return out;
  for (GameObject* o : i_objSale->transform().children())
    if (o->activeSelf())
      if (auto* t = o->GetComponent<ShopItem>()) out.push_back(t);
  return out;
}

void ShopDetail::BuildPool(float top, int viewHeight) {
  // The view sits in a holder the page may move: the scroll view keeps its own place.
  m_poolHolder = GameObject::Create("Pool", &gameObject());
  // The view is placed by its middle: top 420 and height 840 give 420 - 420 = 0. The scroll bar
  // uses the same height, and ShiftPool counts from it.
  m_poolScrollBarY = top - static_cast<float>(viewHeight) / 2.0f;
  GameObject* view = GameObject::Create("Scroll", m_poolHolder);
  view->transform().SetLocalPosition({0, m_poolScrollBarY, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 660, static_cast<float>(viewHeight));
  clip->SetDepth(3);
  i_scroll = view->AddComponent<engine::ui::ScrollView>();
  i_scroll->movement = engine::ui::Movement::Vertical;
  i_objSale = GameObject::Create("Sale", view);
  // One cell to the left of the middle, so the three columns stand evenly around x = 0.
  i_objSale->transform().SetLocalPosition({-static_cast<float>(ShopItem::kWidth + 10),
                                           static_cast<float>(viewHeight) / 2.0f - ShopItem::kHeight / 2.0f - 5, 0});
  i_gridItems = i_objSale->AddComponent<engine::ui::Grid>();
  i_gridItems->cellWidth = ShopItem::kWidth + 10;
  i_gridItems->cellHeight = ShopItem::kHeight + 10;
  i_gridItems->maxPerLine = kColumns;
  i_objReady = GameObject::Create("Ready", &gameObject());
  i_objReady->SetActive(false);
  for (int i = 0; i < kPool; ++i) {
    ShopItem* t = ShopItem::Make(*i_objReady, engine::ui::Format("Item{0:D2}", i));
    t->gameObject().SetActive(false);
    i_objItems.push_back(t);
  }
  i_objScroll = &layerui::MakeSprite("ScrollBar", &gameObject(), {330, top - static_cast<float>(viewHeight) / 2.0f, 0},
                                     8, viewHeight - 20, "scroll_bar", engine::Color::FromBytes(0x80, 0x80, 0x90), 6)
                     ->gameObject();
  i_objScroll->SetActive(false);
}

// Counts from the built place and not from the present one, so repeating a call with the same dy
// moves nothing further.
void ShopDetail::ShiftPool(float dy) {
  if (m_poolHolder) m_poolHolder->transform().SetLocalPosition({0, -dy, 0});
  if (i_objScroll) {
    const engine::Vec3 p = i_objScroll->transform().localPosition();
    i_objScroll->transform().SetLocalPosition({p.x, m_poolScrollBarY - dy, p.z});
  }
}

// With 3 products the body goes to 400, the pool shifts down by 520 - 400 = 120 and the scroll is
// off. With 5 or 6 the body is tall without the scroll; 7 turns the scroll on.
void ShopDetail::LayOutBodyByCount(GameObject& body, engine::ui::Sprite& bg, int n, int tallHeight, int shortHeight) {
  const bool tall = n >= kTallFrom;
  const bool scroll = n >= kScrollFrom;
  const float bodyY = tall ? kTallBodyY : kShortBodyY;
  const int height = tall ? tallHeight : shortHeight;
  body.transform().SetLocalPosition({0, bodyY, 0});
  bg.SetHeight(height);
  bg.gameObject().transform().SetLocalPosition({0, -static_cast<float>(height) / 2.0f, 0});
  ShiftPool(kTallBodyY - bodyY);
  if (i_objScroll) i_objScroll->SetActive(scroll);
  if (i_scroll) {
    i_scroll->SetEnabled(scroll);
    i_scroll->ResetPosition();
  }
}

void ShopDetail::Fill(const std::vector<net::shop::ProductRow>& rows, const char* where,
                      const std::function<void(ShopItem&, const net::shop::ProductRow&)>& fill) {
  for (ShopItem* t : i_objItems) {
    t->gameObject().SetActive(false);
    // All tiles leave the grid's object first, so those added back below become its children in
    // list order.
    t->gameObject().transform().SetParent(&i_objReady->transform(), false);
  }
  int shown = 0;
  int i = 0;
  for (const net::shop::ProductRow& row : rows) {
    if (i >= static_cast<int>(i_objItems.size())) {
      // With 14 rows and 12 tiles the loop stops at i = 12 and logs 2 products.
      engine::log::Warning(where, engine::ui::Format("{0} products beyond the page's {1} tiles are not shown",
                                                     static_cast<int>(rows.size()) - i, i));
      break;
    }
    ShopItem& tile = *i_objItems[i++];
    if (!row.error.empty()) {
      engine::log::Warning(where, engine::ui::Format("product {0} left out: {1}", row.productId, row.error));
      // The bad row has used up its tile, which stays under the hidden parent and leaves no gap in
      // the grid. It does not count towards the scroll: 7 rows with one bad show 6 tiles and need
      // none.
      continue;
    }
    tile.gameObject().transform().SetParent(&i_objSale->transform(), false);
    tile.gameObject().SetActive(true);
    tile.m_nProductId = row.productId;
    tile.m_nProductKey = row.productKey;
    tile.m_strProductValue = row.productValue;
    fill(tile, row);
    ++shown;
  }
  // Tiles in list order: the sale children follow the pool order.
  const bool scroll = shown > kRowsWithoutScroll;
  if (i_objScroll) i_objScroll->SetActive(scroll);
  if (i_scroll) {
    i_scroll->SetEnabled(scroll);
    i_scroll->ResetPosition();
  }
  if (i_gridItems) i_gridItems->Reposition();
  // The page is shown last, so an OnEnable started here finds the tiles filled and laid out.
  gameObject().SetActive(true);
}

}  // namespace shop
