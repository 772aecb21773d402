// The gem-shop popup: one page at a time over the lobby (the gem packs, the raid packs, the
// memory-stage boosters, an event's limited-time package, the package page, the newbie page
// and the property page), with the VIP, guild VIP and VIP event pages able to stack over the
// open page. Opened by the header, the shop menu, the main screen's banners and side buttons
// and the mini shops through lobby::IGemShopUI; closing with OK calls the opener's method.
// Gem, raid and booster tiles buy through the store (CBillingManager::Buy).
#pragma once

#include <array>
#include <string>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace shop {

class VIPInfoPopupDetail;
class PackageShopDetail;
class GuerrilaEventPopupDetail;
class GuildVIPInfoPopupDetail;
class NewbieShopDetail;

class GemShopUI : public OverlayPopupFrame<GemShopUI> {
  ENGINE_COMPONENT(GemShopUI, OverlayPopupFrame<GemShopUI>)
 public:
  static constexpr const char* kMember = "GemShopUI";
  static constexpr const char* kLayout = "UI/CommonGemShopUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kGemTiles = 6;      // price rows "GEM_01" .. "GEM_06"
  static constexpr int kRaidTiles = 4;     // price rows "RAID_1" .. "RAID_4"
  static constexpr int kBoosterTiles = 3;  // products "MBOOSTER_1" .. "MBOOSTER_3"
  // The purchase-bonus gems of tiles 3 to 6 while the event runs, and the bought records that
  // clear them.
  static constexpr std::array<int, 4> kPurchaseBonus = {50, 150, 250, 500};
  static constexpr std::array<const char*, 4> kPurchaseBonusKeys = {"BONUS_GEM_100", "BONUS_GEM_300", "BONUS_GEM_500",
                                                                    "BONUS_GEM_1000"};
  static void Bind(engine::ClassBinder<GemShopUI>& b);

