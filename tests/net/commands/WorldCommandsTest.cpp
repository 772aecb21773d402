// The world server's own commands: the token login's and the coupon's exact texts, and the
// rows that meet the sandbox (a second use of a coupon is refused with its reason).
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/CWWWConnect.h"
#include "net/commands/WorldCommands.h"

namespace world_commands_test {

using namespace net::world;

TEST(WorldCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(TokenLoginText({.advertisingId = "", .device = "A", .deviceType = "AD", .version = "1.0.3"}),
            "profile.pocket.php?advertisingId=&device=A&device_type=AD&version=1.0.3");
  EXPECT_EQ(TokenLoginText({.advertisingId = "x&y", .device = "A", .deviceType = "AD", .version = "1"}),
            "profile.pocket.php?advertisingId=x%26y&device=A&device_type=AD&version=1");
  EXPECT_EQ(CouponText("SANDBOX100"), "profile.coupon.php?coupon_no=SANDBOX100");
  EXPECT_EQ(CouponText("A+B"), "profile.coupon.php?coupon_no=A%2BB");
}

COMMAND_MEET_ROWS(World) {
  return {
      {.name = "token login", .text = TokenLoginText({.device = "A", .deviceType = "AD", .version = "1.0.0"})},
      {.name = "coupon", .text = CouponText("SANDBOX100")},
      {.name = "coupon used twice",
       .text = CouponText("SANDBOX100"),
       .read = [](const std::string& answer) -> std::string {
         const std::string reason = CWWWConnect::ReasonOf(answer);
         return reason == "SERVERERROR_COUPON_USED" ? std::string() : "reason read: " + reason;
       },
       .before = {CouponText("SANDBOX100")},
       .result = 2},
  };
}

}  // namespace world_commands_test
