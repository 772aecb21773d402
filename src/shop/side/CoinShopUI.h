// The coin-shop popup: one page of coin packs, each the price row "COIN_<n>", bought with
// gems after the price test and a confirmation; the purchase is reported and the header
// redrawn, the popup stays open. Opened by the header's coin button, the shop menu and the
// coin shortage mini shop (through lobby::ICoinShopUI); closing calls the opener's method.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"

namespace shop {

class CoinShopUI : public OverlayPopupFrame<CoinShopUI> {
  ENGINE_COMPONENT(CoinShopUI, OverlayPopupFrame<CoinShopUI>)
 public:
  static constexpr const char* kMember = "CoinShopUI";
  static constexpr const char* kLayout = "UI/CommonCoinShopUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kPackCount = 4;  // the page's tiles: rows "COIN_1" .. "COIN_4"
  static void Bind(engine::ClassBinder<CoinShopUI>& b);

  void ShowCoinShop(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void OnClickBuyItem(engine::GameObject* tile);
  void BuyItem(const std::string& serverCode);
  void SuccessBuyItem(const std::string& answer);
  void OnPressCancel();
  void Hide();

  // The page's tiles, named by their price rows, for tests.
  engine::GameObject* tile(int n) const { return n >= 1 && n <= kPackCount ? m_tiles[n - 1].object : nullptr; }
  const std::string& okFunction() const { return m_strOkFunction; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<CoinShopUI>;

 private:
  struct Tile {
    engine::GameObject* object = nullptr;
    engine::ui::Label* count = nullptr;
    engine::ui::Label* bonus = nullptr;
    engine::ui::Label* price = nullptr;
  };
  void ShowInfo();

  engine::GameObject* i_objCoinShop = nullptr;
  Tile m_tiles[kPackCount];
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::shared_ptr<const ItemPriceInfo> m_itemPriceInfo;  // the pack being bought
};

}  // namespace shop
