// The chat server's line list as the main screen reads it: the address and forms it posts and
// the newest line's index (a form post to the chat server, so no world-command meet rows).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/commands/ChatCommands.h"

namespace chat_commands_test {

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

}  // namespace chat_commands_test

namespace chat_commands_test {

// The line reader: each line's index, message and time stamp, and where a line it cannot read
// ends the list (a fraction as an index or a time stamp: the answer is read again by the
// general reader, which ends the list at a fractional index and leaves such a time stamp 0).
TEST(ChatCommands, TheLineReaderTakesIndexMessageAndTimeUpToALineItCannotRead) {
  const struct {
    const char* answer;
    std::vector<std::int64_t> indexes;
    std::vector<std::int64_t> times;
    bool complete;
  } kCases[] = {
      {R"({"messages":[{"index":4,"message":"a","timestamp":1700},{"timestamp":1800,"index":5}]})",
       {4, 5},
       {1700, 1800},
       true},
      {R"({"messages":[{"index":4,"timestamp":1700},{"index":5.5}]})", {4}, {1700}, false},
      {R"({"messages":[{"index":4,"timestamp":17.5},{"index":5}]})", {4, 5}, {0, 0}, true},
      {R"({"messages":[{"index":4},"x",{"index":6}]})", {4}, {0}, false},
  };
  for (const auto& c : kCases) {
    const auto a = net::chat::ReadChatAnswer(c.answer);
    ASSERT_TRUE(a) << c.answer;
    std::vector<std::int64_t> indexes, times;
    for (const auto& line : a->lines) {
      indexes.push_back(line.index);
      times.push_back(line.timestamp);
    }
    EXPECT_EQ(indexes, c.indexes) << c.answer;
    EXPECT_EQ(times, c.times) << c.answer;
    EXPECT_EQ(a->complete, c.complete) << c.answer;
  }
  const auto first = net::chat::ReadChatAnswer(kCases[0].answer);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->lines[0].hasMessage);
  EXPECT_EQ(first->lines[0].message, "a");
  EXPECT_FALSE(first->lines[1].hasMessage);
}

}  // namespace chat_commands_test
