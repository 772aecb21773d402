// The world server's own commands (answered by the sandbox's WorldCommands.cpp): the token
// login with the chosen world, and a coupon's redemption (its refusal's reason is the queue's
// CWWWConnect::ReasonOf, like every refusal's).
#pragma once

#include <string>

namespace net::world {

// The token login's command path, which the queue recognises among the answers it routes.
inline constexpr const char* kTokenLoginPath = "profile.pocket.php";

// The token login; the member account rides as the request's account parameters.
struct TokenLoginRequest {
  std::string advertisingId;
  std::string device;
  std::string deviceType;
  std::string version;
};
std::string TokenLoginText(const TokenLoginRequest& r);

// A coupon's redemption by its code.
std::string CouponText(const std::string& code);

}  // namespace net::world
