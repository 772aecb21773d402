// Enemy waves: the records a wave's tokens and drop text give (in the order of the rules),
// drop texts that are malformed or out of range, and the wave's potions.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/random/Random.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::LogCatcher;
using controller_test::Stage;

// One expected record, compared field by field in Check; the wave number is left out because every
// call here builds the same wave.
struct Expect {
  int heroId, level;
  bool skill, boss, drop;
};

// Compares in order, so the position of an extra or pattern enemy counts too. The fatal size check
// returns from Check before got[i] could run past its end; the calling test then goes on with its
// next case.
void Check(const std::vector<EnemyHeroInfo>& got, const std::vector<Expect>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].nHeroId, want[i].heroId) << what << " #" << i;
    EXPECT_EQ(got[i].nHeroLevel, want[i].level) << what << " #" << i;
    EXPECT_EQ(got[i].isSkill, want[i].skill) << what << " #" << i;
    EXPECT_EQ(got[i].isBoss, want[i].boss) << what << " #" << i;
    EXPECT_EQ(got[i].isDrop, want[i].drop) << what << " #" << i;
    // The wave argument counts from zero and the record's from one: BuildEnemyRecords(1, ...)
    // gives nWave 2.
    EXPECT_EQ(got[i].nWave, 2) << what;
  }
}

TEST(Waves, RecordsFromTokensAndDropTexts) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  const std::vector<std::string> four = {"H1101_5", "H1102_5", "H1103_5", "H1104_5"};
  const std::vector<std::string> withPattern = {"H1101_5", "G1102_7", "N1"};
  struct Case {
    const char* what;
    std::vector<std::string> tokens;
    std::string drop;
    std::vector<Expect> want;
  };
  // An "H" token gives hero and level with the skill, "G" gives a boss as well, and "N1" is a
  // pattern that resolves to hero 1300 at level 12 without the skill. Drop positions count from
  // one: "3_1300_12_J5_1" marks the third record, which stays 1103 at level 5 because its token is
  // fixed. "P_H1203_20" takes no position and appends a fifth record.
  const Case cases[] = {
      {"an extra dropping boss",
       four,
       "P_H1203_20",
       {{1101, 5, true, false, false},
        {1102, 5, true, false, false},
        {1103, 5, true, false, false},
        {1104, 5, true, false, false},
        {1203, 20, true, true, true}}},
      {"a fixed enemy at the drop position is only marked",
       {"H1101_5", "H1102_5", "H1103_5"},
       "3_1300_12_J5_1",
       {{1101, 5, true, false, false}, {1102, 5, true, false, false}, {1103, 5, true, false, true}}},
      {"a pattern at the drop position gives the drop's hero",
       withPattern,
       "3_1300_12",
       {{1101, 5, true, false, false}, {1102, 7, true, true, false}, {1300, 12, false, false, true}}},
      {"a pattern elsewhere picks its candidate",
       withPattern,
       "N",
       {{1101, 5, true, false, false}, {1102, 7, true, true, false}, {1300, 12, false, false, false}}},
  };
  for (const Case& k : cases) Check(c->BuildEnemyRecords(1, k.tokens, k.drop), k.want, k.what);
}

// The pattern stands at position 3, so a text beginning with "3_" that was half accepted would
// show up as a drop mark on that record.
TEST(Waves, MalformedOrOutOfRangeDropTextsCountAsNone) {
  LogCatcher log;
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  const std::vector<std::string> tokens = {"H1101_5", "H1102_5", "N1", "H1104_5"};
  const std::vector<Expect> none = {{1101, 5, true, false, false},
                                    {1102, 5, true, false, false},
                                    {1300, 12, false, false, false},
                                    {1104, 5, true, false, false}};
  // With four tokens, positions 0, 7 and 33 are out of range, and 33 must not pass as position 3.
  for (const char* drop : {"", "N", "N_1203_5", "7_1300_12", "0_1300_12", "3_x", "3_1300", "3_1300_x", "P_x", "P_H1203",
                           "P_Hx_20", "X_1300_12", "3", "33_1300_12"})
    Check(c->BuildEnemyRecords(1, tokens, drop), none, std::string("drop '") + drop + "'");
  // The malformed ones are logged; "", "N" and "N_..." are plain no-drop texts.
  EXPECT_EQ(log.Count("is malformed; no drop"), 11);
}

