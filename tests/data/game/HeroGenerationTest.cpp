// Battle hero records: the core generation and every buff step, against values worked out
// by hand in single precision (including a level-gain tie that double precision would round
// the other way).
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/random/Random.h"

namespace {

// Takes the value by copy and moves that copy into the shared pointer, so a caller's local stays
// usable: the row for hero 104 goes into both the hero and the enemy table this way.
template <class T>
std::shared_ptr<T> Make(T value) {
  return std::make_shared<T>(std::move(value));
}

// Builds a design row from base and maximum pairs for attack, HP and defence, in that order, then
// the three fusion factors in the same order. All arguments but the last are plain ints, so a
// swapped pair compiles and only shows up as wrong stats.
HeroBaseInfo Row(int id, int rarity, int maxLevel, int ba, int ma, int bh, int mh, int bd, int md, int fa, int fh,
                 int fd, int cost, int trans, bool skin) {
  HeroBaseInfo r;
  r.nHeroId = id;
  r.nBaseHeroId = id;
  r.nRarity = rarity;
  // Equal to the rarity, so what a row allows past its rarity depends on trans alone: 0 for none,
  // or the id of a transcended form.
  r.nMaxEvolutionRarirty = rarity;
  r.nMaxLevel = maxLevel;
  r.nBaseAttack = ba;
  r.nMaxAttack = ma;
  r.nBaseHP = bh;
  r.nMaxHP = mh;
  r.nBaseDefense = bd;
  r.nMaxDefense = md;
  r.nAttackFusionUpFactor = fa;
  r.nHPFusionUpFactor = fh;
  r.nDefenseFusionUpFactor = fd;
  r.nCost = cost;
  r.nTransDesignId = trans;
  r.isSkin = skin;
  r.nSellPriceBase = 100;
  r.nSellLevelFactor = 10;
  return r;
}

OptionInfo Card(int id, float main, float sub, int level) {
  OptionInfo o;
  o.nId = id;
  // The plain and the real power get the same number, so a result does not depend on which of the
  // two is read.
  o.fPowers = o.fRealPowers = main;
  o.fSubPowers = o.fRealSubPowers = sub;
  o.nLevel = level;
  return o;
}

// Fills the manager's shared tables with a small set of rows before each test and throws them away
// afterwards. The expected numbers in the tests are worked out from these rows, so a changed row
// here means new expectations below.
class HeroGenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGameData& d = CGameManager::Instance().GameData();
    // Hero 101 has 40 level steps (41 - 1), so attack grows by 100 / 40 = 2.5 a level. At level 24
    // the gain is 23 * 2.5 = 57.5, a tie that goes to the even 58 and gives 158.
    d.dicHeroDesc.Add(101, Make(Row(101, 5, 41, 100, 200, 1000, 10999, 50, 3383, 3, 30, 2, 20, 0, false)));
    // Heroes 102 and 103 share their stats and differ in two things: 102 may wear skins, 103 has a
    // transcended form.
    d.dicHeroDesc.Add(102, Make(Row(102, 4, 30, 300, 900, 3000, 9000, 100, 400, 5, 50, 3, 15, 0, true)));
    d.dicHeroDesc.Add(103, Make(Row(103, 4, 30, 300, 900, 3000, 9000, 100, 400, 5, 50, 3, 15, 9103, false)));
    // Base and maximum level are both 1, so the level range is 1 - 1 = 0 and no gain per level can
    // be worked out by dividing by it.
    HeroBaseInfo one = Row(104, 3, 1, 10, 20, 100, 200, 5, 10, 0, 0, 0, 5, 0, false);  // no level range
    one.nLeaderSkillId = 7;
    d.dicHeroDesc.Add(104, Make(one));
    d.dicEnemyDesc.Add(104, Make(one));
    // Row sets no skill ids, so a blank record under id 0 is there in the leader and the active
    // skill table for the heroes that name no skill.
    d.dicHeroLeaderSkillDesc.Add(0, Make(LeaderSkillInfo{}));
    LeaderSkillInfo maxed;
    maxed.nSkillId = 7;
    maxed.isMax = true;
    d.dicHeroLeaderSkillDesc.Add(7, Make(maxed));
    d.dicHeroSkillDesc.Add(0, Make(ActiveSkillInfo{}));

