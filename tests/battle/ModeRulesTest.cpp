// The rules in which the mode controllers part from the shared two-sided frame at scene start:
// whose leader skills the side-wide pass reads and which types it knows, the guild war's
// per-stair defender leader, the raid's helper, the defence war's transcendence and its
// revival gate, and the skill-power step of the opening effects; the maze's and the raid's
// blitz quests, and the raid's server-clock check on the return from the background.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/modes/awar/CGameControllerAWar.h"
#include "battle/modes/guildwar/CGameControllerGuildWar.h"
#include "battle/modes/maze/CGameControllerMaze.h"
#include "battle/modes/raid/CGameControllerRaid.h"
#include "battle/modes/sanc/CGameControllerSanc.h"
#include "data/player/CUserData.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/QuestType.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

HeroInfo Lead(int type, float power = 0.0f, float sub = 0.0f, int nHeroId = 201) {
  HeroInfo h = TeamHero(nHeroId);
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 900 + type;
  ls->nSkillType = type;
  ls->nSkillTarget = 0;
  ls->fSkillPowers[0] = power;
  ls->fSubSkillRate = sub;
  h.leaderSkillInfo = ls;
  h.nLeaderSkillLevel = 1;
  return h;
}

// A hero with two transcendence entries in force.
HeroInfo Transcended(std::vector<std::string> entries) {
  HeroInfo h = TeamHero(201);
  h.nRarity = 6;
  h.nFusionCount = 6 + static_cast<int>(entries.size());
  h.listTransBuff = std::move(entries);
  return h;
}

void Stage(StageType type) {
  auto stage = controller_test::Stage({{"H1101_5"}}, 0);
  stage->nStageType = type;
  CGameManager::Instance().m_currentStageInfo = stage;
  CUserData::Instance().userInfoData.nMana = 100;
}

template <class Controller>
Controller* Make(ControllerFixture& f) {
  engine::GameObject* o = engine::GameObject::Create("GameController");
  o->SetTag("GameController");
  auto* c = o->AddComponent<Controller>();
  c->SetUIManager(&f.ui);
  c->SetUp();
  return c;
}

// Sanc and the maze: both teams from the player's and the opponent's records.
template <class Controller>
Controller* Duel(ControllerFixture& f, StageType type, HeroInfo mine, HeroInfo theirs) {
  Stage(type);
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo({std::move(mine)}, {});
  gm.m_attackerInfoData.nMana = 100;
  gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{std::move(theirs)});
  gm.m_defenderInfoData.nMana = 100;
  return Make<Controller>(f);
}

// A guild war from stair 1, whose record's mana is 100.
CGameControllerGuildWar* GuildWar(ControllerFixture& f, HeroInfo mine, HeroInfo stairLeader) {
  Stage(StageType::GUILD_WAR);
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo({std::move(mine)}, {});
  GuildWarDefenderInfo d;
  d.nMana = 100;
  d.nStartFloor = 1;
  d.heroList_1 = {std::move(stairLeader)};
  d.heroList_2 = d.heroList_3 = {TeamHero(201)};
  gm.m_guildWarDefenderInfoData = d;
  // The defender record of the other modes would add nothing here.
  gm.m_defenderInfoData.nMana = 0;
  return Make<CGameControllerGuildWar>(f);
}

// My tower (hero 206) and one hero.
CGameControllerAWar* AWar(ControllerFixture& f, HeroInfo myHero, HeroInfo myTower = TeamHero(206)) {
  Stage(StageType::AWAR);
  CGameManager& gm = CGameManager::Instance();
  AWarDefenderInfo me, them;
  me.heroList = {std::move(myTower), std::move(myHero)};
  them.heroList = {TeamHero(206), TeamHero(201)};
  them.nMana = 100;
  gm.m_AWarAttackerInfoData = me;
  gm.m_AWarDefenderInfoData = them;
  return Make<CGameControllerAWar>(f);
}

// A raid against one boss, with a lent helper when one is given.
CGameControllerRaid* Raid(ControllerFixture& f, HeroInfo mine, std::vector<HeroInfo> helper, HeroInfo boss) {
  Stage(StageType::RAID);
  CGameManager& gm = CGameManager::Instance();
  const bool lent = !helper.empty();
  gm.m_playerInfoData = PlayerInfo({std::move(mine)}, std::move(helper));
  CUserData::Instance().userInfoData.helperInfo.nHelperType = lent ? 1 : 0;
  gm.m_attackerInfoData.nMana = 100;
  gm.m_RaidDefenderInfoData.heroList = {std::move(boss)};
  gm.m_RaidDefenderInfoData.nStepId = 4;
  gm.GameData().dicZLSetting.Set("RAID_SB_TIME", 90);
  gm.GameData().dicZLSetting.Set("RAID_B_TIME", 150);
  return Make<CGameControllerRaid>(f);
}

