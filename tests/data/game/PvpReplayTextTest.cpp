// The PvP texts: the replay text of a raid (both sides, the three lists, the version when
// there, damaged texts refused), the hero part shared with the revenge team, and the revenge
// team's mana from its header.
#include "data/game/PvpReplayText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "engine/application/Engine.h"

namespace {

class PvpReplayTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGameData& d = CGameManager::Instance().GameData();
    for (int id : {101, 102, 103}) {
      HeroBaseInfo r;
      r.nHeroId = r.nBaseHeroId = id;
      r.nRarity = r.nMaxEvolutionRarirty = 6;
      r.nMaxLevel = 99;
      r.isSkin = true;
      d.dicHeroDesc.Add(id, std::make_shared<HeroBaseInfo>(r));
    }
    d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
    d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
  }
  void TearDown() override { CGameManager::Instance().m_gameData = std::make_shared<CGameData>(); }
  static std::vector<int> Ids(const DefenderInfo& d) {
    std::vector<int> ids;
    for (const HeroInfo& h : *d.heroList) ids.push_back(h.nHeroId);
    return ids;
  }
  engine::Engine engine;
};

// A server-kept replay: both headers (the name unescaped), the heroes with their skins, the
// three lists in order and the version.
TEST_F(PvpReplayTextTest, ReadsBothSidesTheListsAndTheVersion) {
  const auto r = PvpReplayText::Parse(
      "7,30,A%2CB,50#101,40,2,1,3,1,0,0,0,0,2|#9,31,Bob,60#103,10,0,1,1,1,0,0,0,0|#10013,20021|150|300,451#3");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->attacker.nUserId, 7);
  EXPECT_EQ(r->attacker.nLevel, 30);
  EXPECT_EQ(r->attacker.strName, "A,B");
  EXPECT_EQ(r->attacker.nMana, 50);
  EXPECT_EQ(Ids(r->attacker), (std::vector<int>{101}));
  EXPECT_EQ(r->attacker.heroList->at(0).nSkinCount, 2);
  EXPECT_EQ(r->defender.nUserId, 9);
  EXPECT_EQ(r->defender.strName, "Bob");
  EXPECT_EQ(Ids(r->defender), (std::vector<int>{103}));
  EXPECT_EQ(r->defender.heroList->at(0).nSkinCount, 0);
  EXPECT_EQ(r->lists[0], (std::vector<int>{10013, 20021}));
  EXPECT_EQ(r->lists[1], (std::vector<int>{150}));
  EXPECT_EQ(r->lists[2], (std::vector<int>{300, 451}));
  ASSERT_TRUE(r->version);
  EXPECT_EQ(*r->version, 3);
  EXPECT_EQ(PvpReplayText::Version("a#b#c#d#e#3"), 3);
}

// A replay's names are unescaped as a regular-expression unescape does ("\x41" is "A").
TEST_F(PvpReplayTextTest, NamesKeepNoRegularExpressionEscapes) {
  const auto r = PvpReplayText::Parse(
      "7,30,A\\x41,50#101,40,2,1,3,1,0,0,0,0,2|#9,31,B\\.o\\x62,60#103,10,0,1,1,1,0,0,0,0|#1|2|3");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->attacker.strName, "AA");
  EXPECT_EQ(r->defender.strName, "B.ob");
}

// A rival's name shows as typed: a colour mark typed into it (plain or percent-escaped) is made
// inert, a colour round the whole name is kept, as every other player name.
TEST_F(PvpReplayTextTest, TypedColourMarksInNamesShowAsTyped) {
  struct Case {
    const char* field;
    const char* shown;
  };
  for (const Case& c : {Case{"A[00ff00]nn", "A[\u200B00ff00]nn"}, Case{"A%5B00ff00%5Dnn", "A[\u200B00ff00]nn"},
                        Case{"[ff0000]A[00ff00]nn[-]", "[ff0000]A[\u200B00ff00]nn[-]"},
                        Case{"\\[ff0000]B", "[\u200Bff0000]B"}, Case{"Bob", "Bob"}}) {
    const auto r = PvpReplayText::Parse(std::string("7,30,") + c.field + ",50#101,40,2,1,3,1,0,0,0,0,2|#9,31," +
                                        c.field + ",60#103,10,0,1,1,1,0,0,0,0|#1|2|3");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->attacker.strName, c.shown) << c.field;
    EXPECT_EQ(r->defender.strName, c.shown) << c.field;
  }
}

// The client's own header ("7,30,,50": no name), five parts and no version; empty lists read
// empty; short entries and unknown heroes are skipped; names with broken escapes stay text.
TEST_F(PvpReplayTextTest, ReadsTheClientHeaderAndSkipsWhatCannotBeRead) {
  const auto r = PvpReplayText::Parse(
      "7,30,,50#101,40,2,1,3,1,0,0,0,0|102,1,0|999,1,0,1,1,1,0,0,0,0|102,5,0,1,1,1,0,0,0,0,1,2,x,4|#9,1,%zz\\u00,0##|"
      "|");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->attacker.strName, "");
  EXPECT_EQ(Ids(r->attacker), (std::vector<int>{101, 102}));
  EXPECT_EQ(r->attacker.heroList->at(1).strSubStat2, "x");
  EXPECT_EQ(r->defender.strName, "%zz\\u00");
  EXPECT_TRUE(r->defender.heroList->empty());
  for (const auto& list : r->lists) EXPECT_TRUE(list.empty());
  EXPECT_FALSE(r->version);
}

TEST_F(PvpReplayTextTest, DamagedTextsAreErrors) {
  const std::string longList(2 * 10001 - 1, ',');
  for (const std::string& text : {std::string(""), std::string("null"), std::string("7,30,,50#101|#9,1,B,0#"),
                                  std::string("7,30,50#|#9,1,B,0#||"), std::string("7,30,,50#|#9,1,B#|#||"),
                                  std::string("7,30,,50#|#9,1,B,0#1|2"), "7,30,,50#|#9,1,B,0#" + longList + "||"})
    EXPECT_FALSE(PvpReplayText::Parse(text)) << text;
}

// The revenge team: the mana is the header's fourth field; entries of fewer than eleven fields
// are skipped.
TEST_F(PvpReplayTextTest, RevengeTeamTakesItsManaFromTheHeader) {
  const DefenderInfo d = OpponentTeamText::ReadRevengeTeam("5,6,7,88#101,40,2,1,3,1,0,0,0,0,2|102,40,2,1,3,1,0,0,0,0|");
  EXPECT_EQ(d.nMana, 88);
  EXPECT_EQ(Ids(d), (std::vector<int>{101}));
  EXPECT_TRUE(OpponentTeamText::ReadRevengeTeam("").heroList->empty());
}

}  // namespace
