// The readers of the gift, calendar and stamp answers: what a broken or partial answer reads as.
#include <gtest/gtest.h>

#include "net/commands/DailyCommands.h"
#include "net/commands/EventStampCommands.h"

TEST(CalendarAnswers, BrokenAnswersAreErrorsAndPartialOnesReadWhatTheyHold) {
  EXPECT_FALSE(net::daily::ReadHeroGift("<html>"));
  EXPECT_FALSE(net::daily::ReadHeroGift(R"({"daily_type":1})"));
  // One number among the keys fails the whole gift answer, whereas the calendar and stamp lists
  // below skip a bad entry.
  EXPECT_FALSE(net::daily::ReadHeroGift(R"({"event_key_list":["C",5]})"));
  const auto gift = net::daily::ReadHeroGift(
      R"({"daily_type":2,"current_count":"3","max_count":1,"event_key_list":["G","C"],"event_value_list":["50",7]})");
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->currentCount, 3);
  // Numbers and quoted digits may mix in one list and keep their order.
  EXPECT_EQ(gift->values, (std::vector<int>{50, 7}));
  // The answer has no VIP list, which reads as empty and not as an error.
  EXPECT_TRUE(gift->vips.empty());

  EXPECT_FALSE(net::daily::ReadCalendar("[1,2]"));
  const auto cal = net::daily::ReadCalendar(
      R"({"code":102,"reward_cnt":2,"is_on":1,"connect_reward":[{"REWARD":"C5","EDAY":1},"x",{"EDAY":3}]})");
  ASSERT_TRUE(cal);
  // The bare "x" is skipped, but the object without "REWARD" stays as a day with an empty reward,
  // so two days remain.
  ASSERT_EQ(cal->days.size(), 2u);
  EXPECT_EQ(cal->days[1].reward, "");
  EXPECT_EQ(cal->days[1].day, 3);
  EXPECT_TRUE(cal->isOn);

  // The caller names the list to read, and an answer without that list is an error.
  EXPECT_FALSE(net::stamp::ReadStamp(R"({"day":1})", "gconnect_reward"));
  const auto stamp = net::stamp::ReadStamp(R"({"day":2,"is_get":1,"nconnect_reward":[{"day":1},3]})",
                                           "nconnect_reward");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->days.size(), 1u);
  EXPECT_TRUE(stamp->isGet);

  EXPECT_EQ(net::daily::ReadReason(R"({"result":2,"reason":"SERVERERROR_REWARD_TIME"})"), "SERVERERROR_REWARD_TIME");
  // Unreadable text gives an empty reason, so callers need their own fallback message.
  EXPECT_EQ(net::daily::ReadReason("oops"), "");
}
