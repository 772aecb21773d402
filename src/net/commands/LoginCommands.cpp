/*
 * Turns the guest sign-in answer into a member number and a token, stopping at the first check
 * that fails.
 */
#include "net/commands/LoginCommands.h"

#include "net/commands/AnswerFields.h"

namespace net::login {

engine::Result<GuestSignInAnswer> ReadGuestSignIn(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  if (answer::IntOr(*doc, "result", 0) != 1) return engine::Error{"the sign-in was refused"};
  const nlohmann::json* memberno = answer::Field(*doc, "memberno");
  if (!memberno) return engine::Error{"missing key \"memberno\""};
  GuestSignInAnswer out;
  // A quoted number is no JSON integer, so it gives 0 and the read still succeeds.
  out.memberno = memberno->is_number_integer() ? answer::Whole(*memberno).value_or(0) : 0;
  out.token = answer::TextOr(*doc, "login_token");
  return out;
}

}  // namespace net::login
