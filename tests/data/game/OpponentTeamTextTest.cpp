// The opponent team text: the tokenizer, each ladder's reader (start answer, sky line-up, Sanc
// slots, ranking rows, rented heroes), the team-list and test-arena writers, and the player
// name's colour marks and escapes.
#include "data/game/OpponentTeamText.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"

namespace {

class OpponentTeamTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGameData& d = CGameManager::Instance().GameData();
    // Design rows that keep every value the texts give (no level cap below 99, skins allowed).
    for (int id : {1, 7, 101, 102, 201, 203, 300}) {
      HeroBaseInfo r;
      r.nHeroId = r.nBaseHeroId = id;
      r.nRarity = r.nMaxEvolutionRarirty = 6;
      r.nMaxLevel = 99;
      r.isSkin = true;
      d.dicHeroDesc.Add(id, std::make_shared<HeroBaseInfo>(r));
      // Potential steps 1 to 5, so the sub stat 1 a text gives is kept.
      for (int step = 1; step <= 5; ++step) {
        HeroPotentialInfo p;
        p.nHeroId = id;
        p.nStep = step;
        d.dicHeroPotentialData.Add(std::to_string(id) + "_" + std::to_string(step),
                                   std::make_shared<HeroPotentialInfo>(p));
      }
    }
    d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
    d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
  }
  void TearDown() override { CGameManager::Instance().m_gameData = std::make_shared<CGameData>(); }
  engine::Engine engine;
};

struct HeroRow {
  int id, level, fusion, type, active, leader, o1, o2, o3, o4, skin, sub1;
  std::string sub2;
  int sub3;
};

void ExpectHero(const HeroInfo& h, const HeroRow& r) {
  EXPECT_EQ(h.nHeroId, r.id);
  EXPECT_EQ(h.nLevel, r.level);
  EXPECT_EQ(h.nFusionCount, r.fusion);
  EXPECT_EQ(h.nType, r.type);
  EXPECT_EQ(h.nActiveSkillLevel, r.active);
  EXPECT_EQ(h.nLeaderSkillLevel, r.leader);
  EXPECT_EQ(h.nOption1, r.o1);
  EXPECT_EQ(h.nOption2, r.o2);
  EXPECT_EQ(h.nOption3, r.o3);
  EXPECT_EQ(h.nOption4, r.o4);
  EXPECT_EQ(h.nSkinCount, r.skin);
  EXPECT_EQ(h.nSubStat1, r.sub1);
  EXPECT_EQ(h.strSubStat2, r.sub2);
  EXPECT_EQ(h.nSubStat3, r.sub3);
}

TEST(OpponentTeamTextCut, KeepsEmptyPieces) {
  struct Case {
    std::string text;
    char sep;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", '|', {""}},
      {"a||b", '|', {"a", "", "b"}},
      {"1,2,", ',', {"1", "2", ""}},
      {"|", '|', {"", ""}},
  };
  for (const Case& c : cases) {
    const auto got = OpponentTeamText::Cut(c.text, c.sep);
    ASSERT_EQ(got.size(), c.pieces.size()) << c.text;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.pieces[i]) << c.text;
  }
}

