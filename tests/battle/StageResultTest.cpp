// The values a stage's end works out: the star value by team deaths (a stored star never
// falls), the memory quests' mask, the reward popup of an answer without tokens, the quest step
// that opens the victory panel at once when nothing advanced, the retry price tiers, the hero
// log and the start command's coin factor.
#include <gtest/gtest.h>

#include "data/rules/CUtils.h"
#include "net/commands/CommandText.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

int Count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

TEST(StageResult, StarsFallWithTeamDeathsAndAStoredThreeStays) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  auto row = std::make_shared<StageInfo>(*c->CurrentStageInfo());
  row->nStar = 3;
  CGameManager::Instance().GameData().dicStageData.Set(1013, row);
  const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 1}, {5, 1}};
  for (const auto& [deaths, stars] : cases) {
    c->m_nKillCount = deaths;
    EXPECT_EQ(c->GetStar(), stars) << deaths << " deaths";
  }
  c->m_nKillCount = 2;
  c->ShowRewardPopup(R"({"result":1,"reward_factor":[]})");
  EXPECT_EQ(row->nStar, 3);
  EXPECT_TRUE(row->isClear);
  // An empty token list still opens the popup.
  EXPECT_EQ(Count(f.ui.calls, "OpenRewardPopup"), 1);
}

TEST(StageResult, MemoryQuestsOneAndThreeGiveFive) {
  ControllerFixture f;
  auto stage = Stage({{"H1101_5"}}, 1013);
  stage->nStageType = StageType::MEMORY;
  stage->strMapCode = "H";
  auto quest = [](StageQuestType t, int data) {
    StageQuest q;
    q.nQuestType = t;
    q.nQuestData = data;
    return std::optional<StageQuest>(q);
  };
  // Quest 1: at most two heroes (one fights); quest 2: a leader of another base hero; quest 3:
  // at most one skill.
  stage->stageQuests = {quest(StageQuestType::LIMITED_MEMBER_COUNT, 2), quest(StageQuestType::FIXED_LEADER, 999),
                        quest(StageQuestType::LIMITED_SKILL_COUNT, 1)};
  CGameController* c = f.SetUp(stage);
  c->m_nSkillCount = 1;
  EXPECT_EQ(c->GetStar(), 5);
  EXPECT_EQ(c->CurrentStageInfo()->stageQuests[0]->nStatus, 2);
  EXPECT_EQ(c->CurrentStageInfo()->stageQuests[1]->nStatus, 0);
}

TEST(StageResult, WithNothingAdvancedOutsideTheTutorialThePanelOpensAtOnceAndOnce) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  CUserData::Instance().userInfoData.questList.clear();
  c->CheckQuest();
  c->ShowClearPopup();  // a late quest answer opens nothing more
  EXPECT_EQ(Count(f.ui.calls, "OpenVictoryPopup"), 1);
}

TEST(StageResult, InTheTutorialTheQuestPostIsAlwaysSent) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  CUserData::Instance().userInfoData.questList.clear();
  CUserData::Instance().userInfoData.isTutorial = true;
  testsupport::LogCapture log;
  c->CheckQuest();
  // No world server here: the post is queued and dropped, and the panel waits for its answer.
  EXPECT_NE(log.Text().find("command dropped"), std::string::npos) << log.Text();
  EXPECT_EQ(Count(f.ui.calls, "OpenVictoryPopup"), 0);
}

TEST(StageResult, RetryTiersAndTheHeroLog) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  const std::pair<int, const char*> tiers[] = {{0, "RETRY_1"}, {1, "RETRY_2"}, {4, "RETRY_5"}, {7, "RETRY_5"}};
  for (const auto& [count, key] : tiers) {
    c->m_nRetryCount = count;
    EXPECT_EQ(c->RetryPriceKey(), key) << count;
  }
  CUserData::Instance().userInfoData.nCurrentTeam = 2;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202)}, {});
  EXPECT_EQ(c->GetHeroLog(), "2,201,202,0,0,0");
}

TEST(StageResult, TheCoinFactorCountsACoinLeaderAndSkipsAnEmptyFirstSlot) {
  ControllerFixture f;
  CGameManager& gm = CGameManager::Instance();
  auto leader = std::make_shared<LeaderSkillInfo>();
  leader->nSkillType = 11;
  leader->fSkillPowers = {15.0f};
  gm.GameData().dicHeroLeaderSkillDesc.Set(2011, leader);
  gm.GameData().dicHeroDesc.Find(201)->get()->nLeaderSkillId = 2011;
  UserInfo& u = CUserData::Instance().userInfoData;
  MyHeroInfo hero;
  hero.nId = 7001;
  hero.nHeroId = 201;
  hero.nLeaderSkillLevel = 1;
  u.heroList.Set(7001, hero);
  u.nCurrentTeam = 1;
  u.nHeroTeamList_1 = {7001, 0, 0, 0, 0};
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  EXPECT_EQ(net::ShortestFloatText(CGameController::CoinFactor(HelperHeroInfo{})), "1.15");
  EXPECT_NE(c->StartCommand(5, CGameController::CoinFactor(HelperHeroInfo{})).find("&leader_coin=1.15&"),
            std::string::npos);
  // No leader: no bonus.
  u.nHeroTeamList_1 = {0, 7001, 0, 0, 0};
  EXPECT_EQ(net::ShortestFloatText(CGameController::CoinFactor(HelperHeroInfo{})), "1");
  u.nHeroTeamList_1 = {4242, 0, 0, 0, 0};
  EXPECT_EQ(net::ShortestFloatText(CGameController::CoinFactor(HelperHeroInfo{})), "1");
}

}  // namespace
