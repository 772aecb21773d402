// The lobby's shop menu, the lobby menu SHOP: the doors to the shops (the random, coin and
// mileage shops, the gem shop and its package pages), the three option-card draws with the
// option-card event's information, the random shop's four refresh times with the next one
// marked and its restock mark, the days left on the monthly and weekly cards, and the free
// first bonus. The option-card result page retries its draws through this panel; the gem shop
// calls "SuccessBuyGemShop" back, the shops "RefreshPlayerStatPanel".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyPanel.h"

class CLobbyUIManager;

namespace shop {

class ShopPanel : public LobbyPanel {
  ENGINE_COMPONENT(ShopPanel, LobbyPanel)
 public:
  static constexpr const char* kRandomShopCheck = "RandomShopCheck_{0}";
  static constexpr const char* kFirstBonusKey = "GEM_999";

  static void Bind(engine::ClassBinder<ShopPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named "UI/ScenePanel/SHOP".
  static engine::GameObject* Make(engine::GameObject& parent);
  // The scene's shop menu, or null.
  static ShopPanel* Find();
  // The refresh line's times at utcNow (device clock, Unix seconds) for a server time gap
  // and the refresh hours (UTC): local "HH:mm" on the server's day joined by ",", the next
  // one after the server's hour in yellow, the one the random shop's page names.
  static std::string RefreshTimeText(double utcNow, std::int64_t timeGap, const std::vector<int>& hours);

  // --- Lobby contract ---
  void OnActive() override;
  void OnRefresh() override;
  void OnBackKey() override;
  void SetPackageId(const std::string& package);
  void OnClickBack();

  // --- Buttons ---
  void OnClickRandomShop();
  void OnClickCoinShop();
  void OnClickMileageShop();
  void OnClickGemShop();
  void OnClickPackage(const std::string& type);
  void OnClickOptionCardGacha();
  void OnClickOptionCardNormal();
  void OnClickOptionCardPremium();
  void OnClickOptionCardPrism();
  void OnClickGachaRateInfo();
  void OnClickFirstBonus();
  void TweenEnd(engine::GameObject* object);
  // The free first bonus ("GEM_999"); another key goes to the gem shop's purchase.
  void BuyItem(const std::string& key);

  // --- Callbacks by name ---
  void RefreshPlayerStatPanel();
  void SuccessBuyGemShop(const std::string& answer);
  void SuccessOptionCardGacha(const std::string& answer);
  // A refused draw: its reason in a toast, and the result page's retry may be tapped again.
  void FailOptionCardGacha(const std::string& answer);
  void OptionCardNormalProcess();
  void DoOptionCardPremium();
  void DoOptionCardPrism();
  void CancelOptionCardPremium();
  void SetShopData(const std::string& answer);
  void SuccessBuyEventItem(const std::string& answer);
  void FailedBuyEventItem(const std::string& answer);

  void GetShopData();
  void SetRefreshTime();
  int OptionGachaType() const { return m_nOptionGachaType; }

  engine::GameObject* i_objOptionDesc = nullptr;
  engine::GameObject* i_objServer1 = nullptr;
  engine::GameObject* i_objServer2 = nullptr;
  engine::GameObject* i_objAlertRandomShop = nullptr;
  engine::ui::Label* i_labelRandomRefreshTime = nullptr;
  engine::GameObject* i_objDailyPackage = nullptr;
  engine::ui::Label* i_labelDailyPackage = nullptr;
  engine::GameObject* i_objWeeklyPackage = nullptr;
  engine::ui::Label* i_labelWeeklyPackage = nullptr;
  engine::ui::Label* i_labelOptionGachaRateInfo = nullptr;

 protected:
  void Awake() override;
  // The entrance has ended: the offer wall's shop placement is asked.
  void OnEntranceFinished() override;

 private:
  void Build(engine::GameObject& panel);
  // Steps 3 and 4 of the refresh: the card counters and their table.
  void RefreshCounters();
  // The price test and the confirmation of a gem draw.
  void AskGemDraw(const char* row, int type, const char* okMethod);
  // Sends the draw of a price row.
  void SendDraw(const char* row);

  CLobbyUIManager* m_uiManager = nullptr;
  int m_nOptionGachaType = 1;  // 1 normal, 2 premium, 3 prism
  engine::ui::Grid* i_tableCounters = nullptr;
};

}  // namespace shop