TEST_F(OpponentTeamTextTest, TheStartAnswerReadsHeroesManaAndRank) {
  const std::string one = "1,2,3,4,5,6,7,8,9,10";
  struct Case {
    std::string team;
    int mana;
    std::vector<HeroRow> heroes;
  } cases[] = {
      {one, 100, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      {one + "#150", 150, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      {one + "#", 0, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      {one + "#150#9", 150, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      // A trailing "|" and a nine-field entry add no hero; the order of the rest is kept.
      {"7,1,0,1,1,1,0,0,0|" + one + "|", 100, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      // 11 to 13 fields: the skin only.
      {one + ",2", 100, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 0, "", 0}}},
      {one + ",2,5,ab", 100, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 0, "", 0}}},
      // 14 fields: all three sub stats, position 12 as text; later fields ignored.
      {one + ",2,5,3@1@20@2@5,6,99", 100, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 5, "3@1@20@2@5", 6}}},
      // Not a number reads 0.
      {"201,x,1,,1,1,0,0,0,0", 100, {{201, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, "", 0}}},  // type 0 is the default form
      {"", 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    const DefenderInfo d = OpponentTeamText::ReadStartDefender({.strTeam = c.team});
    EXPECT_EQ(d.nMana, c.mana);
    ASSERT_TRUE(d.heroList);
    ASSERT_EQ(d.heroList->size(), c.heroes.size());
    for (std::size_t i = 0; i < c.heroes.size(); ++i) ExpectHero((*d.heroList)[i], c.heroes[i]);
  }
}

TEST_F(OpponentTeamTextTest, TheStartAnswerFillsTheRecord) {
  DefenderInfo d = OpponentTeamText::ReadStartDefender({.nUserId = 6000000000LL,
                                                        .strName = "Nia",
                                                        .nColor = 0,
                                                        .nLevel = 12,
                                                        .nArenaLevel = 4,
                                                        .nArenaStar = 2,
                                                        .strTeam = "201,10,1,1,1,1,0,0,0,0"});
  EXPECT_EQ(d.nUserId, 6000000000LL);
  EXPECT_FALSE(d.isNPC);
  EXPECT_EQ(d.strName, CUtils::GetColoredName("Nia", 0));
  EXPECT_EQ(d.nLevel, 12);
  EXPECT_EQ(d.nArenaGrade, 4);
  EXPECT_EQ(d.nArenaStar, 2);
  EXPECT_EQ(d.nArenaRank, -1);  // no "ARENA_RANK"
  EXPECT_EQ(d.nShieldTime + d.nItems + d.nCoins + d.nGems + d.nPoints + d.nCost, 0);
  EXPECT_TRUE(d.strTeam.empty());
  d = OpponentTeamText::ReadStartDefender({.nArenaRank = 0});
  EXPECT_EQ(d.nArenaRank, 0);
  // Marks the name came with are taken out before its own colour goes round it.
  d = OpponentTeamText::ReadStartDefender({.strName = "[ff0000]Ri[-]ck", .nColor = 0});
  EXPECT_EQ(d.strName, CUtils::GetColoredName("Rick", 0));
}