    HeroSkinInfo buff;
    buff.nBuffType = 1;
    // The order is attack, defence, HP. With two skins on hero 102 the attack is (300 + 30) * 1.08
    // = 356.4, kept as 356; adding the 30 after the multiplier would give 354.
    buff.strBuffData = "30_20_100";
    // The key is the hero id and the hero's type, so this buff belongs to type 2 of hero 102 and
    // the next one to type 3.
    d.dicHeroSkinData.Add("102_2", Make(buff));
    HeroSkinInfo ability;
    ability.nBuffType = 7;
    d.dicHeroSkinData.Add("102_3", Make(ability));

    // The id without its last two digits is the kind of card: 10100 and 10150 are both kind 101.
    // Their shares are summed first, so 100 attack becomes 120, where compounding would give 121.
    // Card 45700 takes its 3.5 off the cost as a whole 3, from 20 to 17.
    for (const OptionInfo& o :
         {Card(10100, 0.1f, 0, 5), Card(10150, 0.1f, 0, 5), Card(20100, 0.05f, 0, 5), Card(20800, 0, 0, 21),
          Card(47000, 0.03f, 0, 22), Card(11500, 0.2f, 0.1f, 5), Card(45700, 3.5f, 0, 5), Card(46600, 2.0f, 0, 5)})
      d.dicOptionData.Add(o.nId, Make(o));
    ItemPriceInfo p20, p21;
    p20.strServerCode = "10|20|2|5";
    p21.strServerCode = "11|22|3|6";
    d.dicItemPriceData.Add("OPTION_UPGRADE_COST_20", Make(p20));
    d.dicItemPriceData.Add("OPTION_UPGRADE_COST_21", Make(p21));

    // Stores one potential step of hero 101 under "101_" and the step number.
    auto potential = [&](int step, int key, int value) {
      HeroPotentialInfo p;
      p.nHeroId = 101;
      p.nStep = step;
      p.nPotentialKey = key;
      p.nPotentialValue = value;
      d.dicHeroPotentialData.Add("101_" + std::to_string(step), Make(p));
    };
    // Sub stat 1 is the highest step reached, and the steps below it count too. With 3, step 2
    // adds 10 % HP and step 3 takes 2 off the cost; the weapon's 2.7 counts as another 2, so the
    // cost goes from 20 to 16.
    potential(1, 1, 5);
    potential(2, 3, 10);
    potential(3, 11, 2);
    // At fusion 7 hero 103 is three steps past its rarity of 4 and gets the first three entries.
    // Attack 1070 * (1 + 0.1 + 0.02) = 1198.4 is kept as 1198, and defence 502 * 1.02 as 512. The
    // fourth entry, half as much defence again, stays out.
    d.dicHeroTransBuffData.Add(103, {"2_0.1", "3_0.05", "24_0.02", "1_0.5"});
    // The number in the key is the count of steps past the rarity; three steps raise hero 103's
    // cost from 15 to 20.
    d.dicZLSetting.Add("TRANS_COST_3", 5);
  }
  // The manager is shared between tests, so its data is replaced by an empty set; rows left behind
  // would leak into the next test. References to the old data are dead after this.
  void TearDown() override { CGameManager::Instance().m_gameData = std::make_shared<CGameData>(); }

  // Short form of the generator call with skill levels of 1 and a third sub stat of 0. The options
  // go in as one array, element 0 being slot 1.
  HeroInfo Gen(int hero, int level, int fusion = 0, int skin = 0, int type = 1, std::array<int, 4> o = {}, int sub1 = 0,
               const std::string& weapon = "") {
    return CGameManager::Instance().GenerateHeroInfoData(hero, level, fusion, skin, type, 1, 1, true, o[0], o[1], o[2],
                                                         o[3], sub1, weapon, 0);
  }
  engine::Engine engine;
};

// The cases are filled by position, so a field added or moved here needs every row of the table
// changed with it.
struct GenCase {
  const char* what;
  int hero, level, fusion, skin, type;
  std::array<int, 4> options;
  int sub1;
  const char* weapon;
  // expected
  int eLevel, eAttack, eHP, eDefense, eCost, eAttackBonus, eHPBonus, eDefenseBonus, eSkillBonus;
};

