// The server list's version and maintenance marks as the lobby header reads them.
#include <gtest/gtest.h>

#include "net/commands/ServerListCommands.h"

namespace {

using namespace net::serverlist;

TEST(ServerListCommands, TheVersionReaderTakesTheRequiredVersionAndTheCloseMark) {
  const auto a = ReadVersion("\n {\"version\":{\"r\":\"1.10.0\"},\"server_close\":1} \n");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->requiredVersion, "1.10.0");
  EXPECT_TRUE(a->serverClose);
  const auto odd = ReadVersion(R"({"version":{"r":110},"server_close":"1"})");
  ASSERT_TRUE(odd) << odd.error();
  EXPECT_EQ(odd->requiredVersion, "");
  EXPECT_FALSE(odd->serverClose);
  EXPECT_EQ(ReadVersion("  ").error(), "the server list is empty");
  EXPECT_EQ(ReadVersion("[]").error(), "the answer is no JSON object");
}

}  // namespace