TEST(Waves, AWaveWithoutADropEntryBehavesAsNone) {
  ControllerFixture f;
  // Three waves but a single drop text, which belongs to the first wave: position 2 there is the
  // pattern "N1", so it becomes hero 1203.
  CGameController* c = f.SetUp(Stage({{"H1101_5", "N1"}, {"H1102_5"}, {"H1103_5"}}), {"2_1203_9"});
  EXPECT_TRUE(c->m_objEnemyHeros[1]->m_isDrop);
  EXPECT_EQ(c->m_objEnemyHeros[1]->m_heroStat.nUnitType, UnitType::A);  // 1203, not the pattern's 1300
  // n is the wave number from one, while InitializeEnemyHeros takes the index from zero.
  for (int n = 2; n <= 3; ++n) {
    c->InitializeEnemyHeros(n - 1);
    EXPECT_EQ(c->m_nCurrentWave, n);
    ASSERT_EQ(c->m_objEnemyHeros.size(), 1u);
    EXPECT_FALSE(c->m_objEnemyHeros[0]->m_isDrop);
  }
  // m_objEnemyHeros holds just the current wave, but this count spans the waves: 2 + 1 + 1 = 4.
  EXPECT_EQ(c->m_nCurrentWaveEnemyCount, 4);
}

// The member pointer lets one loop total either potion field; an empty list gives 0.
int Sum(const UnitList& list, int CAIBaseScript::*field) {
  int total = 0;
  for (const auto& r : list) total += (*r).*field;
  return total;
}

TEST(Waves, PotionsAreSharedExactlyOverTheEnemiesReadiedSoFar) {
  // The shares are random, so the bounds are tried over twelve fixed seeds, each with and without
  // the health block.
  for (int seed = 1; seed <= 12; ++seed) {
    for (bool blocked : {false, true}) {
      ControllerFixture f;
      engine::Random::Seed(static_cast<std::uint64_t>(seed));
      // The controller is made without being set up, because the stage, bonus and block must be in
      // place before SetUp readies the first wave.
      CGameController* c = f.MakeController();
      CGameManager::Instance().m_currentStageInfo = Stage({{"H1101_5", "H1102_5", "H1103_5"}, {"H1104_5", "N1"}});
      c->m_nBonusHPItem = 3;
      c->m_isBlockHPItem = blocked;
      c->SetUp();
      const int hp = Sum(c->m_objListEnemy, &CAIBaseScript::m_nDropHP);
      const int mana = Sum(c->m_objListEnemy, &CAIBaseScript::m_nDropMana);
      if (blocked) {
        EXPECT_EQ(hp, 0);
      } else {
        // The bonus of 3 lifts the range of 5 to 10 to 8 to 13; mana has no such bonus.
        EXPECT_GE(hp, 8) << seed;
        EXPECT_LE(hp, 13) << seed;
      }
      EXPECT_GE(mana, 5) << seed;
      EXPECT_LE(mana, 10) << seed;
      // The second wave shares over the first wave's enemies too.
      c->InitializeEnemyHeros(1);
      // Unlike m_objEnemyHeros, this list keeps earlier waves: 3 + 2 = 5. The mana total must
      // still lie within 5 to 10, so the shares are dealt anew and not added to the first wave's.
      ASSERT_EQ(c->m_objListEnemy.size(), 5u);
      const int mana2 = Sum(c->m_objListEnemy, &CAIBaseScript::m_nDropMana);
      EXPECT_GE(mana2, 5);
      EXPECT_LE(mana2, 10);
    }
  }
}

}  // namespace
