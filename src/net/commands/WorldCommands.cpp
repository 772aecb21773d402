#include "net/commands/WorldCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::world {

std::string TokenLoginText(const TokenLoginRequest& r) {
  return CommandText(kTokenLoginPath)
      .Add("advertisingId", r.advertisingId)
      .Add("device", r.device)
      .Add("device_type", r.deviceType)
      .Add("version", r.version);
}

std::string CouponText(const std::string& code) { return CommandText("profile.coupon.php").Add("coupon_no", code); }

std::string ReadCouponRefusal(const std::string& answer) {
  const auto doc = answer::Parse(answer);
  const nlohmann::json* reason = doc ? answer::Field(*doc, "reason") : nullptr;
  return reason && reason->is_string() ? reason->get<std::string>() : "SERVERERROR_UNKNOWN";
}

}  // namespace net::world
