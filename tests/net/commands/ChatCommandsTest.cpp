// The chat server's line list as the main screen reads it: the address and forms it posts and
// the newest line's index (a form post to the chat server, so no world-command meet rows).
#include <gtest/gtest.h>

#include "net/commands/ChatCommands.h"

namespace {

using namespace net::chat;

TEST(ChatCommands, FormsAreTheOnesTheChatServerReads) {
  EXPECT_EQ(ChattingAddress("http://127.0.0.1:9/chat/"), "http://127.0.0.1:9/chat/get.chatting.php");
  EXPECT_EQ(GuildChattingForm(3, 41),
            (engine::http::FormFields{{"world", "3"}, {"chat_type", "guild"}, {"guild_no", "41"}, {"index", "-1"}}));
  EXPECT_EQ(ChannelChattingForm(3, "1201101"),
            (engine::http::FormFields{
                {"world", "3"}, {"chat_type", "ch"}, {"ch_no", "1201101"}, {"guild_no", ""}, {"index", "-1"}}));
}

TEST(ChatCommands, TheNewestIndexIsTheLastLines) {
  const auto a = ReadNewestIndex(R"(  {"messages":[{"index":4},{"index":9,"message":"hi"}]}  )");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(*a, 9);
  // An index of another kind reads as 0.
  EXPECT_EQ(*ReadNewestIndex(R"({"messages":[{"index":"9"}]})"), 0);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"messages\""},
      {R"({"messages":{}})", "key \"messages\" is not a list"},
      {R"({"messages":[]})", "no lines in \"messages\""},
      {R"({"messages":[{"index":1},2]})", "messages: the last line is not an object"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadNewestIndex(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

}  // namespace
