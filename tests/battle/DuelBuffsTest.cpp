// The start-up buffs of the two-sided battles: both leaders' side-wide effects (the defender's
// the mirror of mine), option-card and transcendence mana of both pools, and the opening
// effects on both sides.
#include <gtest/gtest.h>

#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "battle/modes/pvp/CGameControllerPVP.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/OptionInfo.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// With SetUp emptied, a buff pass runs only when a test calls it, so the values before and after a
// single pass can be compared.
class BuffDuel : public CGameControllerDuelBase {
  ENGINE_COMPONENT(BuffDuel, CGameControllerDuelBase)

 public:
  // The tests build the sides themselves.
  void SetUp() override {}
};

// The record is taken by value, so the caller's hero stays as it was. A target of 0 aims the skill
// at the whole side, and another value switches the side-wide half off, as the case with target 5
// shows.
HeroInfo WithLeader(HeroInfo h, int type, float power, float sub = 0.0f, int target = 0) {
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 900 + type;
  ls->nSkillType = type;
  ls->nSkillTarget = target;
  ls->fSkillPowers[0] = power;
  ls->fSubSkillRate = sub;
  h.leaderSkillInfo = ls;
  h.nLeaderSkillLevel = 1;
  return h;
}

// The row goes into the table held by the game manager singleton, where the option pass looks
// cards up by id.
void Card(int id, float power, float sub = 0.0f) {
  auto row = std::make_shared<OptionInfo>();
  row->nId = id;
  row->fRealPowers = power;
  row->fRealSubPowers = sub;
  CGameManager::Instance().GameData().dicOptionData.Set(id, row);
}

struct BuffFixture : ControllerFixture {
  BuffDuel* duel = nullptr;
  BuffFixture() {
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    duel = o->AddComponent<BuffDuel>();
    duel->SetUIManager(&ui);
    // Pools of 100 make a percentage readable as points: a 15 % gain cut to whole points gives
    // 115.
    duel->m_nMaxMana = 100;
    duel->m_nMaxManaDefender = 100;
  }
  void Teams(std::vector<HeroInfo> mine, std::vector<HeroInfo> theirs, bool build = true) {
    CGameManager::Instance().m_playerInfoData = PlayerInfo(std::move(mine), {});
    CGameManager::Instance().m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::move(theirs));
    // Without the build there are records but no units, which is enough for the option passes,
    // since they work from the records.
    if (!build) return;
    duel->InitializeTeam();
    duel->InitializeDefender();
  }
};

TEST(DuelBuffs, TheManaLeaderGrowsThePoolAndHalvesTheInterval) {
  // Through the PvP scene start: the pool, the interval and the half-full start.
  ControllerFixture f;
  CGameManager& gm = CGameManager::Instance();
  auto stage = controller_test::Stage({{"H1101_5"}}, 7001);
  stage->nStageType = StageType::PVP;
  gm.m_currentStageInfo = stage;
  // My leader has a sub rate of 0 and the defender's has 1, yet both pools must grow alike: the
  // rate scales the defender's share and does not enter into mine.
  gm.m_playerInfoData = PlayerInfo({WithLeader(TeamHero(201), 8, 15.0f)}, {});
  gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{
      WithLeader(TeamHero(201), 8, 15.0f, 1.0f)});
  gm.m_defenderInfoData.nMana = 100;
  CUserData::Instance().userInfoData.nMana = 100;
  auto* c = engine::GameObject::Create("GameController")->AddComponent<CGameControllerPVP>();
  c->SetUIManager(&f.ui);
  c->SetUp();
  EXPECT_EQ(c->m_nMaxMana, 114);  // the share 14.999999 is cut
  // The intervals start from different bases, 0.7 for my side and 1.0 for the defender's, so
  // halving gives 0.35 and 0.5. Both pools start half full after the growth: 114 / 2 = 57.
  EXPECT_FLOAT_EQ(c->m_fManaTimer, 0.35f);
  EXPECT_EQ(c->m_nCurrentMana, 57);
  EXPECT_EQ(c->m_nMaxManaDefender, 114);  // 15 % of the record's 100, scaled by sub 1
  EXPECT_FLOAT_EQ(c->m_fManaTimerDefender, 0.5f);
  EXPECT_EQ(c->m_nCurrentManaDefender, 57);
}