  // --- Opening entry points: ignored while the popup is open ---
  void ShowGemShop(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowEventPopup(int eventId, engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowRaidShop(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowMBoosterShop(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowNewbieShop(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowPackageShop(int position, engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowPackageShop(const std::string& key, engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowPropertyInfo();
  // The gem page's holdings button: the property page in place of the gem page.
  void OnClickPropertyInfo();
  // --- Stacking entry points: open the popup, or show their page over the open one ---
  void ShowVIPInfo();
  void ShowVIPEventPopup();
  void ShowGVIPInfo(int level, int mileage, int remainSeconds);

  // Told by the VIP and guild VIP pages on close: true goes on to the gem page.
  void HideVIPInfo(bool showGemShop);
  void SetInfo();
  void SetRaidInfo();
  void SetMBoosterInfo();
  void Hide();
  void OnPressCancel();
  void OnPressOk();
  // The VIP event page's claim: a question, then the claim of the VIP bonus through the item-shop purchase.
  void OnClickVIPEvent();
  void SuccessVIPEvent();
  void SuccessBuyItem(const std::string& answer);
  void OnClickJapanRule();
  // A tile's purchase by product key: "GEM_999" is the shop menu's first-bonus claim, any
  // other key goes to the store.
  void BuyItem(const std::string& key);

  // --- For tests and the routes ---
  engine::GameObject* gemTile(int n) const { return Pick(m_gemTiles, n); }
  engine::GameObject* raidTile(int n) const { return Pick(m_raidTiles, n); }
  engine::GameObject* boosterTile(int n) const { return Pick(m_boosterTiles, n); }
  engine::GameObject* gemPage() const { return i_objGemShop; }
  engine::GameObject* raidPage() const { return i_objRaidShop; }
  engine::GameObject* boosterPage() const { return i_objMBoosterShop; }
  engine::GameObject* vipPage() const { return i_objVIPInfo; }
  engine::GameObject* guildVipPage() const { return i_objGVIPInfo; }
  engine::GameObject* vipEventPage() const { return i_objEventVIP; }
  engine::GameObject* eventPage() const { return i_objEventShop; }
  engine::GameObject* packagePage() const { return i_objPackageShop; }
  engine::GameObject* newbiePage() const { return i_objNewbieShop; }
  engine::GameObject* propertyPage() const { return i_objPropertyInfo; }
  engine::GameObject* cancellationNotice() const { return m_objCancellation; }
  engine::GameObject* vipBlock() const { return i_objVIP; }
  engine::GameObject* noVipBlock() const { return i_objNoVIP; }
  engine::ui::Label* vipLabel() const { return i_labelVIP; }
  engine::ui::Label* vipSliderLabel() const { return i_labelVIPSlider; }
  float vipBarValue() const { return i_sliderVIP->value(); }
  engine::ui::Sprite* gemShopBG() const { return i_spriteGemShopBG; }
  engine::ui::Sprite* raidShopBG() const { return i_spriteRaidShopBG; }
  engine::ui::Sprite* boosterShopBG() const { return i_spriteMBoosterShopBG; }
  VIPInfoPopupDetail* vipInfo() const { return m_vipInfo; }
  GuerrilaEventPopupDetail* eventDetail() const { return m_eventDetail; }
  GuildVIPInfoPopupDetail* guildVipDetail() const { return m_guildVipDetail; }
  PackageShopDetail* packageDetail() const { return m_packageDetail; }
  const std::string& okFunction() const { return m_strOkFunction; }
  engine::GameObject* receiver() const { return m_objReceiver.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  // The back key over the benefits board closes the shop at once and leaves the board open.
  bool BackKeyStep();
  friend class OverlayPopupFrame<GemShopUI>;

 private:
  template <std::size_t N>
  static engine::GameObject* Pick(const std::array<engine::GameObject*, N>& tiles, int n) {
    return n >= 1 && n <= static_cast<int>(N) ? tiles[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  // The common opening; false while open.
  bool Open(engine::GameObject* objReceiver, const std::string& strOkFunction, const char* what);
  // The stacking opening: true when the popup was closed and is now open.
  bool OpenOrStack();
  engine::GameObject* MakePage(const char* name, int w, int h, engine::ui::Sprite** background);
  engine::GameObject* MakeTile(engine::GameObject* page, const std::string& name, engine::Vec3 pos, bool withEvent);
  static bool IsKorea();

  engine::GameObject* i_objGemShop = nullptr;
  engine::GameObject* i_objEventShop = nullptr;
  engine::GameObject* i_objVIPInfo = nullptr;
  engine::GameObject* i_objRaidShop = nullptr;
  engine::GameObject* i_objGVIPInfo = nullptr;
  engine::GameObject* i_objEventVIP = nullptr;
  engine::GameObject* i_objPackageShop = nullptr;
  engine::GameObject* i_objMBoosterShop = nullptr;
  engine::GameObject* i_objNewbieShop = nullptr;
  engine::GameObject* i_objPropertyInfo = nullptr;
  engine::GameObject* i_objVIP = nullptr;
  engine::GameObject* i_objNoVIP = nullptr;
  engine::ui::Label* i_labelVIP = nullptr;
  engine::ui::ProgressBar* i_sliderVIP = nullptr;
  engine::ui::Label* i_labelVIPSlider = nullptr;
  engine::ui::Sprite* i_spriteGemShopBG = nullptr;
  engine::GameObject* i_objJapanRule = nullptr;
  engine::ui::Sprite* i_spriteRaidShopBG = nullptr;
  engine::GameObject* i_objRaidJapanRule = nullptr;
  engine::ui::Sprite* i_spriteMBoosterShopBG = nullptr;
  engine::GameObject* i_objMBoosterJapanRule = nullptr;
  std::array<engine::GameObject*, kGemTiles> m_gemTiles{};
  std::array<engine::GameObject*, kRaidTiles> m_raidTiles{};
  std::array<engine::GameObject*, kBoosterTiles> m_boosterTiles{};
  VIPInfoPopupDetail* m_vipInfo = nullptr;
  GuerrilaEventPopupDetail* m_eventDetail = nullptr;
  GuildVIPInfoPopupDetail* m_guildVipDetail = nullptr;
  PackageShopDetail* m_packageDetail = nullptr;
  engine::GameObject* m_objCancellation = nullptr;  // the Korean cancellation notice
  engine::GameObject* m_zoom = nullptr;             // the pages' parent, scaled by the opening zoom
  engine::Ref<engine::GameObject> m_objReceiver;    // told m_strOkFunction on OK
  std::string m_strOkFunction;
};

}  // namespace shop
