// The random shop page of the item-shop popup: the products the server drew for the player,
// replaced at the day's refresh hours (the game settings BLACK_MARKET1_TIME .. 4, UTC) or at once
// by the refresh button (free while the VIP grants it, otherwise for gems after a question). The
// page shows the local time of the next scheduled refresh and the VIP badge of the button.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "gameui/widgets/VIPInfo.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

class RandomShopDetail : public ShopDetail {
  ENGINE_COMPONENT(RandomShopDetail, ShopDetail)
 public:
  static void Bind(engine::ClassBinder<RandomShopDetail>& b);
  static RandomShopDetail* Make(engine::GameObject& parent);

  // Asks for the current list; without refresh (an opening) the old tiles go first.
  void Show(bool refresh);
  void ShowAnew() { Show(false); }
  void Hide();
  // The refresh button.
  void RefreshItems();
  // The refresh itself (the OK of the paid-refresh question).
  void Refresh();
  void RequestRandomShopList(int isRefresh);
  void SetRandomShopList(const std::string& answer);
  void ShowErrorCode(const std::string& answer);
  void SetRefreshTime();
  // The day's refresh hours (UTC) from the game settings, in their order; a missing one is
  // logged and left out. The shop menu's refresh line shows and marks these same hours.
  static std::vector<int> RefreshHours();
  // The first of hours after hour; after the last one the first (next day); 0 when none.
  static int NextRefreshHour(const std::vector<int>& hours, int hour);
  // The first refresh hour of the day after hour; after the last one the first (next day).
  static int GetNextRefreshTime(int hour) { return NextRefreshHour(RefreshHours(), hour); }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelRefreshTime = nullptr;
  engine::GameObject* i_objRefresh = nullptr;
  VIPInfo* i_vipRefresh = nullptr;
  bool m_isGemRefresh = false;
  int m_nRefreshGem = 0;
};

}  // namespace shop
