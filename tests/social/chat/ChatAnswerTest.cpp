// The chat server's answer as the overlay reads it: a table of answers, plain and odd (white
// space, repeated keys, numbers of every kind, elements that end the list, texts that are no
// answer), each with the lines and errors it gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/commands/ChatCommands.h"

namespace {

// Feeds raw server texts to ReadChatAnswer and compares what comes back with expected lines. Three
// outcomes are told apart: no answer at all, a complete list, and a list that stopped early but
// keeps the lines read before the stop. The first test walks a table of texts through one checking
// loop. The second keeps several answers alive at once and moves two of them, to check that each
// holds its own messages.
struct Want {
  std::int64_t index;
  // Tells a missing or non-text message from an empty one; the text alone is "" in both cases.
  bool hasMessage;
  std::string message;
  // 0 stands both for a time that was not sent and for one that cannot be read.
  std::int64_t timestamp;
};

// When ok is false, the lines and the complete flag are not compared. The flag comes last with a
// default, so only rows whose list ends early have to spell it out.
struct Case {
  const char* name;
  std::string text;
  bool ok;
  std::vector<Want> lines;
  bool complete = true;
};

TEST(ChatAnswerTest, ReadsEveryElementUpToTheFirstItCannotRead) {
  const std::vector<Case> cases = {
      {"plain",
       R"({"result":1,"messages":[{"index":4,"message":"a#b","timestamp":17},{"index":5,"message":"c"}]})",
       true,
       {{4, true, "a#b", 17}, {5, true, "c", 0}}},
      {"white space around", " \n{\"messages\":[{\"index\":1,\"message\":\"x\"}]}\r\n", true, {{1, true, "x", 0}}},
      {"empty room", R"({"messages":[]})", true, {}},
      {"escapes in the text",
       R"({"messages":[{"index":2,"message":"q\"\u00e9\\n"}]})",
       true,
       {{2, true, "q\"\xc3\xa9\\n", 0}}},
      {"a repeated key: the last counts",
       R"({"messages":[{"index":1,"index":9,"message":"a","message":"b"}]})",
       true,
       {{9, true, "b", 0}}},
      {"repeated lists: the last counts",
       R"({"messages":[{"index":1}],"messages":[{"index":2}]})",
       true,
       {{2, false, "", 0}}},
      {"a message that is no text",
       R"({"messages":[{"index":3,"message":12,"timestamp":"5"}]})",
       true,
       {{3, false, "", 0}}},
      {"an index past the signed range ends the list, never wrapped",
       R"({"messages":[{"index":1},{"index":18446744073709551615}]})",
       true,
       {{1, false, "", 0}},
       false},
      {"a time past the signed range is no time",
       R"({"messages":[{"index":1,"timestamp":18446744073709551615}]})",
       true,
       {{1, false, "", 0}}},
      {"a fraction for an index ends the list",
       R"({"messages":[{"index":1},{"index":2.5},{"index":3}]})",
       true,
       {{1, false, "", 0}},
       false},
      {"a whole-valued fraction too", R"({"messages":[{"index":1.0}]})", true, {}, false},
      {"an index in a text ends the list",
       R"({"messages":[{"index":1},{"index":"2"}]})",
       true,
       {{1, false, "", 0}},
       false},
      {"an element that is no object ends the list",
       R"({"messages":[{"index":1},7,{"index":3}]})",
       true,
       {{1, false, "", 0}},
       false},
      {"a fraction for a time is no time", R"({"messages":[{"index":1,"timestamp":1.5}]})", true, {{1, false, "", 0}}},
      {"a huge number elsewhere",
       R"({"x":123456789012345678901234567890,"messages":[{"index":6}]})",
       true,
       {{6, false, "", 0}}},
      {"no list", R"({"result":1})", false, {}},
      {"a list of another name", R"({"messages":{"index":1}})", false, {}},
      {"no JSON", "<html>busy</html>", false, {}},
      {"an array", R"([{"index":1}])", false, {}},
      {"cut short", R"({"messages":[{"index":1})", false, {}},
      {"nothing", "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = net::chat::ReadChatAnswer(c.text);
    // A mismatch ends the whole test here, because the lines below dereference the answer.
    ASSERT_EQ(static_cast<bool>(a), c.ok);
    if (!a) continue;
    EXPECT_EQ(a->complete, c.complete);
    // The loop indexes the answer by the expected count, so differing sizes must stop the test
    // first.
    ASSERT_EQ(a->lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(a->lines[i].index, c.lines[i].index) << i;
      EXPECT_EQ(a->lines[i].hasMessage, c.lines[i].hasMessage) << i;
      EXPECT_EQ(a->lines[i].message, c.lines[i].message) << i;
      EXPECT_EQ(a->lines[i].timestamp, c.lines[i].timestamp) << i;
    }
  }
}

TEST(ChatAnswerTest, ItsMessagesOutliveTheNextReadAndAMove) {
  // The lines' messages are held by the answer itself: reading another answer (on either
  // reader) or moving the answer leaves them as they were.
  const std::string fast = R"({"messages":[{"index":1,"message":"first#line"},{"index":2,"message":"q\u00e9"}]})";
  // The index 4.5 ends this list after its first line, so the answer to be moved is also an
  // incomplete one.
  const std::string general = R"({"messages":[{"index":3,"message":"gen\"eral"},{"index":4.5,"message":"x"}]})";
  auto a = net::chat::ReadChatAnswer(fast);
  auto b = net::chat::ReadChatAnswer(general);
  ASSERT_TRUE(a && b);
  // This message is longer than the earlier ones, so a buffer shared between reads would show its
  // text in their place.
  auto c = net::chat::ReadChatAnswer(R"({"messages":[{"index":9,"message":"overwrites the reader's strings"}]})");
  ASSERT_TRUE(c);
  std::vector<net::chat::ChatAnswer> kept;
  kept.push_back(std::move(*a));
  // The vector has no reserved space, so this push can relocate the first answer once more.
  kept.push_back(std::move(*b));
  ASSERT_EQ(kept[0].lines.size(), 2u);
  EXPECT_EQ(kept[0].lines[0].message, "first#line");
  EXPECT_EQ(kept[0].lines[1].message, "q\xc3\xa9");
  ASSERT_EQ(kept[1].lines.size(), 1u);
  // The flag has to survive the move along with the lines.
  EXPECT_FALSE(kept[1].complete);
  EXPECT_EQ(kept[1].lines[0].message, "gen\"eral");
  // Checked last, to show that moving the other two left this answer alone.
  EXPECT_EQ(c->lines[0].message, "overwrites the reader's strings");
}

}  // namespace
