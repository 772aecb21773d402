// The guild war's team text: the writer's five records of 17 values (cost limit and mana in
// every record, empty slots as zeros, a sub stat that would break the separators written
// empty), the shared record reader (skin from 14 values, sub stats from 17, the inventory id,
// short and non-numeric records), and the defence gauge with its floor and revision rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "guild/war/GuildWarWaitingRoom.h"

namespace {

// The fixture fills the game data shared through CGameManager before each test, and TearDown swaps
// in a fresh CGameData so these rows do not reach later tests. Tests here build heroes from
// designs 19, 429 and 531; another design needs its own rows added first.
class GuildWarTeamTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CGameData& d = CGameManager::Instance().GameData();
    // Design rows that keep every value the texts give.
    for (int id : {19, 429, 531}) {
      HeroBaseInfo r;
      r.nHeroId = r.nBaseHeroId = id;
      r.nRarity = r.nMaxEvolutionRarirty = 6;
      r.nMaxLevel = 99;
      r.isSkin = true;
      d.dicHeroDesc.Add(id, std::make_shared<HeroBaseInfo>(r));
      // Potential rows are keyed by hero and step, so hero 429 gets "429_1" to "429_5".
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
  // Builds an owned hero at level 12 with fixed options and sub stats. The arguments go by
  // position and the read-back test relies on them: the 7 returns as nOption4 and 2099010100 as
  // nSubStat3. The inventory id is set afterwards, since the generating call is given only the
  // design id.
  static HeroInfo Hero(int design, int id, const std::string& sub2 = "") {
    HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(design, 12, 2, 1, 1, 3, 2, true, 4, 5, 6, 7, 1, sub2,
                                                               2099010100);
    h.nId = id;
    return h;
  }
};

TEST_F(GuildWarTeamTextTest, AnEmptySlotWritesZerosButTheCostLimitAndMana) {
  const std::string text = OpponentTeamText::WriteGuildWarTeam({}, 100, 30);
  // Counted from zero, the cost limit is value 11, mana 12, the skin 13 and the sub stats 14 to
  // 16. Sub stat 2 is text, so its empty form is nothing between two commas, not a zero. An empty
  // hero list still yields five records.
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,100,30,0,0,,0";
  EXPECT_EQ(text, empty + "|" + empty + "|" + empty + "|" + empty + "|" + empty);
}

TEST_F(GuildWarTeamTextTest, TheCostLimitIsTheAccountsCostRaisedTo100) {
  UserInfo& u = CUserData::Instance().userInfoData;
  // 100 is a lower bound and not a cap: 80 is raised to it, while 150 passes unchanged.
  for (const auto& [cost, limit] : std::vector<std::pair<int, int>>{{80, 100}, {100, 100}, {150, 150}}) {
    u.nCost = cost;
    EXPECT_EQ(guild::GuildWarWaitingRoom::CostLimit(), limit) << cost;
  }
}

TEST_F(GuildWarTeamTextTest, ATeamWithGapsReadsBackItsHeroesInTheirSlots) {
  // A default HeroInfo marks a gap. It has to keep its own record: if gaps were dropped, hero
  // 11003 would come back in slot 1 instead of slot 2.
  const std::vector<HeroInfo> slots = {Hero(429, 11001), HeroInfo{}, Hero(531, 11003), HeroInfo{}, Hero(19, 11008)};
  const std::string text = OpponentTeamText::WriteGuildWarTeam(slots, 120, 45);
  const std::vector<GuildWarRecord> read = OpponentTeamText::ReadGuildWarTeam(text);
  ASSERT_EQ(read.size(), 5u);
  const int ids[5] = {11001, 0, 11003, 0, 11008};
  for (int s = 0; s < 5; ++s) {
    EXPECT_TRUE(read[s].isValid);
    EXPECT_EQ(read[s].nTeamCost, 120);
    EXPECT_EQ(read[s].nMana, 45);
    // An empty slot is a valid record without a hero, so isValid alone does not allow reading the
    // hero; the optional must be checked first.
    ASSERT_EQ(read[s].hero.has_value(), ids[s] != 0) << s;
    if (!read[s].hero) continue;
    EXPECT_EQ(read[s].hero->nId, ids[s]);
    EXPECT_EQ(read[s].hero->nHeroId, slots[s].nHeroId);
    EXPECT_EQ(read[s].hero->nLevel, 12);
    EXPECT_EQ(read[s].hero->nOption4, 7);
    EXPECT_EQ(read[s].hero->nSubStat3, 2099010100);
  }
}

TEST_F(GuildWarTeamTextTest, ASubStatHoldingASeparatorIsWrittenEmpty) {
  // Written as it stands, "3@1@5,2@0" would make 18 values and shift the last sub stat, and "1|2"
  // would split the text into six records. The whole sub stat is dropped, not just the offending
  // character.
  for (const char* sub : {"3@1@5,2@0", "1|2", "7#9"}) {
    const std::string text = OpponentTeamText::WriteGuildWarTeam({Hero(429, 11001, sub)}, 100, 30);
    const std::vector<GuildWarRecord> read = OpponentTeamText::ReadGuildWarTeam(text);
    ASSERT_EQ(read.size(), 5u) << sub;
    ASSERT_TRUE(read[0].hero) << sub;
    EXPECT_EQ(read[0].hero->strSubStat2, "") << sub;
  }
  const auto kept = OpponentTeamText::ReadGuildWarTeam(OpponentTeamText::WriteGuildWarTeam({Hero(429, 1, "3@1@5@2@0")},
                                                                                           100, 0));
  EXPECT_EQ(kept[0].hero->strSubStat2, "3@1@5@2@0");
}

TEST_F(GuildWarTeamTextTest, ShortRecordsReadWhatTheyCarry) {
  // Thirteen values are the least a valid record needs. The skin counts from the fourteenth, but
  // the sub stats count only when all seventeen are there: the sixteen-value row carries a 4 for
  // sub stat 1 and still reads 0. A design id that is negative or no number leaves the record
  // valid without a hero.
  const struct {
    const char* record;
    bool valid, hero;
    int skin, sub1;
    const char* sub2;
  } cases[] = {
      {"429,5,1,1,1,1,0,0,0,0,77,100,30", true, true, 0, 0, ""},
      {"429,5,1,1,1,1,0,0,0,0,77,100,30,2", true, true, 2, 0, ""},
      {"429,5,1,1,1,1,0,0,0,0,77,100,30,2,4,x", true, true, 2, 0, ""},
      {"429,5,1,1,1,1,0,0,0,0,77,100,30,2,4,1@2,3", true, true, 2, 4, "1@2"},
      {"429,5,1,1,1,1,0,0,0,0,77,100", false, false, 0, 0, ""},
      {"abc,5,1,1,1,1,0,0,0,0,77,100,30", true, false, 0, 0, ""},
      {"-4,5,1,1,1,1,0,0,0,0,77,100,30", true, false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const GuildWarRecord r = OpponentTeamText::ReadGuildWarRecord(c.record);
    EXPECT_EQ(r.isValid, c.valid) << c.record;
    ASSERT_EQ(r.hero.has_value(), c.hero) << c.record;
    if (!r.hero) continue;
    EXPECT_EQ(r.hero->nId, 77) << c.record;
    EXPECT_EQ(r.hero->nSkinCount, c.skin) << c.record;
    EXPECT_EQ(r.hero->nSubStat1, c.sub1) << c.record;
    EXPECT_EQ(r.hero->strSubStat2, c.sub2) << c.record;
  }
}

TEST_F(GuildWarTeamTextTest, TheGaugeGoesToTheFloorFoughtNextOnlyWhileTheRevisionIsSet) {
  const GuildWarGauge g = OpponentTeamText::ReadGuildWarGauge("2#0.5|0.25", 1);
  ASSERT_EQ(g.nFloor, 2);
  // "FLOOR" 1: floor 2 is fought next and is the gauge floor.
  EXPECT_FLOAT_EQ(g.LifeOf(2, 1, 0), 0.5f);
  EXPECT_FLOAT_EQ(g.LifeOf(2, 1, 1), 0.25f);
  // The text gives lives for two heroes, so a third position falls back to full life.
  EXPECT_FLOAT_EQ(g.LifeOf(2, 1, 2), 1.0f);
  EXPECT_FLOAT_EQ(g.LifeOf(3, 1, 0), 1.0f);
  // "FLOOR" 0: floor 1 is fought next, so nobody carries damage.
  for (int floor = 1; floor <= 3; ++floor) EXPECT_FLOAT_EQ(g.LifeOf(floor, 0, 0), 1.0f) << floor;
  // A zero revision, a text without the floor prefix and an empty text each leave floor 0, which
  // means no gauge, so heroes start at full life.
  for (const auto& [text, revision] :
       std::vector<std::pair<const char*, int>>{{"2#0.5|0.25", 0}, {"0.5|0.25", 1}, {"", 1}}) {
    const GuildWarGauge none = OpponentTeamText::ReadGuildWarGauge(text, revision);
    EXPECT_EQ(none.nFloor, 0) << text;
    EXPECT_FLOAT_EQ(none.LifeOf(2, 1, 0), 1.0f) << text;
  }
  // An unreadable life becomes 0 and not full life, and it keeps its place, so 0.4 still belongs
  // to the second hero.
  const GuildWarGauge bad = OpponentTeamText::ReadGuildWarGauge("3#x|0.4", 2);
  EXPECT_FLOAT_EQ(bad.LifeOf(3, 2, 0), 0.0f);
  EXPECT_FLOAT_EQ(bad.LifeOf(3, 2, 1), 0.4f);
}

}  // namespace
