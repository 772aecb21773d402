// The maze's goblin store page of the item-shop popup, standing in until the maze lands: it
// shows its title, the time the store stays open and the products the popup hands it on the
// shared pool of tiles (a bought tile turns sold out), and records and logs every call the
// popup makes on it.
#pragma once

#include <string>
#include <vector>

#include "shop/popup/ShopDetail.h"

namespace shop {

class MazeShopDetail : public ShopDetail {
  ENGINE_COMPONENT(MazeShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<MazeShopDetail>&) {}
  static MazeShopDetail* Make(engine::GameObject& parent);

  using ShopDetail::SetItemList;
  void SetItemList(const std::string& list) override;
  void SetRemainTime(int nTime) override;

  void Record(const std::string& call);
  bool Called(const std::string& call) const;
  int remainSeconds() const { return m_nRemainTime; }

  std::vector<std::string> calls;
  engine::ui::Label* i_labelTitle = nullptr;
  int m_nRemainTime = 0;
};

}  // namespace shop