// The skill-power step of the opening effects, as a ranged unit of my side sees it: the
// number of one-time effects it is given.
float SkillPowerSteps(CGameControllerDuelBase& c) {
  CAIBaseScript& u = *c.m_objMyHeros[0];
  u.m_heroStat.nUnitType = UnitType::C;
  u.delegateOneTimeBuff.clear();
  c.SetWaveBuff();
  return static_cast<float>(u.delegateOneTimeBuff.size());
}

TEST(ModeRules, EachModeKeepsItsOwnLeaderTranscendenceAndRevivalRules) {
  struct Row {
    const char* rule;
    std::function<float(ControllerFixture&)> run;
    float expected;
  };
  const Row rows[] = {
      // The guild war: the stair's leader acts through the stair's own set-up.
      {"guild war: the stair's mana leader adds 15 % of the record's 100",
       [](ControllerFixture& f) { return float(GuildWar(f, TeamHero(201), Lead(8, 15.0f))->m_nMaxManaDefender); }, 115},
      {"guild war: the stair's 224 keeps to the stair's factor",
       [](ControllerFixture& f) { return GuildWar(f, TeamHero(201), Lead(224))->m_fLeaderBuff224Defender; }, 0.5f},
      {"guild war: the stair's 224 leaves the shared factor",
       [](ControllerFixture& f) { return GuildWar(f, TeamHero(201), Lead(224))->m_fLeaderBuff224; }, 0.0f},
      {"guild war: the stair's 90 weakens my side",
       [](ControllerFixture& f) { return GuildWar(f, TeamHero(201), Lead(90))->m_fTeamWeakHPFactor; }, 0.85f},
      {"guild war: my 90 weakens the stair",
       [](ControllerFixture& f) { return GuildWar(f, Lead(90), TeamHero(201))->m_fEnemyWeakHPFactor; }, 0.85f},
      {"guild war: with no 224 the skill-power step still runs, with 1",
       [](ControllerFixture& f) { return SkillPowerSteps(*GuildWar(f, TeamHero(201), TeamHero(201))); }, 1},
      // Sanc: the side-wide pass knows no opening-effect types.
      {"sanc: 196 has no side-wide half",
       [](ControllerFixture& f) {
         return float(
             Duel<CGameControllerSanc>(f, StageType::SANC, Lead(196), TeamHero(201))->m_nEnemyWeakStatusFactor);
       },
       0},
      {"sanc: 222 has no side-wide half",
       [](ControllerFixture& f) {
         return Duel<CGameControllerSanc>(f, StageType::SANC, Lead(222, 5.0f), TeamHero(201))->m_fLeaderBuff222;
       },
       0},
      {"sanc: the defender's 224 has no side-wide half",
       [](ControllerFixture& f) {
         return Duel<CGameControllerSanc>(f, StageType::SANC, TeamHero(201), Lead(224))->m_fLeaderBuff224;
       },
       0},
      {"sanc: 14 gives its revival",
       [](ControllerFixture& f) {
         return float(Duel<CGameControllerSanc>(f, StageType::SANC, TeamHero(201), Lead(14))->m_nRevivalDefender);
       },
       1},
      // The maze: leader effect 224 changes no skill power.
      {"maze: 224 puts no skill-power step",
       [](ControllerFixture& f) {
         return SkillPowerSteps(*Duel<CGameControllerMaze>(f, StageType::MAZE, Lead(224), TeamHero(201)));
       },
       0},
      // The defence war: no side-wide leader effects, transcendence on the maxima only.
      {"defence war: no side-wide leader effect",
       [](ControllerFixture& f) { return float(AWar(f, TeamHero(201), Lead(14, 0.0f, 0.0f, 206))->m_nRevival); }, 0},
      {"defence war: kind 35 raises the maximum 100 to 110",
       [](ControllerFixture& f) {
         return float(AWar(f, Transcended({"35_0.1", "19_0.1"}))->m_nMaxMana);
       },
       110},
      {"defence war: kind 19 leaves the interval",
       [](ControllerFixture& f) {
         return AWar(f, Transcended({"35_0.1", "19_0.1"}))->m_fManaTimer;
       },
       0.7f},
      {"defence war: 9 dead of 15 leave a stand-by hero",
       [](ControllerFixture& f) {
         CGameControllerAWar* c = AWar(f, TeamHero(201));
         c->m_nTotalTeamCount = 15;
         c->m_nTeamDieCount = 9;
         return float(c->CheckRevivalBone(true));
       },
       0},
      {"defence war: 10 dead of 15 leave none",
       [](ControllerFixture& f) {
         CGameControllerAWar* c = AWar(f, TeamHero(201));
         c->m_nTotalTeamCount = 15;
         c->m_nTeamDieCount = 10;
         return float(c->CheckRevivalBone(true));
       },
       1},
      {"defence war: the defender's gate counts its own total",
       [](ControllerFixture& f) {
         CGameControllerAWar* c = AWar(f, TeamHero(201));
         c->m_nTotalEnemyCount = 8;
         c->m_nDefenderDieCount = 2;
         return float(c->CheckRevivalBone(false));
       },
       0},
      // The raid: my side and the helper; the bosses' leader skills do nothing side-wide.
      {"raid: the helper's 28 fills the helper's revival",
       [](ControllerFixture& f) { return float(Raid(f, TeamHero(201), {Lead(28)}, TeamHero(201))->m_nHelperRevival); },
       2},
      {"raid: the helper's 28 leaves the leader's",
       [](ControllerFixture& f) { return float(Raid(f, TeamHero(201), {Lead(28)}, TeamHero(201))->m_nLeaderRevival); },
       0},
      {"raid: the helper's 27 blocks the life items",
       [](ControllerFixture& f) {
         return float(Raid(f, TeamHero(201), {Lead(27, 10.0f)}, TeamHero(201))->m_isBlockHPItem);
       },
       1},
      {"raid: the helper's 14 adds to the leader's",
       [](ControllerFixture& f) { return float(Raid(f, Lead(14), {Lead(14)}, TeamHero(201))->m_nRevival); }, 2},
      {"raid: a helper not lent adds nothing",
       [](ControllerFixture& f) { return float(Raid(f, TeamHero(201), {}, TeamHero(201))->m_nHelperRevival); }, 0},
      {"raid: the boss's leader gives no revival",
       [](ControllerFixture& f) { return float(Raid(f, TeamHero(201), {}, Lead(14))->m_nRevivalDefender); }, 0},
  };
  for (const Row& row : rows) {
    ControllerFixture f;
    EXPECT_FLOAT_EQ(row.run(f), row.expected) << row.rule;
  }
}

