// The login server's guest sign-in answer: what the reader keeps of a good answer and how it
// names a broken one. (The sign-in against the sandbox's login server is MemberHandlerTest's.)
#include <gtest/gtest.h>

#include "net/commands/LoginCommands.h"

namespace login_commands_test {

using namespace net::login;

TEST(LoginCommands, TheGuestSignInReaderKeepsTheMemberAndItsToken) {
  const struct {
    const char* answer;
    std::int64_t memberno;
    const char* token;
  } kGood[] = {
      {R"({"result":1,"memberno":1001,"login_token":"abc"})", 1001, "abc"},
      {R"({"result":"1","memberno":1001,"login_token":42})", 1001, "42"},
      // A member number that is no whole number reads as none; the caller refuses it.
      {R"({"result":1,"memberno":"1001","login_token":"abc"})", 0, "abc"},
      {R"({"result":1,"memberno":1001})", 1001, ""},
  };
  for (const auto& c : kGood) {
    const auto r = ReadGuestSignIn(c.answer);
    ASSERT_TRUE(r) << c.answer << ": " << r.error();
    EXPECT_EQ(r->memberno, c.memberno) << c.answer;
    EXPECT_EQ(r->token, c.token) << c.answer;
  }
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":2,"memberno":1001})", "the sign-in was refused"},
      {R"({"memberno":1001})", "the sign-in was refused"},
      {R"({"result":1,"login_token":"abc"})", "missing key \"memberno\""},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadGuestSignIn(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

}  // namespace login_commands_test
