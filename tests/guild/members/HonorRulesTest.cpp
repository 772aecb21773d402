// The orders of the guild's member lists: honour places by competition ranking, the honour
// key's order against its text (and past the text's range), the holders of an honour, the
// honour board's filler, and the guild quest's contribution order and numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guild/members/HonorRules.h"

using guild::GuildMemberInfo;
namespace honor = guild::honor;

namespace {

constexpr std::int64_t kPlayer = 1901;

GuildMemberInfo Member(std::int64_t id, int battles, int playTime = 0) {
  GuildMemberInfo m;
  m.nUserId = id;
  m.nBattleCount = battles;
  m.nPlayTime = playTime;
  return m;
}

std::vector<std::int64_t> Ids(const std::vector<GuildMemberInfo>& ms) {
  std::vector<std::int64_t> out;
  for (const auto& m : ms) out.push_back(m.nUserId);
  return out;
}

TEST(HonorRules, TiedStatisticsShareTheirCompetitionPlaceAndZeroesAreNotRanked) {
  std::vector<GuildMemberInfo> ms = {Member(1, 8), Member(2, 10), Member(3, 0), Member(4, 5),
                                     Member(5, 8), Member(6, 10), Member(7, 8)};
  honor::SortByHonor(ms, 1, kPlayer);
  const auto rows = honor::HonorRanking(ms, 1);
  std::vector<int> places, values;
  for (const auto& r : rows) {
    places.push_back(r.place);
    values.push_back(r.value);
  }
  EXPECT_EQ(values, (std::vector<int>{10, 10, 8, 8, 8, 5}));
  EXPECT_EQ(places, (std::vector<int>{1, 1, 3, 3, 3, 6}));
  EXPECT_EQ(honor::CompetitionPlaces({5, 5, 3}), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(honor::CompetitionPlaces({9, 7, 7, 7}), (std::vector<int>{1, 2, 2, 2}));
}

TEST(HonorRules, TheKeyOrdersAsItsTextWithinRangeAndStillByTheStatisticAboveIt) {
  // Within the text's range the numeric order is the text key's order.
  std::vector<GuildMemberInfo> ms = {Member(11, 3, 50),      Member(kPlayer, 3, 900), Member(12, 3, 10),
                                     Member(13, 9999999, 0), Member(14, 0, 5),        Member(15, 120, 7)};
  for (int h : {1, 2, 0}) {
    for (const auto& a : ms)
      for (const auto& b : ms)
        EXPECT_EQ(honor::SortsBefore(&a, &b, h, kPlayer),
                  honor::SortValue(&a, h, kPlayer) < honor::SortValue(&b, h, kPlayer))
            << "honour " << h << ": " << a.nUserId << " before " << b.nUserId;
    EXPECT_EQ(honor::SortsBefore(nullptr, &ms[4], h, kPlayer),
              honor::SortValue(nullptr, h, kPlayer) < honor::SortValue(&ms[4], h, kPlayer));
  }
  EXPECT_EQ(honor::SortValue(&ms[1], 1, kPlayer), "99999960_000000900");
  EXPECT_EQ(honor::SortValue(&ms[0], 0, kPlayer), "1_000000050");
  // The player first among equals, then the more recently active.
  honor::SortByHonor(ms, 1, kPlayer);
  EXPECT_EQ(Ids(ms), (std::vector<std::int64_t>{13, 15, kPlayer, 12, 11, 14}));
  // Above 9,999,999 the text would put the bigger statistic last; the order does not.
  std::vector<GuildMemberInfo> big = {Member(1, 5), Member(2, 10000000), Member(3, 10000005), Member(4, 9999999)};
  honor::SortByHonor(big, 1, kPlayer);
  EXPECT_EQ(Ids(big), (std::vector<std::int64_t>{3, 2, 4, 1}));
  EXPECT_EQ(honor::Holders(big, 1), (std::vector<std::int64_t>{3}));
}

TEST(HonorRules, AnHonourIsHeldByEveryMemberTiedAtItsTopAndByNobodyAtZero) {
  std::vector<GuildMemberInfo> ms = {Member(20, 10, 300), Member(kPlayer, 10, 900), Member(21, 8)};
  ms[0].nQuestCount = 4;
  const auto list = honor::HonorList(ms, kPlayer);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.at(1), (std::vector<std::int64_t>{kPlayer, 20}));  // the player sorts first
  EXPECT_EQ(list.at(2), (std::vector<std::int64_t>{20}));
  EXPECT_TRUE(list.at(6).empty());
  // The board shows the first holder; an honour nobody holds is an empty cell; an odd count
  // of honours gets a filler.
  const auto board = honor::HonorBoard(ms, list, {1, 2, 6});
  ASSERT_EQ(board.size(), 4u);
  ASSERT_NE(board[0].member, nullptr);
  EXPECT_EQ(board[0].member->nUserId, kPlayer);
  EXPECT_EQ(board[1].member->nUserId, 20);
  EXPECT_EQ(board[2].honorId, 6);
  EXPECT_EQ(board[2].member, nullptr);
  EXPECT_EQ(board[3].honorId, 0);
  EXPECT_EQ(board[3].member, nullptr);
  EXPECT_EQ(honor::HonorBoard(ms, list, {1, 2, 3, 4, 5, 6}).size(), 6u);
}

TEST(HonorRules, QuestContributionsRankByPointsThenRankThenLevelWithSharedNumbers) {
  struct Row {
    std::int64_t id;
    int points, rank, level;
  };
  const std::vector<Row> rows = {{1, 3, 3, 40}, {2, 5, 2, 30}, {3, 5, 1, 10},
                                 {4, 0, 3, 50}, {5, 0, 3, 60}, {6, 12, 3, 5}};
  std::vector<GuildMemberInfo> ms;
  for (const Row& r : rows) {
    GuildMemberInfo m;
    m.nUserId = r.id;
    m.nPoint = r.points;
    m.nRank = r.rank;
    m.nLevel = r.level;
    m.nQuestGoal = 10;  // member 6 is above the goal
    ms.push_back(m);
  }
  honor::RankQuestMembers(ms);
  EXPECT_EQ(Ids(ms), (std::vector<std::int64_t>{6, 3, 2, 1, 5, 4}));
  std::vector<int> numbers;
  for (const auto& m : ms) numbers.push_back(m.nQuestRank);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 2, 4, 5, 5}));
  // Within the goal the order is the text key's.
  EXPECT_EQ(honor::QuestSortValue(ms[1]), "0000000005_1_190");
  EXPECT_LT(honor::QuestSortValue(ms[1]), honor::QuestSortValue(ms[2]));
  EXPECT_LT(honor::QuestSortValue(ms[4]), honor::QuestSortValue(ms[5]));
}

}  // namespace
