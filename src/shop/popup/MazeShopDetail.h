// The maze's goblin store page of the item-shop popup: its title, the time the store stays open
// (counted down while shown; at its end a notice whose OK closes the popup) and the products the
// maze hands the popup, on the shared pool of tiles (a bought tile turns sold out).
#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class MazeShopDetail : public ShopDetail {
  ENGINE_COMPONENT(MazeShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<MazeShopDetail>& b);
  static MazeShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::vector<net::shop::ProductRow>& list) override;
  void SetRemainTime(int nTime) override;
  // Closes the shop popup (the OK of the store's closing notice).
  void Close();

  int remainSeconds() const { return m_nRemainTime; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelTime = nullptr;  // "MAZE_SHOP_DESC" with the time the store stays
  int m_nRemainTime = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The store's time counted down in real time while the page is shown; at its end the
  // closing notice, whose OK closes the popup.
  engine::Routine UpdateTime();
  engine::RoutineHandle m_timer;
};

}  // namespace shop
