// The base of the product-list pages of the item-shop popup (arena and sky arena, guild, maze,
// Sanc): a pool of product tiles, the grid that shows them, and the scroll view that turns on
// above six products. The popup hands a page its list through the three virtual operations.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/ShopItem.h"

namespace shop {

class ShopDetail : public engine::Component {
  ENGINE_COMPONENT(ShopDetail, engine::Component)
 public:
  static constexpr int kPool = 12;  // tiles placed in each page
  static constexpr int kColumns = 3;
  static constexpr int kRowsWithoutScroll = 6;  // products shown without the scroll bar
  static void Bind(engine::ClassBinder<ShopDetail>&) {}

  // The product rows of the page's list; the pages that ask for their own list take its answer.
  virtual void SetItemList(const std::vector<net::shop::ProductRow>& rows) { (void)rows; }
  virtual void SetItemList(const std::vector<net::shop::ProductRow>& rows, int nItemId) {
    (void)rows;
    (void)nItemId;
  }
  virtual void SetItemList(const std::string& answer) { (void)answer; }
  virtual void SetRemainTime(int nTime) { (void)nTime; }

  // The tiles on sale, in list order, and the pool.
  std::vector<ShopItem*> TilesOnShow() const;
  bool scrollShown() const { return i_objScroll && i_objScroll->activeSelf(); }

  engine::GameObject* i_objSale = nullptr;
  engine::GameObject* i_objReady = nullptr;
  std::vector<ShopItem*> i_objItems;
  engine::ui::Grid* i_gridItems = nullptr;
  engine::GameObject* i_objScroll = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  std::map<int, int> m_dicItemLimit;

 private:
  engine::GameObject* m_poolHolder = nullptr;  // holds the clipping view the grid scrolls in
  float m_poolScrollBarY = 0.0f;               // the scroll bar's place, as built

 protected:
  // Builds the pool, the grid on a clipping view of the given height, and the scroll bar, under
  // the page's object.
  void BuildPool(float top, int viewHeight);
  // Places the view and the scroll bar dy below (above, when negative) where BuildPool put them:
  // a page whose body moves with its layout takes its tiles along.
  void ShiftPool(float dy);
  // The layout of the event and mileage pages by their number of products n: from 5 on the tall
  // page (body at kTallBodyY, background tallHeight high), below it the short page (body at
  // kShortBodyY, shortHeight high); the scroll from 7 on. The tiles, built for the tall body,
  // go along with the body, so the page's header stands just above them on both.
  static constexpr int kTallFrom = 5;
  static constexpr int kScrollFrom = 7;
  static constexpr float kTallBodyY = 520, kShortBodyY = 400;
  void LayOutBodyByCount(engine::GameObject& body, engine::ui::Sprite& bg, int n, int tallHeight, int shortHeight);
  // The page fill: the pool hidden under i_objReady, one tile under i_objSale per good row (a
  // bad row is logged and its tile stays hidden; rows beyond the pool are logged and not shown),
  // the scroll bar by the number of products, the page shown. fill sets one tile from its row.
  void Fill(const std::vector<net::shop::ProductRow>& rows, const char* where,
            const std::function<void(ShopItem&, const net::shop::ProductRow&)>& fill);
};

}  // namespace shop
