// The mini shop: the body of the error layer's shortage popup. It says what is missing (room
// in the hero inventory, stamina, gems or coins) with the two amounts; its first button buys
// slots or stamina on the spot or opens the gem or coin shop, its second closes it (for a full
// inventory it also opens the lobby's TEAM panel), as does the back key, on the overlay frame's
// back-key rule (its member row). Installed over CoreHooks::miniShop; the component sits on the
// error layer's mini-shop frame.
#pragma once

#include <memory>
#include <string>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/OverlayPopupFrame.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace shop {

class MiniShopDetail : public engine::Component {
  ENGINE_COMPONENT(MiniShopDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MiniShopDetail>& b);
  // The detail on the error layer's mini-shop frame, made there on first use.
  static MiniShopDetail& Instance();

  void ShowInvenPopup(int nData, int nSubData);
  void ShowStaminaPopup(int nData);
  void ShowGemPopup(int nData);
  void ShowCoinPopup(int nData);
  void OnClickButton1();
  void OnClickButton2();
  void BuyItem(const std::string& serverCode);
  void SuccessBuyItem(const std::string& answer);
  void ShowSuccessBuyMsg();

  MiniShopMode mode() const { return m_mode; }
  const std::string& summaryText() const { return i_labelSummery->text(); }
  const std::string& descText() const { return i_labelDesc->text(); }
  bool priceLineShown() const { return i_objButton1_sub->activeSelf(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fill(MiniShopMode mode, const char* icon, int first, int second, const std::string& desc,
            const std::string& button1, const char* priceRow, const std::string& button2);

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelSummery = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelButton1 = nullptr;
  engine::ui::Label* i_labelButton2 = nullptr;
  engine::ui::Label* i_labelButton1_sub = nullptr;
  engine::GameObject* i_objButton1_sub = nullptr;
  MiniShopMode m_mode = MiniShopMode::INVENTORY;
  std::shared_ptr<const ItemPriceInfo> m_itemPriceInfo;  // the row being bought
  OverlayBackKey m_backKey{OverlayPolicies::Of("MiniShopDetail")};
};

// The error layer's mini-shop content (CoreHooks::miniShop): fills the detail.
class MiniShopContent : public IMiniShopDetail {
 public:
  void ShowInvenPopup(int nData, int nSubData) override { MiniShopDetail::Instance().ShowInvenPopup(nData, nSubData); }
  void ShowStaminaPopup(int nData) override { MiniShopDetail::Instance().ShowStaminaPopup(nData); }
  void ShowGemPopup(int nData) override { MiniShopDetail::Instance().ShowGemPopup(nData); }
  void ShowCoinPopup(int nData) override { MiniShopDetail::Instance().ShowCoinPopup(nData); }
};

}  // namespace shop