TEST(DuelBuffs, EachLeaderWritesItsOwnSideOrWeakensTheOther) {
  // Worked values: type 32 cuts 12.9 to 12; type 209 gives 20 % x 0.5 = 0.1; type 97 shortens the
  // interval by 20 %, so 0.7 becomes 0.56 on my side and 1.0 becomes 0.8 on the defender's.
  const struct {
    int type;
    float power, sub;
    // The flag names the side whose leader acts, not the owner of the field. For the weakening
    // types, true therefore reads the enemy's factor.
    std::function<float(const CGameController&, bool)> read;
    float mine, theirs;  // the value read for my side and the defender's after each leader
  } cases[] = {
      {14, 0, 0, [](const CGameController& c, bool t) { return float(t ? c.m_nRevival : c.m_nRevivalDefender); }, 1, 1},
      {28, 0, 0,
       [](const CGameController& c, bool t) { return float(t ? c.m_nLeaderRevival : c.m_nLeaderRevivalDefender); }, 2,
       2},
      {32, 12.9f, 0, [](const CGameController& c, bool t) { return t ? c.m_fLeaderBuff32 : c.m_fLeaderBuff32Defender; },
       12, 12},
      {209, 20, 0.5f,
       [](const CGameController& c, bool t) { return t ? c.m_fLeaderBuff209 : c.m_fLeaderBuff209Defender; }, 0.1f,
       0.1f},
      {225, 0, 0, [](const CGameController& c, bool t) { return t ? c.m_fLeaderBuff213 : c.m_fLeaderBuff213Defender; },
       3, 3},
      // The weakening factors: my leader acts on the defender's, and the other way round.
      {90, 0, 0, [](const CGameController& c, bool t) { return t ? c.m_fEnemyWeakHPFactor : c.m_fTeamWeakHPFactor; },
       0.85f, 0.85f},
      {196, 0, 0,
       [](const CGameController& c, bool t) {
         // Whole-number factors are cast so that one reader signature and one float comparison
         // serve all the cases.
         return float(t ? c.m_nEnemyWeakStatusFactor : c.m_nTeamWeakStatusFactor);
       },
       1, 1},
      {97, 20, 1, [](const CGameController& c, bool t) { return t ? c.m_fManaTimer : c.m_fManaTimerDefender; }, 0.56f,
       0.8f},
  };
  for (const auto& k : cases) {
    // A fresh fixture for each direction keeps one leader's effect from leaking into the other's
    // reading.
    for (bool mineLeads : {true, false}) {
      BuffFixture f;
      const HeroInfo plain = TeamHero(201), lead = WithLeader(TeamHero(201), k.type, k.power, k.sub);
      f.Teams({mineLeads ? lead : plain}, {mineLeads ? plain : lead});
      // Both values are read before the pass, so the side without the leader is held to whatever
      // it started with and no default needs spelling out here.
      const float untouchedMine = k.read(*f.duel, true), untouchedTheirs = k.read(*f.duel, false);
      f.duel->SetTotalBuff();
      EXPECT_FLOAT_EQ(k.read(*f.duel, true), mineLeads ? k.mine : untouchedMine) << k.type;
      EXPECT_FLOAT_EQ(k.read(*f.duel, false), mineLeads ? untouchedTheirs : k.theirs) << k.type;
    }
  }
}