TEST_F(HeroGenerationTest, MatchesSinglePrecisionResultsWorkedOutByHand) {
  const GenCase cases[] = {
      {"level 1 gives the base values", 101, 1, 0, 0, 1, {}, 0, "", 1, 100, 1000, 50, 20, 0, 0, 0, 0},
      {"a float tie rounds to even (double would give 157)",
       101,
       24,
       0,
       0,
       1,
       {},
       0,
       "",
       24,
       158,
       6749,
       1966,
       20,
       0,
       0,
       0,
       0},
      {"a level above the maximum gives the max values",
       101,
       50,
       0,
       0,
       1,
       {},
       0,
       "",
       41,
       200,
       10999,
       3383,
       20,
       0,
       0,
       0,
       0},
      {"fusion 7 on rarity 5 without a transcended form counts as 5",
       101,
       41,
       7,
       0,
       1,
       {},
       0,
       "",
       41,
       278,
       11779,
       3435,
       20,
       0,
       0,
       0,
       0},
      {"a skin count above the rarity is cut to it", 101, 10, 0, 9, 1, {}, 0, "", 10, 153, 4094, 1008, 15, 0, 0, 0, 0},
      {"skin buff type 1 adds before the skin multiplier",
       102,
       1,
       0,
       2,
       2,
       {},
       0,
       "",
       1,
       356,
       3348,
       129,
       13,
       0,
       0,
       0,
       0},
      {"another skin buff type adds no stats", 102, 1, 0, 0, 3, {}, 0, "", 1, 300, 3000, 100, 15, 0, 0, 0, 0},
      {"two attack shares add up, they do not compound",
       101,
       1,
       0,
       0,
       1,
       {10100, 10150, 0, 0},
       0,
       "",
       1,
       120,
       1000,
       50,
       20,
       20,
       0,
       0,
       0},
      {"slot 4 repeats slot 1 and the level bonuses apply",
       101,
       41,
       0,
       0,
       1,
       {20800, 11500, 0, 47000},
       0,
       "",
       41,
       238,
       9460,
       3625,
       20,
       38,
       -1539,
       242,
       0},
      {"cost and skill cards", 101, 1, 0, 0, 1, {45700, 46600, 20100, 0}, 0, "", 1, 100, 1050, 50, 17, 0, 50, 0, 2},
      {"every potential step and a weapon",
       101,
       30,
       0,
       0,
       1,
       {},
       3,
       "3@99@5@11@2.7",
       30,
       188,
       9526,
       2589,
       16,
       0,
       0,
       0,
       0},
      {"a transcended hero at fusion 7", 103, 30, 7, 0, 1, {}, 0, "", 30, 1198, 11449, 512, 20, 0, 0, 0, 0},
  };
  for (const GenCase& c : cases) {
    const HeroInfo h = Gen(c.hero, c.level, c.fusion, c.skin, c.type, c.options, c.sub1, c.weapon);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(h.nLevel, c.eLevel);
    EXPECT_EQ(h.nAttack, c.eAttack);
    EXPECT_EQ(h.nHP, c.eHP);
    EXPECT_EQ(h.nDefense, c.eDefense);
    EXPECT_EQ(h.nCost, c.eCost);
    EXPECT_EQ(h.nAttackBonus, c.eAttackBonus);
    EXPECT_EQ(h.nHPBonus, c.eHPBonus);
    EXPECT_EQ(h.nDefenseBonus, c.eDefenseBonus);
    EXPECT_EQ(h.nActiveSkillLevelBonus, c.eSkillBonus);
  }
}

