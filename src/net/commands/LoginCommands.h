// The login server's posts (answered by the sandbox's login server in Server.cpp): the guest
// sign-in and the sign-out are form posts under the login address, not world command texts;
// here are their paths and the guest sign-in answer's reader.
#pragma once

#include <cstdint>
#include <string>

#include "engine/crypto/Result.h"

namespace net::login {

// The form posts' paths under the login address.
inline constexpr const char* kGuestSignInPath = "guest.login.php";  // "device_id", "device_type"
inline constexpr const char* kLogOutPath = "logout.php";            // "memberno", "login_token"

struct GuestSignInAnswer {
  std::int64_t memberno = 0;  // 0 when the answer's "memberno" is no whole number
  std::string token;          // empty when the answer has no "login_token"
};
// The guest sign-in's answer: an error when it is no object, its "result" is not 1, or it has
// no "memberno".
engine::Result<GuestSignInAnswer> ReadGuestSignIn(const std::string& answer);

}  // namespace net::login
