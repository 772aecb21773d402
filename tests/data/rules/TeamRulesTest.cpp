// Gone heroes leave every team, and the team cost counts only heroes still owned.
#include "RuleFixture.h"

#include "data/tables/HeroBaseInfo.h"

namespace ruletest {
namespace {

TEST_F(RuleTest, GoneHeroesLeaveEveryVisitedTeam) {
  MyHeroInfo kept, rented;
  kept.nId = 1;
  rented.nId = 2;
  rented.nSubStat3 = 2000010100;  // the rental ended long ago
  account().heroList.Set(1, kept);
  account().heroList.Set(2, rented);
  account().nHeroTeamList_2 = {1, 2, 3, 0, 2};
  account().nHeroAWarTeamList.assign(15, 2);
  account().nHeroSkyArenaTeamList = {1, 2, 2, 2, 2, 2, 2, 2, 2};
  account().nHeroMazeTeamList = {2, 2, 0, 0, 0};
  CUtils::RefreshHeroList();
  EXPECT_EQ(account().nHeroTeamList_2, (std::vector<int>{1, 0, 0, 0, 2}));  // slots 1 to 4 only
  EXPECT_EQ(account().nHeroAWarTeamList, std::vector<int>(15, 0));
  EXPECT_EQ(account().nHeroSkyArenaTeamList, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(account().nHeroMazeTeamList, (std::vector<int>{2, 2, 0, 0, 0}));  // not visited
  EXPECT_EQ(CUtils::IsExistHero(2), 0);
  EXPECT_EQ(CUtils::IsExistHero(1), 1);
}

TEST_F(RuleTest, FreeTeamCostWithTheDearestMemberBackInChangeMode) {
  const int costs[] = {20, 30, 25};
  for (int i = 0; i < 3; ++i) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 101 + i;
    row->nCost = costs[i];
    row->nMaxLevel = 60;
    tables().dicHeroDesc.Set(101 + i, row);
    MyHeroInfo h;
    h.nId = 1 + i;
    h.nHeroId = 101 + i;
    h.nExp = 0;
    account().heroList.Set(1 + i, h);
  }
  account().nCost = 100;
  account().nCurrentTeam = 1;
  account().nHeroTeamList_1 = {1, 2, 3, 0, 9};  // hero 9 is no longer owned: it costs nothing
  EXPECT_EQ(CUtils::GetCurrentCost(false), 25);
  EXPECT_EQ(CUtils::GetCurrentCost(true), 55);
}

}  // namespace
}  // namespace ruletest