// A weapon's sub value beyond the int range reads as no value: the hero gets what the same
// weapon without a sub value gives (the first text is a profile team record's weapon field).
TEST_F(HeroGenerationTest, WeaponSubValueOutOfRangeGivesNoSubBuff) {
  // The two texts of a pair differ only in the fifth field. The fourth says what the sub value
  // changes: 1 attack, 3 HP, 11 cost. -2147483904 lies 256 below the lowest int, the first step a
  // float can take past it.
  const struct {
    const char* weapon;
    const char* without;
  } cases[] = {
      {"@@@@7049811111", "@@@@"},
      {"3@99@5@1@7049811111", "3@99@5@1@"},
      {"3@99@5@3@-7049811111", "3@99@5@3@"},
      {"3@99@5@11@7049811111", "3@99@5@11@"},
      {"3@99@5@11@-2147483904", "3@99@5@11@"},
      {"3@99@5@2@1e30", "3@99@5@2@"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weapon);
    const HeroInfo h = Gen(101, 30, 0, 0, 1, {}, 0, c.weapon);
    // Compared with a second hero instead of fixed numbers, because the other weapon fields may
    // change stats in both.
    const HeroInfo plain = Gen(101, 30, 0, 0, 1, {}, 0, c.without);
    EXPECT_EQ(h.nAttack, plain.nAttack);
    EXPECT_EQ(h.nHP, plain.nHP);
    EXPECT_EQ(h.nDefense, plain.nDefense);
    EXPECT_EQ(h.nCost, plain.nCost);
  }
  // A sub value an int holds but whose gain no stat does stops at the int's end, never wraps.
  const HeroInfo big = Gen(101, 30, 0, 0, 1, {}, 0, "3@99@5@1@2000000000");
  EXPECT_EQ(big.nAttack, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
  // written as one int literal.
  EXPECT_EQ(Gen(101, 30, 0, 0, 1, {}, 0, "3@99@5@3@-2000000000").nHP, -2147483647 - 1);
}

TEST_F(HeroGenerationTest, TypesSkinAbilitiesAndTranscendenceList) {
  EXPECT_EQ(Gen(101, 1, 0, 0, 5).nType, 1);  // not a skin hero
  // Hero 102 may wear skins, yet type 0 still reads as type 1.
  EXPECT_EQ(Gen(102, 1, 0, 0, 0).nType, 1);
  EXPECT_EQ(Gen(102, 1, 0, 0, 3).nSkinUniqueAbility, 7);
  // Fusion 6 is two steps past the rarity. The list is copied to the record, but the cost stays at
  // 15.
  const HeroInfo six = Gen(103, 30, 6);
  EXPECT_EQ(six.listTransBuff.size(), 4u);  // filled, though six steps give no buff
  EXPECT_EQ(six.nCost, 15);
  // The table for hero 101 ends at step 3, so a step without a row is dropped to 0 and not cut
  // back to 3.
  EXPECT_EQ(Gen(101, 30, 0, 0, 1, {}, 4).nSubStat1, 0);  // no row for step 4
}

// Each transcendence kind alone, on a hero three steps past its rarity: the one value it raises,
// and nothing else (a kind that fell through into the next would raise two).
TEST_F(HeroGenerationTest, EachTranscendenceKindRaisesItsOwnValueOnly) {
  // The float fields hold the expected value, not a change. Untouched, speed is 1, critical power
  // 2 and the others 0, so an entry of 0.25 gives 2.25 for critical power, while kind 11 lowers
  // the speed value to 0.75.
  struct Case {
    const char* entry;
    int attack, hp, defense;  // 1: raised, 0: as without the entry
    float defenseFactor, distance, criticalFactor, speed, criticalPower, avoid;
  } cases[] = {
      {"1_0.25", 0, 0, 1, 0, 0, 0, 1, 2, 0},      {"2_0.25", 1, 0, 0, 0, 0, 0, 1, 2, 0},
      {"3_0.25", 0, 1, 0, 0, 0, 0, 1, 2, 0},      {"5_0.25", 0, 0, 0, 0.25f, 0, 0, 1, 2, 0},
      {"7_0.25", 0, 0, 0, 0, 0.25f, 0, 1, 2, 0},  {"8_0.25", 0, 0, 0, 0, 0, 0.25f, 1, 2, 0},
      {"11_0.25", 0, 0, 0, 0, 0, 0, 0.75f, 2, 0}, {"24_0.25", 1, 1, 1, 0, 0, 0, 1, 2, 0},
      {"28_0.25", 0, 0, 0, 0, 0, 0, 1, 2.25f, 0}, {"34_0.25", 0, 0, 0, 0, 0, 0, 1, 2, 0.25f},
      {"99_0.25", 0, 0, 0, 0, 0, 0, 1, 2, 0},
  };
  CGameData& d = CGameManager::Instance().GameData();
  // Kind 99 changes nothing, so the hero to compare with still has a list and the same fusion and
  // cost, and differs from the cases in the buff alone.
  d.dicHeroTransBuffData.Set(103, {"99_0"});
  const HeroInfo plain = Gen(103, 30, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    d.dicHeroTransBuffData.Set(103, {c.entry});
    const HeroInfo h = Gen(103, 30, 7);
    // Each comparison works both ways: a stat marked 0 must not rise, which is what catches an
    // entry that raises a second value.
    EXPECT_EQ(h.nAttack > plain.nAttack, c.attack == 1);
    EXPECT_EQ(h.nHP > plain.nHP, c.hp == 1);
    EXPECT_EQ(h.nDefense > plain.nDefense, c.defense == 1);
    EXPECT_FLOAT_EQ(h.fOptionDefenseFactor, c.defenseFactor);
    EXPECT_FLOAT_EQ(h.fOptionAttackDistance, c.distance);
    EXPECT_FLOAT_EQ(h.fOptionCriticalFactor, c.criticalFactor);
    EXPECT_FLOAT_EQ(h.fOptionAttackSpeed, c.speed);
    EXPECT_FLOAT_EQ(h.fOptionCriticalPower, c.criticalPower);
    EXPECT_FLOAT_EQ(h.fOptionAvoidFactor, c.avoid);
  }
}

// One option card of each kind on a level-30 hero (main 2, sub 1.5): the values it changes, and
// no others (a kind that ran on into the next one would change more). Letters: a attack, h hp
// up, H hp down, d defence, s attack speed, p critical power, f critical chance, v avoid, g
// defence factor, r attack distance, c cost, k skill level.
TEST_F(HeroGenerationTest, EachOptionCardKindChangesItsOwnValuesOnly) {
  const struct {
    int kind;
    const char* changes;
  } cases[] = {
      {101, "a"},    {102, "pa"},  {103, "fa"}, {106, "sa"}, {115, "Ha"},  {213, "g"}, {306, "ahd"},
      {309, "kahd"}, {415, "p"},   {413, "s"},  {440, "a"},  {423, "h"},   {417, "f"}, {419, "d"},
      {446, "fa"},   {453, "v"},   {454, "g"},  {457, "c"},  {484, "ahd"}, {462, "s"}, {463, "sr"},
      {466, "k"},    {476, "ahd"}, {485, ""},   {489, ""},   {494, "k"},   {999, ""},
  };
  CGameData& d = CGameManager::Instance().GameData();
  const HeroInfo plain = Gen(101, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Gives the card an id of its kind, such as 10100 for 101. Set is used because some of these
    // ids already hold a card from SetUp.
    const int id = c.kind * 100;
    d.dicOptionData.Set(id, Make(Card(id, 2.0f, 1.5f, 5)));
    const HeroInfo h = Gen(101, 30, 0, 0, 1, {id, 0, 0, 0});
    const std::string has = c.changes;
    auto expects = [&has](char letter) { return has.find(letter) != std::string::npos; };
    EXPECT_EQ(h.nAttack > plain.nAttack, expects('a'));
    EXPECT_EQ(h.nHP > plain.nHP, expects('h'));
    EXPECT_EQ(h.nHP < plain.nHP, expects('H'));
    EXPECT_EQ(h.nDefense > plain.nDefense, expects('d'));
    // The float options are tested for any difference, since a card may move them up or down;
    // attack, defence, HP and cost are tested for a direction.
    EXPECT_EQ(h.fOptionAttackSpeed != plain.fOptionAttackSpeed, expects('s'));
    EXPECT_EQ(h.fOptionCriticalPower != plain.fOptionCriticalPower, expects('p'));
    EXPECT_EQ(h.fOptionCriticalFactor != plain.fOptionCriticalFactor, expects('f'));
    EXPECT_EQ(h.fOptionAvoidFactor != plain.fOptionAvoidFactor, expects('v'));
    EXPECT_EQ(h.fOptionDefenseFactor != plain.fOptionDefenseFactor, expects('g'));
    EXPECT_EQ(h.fOptionAttackDistance != plain.fOptionAttackDistance, expects('r'));
    EXPECT_EQ(h.nCost < plain.nCost, expects('c'));
    EXPECT_EQ(h.nActiveSkillLevelBonus > plain.nActiveSkillLevelBonus, expects('k'));
  }
}

// Skill levels keep to 1..20 whatever the record says.
TEST_F(HeroGenerationTest, SkillLevelsStayBetweenOneAndTwenty) {
  const struct { int given, kept; } cases[] = {{0, 1}, {1, 1}, {20, 20}, {21, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // Called directly because Gen passes 1 for both skill levels.
    const HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(101, 1, 0, 0, 1, c.given, c.given, true, 0, 0, 0,
                                                                     0, 0, "", 0);
    EXPECT_EQ(h.nActiveSkillLevel, c.kept);
    EXPECT_EQ(h.nLeaderSkillLevel, c.kept);
  }
}

TEST_F(HeroGenerationTest, RowWithoutALevelRangeKeepsItsBaseValuesAndMaxLeaderSkillIsTwenty) {
  const HeroInfo h = Gen(104, 1);
  EXPECT_EQ(h.nAttack, 10);
  EXPECT_EQ(h.nHP, 100);
  // Gen asks for leader level 1, but leader skill 7 is marked as maxed, which lifts it to 20.
  EXPECT_EQ(h.nLeaderSkillLevel, 20);
}

TEST_F(HeroGenerationTest, FormsKeepOrSetIdsAndExp) {
  // Entry n - 1 is the experience at which level n starts. 150 lies between 100 and 300, so both
  // forms below must come out at level 2.
  CGameManager::Instance().GameData().heroRankUpdata = {0, 100, 300, 600};
  MyHeroInfo owned(55, 150, 0, 0, 101, 1, 3, 2, 0, 0, 0, 0, false);
  const HeroInfo a = CGameManager::Instance().GenerateHeroInfoData(owned);
  EXPECT_EQ(a.nId, 55);
  EXPECT_EQ(a.nExp, 150);
  EXPECT_EQ(a.nLevel, 2);
  HelperHeroInfo helper;
  helper.nHeroId = 101;
  helper.nHeroExp = 150;
  const HeroInfo b = CGameManager::Instance().GenerateHeroInfoData(helper);
  // A helper is not an owned hero and gets -1 as its id, while the same experience must lead to
  // the same stats as the owned one.
  EXPECT_EQ(b.nId, -1);
  EXPECT_EQ(b.nExp, 150);
  EXPECT_EQ(b.nAttack, a.nAttack);
  EXPECT_EQ(Gen(999, 1).nAttack, 0);  // no design row: an empty record, no crash
}

TEST_F(HeroGenerationTest, RandomEnemySkillLevelsStayInTheirRange) {
  // A fixed seed gives the same draws on each run, so a failure can be repeated.
  engine::Random::Seed(3);
  EnemyHeroInfo e;
  e.nHeroId = 104;
  for (auto [level, lo, hi] : {std::tuple{5, 1, 1}, std::tuple{40, 3, 5}, std::tuple{120, 10, 14}}) {
    e.nHeroLevel = level;
    for (int i = 0; i < 50; ++i) {
      const HeroInfo h = CGameManager::Instance().GenerateEnemyHeroInfoData(e);
      ASSERT_GE(h.nActiveSkillLevel, lo) << level;
      ASSERT_LE(h.nActiveSkillLevel, hi) << level;
      EXPECT_EQ(h.nId, -1);
    }
  }
}

TEST_F(HeroGenerationTest, PowerFormula) {
  HeroInfo h;
  h.nHP = 10000;
  h.nAttack = 1000;
  h.nDefense = 500;
  h.fAttackSpeed = 1.0f;
  h.fAttackDistance = 2.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), 1409);
  // One attribute is changed at a time, starting from distance 2: a longer reach adds 89 and a
  // shorter one takes off 40.
  h.fAttackDistance = 3.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), 1498);
  h.fAttackDistance = 1.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), 1369);
  h.fAttackDistance = 2.0f;
  h.isAOE = true;
  // The area attack adds 1000 at this range, as much as the attack value itself.
  h.fAttackRange = 2.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), 2409);
}

