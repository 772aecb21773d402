/*
 * Sends the code through CWWWConnect, which gets this object and two method names for the answer;
 * the names must match those registered in Bind.
 */
#include "net/account/CouponCodeDetail.h"

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/commands/WorldCommands.h"

void CouponCodeDetail::ShowCouponPopup(engine::GameObject*, const std::string&) { SetCode(""); }

void CouponCodeDetail::Send(const std::string& code) {
  CWWWConnect::Instance().Connect(net::world::CouponText(code), &gameObject(), "SuccessCoupon", "FailCoupon");
}

void CouponCodeDetail::SuccessCoupon(const std::string&) {
  if (const auto& refresh = NetHooks::Current().refreshPlayerStats) refresh();
  ToastUI::Instance().Show(engine::ui::Localization::Get("COUPON_SUCCESS"));
  // The player may have closed the popup while the request ran, so OK is pressed only when one is
  // still visible.
  if (PopupUI::HasInstance() && PopupUI::IsVisible()) PopupUI::Instance().OnPressOk();
}

void CouponCodeDetail::FailCoupon(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }
