#include "net/account/CouponCodeDetail.h"

#include <nlohmann/json.hpp>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"

void CouponCodeDetail::ShowCouponPopup(engine::GameObject*, const std::string&) { SetCode(""); }

void CouponCodeDetail::Send(const std::string& code) {
  CWWWConnect::Instance().Connect("profile.coupon.php?coupon_no=" + CWWWConnect::Escape(code), &gameObject(),
                                  "SuccessCoupon", "FailCoupon");
}

void CouponCodeDetail::SuccessCoupon(const std::string&) {
  if (const auto& refresh = NetHooks::Current().refreshPlayerStats) refresh();
  ToastUI::Instance().Show(engine::ui::Localization::Get("COUPON_SUCCESS"));
  if (PopupUI::HasInstance() && PopupUI::IsVisible()) PopupUI::Instance().OnPressOk();
}

void CouponCodeDetail::FailCoupon(const std::string& answer) {
  const nlohmann::json doc = nlohmann::json::parse(answer, nullptr, false);
  const std::string reason = doc.is_object() && doc.contains("reason") && doc["reason"].is_string()
                                 ? doc["reason"].get<std::string>()
                                 : "SERVERERROR_UNKNOWN";
  ToastUI::Instance().Show(engine::ui::Localization::Get(reason));
}