// Records the power formula cannot read (no attack speed, an avoid factor of 1 or more, stats at
// the int limit) give a power in range, never a wrapped number.
TEST(ProgressionTest, HeroPowerOfABadRecordStaysInRange) {
  HeroInfo h;
  h.nAttack = 200;
  h.nHP = 1000;
  h.nDefense = 500;
  h.fAttackSpeed = 1.0f;
  h.fAttackDistance = 2.0f;
  // At speed 1 and distance 2 the attack counts in full, so plain - 200 is the part that comes
  // from HP and defence.
  const int plain = CUtils::GetHeroPower(h);
  h.fAttackSpeed = 0.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), 80 + (plain - 200));  // only the attack's fixed 40 % counts
  h.fAttackSpeed = 1.0f;
  h.fAvoidFactor = 1.0f;
  EXPECT_EQ(CUtils::GetHeroPower(h), std::numeric_limits<int>::max());
  // Put back to 0, so the last check reaches the limit through the stats and not through the avoid
  // factor.
  h.fAvoidFactor = 0.0f;
  h.nAttack = std::numeric_limits<int>::max();
  h.nHP = std::numeric_limits<int>::max();
  EXPECT_EQ(CUtils::GetHeroPower(h), std::numeric_limits<int>::max());
}

// The experience a level starts at, read from the tables; 0 for a level outside them (the hero
// table takes levels below 1 as level 1).
TEST(ProgressionTest, ExpByLevelReadsTheTablesAndIsZeroPastThem) {
  engine::Engine engine;
  CGameData& d = CGameManager::Instance().GameData();
  // Both tables start above 0, so reading the first entry can be told apart from the 0 given for a
  // level outside the table.
  d.userRankUpdata = {5, 100, 300, 600};
  // The hero table keeps a value in its storage past its end, so a read past the end shows.
  d.heroRankUpdata = {10, 50, 150, 999};
  d.heroRankUpdata.pop_back();
  struct Case {
    int level, user, hero;
  };
  // Level 0 is where the two differ: 0 for the user, but the first entry, 10, for the hero. Level
  // 4 is the user's last entry and already past the hero's three.
  for (const Case c : {Case{0, 0, 10}, Case{1, 5, 10}, Case{3, 300, 150}, Case{4, 600, 0}, Case{5, 0, 0}}) {
    EXPECT_EQ(CUtils::GetUserExpByLevel(c.level), c.user) << c.level;
    EXPECT_EQ(CUtils::GetHeroExpByLevel(c.level), c.hero) << c.level;
  }
  // There is no fixture here to clean up, so the test puts an empty data set back itself; d must
  // not be used after this line.
  CGameManager::Instance().m_gameData = std::make_shared<CGameData>();
}

