// The world notices: the poll's and the post's exact texts, the poll reader on good and broken
// answers, and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/NoticeCommands.h"

namespace notice_commands_test {

using namespace net::notice;

TEST(NoticeCommands, TextsAreTheOnesTheServerReads) {
  EXPECT_EQ(PollText(0), "notice.get.message.php?index=0");
  EXPECT_EQ(PollText(42), "notice.get.message.php?index=42");
  // The @@ marks between the parts of a notice go out as they are. An ampersand must become %26,
  // because a bare one would end the message value and start a new key.
  EXPECT_EQ(PostText("Warden@@429", 1), "notice.set.message.php?message=Warden@@429&type=1");
  EXPECT_EQ(PostText("a&b", 3), "notice.set.message.php?message=a%26b&type=3");
}

TEST(NoticeCommands, ThePollReaderKeepsWholeNoticesAndCountsBrokenOnes) {
  // Five entries: two whole notices, one without a type, one whose text is the number 7, and one
  // that is no object.
  const auto good = ReadPoll(R"({"result":1,"notices":[{"index":3,"type":1,"text":"a@@1"},{"type":"2","text":"b"},)"
                             R"({"index":4,"text":"no type"},{"index":5,"type":1,"text":7},"no object"]})");
  ASSERT_TRUE(good) << good.error();
  ASSERT_EQ(good->notices.size(), 2u);
  EXPECT_EQ(good->notices[0].index, 3);
  EXPECT_EQ(good->notices[0].type, 1);
  EXPECT_EQ(good->notices[0].text, "a@@1");
  // The index is optional: a notice without one is kept with no index, while a missing type drops
  // the notice.
  EXPECT_EQ(good->notices[1].index, std::nullopt);
  EXPECT_EQ(good->notices[1].type, 2);
  // 5 entries less the 2 kept; broken entries are counted and do not fail the poll.
  EXPECT_EQ(good->skipped, 3);
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"not json", "the answer is no JSON object"},
      {R"({"result":1})", "missing key \"notices\""},
      {R"({"notices":{"type":1}})", "key \"notices\" is not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadPoll(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Notice) {
  using command_meet::Reads;
  // The poll row posts a notice first, so that the poll has one to read.
  return {
      {.name = "notice poll", .text = PollText(0), .read = Reads(ReadPoll), .before = {PostText("Warden@@429@@5", 8)}},
      {.name = "notice post", .text = PostText("Warden@@429@@5", 8)},
  };
}

}  // namespace notice_commands_test