// A held quest of that type in progress, towards 10.
void HoldQuest(const char* id, QuestType type) {
  UserQuest q;
  q.questInfo = std::make_shared<QuestInfo>();
  q.questInfo->strId = id;
  q.questInfo->nQuestType = type;
  q.questInfo->nMissionGoal = 10;
  q.nStatus = QuestStatus::PROGRESS;
  CUserData::Instance().userInfoData.questList.push_back(q);
}

TEST(ModeRules, TheMazeAndTheRaidPostTheQuestsOnlyWhenABlitzQuestMoved) {
  struct Row {
    const char* mode;
    int blitz;
    QuestType held;
    std::vector<std::string> posts;
  };
  const std::string moved = "profile.update.quest.php?quest_complete=&quest_data=Q1_3";
  const Row rows[] = {
      {"maze", 0, QuestType::BLITZ_COUNT, {}},
      {"maze", 3, QuestType::BLITZ_COUNT, {moved}},
      {"maze", 3, QuestType::BLITZ_COUNT_CON, {moved}},
      {"maze", 3, QuestType::PVP_WIN, {}},
      {"raid", 0, QuestType::BLITZ_COUNT_CON, {}},
      {"raid", 3, QuestType::BLITZ_COUNT_CON, {moved}},
      {"raid", 3, QuestType::ARENA_WIN, {}},
  };
  for (const Row& row : rows) {
    ControllerFixture f;
    const bool maze = std::string(row.mode) == "maze";
    CGameControllerDuelBase* c = maze ? static_cast<CGameControllerDuelBase*>(
                                            Duel<CGameControllerMaze>(f, StageType::MAZE, TeamHero(201), TeamHero(201)))
                                      : Raid(f, TeamHero(201), {}, TeamHero(201));
    CUserData::Instance().userInfoData.questList.clear();
    HoldQuest("Q1", row.held);
    std::vector<std::string> sent;
    c->m_sendCommand = [&sent](const std::string& command, const std::string&, const std::string&) {
      sent.push_back(command);
    };
    c->m_nBlitzCount = row.blitz;
    c->CheckQuest();
    EXPECT_EQ(sent, row.posts) << row.mode << " " << row.blitz << " " << static_cast<int>(row.held);
  }
}

TEST(ModeRules, TheRaidAsksTheServerClockOnTheReturnFromTheBackground) {
  ControllerFixture f;
  CGameControllerRaid* raid = Raid(f, TeamHero(201), {}, TeamHero(201));
  std::vector<std::string> sent;
  raid->m_sendCommand = [&sent](const std::string& command, const std::string& ok, const std::string& fail) {
    sent.push_back(command + " " + ok + " " + fail);
  };
  raid->CheckTime();  // not fighting yet: nothing to check
  EXPECT_TRUE(sent.empty());
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  raid->m_isGamerTimer = true;
  raid->CheckTime();
  EXPECT_EQ(sent, std::vector<std::string>{"annh.get.time.php?annh_step_no=4 CheckTimeOver ErrorRaid"});
  // Once the result is posted the clock is not asked again.
  raid->m_bPostResult = true;
  raid->CheckTime();
  EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
