/*
 * Feeds small hand-built table bodies to the loaders and checks the typed records they leave in a
 * CGameData. The helpers build a good row cell by cell, so a test can change single cells before
 * the row is joined. A hero row also carries a check over its cells, which has to be added after
 * the last change. Enemies and skins look up heroes in the same CGameData, so those tests load the
 * hero table first. Fault cases look at the returned flag and also at what was logged or kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableTestUtil.h"

using namespace tables;
using tabletest::BodyOf;
using tabletest::LogCatcher;
using tabletest::RowOf;

namespace {

// An active-skill row: id, type, 32 powers from `base` upwards, cap, then the rest.
std::string SkillRow(int id, const std::string& type, float base, float cap) {
  // The row has 53 cells: 2 for id and type, 32 powers, the cap and 18 more. The powers are whole
  // numbers, which survive the trip through text exactly, so the tests can compare floats with
  // EXPECT_EQ.
  std::vector<std::string> c{std::to_string(id), type};
  for (int i = 0; i < 32; ++i) c.push_back(std::to_string(base + i));
  c.push_back(std::to_string(cap));
  for (const char* s : {"1", "7", "12.5", "20", "3", "fx1", "fx2", "", "fx4", "0.5", "1.5", "snd", "snd2", "0.1", "0.2",
                        "0.3", "0.4", "0.5"}) {
    c.push_back(s);
  }
  return RowOf(c);
}

// A hero row of 51 cells with readable values; the check cell is added by WithCheck.
std::vector<std::string> HeroCells(int id) {
  // The index is the column number. Neighbouring stats hold different values, so a loader that
  // reads one column too far fails a check. The row ends at column 50 because column 51 belongs to
  // the check cell.
  std::vector<std::string> c(51, "0");
  c[0] = std::to_string(id);
  c[1] = "100";    // base hero
  c[2] = "7";      // design
  c[3] = "30";     // collection
  c[4] = "5";      // rarity
  c[5] = "11";     // unique ability
  c[6] = "12";     // second ability
  c[7] = "25";     // cost
  c[8] = "C";      // unit type
  c[9] = "2";      // element by number: T
  c[10] = "401";   // leader skill
  c[11] = "301";   // active skill
  c[12] = "1000";  // base HP, attack, defence
  c[13] = "200";
  c[14] = "150";
  c[15] = "5000";  // max HP, attack, defence
  c[16] = "900";
  c[17] = "700";
  c[18] = "60";    // max level
  c[19] = "10";    // HP fusion
  c[20] = "11";    // attack fusion
  c[21] = "12";    // defence fusion
  c[22] = "1.5";   // move speed
  c[23] = "0.8";   // attack speed
  c[24] = "3.25";  // attack distance
  c[25] = "2.5";   // attack range
  c[26] = "0.1";   // critical
  c[27] = "0.05";  // avoid
  c[28] = "Y";     // area attack
  c[29] = "0.02";  // skill avoid
  c[30] = "4";     // buff type
  c[31] = "500";   // sell base
  c[32] = "20";    // sell per level
  c[33] = "50";    // evolution pieces
  c[34] = "102";   // evolution target
  c[35] = "6";     // max evolution rarity
  c[36] = "999";   // transcended design
  c[37] = "1";     // collection flag
  c[38] = "3";     // version
  c[39] = "get1";
  c[40] = "get2";
  c[41] = "";
  c[42] = "get4";
  c[43] = "";   // gender: NONE
  c[44] = "S";  // sub-kind
  c[45] = " voice_a ";
  c[46] = " die_a";
  c[47] = "p1";
  c[48] = "p2";
  c[49] = "p3";
  c[50] = "p4";
  return c;
}

// Takes the cells by value, so the caller's list stays without a check cell and can be used again.
// A delta other than 0 writes a check that is off by that much.
std::string WithCheck(std::vector<std::string> cells, long long delta = 0) {
  // The 32-bit check is widened before delta is added, so a sum below 0 or above the 32-bit range
  // is written as it is and does not wrap.
  const long long check = static_cast<long long>(HeroRowCheck(tabletest::ViewsOf(cells))) + delta;
  cells.push_back(std::to_string(check));
  return RowOf(cells);
}

// An enemy row has 21 cells. Unlike a hero row it holds no cost and no check cell, and its columns
// are numbered differently.
std::string EnemyRow(int id, int baseHero, const std::string& unitType) {
  return RowOf({std::to_string(id),
                std::to_string(baseHero),
                "45",
                "4",
                "9",
                unitType,
                "F",
                "402",
                "302",
                "800",
                "120",
                "90",
                "4000",
                "600",
                "450",
                "50",
                "1.25",
                "0.9",
                "4.5",
                "3",
                "Y"});
}

}  // namespace

TEST(HeroSkillTable, CompanionRowGivesSecondaryPowers) {
  CGameData data;
  // The companion of skill 5 is the row with id 5 + 10000. It stands last in the body, so the
  // loader must find it even though it comes after the skill that needs it.
  const std::string body = BodyOf({SkillRow(5, "ENEMY_ALL", 1, 50), SkillRow(6, "3", 0, 9),
                                   SkillRow(10005, "NONE", 100, 77)});
  ASSERT_TRUE(HeroSkillLoad(data, body));
  ASSERT_EQ(data.dicHeroSkillDesc.size(), 3u);
  const ActiveSkillInfo& s = **data.dicHeroSkillDesc.Find(5);
  EXPECT_EQ(s.nSkillType, SkillType::ENEMY_ALL);
  EXPECT_EQ(s.fSkillPowers[0], 1.0f);
  EXPECT_EQ(s.fSkillPowers[31], 32.0f);
  EXPECT_EQ(s.fMaxPower, 50.0f);
  // The secondary powers are the companion's own powers, 100 to 131, and the secondary cap is its
  // cap of 77.
  EXPECT_EQ(s.fSkillSubPowers[0], 100.0f);
  EXPECT_EQ(s.fSkillSubPowers[31], 131.0f);
  EXPECT_EQ(s.fMaxSubPower, 77.0f);
  EXPECT_TRUE(s.isPerfectSkill);
  EXPECT_EQ(s.nBritzSpeed, 7);
  EXPECT_EQ(s.fCoolTime, 12.5f);
  EXPECT_EQ(s.fEnemyCoolTime, 20.0f);
  EXPECT_EQ(s.nSkillMana, 3);
  EXPECT_EQ(s.strSkillEffect1, "fx1");
  EXPECT_EQ(s.strSkillEffect3, "");
  EXPECT_EQ(s.strSkillEffect4, "fx4");
  EXPECT_EQ(s.fShakePowers[1], 1.5f);
  EXPECT_EQ(s.strSound, "snd");
  EXPECT_EQ(s.strSoundSub, "snd2");
  EXPECT_EQ(s.fSkillSubValues[0], 0.1f);
  EXPECT_EQ(s.fSkillSubValues[4], 0.5f);
  // Without a companion row: zeros; the companion row is a skill of its own.
  const ActiveSkillInfo& lone = **data.dicHeroSkillDesc.Find(6);
  // The type cell of skill 6 is the number 3, so types can be given by number as well as by name.
  EXPECT_EQ(lone.nSkillType, SkillType::ATTACK_3);
  EXPECT_EQ(lone.fSkillSubPowers[5], 0.0f);
  EXPECT_EQ(lone.fMaxSubPower, 0.0f);
  // The entries keep the order of the rows, so the companion is third.
  EXPECT_EQ(data.dicHeroSkillDesc.EntryAt(2).first, 10005);
}

TEST(HeroSkillTable, FaultsFailTheTable) {
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"unknown skill type", BodyOf({SkillRow(5, "NOT_A_TYPE", 1, 1)})},
      {"short row", BodyOf({SkillRow(5, "NONE", 1, 1), "6\tNONE\t1"})},
      {"repeated id", BodyOf({SkillRow(5, "NONE", 1, 1), SkillRow(5, "NONE", 2, 2)})},
  };
  // Table and log catcher are made anew for each case, so a message from one fault cannot satisfy
  // the check of the next.
  for (const auto& c : cases) {
    LogCatcher log;
    CGameData data;
    EXPECT_FALSE(HeroSkillLoad(data, c.body)) << c.what;
    EXPECT_TRUE(log.Has("heroNewASkillData")) << c.what;
  }
}

TEST(LeaderSkillTable, ColumnsEscapesAndOptionalSecondRate) {
  std::vector<std::string> cells{"401", "3", "2", "1"};
  for (int i = 0; i < 20; ++i) cells.push_back(std::to_string(i) + ".5");
  cells.push_back("0.25");  // 25 cells: no second rate
  // Copied once the 25 shared cells are in place, so the two rows differ in their id and in the
  // 26th cell alone.
  std::vector<std::string> longer = cells;
  longer[0] = "402";
  longer.push_back("0.75");
  // Line and cell breaks written as backslash sequences load like real ones.
  std::string escaped = tabletest::Join(cells, "\\t") + "\\n" + RowOf(longer);
  CGameData data;
  ASSERT_TRUE(HeroLeaderSkillLoad(data, escaped));
  ASSERT_EQ(data.dicHeroLeaderSkillDesc.size(), 2u);
  const LeaderSkillInfo& a = **data.dicHeroLeaderSkillDesc.Find(401);
  EXPECT_EQ(a.nSkillType, 3);
  EXPECT_EQ(a.nSkillTarget, 2);
  EXPECT_TRUE(a.isMax);
  EXPECT_EQ(a.fSkillPowers[0], 0.5f);
  EXPECT_EQ(a.fSkillPowers[19], 19.5f);
  EXPECT_EQ(a.fSubSkillRate, 0.25f);
  EXPECT_EQ(a.fSubSkillRate2, 0.0f);
  EXPECT_EQ((*data.dicHeroLeaderSkillDesc.Find(402))->fSubSkillRate2, 0.75f);
}

TEST(HeroTable, ReadsEveryColumnAndLocalisesTheName) {
  CGameData data;
  // Records what the loader asks for. The comparison below then proves that the localiser is
  // called exactly once, with HERO_NAME_ and the hero id.
  std::vector<std::string> keys;
  auto localize = [&](std::string_view key) {
    keys.emplace_back(key);
    return std::string("Name of ") + std::string(key);
  };
  ASSERT_TRUE(HeroInfoLoad(data, WithCheck(HeroCells(101)), localize));
  const HeroBaseInfo& h = **data.dicHeroDesc.Find(101);
  EXPECT_EQ(keys, std::vector<std::string>{"HERO_NAME_101"});
  EXPECT_EQ(h.strName, "Name of HERO_NAME_101");
  EXPECT_EQ(h.nBaseHeroId, 100);
  EXPECT_EQ(h.nDesignId, 7);
  EXPECT_EQ(h.nCollectionId, 30);
  EXPECT_EQ(h.nRarity, 5);
  EXPECT_EQ(h.nUniqueAbility, 11);
  EXPECT_EQ(h.nSubUniqueAbility, 12);
  EXPECT_EQ(h.nCost, 25);
  EXPECT_EQ(h.nUnitType, UnitType::C);
  EXPECT_EQ(h.nProperty, Properties::T);
  EXPECT_EQ(h.nLeaderSkillId, 401);
  EXPECT_EQ(h.nActiveSkillId, 301);
  EXPECT_EQ(h.nBaseHP, 1000);
  EXPECT_EQ(h.nBaseAttack, 200);
  EXPECT_EQ(h.nBaseDefense, 150);
  EXPECT_EQ(h.nMaxHP, 5000);
  EXPECT_EQ(h.nMaxAttack, 900);
  EXPECT_EQ(h.nMaxDefense, 700);
  EXPECT_EQ(h.nMaxLevel, 60);
  EXPECT_EQ(h.nHPFusionUpFactor, 10);
  EXPECT_EQ(h.nAttackFusionUpFactor, 11);
  EXPECT_EQ(h.nDefenseFusionUpFactor, 12);
  EXPECT_EQ(h.fBaseMoveSpeed, 1.5f);
  EXPECT_EQ(h.fBaseAttackSpeed, 0.8f);
  EXPECT_EQ(h.fBaseAttackDistance, 3.25f);
  EXPECT_EQ(h.fBaseAttackRange, 2.5f);
  EXPECT_EQ(h.fBaseCriticalFactor, 0.1f);
  EXPECT_EQ(h.fBaseAvoidFactor, 0.05f);
  EXPECT_TRUE(h.isAOE);
  EXPECT_EQ(h.fBaseSkillAvoidFactor, 0.02f);
  EXPECT_EQ(h.nBuffType, 4);
  EXPECT_EQ(h.nSellPriceBase, 500);
  EXPECT_EQ(h.nSellLevelFactor, 20);
  EXPECT_EQ(h.nEvolutionPiece, 50);
  EXPECT_EQ(h.nEvolutionTargetHero, 102);
  EXPECT_EQ(h.nMaxEvolutionRarirty, 6);
  EXPECT_EQ(h.nTransDesignId, 999);
  EXPECT_TRUE(h.isCollection);
  EXPECT_EQ(h.nVersion, 3);
  EXPECT_EQ(h.strGetInfos[0], "get1");
  EXPECT_EQ(h.strGetInfos[2], "");
  EXPECT_EQ(h.strGetInfos[3], "get4");
  EXPECT_EQ(h.nGender, GENDER::NONE);
  EXPECT_EQ(h.nUnitSType, UnitSType::BEASTKIN);
  // The cells are " voice_a " and " die_a", so the spaces around a voice name are trimmed.
  EXPECT_EQ(h.strVoice, "voice_a");
  EXPECT_EQ(h.strDieVoice, "die_a");
  EXPECT_EQ(h.strGetPieceInfos[0], "p1");
  EXPECT_EQ(h.strGetPieceInfos[3], "p4");
  // No cell of the row feeds these two. They keep their starting values here, and isSkin is set
  // later by the skin table.
  EXPECT_EQ(h.nMileage, 0);
  EXPECT_FALSE(h.isSkin);
}

// The letters are case-sensitive, and an unknown one gives NONE while the table still loads. An
// unknown unit type, by contrast, fails the table.
TEST(HeroTable, SubKindLetters) {
  struct Case {
    const char* cell;
    UnitSType kind;
  } cases[] = {{"S", UnitSType::BEASTKIN},
               {"D", UnitSType::DEMONOID},
               {"", UnitSType::NONE},
               {"s", UnitSType::NONE},
               {"X", UnitSType::NONE}};
  for (const auto& c : cases) {
    auto cells = HeroCells(1);
    // Changed before WithCheck runs, so the check covers the new letter and the row passes.
    cells[44] = c.cell;
    CGameData data;
    ASSERT_TRUE(HeroInfoLoad(data, WithCheck(cells), nullptr));
    EXPECT_EQ((*data.dicHeroDesc.Find(1))->nUnitSType, c.kind) << c.cell;
  }
}

// The row check: a good row passes, one off by 1 still passes, one off by 2 or with a
// changed cell fails the table although the row is kept.
TEST(HeroTable, RowCheck) {
  struct Case {
    const char* what;
    std::string row;
    bool passes;
  } cases[] = {
      {"good", WithCheck(HeroCells(1)), true},
      {"off by 1", WithCheck(HeroCells(1), 1), true},
      {"off by -1", WithCheck(HeroCells(1), -1), true},
      {"off by 2", WithCheck(HeroCells(1), 2), false},
      {"not a number", RowOf([] {
         auto c = HeroCells(1);
         c.push_back("x");
         return c;
       }()),
       false},
  };
  for (const auto& c : cases) {
    CGameData data;
    EXPECT_EQ(HeroInfoLoad(data, c.row, nullptr), c.passes) << c.what;
    // One row is stored whether or not the check passes, so a false result does not mean an empty
    // table.
    EXPECT_EQ(data.dicHeroDesc.size(), 1u) << c.what;
  }
  // Tampering with any stat after the check was written is caught.
  auto cells = HeroCells(1);
  std::string good = WithCheck(cells);
  std::string tampered = good;
  // The TABs on both sides make the search match the whole max HP cell and not a part of another
  // one. The check cell at the end keeps the value it had for 5000.
  tampered.replace(tampered.find("\t5000\t"), 6, "\t9000\t");
  CGameData data;
  LogCatcher log;
  EXPECT_FALSE(HeroInfoLoad(data, BodyOf({WithCheck(HeroCells(2)), tampered}), nullptr));
  EXPECT_EQ(data.dicHeroDesc.size(), 2u);
  EXPECT_TRUE(log.Has("table heroData line 2: row check"));
}

TEST(HeroTable, RowCheckFormulaIsStable) {
  // The packer writes the same value: FNV-1a over the cells joined by TAB, check cell left out.
  std::vector<std::string> cells{"a", "b"};
  EXPECT_EQ(HeroRowCheck(tabletest::ViewsOf(cells)), 0x42e2b167u);  // FNV-1a("a\tb")
  std::vector<std::string> empty;
  // With no cells nothing is hashed, and the result is the FNV-1a starting value.
  EXPECT_EQ(HeroRowCheck(tabletest::ViewsOf(empty)), 2166136261u);
  auto full = HeroCells(3);
  // Taken over columns 0 to 50, before there is a check cell.
  const std::uint32_t before = HeroRowCheck(tabletest::ViewsOf(full));
  full.push_back("123");    // column 51: not hashed
  full.push_back("extra");  // columns after it are
  // Ends with the check cell in column 51. Its hash equals the one taken before, so the loader can
  // hash a row with its check cell still in place.
  auto withoutExtra = full;
  withoutExtra.pop_back();
  EXPECT_EQ(HeroRowCheck(tabletest::ViewsOf(withoutExtra)), before);
  // The cell in column 52 changes the hash, so columns added behind the check cell are protected
  // too.
  EXPECT_NE(HeroRowCheck(tabletest::ViewsOf(full)), before);
}

TEST(HeroTable, FaultsFailTheTable) {
  auto badType = HeroCells(1);
  // WithCheck is applied after this change, so the row check is right and the failure comes from
  // the unit type alone.
  badType[8] = "Q";
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"unknown unit type", WithCheck(badType)},
      {"short row", "1\t2\t3"},
      {"repeated id", BodyOf({WithCheck(HeroCells(1)), WithCheck(HeroCells(1))})},
  };
  for (const auto& c : cases) {
    CGameData data;
    LogCatcher log;
    EXPECT_FALSE(HeroInfoLoad(data, c.body, nullptr)) << c.what;
    EXPECT_TRUE(log.Has("heroData")) << c.what;
  }
}

// The enemy row has no sub-kind cell. The loader takes it from the hero named as base hero, so the
// hero table has to be loaded first.
TEST(EnemyTable, ColumnsAndSubKindFromTheHeroTable) {
  CGameData data;
  auto demon = HeroCells(100);
  demon[44] = "D";
  ASSERT_TRUE(HeroInfoLoad(data, WithCheck(demon), nullptr));
  // Enemy 9001 points to hero 100, whose cell D gives DEMONOID. Enemy 9002 points to 555, which
  // does not exist, and the load still succeeds.
  ASSERT_TRUE(EnemyInfoLoad(data, BodyOf({EnemyRow(9001, 100, "B"), EnemyRow(9002, 555, "4")})));
  const HeroBaseInfo& e = **data.dicEnemyDesc.Find(9001);
  EXPECT_EQ(e.strName, "");
  EXPECT_EQ(e.nBaseHeroId, 100);
  EXPECT_EQ(e.nDesignId, 45);
  EXPECT_EQ(e.nRarity, 4);
  EXPECT_EQ(e.nUniqueAbility, 9);
  EXPECT_EQ(e.nUnitType, UnitType::B);
  EXPECT_EQ(e.nProperty, Properties::F);
  EXPECT_EQ(e.nLeaderSkillId, 402);
  EXPECT_EQ(e.nActiveSkillId, 302);
  EXPECT_EQ(e.nBaseHP, 800);
  EXPECT_EQ(e.nMaxDefense, 450);
  EXPECT_EQ(e.nMaxLevel, 50);
  EXPECT_EQ(e.fBaseMoveSpeed, 1.25f);
  EXPECT_EQ(e.fBaseAttackSpeed, 0.9f);
  EXPECT_EQ(e.fBaseAttackDistance, 4.5f);
  EXPECT_EQ(e.fBaseAttackRange, 3.0f);
  // Not taken over from the base hero: hero 100 has an empty gender cell, which loads as NONE.
  EXPECT_EQ(e.nGender, GENDER::MALE);
  EXPECT_EQ(e.nUnitSType, UnitSType::DEMONOID);
  // A base hero that is not in the hero table gives NONE.
  EXPECT_EQ((*data.dicEnemyDesc.Find(9002))->nUnitSType, UnitSType::NONE);
  // The unit type cell is the number 4, which is read as E.
  EXPECT_EQ((*data.dicEnemyDesc.Find(9002))->nUnitType, UnitType::E);
}

// The loader counts the filled cells after the id and then takes that many cells from column 1 on.
// For 9100 that is two, columns 1 and 2, so sk_b in column 3 is not part of the list.
TEST(BossAndGachaLists, CountNonEmptyCellsFromColumnOne) {
  CGameData data;
  // After the id: a text, an empty cell and another text: two entries, the text and the empty cell.
  ASSERT_TRUE(BossSkillDataLoad(data, BodyOf({"9100\tsk_a\t\tsk_b", "9101", "9102\tx\ty"})));
  EXPECT_EQ(*data.dicBossSkillData.Find(9100), (std::vector<std::string>{"sk_a", ""}));
  // A row with nothing but an id still gets an entry, with an empty list.
  EXPECT_TRUE(data.dicBossSkillData.Find(9101)->empty());
  EXPECT_EQ(*data.dicBossSkillData.Find(9102), (std::vector<std::string>{"x", "y"}));
  // A repeated id is a skipped row in the gacha list, a failed table for the boss list.
  LogCatcher log;
  // The result is false, yet the rows after the repeated one are loaded. Id 1 keeps its first
  // list, a and b, and id 2 is there as well.
  EXPECT_FALSE(GachaHeroDataLoad(data, BodyOf({"1\ta\tb", "1\tc", "2\td"})));
  EXPECT_EQ(*data.dicGachaHeroData.Find(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*data.dicGachaHeroData.Find(2), (std::vector<std::string>{"d"}));
  EXPECT_TRUE(log.Has("table gachaHeroData line 2: repeated key 1"));
  CGameData other;
  EXPECT_FALSE(BossSkillDataLoad(other, BodyOf({"1\ta", "1\tb"})));
}

TEST(SkinTable, KeysAndMarksHeroes) {
  CGameData data;
  ASSERT_TRUE(HeroInfoLoad(data, BodyOf({WithCheck(HeroCells(101)), WithCheck(HeroCells(102))}), nullptr));
  LogCatcher log;
  // The second row ends in a TAB, which gives it an empty fifth cell, so it is not a short row.
  ASSERT_TRUE(HeroSkinLoad(data, BodyOf({"101\t2\t300\t5\tATK_10", "777\t1\t100\t0\t"})));
  // The key is the hero id and the skin id joined by an underscore, so one hero can have several
  // skins.
  const HeroSkinInfo& s = **data.dicHeroSkinData.Find("101_2");
  EXPECT_EQ(s.nHeroId, 101);
  EXPECT_EQ(s.nSkinId, 2);
  EXPECT_EQ(s.nPrice, 300);
  EXPECT_EQ(s.nBuffType, 5);
  EXPECT_EQ(s.strBuffData, "ATK_10");
  EXPECT_FALSE(s.isGet);
  // Loading the skin changes the record in the hero table: 101 is marked, while 102, which has no
  // skin, is not.
  EXPECT_TRUE((*data.dicHeroDesc.Find(101))->isSkin);
  EXPECT_FALSE((*data.dicHeroDesc.Find(102))->isSkin);
  // A skin of an unknown hero is kept and logged.
  EXPECT_TRUE(data.dicHeroSkinData.Contains("777_1"));
  EXPECT_TRUE(log.Has("heroSkinData line 2: no hero 777"));
  // Loads into the same CGameData. The rows from the first load are still there, so 101_2 is
  // already taken.
  EXPECT_FALSE(HeroSkinLoad(data, "101\t2\t1\t1\tx"));  // repeated key
}

TEST(PotentialTable, ColumnsAndSkippedRows) {
  CGameData data;
  // Row 2 is short and row 3 repeats 100_1. Both are skipped and make the result false, but
  // reading goes on, so 100_3 from row 4 is stored.
  EXPECT_FALSE(HeroPotentialDataLoad(data, BodyOf({"100\t1\tJ100_5\tP3_2\t\t4\t150\t2", "100\t2\tshort",
                                                   "100\t1\tJ\t\t\t1\t1\t1", "100\t3\tJ100_9\t\t\t1\t10\t2"})));
  ASSERT_EQ(data.dicHeroPotentialData.size(), 2u);
  const HeroPotentialInfo& p = **data.dicHeroPotentialData.Find("100_1");
  // J100_5 comes from row 1; the repeated row 3 has J in this cell and must not overwrite it.
  EXPECT_EQ(p.strPieceList[0], "J100_5");
  EXPECT_EQ(p.strPieceList[1], "P3_2");
  EXPECT_EQ(p.strPieceList[2], "");
  EXPECT_EQ(p.nPotentialKey, 4);
  EXPECT_EQ(p.nPotentialValue, 150);
  EXPECT_EQ(p.nVersion, 2);
  EXPECT_TRUE(data.dicHeroPotentialData.Contains("100_3"));
}

TEST(HeroRankUpTable, OneIntegerPerLine) {
  CGameData data;
  // The five lines give four entries. Carriage returns and the spaces around 250 do no harm, and
  // the 400 from the line with two cells is not stored.
  HeroRankUpDataLoad(data, "0\r\n100\r\n 250 \r\n\r\n400\t9\r\n");
  EXPECT_EQ(data.heroRankUpdata, (std::vector<std::int32_t>{0, 100, 250, 0}));
}

TEST(FusionTrainingTable, KeyAndItemEntries) {
  std::vector<std::string> c{"3", "2", "F", "A", "5000", "3600"};
  // These twelve cells fill item slots 0 to 11, and the four added next go to slots 14, 15, 50 and
  // 51. Each value is its slot plus 1, so a cell stored in the wrong slot shows up.
  for (int i = 0; i < 12; ++i) c.push_back(std::to_string(i + 1));
  for (const char* s : {"15", "16", "51", "52"}) c.push_back(s);
  std::vector<std::string> byNumber = c;
  byNumber[2] = "1";  // W
  byNumber[3] = "5";  // BT
  std::vector<std::string> badKind = c;
  badKind[3] = "Q";
  CGameData data;
  LogCatcher log;
  // The row with the unknown kind Q makes the result false, and the two good rows before it stay
  // in the table.
  EXPECT_FALSE(FusionTrainingDataLoad(data, BodyOf({RowOf(c), RowOf(byNumber), RowOf(badKind)})));
  EXPECT_TRUE(log.Has("table fusionTrainingData line 3"));
  ASSERT_EQ(data.dicFusionTrainingData.size(), 2u);
  // The key joins the first four cells without a separator: 3, 2, F and A.
  const FusionTrainingInfo& f = **data.dicFusionTrainingData.Find("32FA");
  EXPECT_EQ(f.nCoins, 5000);
  EXPECT_EQ(f.nTime, 3600);
  EXPECT_EQ(f.nItemList[0], 1);
  EXPECT_EQ(f.nItemList[11], 12);
  // The row has no cells for slots 12, 13 and 16 to 49, so they stay 0. Both ends of the second
  // gap are checked below.
  EXPECT_EQ(f.nItemList[12], 0);
  EXPECT_EQ(f.nItemList[13], 0);
  EXPECT_EQ(f.nItemList[14], 15);
  EXPECT_EQ(f.nItemList[15], 16);
  EXPECT_EQ(f.nItemList[16], 0);
  EXPECT_EQ(f.nItemList[49], 0);
  EXPECT_EQ(f.nItemList[50], 51);
  EXPECT_EQ(f.nItemList[51], 52);
  // Cells given by number are turned into names before the key is built: 1 becomes W and 5 becomes
  // BT, so the key is not 3215.
  EXPECT_TRUE(data.dicFusionTrainingData.Contains("32WBT"));
}
