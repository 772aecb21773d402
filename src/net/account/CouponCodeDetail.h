// The coupon-code page of the common popup: the player types a code and sends it with the
// coupon redemption (net::world::CouponText); a paid coupon refreshes the lobby's header and closes the page, a
// refused one shows its reason and leaves the page open for another try.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "net/account/CodeEntryPage.h"

class CouponCodeDetail : public CodeEntryPage, public popupmenu::ICouponPanel {
  ENGINE_COMPONENT(CouponCodeDetail, CodeEntryPage)
 public:
  static void Bind(engine::ClassBinder<CouponCodeDetail>& b) {
    b.Method("SuccessCoupon", &CouponCodeDetail::SuccessCoupon);
    b.Method("FailCoupon", &CouponCodeDetail::FailCoupon);
  }

  // Called when the popup opens the page: an empty field; the popup keeps the receiver.
  void ShowCouponPopup(engine::GameObject* objReceiver, const std::string& strOkFunction) override;

  void SuccessCoupon(const std::string& answer);
  void FailCoupon(const std::string& answer);

 protected:
  void Awake() override { BuildPage("COUPON_TITLE"); }
  void Send(const std::string& code) override;
};