TEST(DuelBuffs, TheSharedSkillPowerFactorAndTheStrongLeader) {
  BuffFixture f;
  f.Teams({WithLeader(TeamHero(201), 27, 10.0f)}, {WithLeader(TeamHero(201), 224, 0.0f)});
  CAIBaseScript& leader = *f.duel->m_objMyHeros[0];
  // The stats are set by hand after the build, so the gain has a known base. A tenth of 200 and of
  // 900 falls just short of 20 and 90 and is cut, giving 219 and 989. Current life must rise
  // together with the maximum.
  leader.m_heroStat.nAttack = 200;
  leader.m_heroStat.nHP = 900;
  f.duel->SetTotalBuff();
  EXPECT_EQ(leader.m_heroStat.nAttack, 219);
  EXPECT_EQ(leader.m_heroStat.nHP, 989);
  EXPECT_EQ(leader.NLife(), 989);
  EXPECT_FLOAT_EQ(f.duel->m_fLeaderBuff224, 0.5f);  // from the defender's leader, one value
  // A leader skill aimed at a kind, not the side, has no side-wide half.
  BuffFixture g;
  // Had this skill applied to the side, the pool would have grown and the interval halved. Both
  // stay at their starting values of 100 and 0.7.
  g.Teams({WithLeader(TeamHero(201), 8, 15.0f, 0.0f, 5)}, {TeamHero(201)});
  g.duel->SetTotalBuff();
  EXPECT_EQ(g.duel->m_nMaxMana, 100);
  EXPECT_FLOAT_EQ(g.duel->m_fManaTimer, 0.7f);
}

TEST(DuelBuffs, OptionCardsAddUpPerSideBeforeTheyApply) {
  // Card 47000 is left out of the table on purpose: the copy card works without a row of its own,
  // while 31999, also absent, does nothing.
  auto cards = [] {
    Card(30300, 0.1f);
    Card(30400, 0.155f);
    Card(30401, 0.1f);
    Card(44700, 0.015625f);
  };
  // Cards 30400 and 30401 ignore the hero's level: 15.5 % of 100 is cut to 15 even at level 10.
  // Card 44700 multiplies by it: 60 x 0.015625 = 0.9375, so 93 points are added. A copy of 30401
  // makes the sum 0.2, hence 120.
  const struct {
    int pool;
    std::array<int, 4> cards;
    int level;
    int wantPool;
    float wantTimer;
  } cases[] = {
      {100, {30400, 0, 0, 0}, 10, 115, 0.7f},      {9, {30401, 0, 0, 0}, 10, 9, 0.7f},  // 0.9 is cut to nothing
      {100, {30300, 30300, 0, 0}, 10, 100, 0.56f},                                      // 0.7 x (1 - 0.2), not x 0.81
      {100, {30401, 47000, 0, 0}, 10, 120, 0.7f},  // the copy card counts slot 1 again
      {100, {47000, 47000, 0, 0}, 10, 100, 0.7f},  // a copy of a copy adds nothing
      {100, {44700, 0, 0, 0}, 60, 193, 0.7f},      // 60 x 0.015625
      {100, {31999, 0, 0, 0}, 10, 100, 0.7f},      // a card the table lacks does nothing
  };
  for (const auto& k : cases) {
    BuffFixture f;
    cards();
    HeroInfo h = TeamHero(201);
    h.nOption1 = k.cards[0];
    h.nOption2 = k.cards[1];
    h.nLevel = k.level;
    f.Teams({h}, {h}, false);
    // The pools are set just before the pass because its gain is a share of the pool it finds: a
    // tenth of 9 is 0.9, which is cut to 0.
    f.duel->m_nMaxMana = k.pool;
    f.duel->m_nMaxManaDefender = k.pool;
    f.duel->SetTotalOption();
    EXPECT_EQ(f.duel->m_nMaxMana, k.wantPool) << k.cards[0] << " " << k.cards[1];
    EXPECT_FLOAT_EQ(f.duel->m_fManaTimer, k.wantTimer);
    EXPECT_EQ(f.duel->m_nMaxManaDefender, k.wantPool);  // the defender's own sums, the same cards
    // The expected timers are written for my base of 0.7. Dividing by it gives the factor alone,
    // which is the defender's value on a base of 1.0: 0.56 / 0.7 = 0.8.
    EXPECT_FLOAT_EQ(f.duel->m_fManaTimerDefender, k.wantTimer / 0.7f);
  }
  // The defender's pass alone leaves my pool.
  BuffFixture g;
  cards();
  HeroInfo h = TeamHero(201);
  h.nOption1 = 30400;
  g.Teams({h}, {h}, false);
  // SetTotalOption covers both sides, whereas this pass must change the defender's pool alone,
  // even though my hero carries the same card.
  g.duel->SetTotalEnemyOption();
  EXPECT_EQ(g.duel->m_nMaxMana, 100);
  EXPECT_EQ(g.duel->m_nMaxManaDefender, 115);
}

