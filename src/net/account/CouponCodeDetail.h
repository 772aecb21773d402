// The coupon-code page of the common popup. Its panel works from its own controls (the code
// field and its send button), so opening it needs nothing from the caller.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

class CouponCodeDetail : public engine::Component, public popupmenu::ICouponPanel {
  ENGINE_COMPONENT(CouponCodeDetail, engine::Component)
 public:
  // Called when the popup opens the page; the page keeps nothing of the caller.
  void ShowCouponPopup(engine::GameObject* objReceiver, const std::string& strOkFunction) override {
    (void)objReceiver;
    (void)strOkFunction;
  }
};
