// The option-card draws' information popup inside the item-shop popup: the coin draws left
// today and when the count resets, the texts of the option-card draw event and of the event
// that raises the day's maximum, and the coin and gem draws (the shop menu's normal and
// premium draws). The item-shop popup makes it afresh at each opening and calls Show. The
// count of coin draws left outlives it: the option-card result page lowers it after each coin
// draw until the next answer replaces it.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class OptionCardEventInfoPopup : public engine::Component {
  ENGINE_COMPONENT(OptionCardEventInfoPopup, engine::Component)
 public:
  static constexpr const char* kTemplate = "UI/PopupMenu/OPTION_CARD_EVENT_INFO";
  static constexpr const char* kCoinSprite = "00_button_gold_blue_s";
  static constexpr const char* kCoinSoldOutSprite = "00_button_gold_gray_s";
  static void Bind(engine::ClassBinder<OptionCardEventInfoPopup>& b);
  // Makes the popup under parent, shown.
  static OptionCardEventInfoPopup* Make(engine::GameObject& parent);

  void Show();
  void QueryInfo();
  void OnRecvInfo(const std::string& answer);
  void OnClickCoinPurchase();
  void OnClickGemPurchase();
  void OnClickClose();

  // Coin draws left, shared by every opening; known once an answer has come.
  static int RemainCount() { return s_remainCount; }
  static void SetRemainCount(int n) {
    s_remainCount = n;
    s_known = true;
  }
  static bool RemainKnown() { return s_known; }
  static void ForgetRemainCount() {
    s_remainCount = 0;
    s_known = false;
  }
  // One coin draw made (the option-card result page, after a coin draw).
  static void HandlePurchaceCoinGacha() { --s_remainCount; }

  engine::GameObject* eventInfoObj = nullptr;
  engine::GameObject* maxEventInfoObj = nullptr;
  engine::ui::Grid* tableInfo = nullptr;
  engine::ui::Button* coinPurchaseButton = nullptr;
  engine::GameObject* coinPurchaseEnableStateObject = nullptr;
  engine::GameObject* coinSoldoutObject = nullptr;
  engine::ui::Label* eventDescLabel = nullptr;
  engine::ui::Label* maxEventDescLabel = nullptr;
  engine::ui::Label* gachaCountLabel = nullptr;

 private:
  engine::ui::Sprite* m_coinSprite = nullptr;  // the coin button's face
  static inline int s_remainCount = 0;
  static inline bool s_known = false;
};

}  // namespace tavrik
