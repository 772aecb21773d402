/*
 * Builds the token login and coupon texts; the login takes its path from kTokenLoginPath, the
 * constant the queue also uses to recognise the answer.
 */
#include "net/commands/WorldCommands.h"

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

}  // namespace net::world
