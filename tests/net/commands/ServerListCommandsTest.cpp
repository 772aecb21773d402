// The server list: its address, the login server of an address given on the command line, and
// the one reader the title and the lobby header use.
#include <gtest/gtest.h>

#include "net/commands/ServerListCommands.h"

namespace server_list_commands_test {

using namespace net::serverlist;

// Exercises two readers of the server list answer, one for just the version and close mark and one
// for the full list, along with the helpers that build the list's address and cut a login server
// out of one. Both readers fail when the answer is no JSON object, but a field of the wrong type
// reads as if it were absent. Callers therefore have to check for the defaults, an empty string,
// false or -1, as well as for an error.
TEST(ServerListCommands, TheVersionReaderTakesTheRequiredVersionAndTheCloseMark) {
  // Blanks and line breaks around the object are accepted.
  const auto a = ReadVersion("\n {\"version\":{\"r\":\"1.10.0\"},\"server_close\":1} \n");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->requiredVersion, "1.10.0");
  EXPECT_TRUE(a->serverClose);
  const auto odd = ReadVersion(R"({"version":{"r":110},"server_close":"1"})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd->requiredVersion, "");
  // The close mark was the string "1" here, and only the number in the first answer counts as
  // closed.
  EXPECT_FALSE(odd->serverClose);
  // A blank answer has its own error, distinct from the one for JSON that is no object.
  EXPECT_EQ(ReadVersion("  ").error(), "the server list is empty");
  EXPECT_EQ(ReadVersion("[]").error(), "the answer is no JSON object");
}

TEST(ServerListCommands, TheAddressCarriesTheTicksAndALoginServerIsTheAddressWithoutTheList) {
  // The ticks need a 64-bit type, since 638000000000000000 is far beyond what 32 bits hold.
  EXPECT_EQ(ListAddress("http://127.0.0.1:9", 638000000000000000LL),
            "http://127.0.0.1:9/serverlist_v2.json?pv=638000000000000000");
  // The list's file name is cut together with its slash. A lone trailing slash goes too, and an
  // address with neither is returned unchanged.
  EXPECT_EQ(LoginServerOf("https://login.example.invalid/serverlist_v2.json"), "https://login.example.invalid");
  EXPECT_EQ(LoginServerOf("https://login.example.invalid/"), "https://login.example.invalid");
  EXPECT_EQ(LoginServerOf("http://127.0.0.1:4000"), "http://127.0.0.1:4000");
}

TEST(ServerListCommands, TheListReaderTakesTheServersTheGateAndBothPlatformsWorlds) {
  // The fixture puts entries without a key and bare values among the good ones, to show that they
  // are dropped one by one.
  const auto list = ReadList(R"( {"loginserver":"http://l","authserver":"http://a","patchserver":"http://p",
      "updateserver":"http://u","server_close":2,"version":{"m":"market://x","r":"1.2.0"},
      "chatserver":"http://c","chatserver_i":"http://ci",
      "category":[{"key":1,"name":"Asia","begin":1,"end":2},7,{"name":"no key"}],
      "serverlist":[{"key":1,"name":"One","url":"http://w1","status":0,"language":"KO_KR","coupon":"1"},
                    {"key":"2","url":"ftp://w2"},{"name":"no key"},"x"],
      "serverlist_i":[{"key":9,"url":"http://w9"}]} )");
  ASSERT_TRUE(list) << list.error();
  EXPECT_EQ(list->loginServer, "http://l");
  EXPECT_EQ(list->authServer, "http://a");
  EXPECT_EQ(list->patchServer, "http://p");
  EXPECT_EQ(list->updateServer, "http://u");
  EXPECT_EQ(list->endType, 2);
  EXPECT_EQ(list->market, "market://x");
  EXPECT_EQ(list->requiredVersion, "1.2.0");
  EXPECT_EQ(list->worlds.chatServer, "http://c");
  // Of the three category elements only the one with a key remains.
  ASSERT_EQ(list->worlds.categories.size(), 1u);
  EXPECT_EQ(list->worlds.categories[0].strName, "Asia");
  EXPECT_EQ(list->worlds.categories[0].nEnd, 2);
  // Addresses are kept as given: the member handler refuses what is not http(s).
  ASSERT_EQ(list->worlds.servers.size(), 2u);
  EXPECT_EQ(list->worlds.servers[0].strLanguage, "KO_KR");
  EXPECT_EQ(list->worlds.servers[0].strCoupon, "1");
  // The key was the string "2", and the entry stays even though it has no name.
  EXPECT_EQ(list->worlds.servers[1].nKey, 2);
  // A server without a status gets -1, which keeps it apart from the 0 that the first server
  // really sends.
  EXPECT_EQ(list->worlds.servers[1].nStatus, -1);
  // The second set of worlds comes from the keys ending in _i and is kept separate from the first.
  EXPECT_EQ(list->appleWorlds.chatServer, "http://ci");
  ASSERT_EQ(list->appleWorlds.servers.size(), 1u);
  EXPECT_EQ(list->appleWorlds.servers[0].nKey, 9);

  // What is of another type reads as absent; a close mark no int holds is none.
  const auto odd = ReadList(R"({"loginserver":5,"server_close":3000000000,"version":[1]})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd->loginServer, "");
  // The largest 32-bit int is 2147483647, so 3000000000 does not fit and gives -1, not a wrapped
  // number.
  EXPECT_EQ(odd->endType, -1);
  EXPECT_EQ(odd->requiredVersion, "");
  EXPECT_TRUE(odd->worlds.servers.empty());
  EXPECT_EQ(ReadList("[]").error(), "the answer is no JSON object");
}

}  // namespace server_list_commands_test
