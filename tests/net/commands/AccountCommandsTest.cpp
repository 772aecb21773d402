// The account naming commands: the exact texts the server receives and the rows that meet the
// sandbox (a refused join of a named account, the name changes).
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/AccountCommands.h"

namespace account_commands_test {

using namespace net::account;

TEST(AccountCommands, TextsAreTheOnesTheServerReads) {
  const struct {
    std::string text;
    const char* expected;
  } kCases[] = {
      {JoinText("Warden"), "profile.join.php?nickname=Warden"},
      {JoinText("A&B=C"), "profile.join.php?nickname=A%26B%3DC"},
      {NicknameText("Warden", 3, false), "profile.set.nickname.php?nickname=Warden&color=3&free=0"},
      {NicknameText("Warden", 0, true), "profile.set.nickname.php?nickname=Warden&color=0&free=1"},
      {GuildNameText("A&B", 0, true), "guild.set.name.php?name=A%26B&color=0&free=1"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.text, c.expected);
}

COMMAND_MEET_ROWS(Account) {
  return {
      {.name = "join of an account already named", .text = JoinText("Newcomer"), .result = 2},
      {.name = "nickname change", .text = NicknameText("Renamed", 2, true)},
      {.name = "guild name change by its master", .text = GuildNameText("Wardens", 0, true), .account = 1901},
  };
}

}  // namespace account_commands_test