TEST(ProgressionTest, LevelsFusionExpAndMileage) {
  engine::Engine engine;
  CGameData& d = CGameManager::Instance().GameData();
  d.userRankUpdata = {0, 100, 300, 600};
  EXPECT_EQ(CUtils::GetUserLevelByExp(0), 1);
  EXPECT_EQ(CUtils::GetUserLevelByExp(99), 1);
  EXPECT_EQ(CUtils::GetUserLevelByExp(100), 2);
  EXPECT_EQ(CUtils::GetUserLevelByExp(599), 3);
  // Reaching the last threshold finds no higher entry to stop at and gives 0, not 4, so a caller
  // has to treat 0 as the end of the table.
  EXPECT_EQ(CUtils::GetUserLevelByExp(600), 0);
  EXPECT_EQ(CUtils::GetExpByFusion(0, 10), 2472);
  EXPECT_EQ(CUtils::GetExpByFusion(1, 30), 8652);
  EXPECT_EQ(CUtils::GetExpByFusion(-2, 1), 103);
  EXPECT_EQ(CUtils::GetExpByFusion(-6, 1), 10);
  EXPECT_EQ(CUtils::GetOptionMax(4), 500);
  EXPECT_EQ(CUtils::GetOptionMax(15), 100);
  EXPECT_EQ(CUtils::GetHPBuff(StageType::ARENA, 5000), 10000);
  EXPECT_EQ(CUtils::GetHPBuff(StageType::NORMAL, 5000), 0);

  HeroBaseInfo row;
  row.nHeroId = 301;
  // The sale value takes the maximum level from this row, not from the hero record. Level 30
  // therefore earns the extra for a full level: 20 for type 1 (95 to 115) and 250 for type 2 (1250
  // to 1500).
  row.nMaxLevel = 30;
  d.dicHeroDesc.Add(301, std::make_shared<HeroBaseInfo>(row));
  HeroInfo h;
  h.nHeroId = 301;
  h.nRarity = 3;
  h.nMaxEvolutionRarirty = 5;
  h.nFusionCount = 3;
  h.nLevel = 29;
  h.nType = 1;
  EXPECT_EQ(CUtils::GetHeroSellMileage(h), 95);
  h.nLevel = 30;
  EXPECT_EQ(CUtils::GetHeroSellMileage(h), 115);
  h.nType = 2;
  h.nLevel = 29;
  EXPECT_EQ(CUtils::GetHeroSellMileage(h), 1250);
  h.nLevel = 30;
  EXPECT_EQ(CUtils::GetHeroSellMileage(h), 1500);
  // The record keeps its type 2 and level 30, but hero 205 has no row in the table, and the value
  // is 10 all the same.
  h.nHeroId = 205;
  EXPECT_EQ(CUtils::GetHeroSellMileage(h), 10);
  CGameManager::Instance().m_gameData = std::make_shared<CGameData>();
}

}  // namespace