TEST(DuelBuffs, TranscendenceCompoundsOnBothSides) {
  // Unlike the option cards, these entries compound. Two of "19_0.1" give 0.7 x 0.9 x 0.9 = 0.567,
  // where a plain sum would give 0.56.
  const struct {
    int fusion, rarity;
    std::vector<std::string> entries;
    int pool;
    float timer;
  } cases[] = {
      {8, 6, {"35_0.1", "35_0.1", "35_0.1"}, 121, 0.7f},  // two in force: 100, 110, 121
      {8, 6, {"19_0.1", "19_0.1"}, 100, 0.567f},
      {6, 3, {"35_0.1", "35_0.1"}, 100, 0.7f},  // fusion 6: nothing
      {9, 5, {"35_0.1"}, 110, 0.7f},            // a short list is read to its end
      {8, 6, {"350.1", "12_0.5"}, 100, 0.7f},   // no "_", another kind: nothing
  };
  for (const auto& k : cases) {
    BuffFixture f;
    HeroInfo h = TeamHero(201);
    h.nFusionCount = k.fusion;
    h.nRarity = k.rarity;
    h.listTransBuff = k.entries;
    f.Teams({h}, {h});
    // The defender's interval is moved to my base, so one expected timer serves both sides.
    f.duel->m_fManaTimerDefender = 0.7f;
    f.duel->SetHeroTransBuff();
    EXPECT_EQ(f.duel->m_nMaxMana, k.pool) << k.fusion << " " << k.entries[0];
    EXPECT_FLOAT_EQ(f.duel->m_fManaTimer, k.timer);
    EXPECT_EQ(f.duel->m_nMaxManaDefender, k.pool);
    EXPECT_FLOAT_EQ(f.duel->m_fManaTimerDefender, k.timer);
  }
}

TEST(DuelBuffs, TheLifeCutReachesOnlyTheWeakenedSide) {
  BuffFixture f;
  f.Teams({TeamHero(201)}, {TeamHero(201)});
  CAIBaseScript& mine = *f.duel->m_objMyHeros[0];
  CAIBaseScript& theirs = *f.duel->m_objEnemyHeros[0];
  const int full = mine.NLife();
  // The same hero on both sides gives equal life, so one figure serves as the reference for both.
  ASSERT_EQ(theirs.NLife(), full);
  f.duel->m_fTeamWeakHPFactor = 0.5f;
  f.duel->SetWaveBuff();
  // The cut is looked for after some frames have run. The checks ask for less than full and more
  // than zero, leaving the exact amount open.
  f.engine.RunFor(0.5);
  EXPECT_LT(mine.NLife(), full);
  EXPECT_GT(mine.NLife(), 0);
  EXPECT_EQ(theirs.NLife(), full);
}

TEST(DuelBuffs, ARaisedUnitTakesItsSidesWeakStatusFromAFactorOfOne) {
  // A factor of 2 still adds a single entry: the factor switches the effect on from 1 upwards and
  // is not a number of entries.
  const struct {
    bool isTeam;
    int factor;
    size_t added;
  } cases[] = {{true, 0, 0}, {true, 1, 1}, {true, 2, 1}, {false, 0, 0}, {false, 1, 1}};
  for (const auto& k : cases) {
    BuffFixture f;
    f.Teams({TeamHero(201)}, {TeamHero(201)});
    CAIBaseScript& unit = k.isTeam ? *f.duel->m_objMyHeros[0] : *f.duel->m_objEnemyHeros[0];
    (k.isTeam ? f.duel->m_nTeamWeakStatusFactor : f.duel->m_nEnemyWeakStatusFactor) = k.factor;
    // The other side's factor never reaches this unit.
    (k.isTeam ? f.duel->m_nEnemyWeakStatusFactor : f.duel->m_nTeamWeakStatusFactor) = 3;
    // The count is compared as a difference, so entries the unit already holds from its build do
    // not matter.
    const size_t before = unit.delegateOneTimeBuff.size();
    f.duel->SetWaveBuffRevival(unit, k.isTeam);
    EXPECT_EQ(unit.delegateOneTimeBuff.size() - before, k.added) << k.isTeam << " " << k.factor;
  }
}

}  // namespace
