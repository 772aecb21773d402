// The maze's goblin store page of the item-shop popup, standing in until the maze lands: it
// shows its title, the time the store stays open and the products the popup hands it on the
// shared pool of tiles (a bought tile turns sold out), and records and logs every call the
// popup makes on it.
#pragma once

#include <string>
#include <vector>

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

  void Record(const std::string& call);
  bool Called(const std::string& call) const;
  int remainSeconds() const { return m_nRemainTime; }

  std::vector<std::string> calls;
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