TEST_F(OpponentTeamTextTest, TheSkyAndSancReadersKeepPlacesAndSkipTheLastPiece) {
  const std::string a = "101,60,5,1,3,3,0,0,0,0";
  const std::string b = "102,0,5,1,3,3,0,0,0,0";
  const std::string nine = "102,60,5,1,3,3,0,0,0";
  std::string nineHeroes;
  for (int i = 0; i < 9; ++i) nineHeroes += a + "|";
  struct Case {
    const char* name;
    bool sky;
    std::string text;
    std::vector<int> ids;  // hero id by place, 0 an empty place
    std::vector<int> levels;
    int mana;
  } cases[] = {
      {"sanc two and mana", false, a + "|" + b + "|#200", {101, 102, 0, 0, 0}, {60, 1, 0, 0, 0}, 200},
      {"sanc no trailing bar", false, a + "|" + b, {101, 0, 0, 0, 0}, {60, 0, 0, 0, 0}, 0},
      {"sanc short middle", false, a + "|" + nine + "|" + a + "|", {101, 0, 101, 0, 0}, {60, 0, 60, 0, 0}, 0},
      {"sanc one piece", false, a, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
      {"sanc six read as five", false, nineHeroes, {101, 101, 101, 101, 101}, {60, 60, 60, 60, 60}, 0},
      {"sky nine and mana", true, nineHeroes + "#120", std::vector<int>(9, 101), std::vector<int>(9, 60), 120},
      {"sky nine unended",
       true,
       nineHeroes.substr(0, nineHeroes.size() - 1),
       {101, 101, 101, 101, 101, 101, 101, 101, 0},
       {60, 60, 60, 60, 60, 60, 60, 60, 0},
       0},
      {"sky level 0", true, b + "|", {102, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedTeam t = c.sky ? OpponentTeamText::ReadSkyLineUp(c.text) : OpponentTeamText::ReadSancSlots(c.text);
    ASSERT_EQ(t.places.size(), c.ids.size());
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(t.places[i].has_value(), c.ids[i] != 0) << i;
      if (t.places[i]) {
        EXPECT_EQ(t.places[i]->nHeroId, c.ids[i]) << i;
        EXPECT_EQ(t.places[i]->nLevel, c.levels[i]) << i;
      }
    }
    EXPECT_EQ(t.nMana, c.mana);
  }
}

TEST_F(OpponentTeamTextTest, TheRankingRowKeepsPositionsBlanksAndLevels) {
  const std::string a = "101,60,5,1,3,3,0,0,0,0";
  const std::string low = "102,0,5,1,3,3,0,0,0,0";
  struct Case {
    std::string text;
    int thumbs;
    std::vector<int> ids;
  } cases[] = {
      {a + "|" + low + "|" + a + "#300", 6, {101, 102, 101, 0, 0, 0}},  // a 3-hero team blanks the rest
      {a + "|7,1,1|" + a + "|", 5, {101, 0, 101, 0, 0}},                // short entry and the trailing piece
      {a + "|" + a + "|" + a + "|" + a, 2, {101, 101}},                 // more entries than thumbnails
      {"", 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto row = OpponentTeamText::ReadRankingRow(c.text, c.thumbs);
    ASSERT_EQ(row.size(), c.ids.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i].has_value(), c.ids[i] != 0) << i;
      if (row[i]) {
        EXPECT_EQ(row[i]->nHeroId, c.ids[i]);
      }
    }
  }
  // Levels as sent: no raise to 1.
  EXPECT_EQ(OpponentTeamText::ReadRankingRow(low, 1)[0]->nLevel, 0);
}

TEST_F(OpponentTeamTextTest, TheRentTextHasNoTypeField) {
  struct Case {
    std::string text;
    std::vector<HeroRow> heroes;
  } cases[] = {
      // Nine fields: complete, type 1, skin 0, no sub stats.
      {"300,40,2,5,6,7,8,9,10", {{300, 40, 2, 1, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}},
      {"300,40,2,5,6,7,8,9", {}},  // eight fields
      // Field 9 unread, 10 the skin, 11 to 13 the sub stats.
      {"300,40,2,5,6,7,8,9,10,77,3,4,w@1,2026", {{300, 40, 2, 1, 5, 6, 7, 8, 9, 10, 3, 4, "w@1", 2026}}},
      // The same hero twice: one record, the later one, in the first place.
      {"300,40,2,5,6,7,8,9,10|201,1,0,1,1,0,0,0,0|300,41,2,5,6,7,8,9,10",
       {{300, 41, 2, 1, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}, {201, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, "", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<HeroInfo> rent = OpponentTeamText::ReadEventRent(c.text);
    ASSERT_EQ(rent.size(), c.heroes.size());
    for (std::size_t i = 0; i < rent.size(); ++i) {
      ExpectHero(rent[i], c.heroes[i]);
      EXPECT_EQ(rent[i].nId, -c.heroes[i].id);
    }
  }
}

TEST_F(OpponentTeamTextTest, TheDefenceWarTeamFillsFightersThenStandByAndSkipsBadEntries) {
  struct Case {
    std::string text;
    std::vector<HeroRow> fighters;
    int mana;
  } cases[] = {
      // Nine fields: complete (type 1, skin 0); ten the skin, eleven the type, fourteen the sub stats.
      {"201,40,2,5,6,7,8,9,10", {{201, 40, 2, 1, 5, 6, 7, 8, 9, 10, 0, 0, "", 0}}, 100},
      {"201,40,2,5,6,7,8,9,10,3", {{201, 40, 2, 1, 5, 6, 7, 8, 9, 10, 3, 0, "", 0}}, 100},
      {"201,40,2,5,6,7,8,9,10,3,2", {{201, 40, 2, 2, 5, 6, 7, 8, 9, 10, 3, 0, "", 0}}, 100},
      {"201,40,2,5,6,7,8,9,10,3,2,4,w@1,7#150", {{201, 40, 2, 2, 5, 6, 7, 8, 9, 10, 3, 4, "w@1", 7}}, 150},
      // Eight fields, an id of 0 and one below: no hero; id 1 is the first that counts.
      {"201,40,2,5,6,7,8,9|0,1,0,1,1,0,0,0,0|-3,1,0,1,1,0,0,0,0|1,1,0,1,1,0,0,0,0",
       {{1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, "", 0}},
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AWarDefenderInfo side;
    side.heroList.emplace_back();  // the tower stays first
    OpponentTeamText::ReadAWarTeam(c.text, side);
    ASSERT_EQ(side.heroList.size(), c.fighters.size() + 1);
    for (std::size_t i = 0; i < c.fighters.size(); ++i) ExpectHero(side.heroList[i + 1], c.fighters[i]);
    EXPECT_TRUE(side.standByHeroList.empty());
    EXPECT_EQ(side.nMana, c.mana);
  }
  // Sixteen entries: five fighters, ten in each stand-by list, the sixteenth ignored. With the
  // tower's hero dropped, its entry gives no hero but keeps its place in the count.
  std::string text;
  for (int i = 1; i <= 16; ++i)
    text += std::string(i == 2 ? "494" : "201") + "," + std::to_string(i) + ",0,1,1,0,0,0,0|";
  AWarDefenderInfo all, dropped;
  OpponentTeamText::ReadAWarTeam(text, dropped, true);
  for (const HeroInfo& h : dropped.heroList) EXPECT_NE(h.nHeroId, OpponentTeamText::kTowerHeroId);
  EXPECT_EQ(dropped.heroList.size(), 4u);
  EXPECT_EQ(dropped.standByHeroList.size(), 10u);
  text.replace(0, text.find('|') + 1, "");  // without the first entry: the 16th (level 16) moves in
  text.replace(text.find("494"), 3, "201");
  OpponentTeamText::ReadAWarTeam(text, all);
  ASSERT_EQ(all.heroList.size(), 5u);
  ASSERT_EQ(all.standByHeroList.size(), 10u);
  ASSERT_EQ(all.standByHeroListData.size(), 10u);
  EXPECT_EQ(all.heroList[4].nLevel, 6);
  EXPECT_EQ(all.standByHeroList[0].nLevel, 7);
  EXPECT_EQ(all.standByHeroListData[9].nLevel, 16);
}

TEST(OpponentTeamTextWriters, TeamListsAndTheTestArenaTeam) {
  EXPECT_EQ(OpponentTeamText::WriteTeamLists({{6, {11, 12, 0, 0, 0, 0}}, {12, {1, 2, 3, 4, 5, 6}}}),
            "6,11,12,0,0,0,0|12,1,2,3,4,5,6");
  EXPECT_EQ(OpponentTeamText::WriteTeamLists({{19, {1, 2, 3}}, {20, {}}}), "19,1,2,3|20");
  EXPECT_EQ(OpponentTeamText::WriteTeamLists({}), "");

  HeroInfo h;
  h.nHeroId = 203;
  h.nLevel = 7;
  h.nFusionCount = 1;
  h.nType = 2;
  h.nActiveSkillLevel = 3;
  h.nLeaderSkillLevel = 4;
  h.nOption1 = 10100;
  h.nSkinCount = 1;
  h.nSubStat1 = 5;
  h.strSubStat2 = "3@1@20@2@5";
  h.nSubStat3 = 6;
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,0,,0|";
  EXPECT_EQ(OpponentTeamText::WriteTestArenaTeam({h, HeroInfo{}, HeroInfo{}, HeroInfo{}, HeroInfo{}, HeroInfo{}}, 150),
            "203,7,1,2,3,4,10100,0,0,0,1,5,3@1@20@2@5,6|" + empty + empty + empty + empty + empty + "#150");
}

TEST_F(OpponentTeamTextTest, TheTestArenaTeamReadsBackAsWritten) {
  HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(203, 7, 1, 1, 2, 3, 4, true, 1, 2, 3, 4, 5, "w", 6);
  const std::string text = OpponentTeamText::WriteTestArenaTeam({h}, 90);
  const DefenderInfo d = OpponentTeamText::ReadStartDefender({.strTeam = text});
  EXPECT_EQ(d.nMana, 90);
  // The five empty slots are full-length entries of hero 0; the reader keeps them.
  ASSERT_EQ(d.heroList->size(), 6u);
  ExpectHero((*d.heroList)[0], {203, 7, 1, 2, 3, 4, 1, 2, 3, 4, 1, 5, "w", 6});
  EXPECT_EQ((*d.heroList)[1].nHeroId, 0);
}

TEST(OpponentTeamTextNames, ColourMarksAndEscapes) {
  struct Case {
    std::string raw, stripped;
  } marks[] = {
      {"Nia", "Nia"},
      {"[ff0000]Ri[-]ck", "Rick"},
      {"[FFD86B][b]Bo[-]", "[b]Bo"},  // only colour marks go
      {"[12345]x", "[12345]x"},       // five digits: not a mark
      {"[gg0000]x", "[gg0000]x"},
      {"a[", "a["},
  };
  for (const Case& c : marks) EXPECT_EQ(OpponentTeamText::StripColorMarks(c.raw), c.stripped) << c.raw;

  struct Esc {
    std::string raw, text;
  } escapes[] = {
      {"Ren\\u00e9e",
       "Ren\xC3\xA9"
       "e"},
      {"\\u0041\\u20AC", "A\xE2\x82\xAC"},
      {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},  // a surrogate pair
      {"\\ud83dx", "\\ud83dx"},                // a lone high half stays text
      {"\\ude00", "\\ude00"},
      {"a\\u00", "a\\u00"},  // cut short
      {"\\u00zz", "\\u00zz"},
      {"\\u0007\\u001f", "\\u0007\\u001f"},  // control characters stay escaped
      {"\\n\\t", "\\n\\t"},
      {"\\\"Q\\\" \\\\ \\/", "\"Q\" \\ /"},
      {"end\\", "end\\"},
      // The rest of a regular-expression unescape: two hex digits, octal, any other
      // punctuation standing for itself.
      {"A\\x41", "AA"},
      {"\\xe9t\\xE9", "\xC3\xA9t\xC3\xA9"},
      {"\\101\\60\\0617",
       "A0"
       "17"},            // one to three octal digits
      {"\\x4", "\\x4"},  // cut short
      {"\\xg1", "\\xg1"},
      {"\\. \\[x\\] \\* \\- \\ !", ". [x] * -  !"},
      {"\\x07\\x7f\\x85\\0\\033", "\\x07\\x7f\\x85\\0\\033"},  // control characters stay escaped
      {"\\a\\e\\cA\\r", "\\a\\e\\cA\\r"},
      {"\\q\\8\\_", "\\q\\8\\_"},  // no escape a letter, 8, 9 or "_" makes
  };
  for (const Esc& e : escapes) EXPECT_EQ(OpponentTeamText::UnescapeName(e.raw), e.text) << e.raw;
  EXPECT_EQ(OpponentTeamText::ColoredPlayerName("[00ff00]Kai[-]", 0), CUtils::GetColoredName("Kai", 0));
}

}  // namespace
