// The purchase-bonus event's board (the common popup's PURCHASE_REWARD page): the time the
// ADD_PURCHASE_BONUS event has left, the player's points and the reward steps with their
// thresholds and rewards, asked of the server at every opening. The countdown closes the
// popup when the event's time is used up. Opened by the main screen's event-reward button and
// the benefits board.
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayCountdown.h"
#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/OfferCommands.h"
#include "shop/offers/PurchaseRewardDetail.h"

namespace shop {

class PurchaseRewardPopup : public engine::Component, public popupmenu::IPurchaseRewardPanel {
  ENGINE_COMPONENT(PurchaseRewardPopup, engine::Component)
 public:
  static constexpr int kRows = 4;
  // An open step's colour and a reached step's.
  static constexpr engine::Color kOpenColor{0.98f, 0.765f, 0.553f, 1.0f};
  static constexpr engine::Color kReachedColor{0.5f, 0.5f, 0.5f, 1.0f};
  static void Bind(engine::ClassBinder<PurchaseRewardPopup>& b);
  static void Register();

  void Show() override;
  void CheckItemInfo();
  void SaveItemInfoRefresh(const std::string& answer);
  void OnClickClose();

  // The two rewards a step shows: three "JGACHA" rewards become one "JGACHA" of value 3 on
  // the left with the last other reward on the right; otherwise the first two.
  struct Pair {
    net::offers::GiftReward left;
    net::offers::GiftReward right;  // empty key: none
  };
  static Pair PairOf(const std::vector<net::offers::GiftReward>& rewards);

  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::GameObject* i_objBody = nullptr;
  std::vector<PurchaseRewardDetail*> i_rewardList;
  engine::GameObject* closeButtonObject = nullptr;
  int m_nEventPoint = 0;
  int m_nRemainTime = 0;  // seconds the event has left

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Tick(int secondsLeft);
  // Whether the common popup still shows this page.
  bool Showing() const;

  CountdownSlot m_countdown;
};

}  // namespace shop
