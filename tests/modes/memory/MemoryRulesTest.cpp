// The memory lobby's fixed rules: stage ids and the difficulty that opens the next, the
// chapter lists by hero-data version, the story replay's queue and the stage stories, the quest
// marks of a star mask, the support heroes' reader, the slot restrictions and the team kept on
// the device; and the quest row's reward table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Log.h"
#include "modes/pve/memory/MemoryQuestButton.h"
#include "modes/pve/memory/MemoryRules.h"
#include "support/HeadlessClient.h"

namespace memory = modes::memory;
using QuestRow = modes::MemoryQuestButton;

namespace {

void HeroRow(int id) {
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = id;
  row->nBaseHeroId = id;
  row->nDesignId = id;
  row->nRarity = 4;
  row->nMaxLevel = 60;
  CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
}

class MemoryRulesTest : public ::testing::Test {
 protected:
  testsupport::HeadlessClient client_;  // the engine the game manager lives in
};

TEST_F(MemoryRulesTest, StageIdsAndTheDifficultyThatOpensTheNext) {
  EXPECT_EQ(memory::StageId(StageLevel::NORMAL, 4001, 1), 1040011);
  EXPECT_EQ(memory::StageId(StageLevel::HARD, 4006, 2), 2040062);
  EXPECT_EQ(memory::StageId(StageLevel::SUPER_HELL, 4012, 3), 4040123);
  // HARD opens with the last NORMAL stage: the third of 4006, the fourth of 4001.
  EXPECT_EQ(memory::OpeningStage(StageLevel::HARD, 4006), 1040063);
  EXPECT_EQ(memory::OpeningStage(StageLevel::HARD, 4001), 1040014);
  EXPECT_EQ(memory::OpeningStage(StageLevel::HELL, 4001), 2040014);
  EXPECT_EQ(memory::OpeningStage(StageLevel::NORMAL, 4001), 0);
  for (int c : {4006, 4007, 4008, 4009, 4011, 4012}) EXPECT_EQ(memory::MaxStage(c), 3) << c;
  for (int c : {4001, 4002, 4003, 4004, 4005, 4010}) EXPECT_EQ(memory::MaxStage(c), 4) << c;
}

TEST_F(MemoryRulesTest, ChapterListsByHeroDataVersion) {
  const std::vector<int> old = memory::ChapterList(206), now = memory::ChapterList(207);
  ASSERT_EQ(old.size(), 11u);
  ASSERT_EQ(now.size(), 12u);
  EXPECT_EQ(old.front(), 4011);
  EXPECT_EQ(now.front(), 4012);
  EXPECT_EQ(now.back(), 4011);
  EXPECT_FALSE(memory::ChapterOpen(4005, 165));
  EXPECT_TRUE(memory::ChapterOpen(4005, 166));
  EXPECT_TRUE(memory::ChapterOpen(4006, 0));
}

TEST_F(MemoryRulesTest, StoryQueueAndStageStories) {
  const std::vector<int> q4006 = memory::StoryQueue(4006);
  ASSERT_EQ(q4006.size(), 12u);
  EXPECT_EQ(std::vector<int>(q4006.begin(), q4006.begin() + 4), (std::vector<int>{10220, 4501, 10010, 4601}));
  EXPECT_EQ(memory::StoryQueue(4001), (std::vector<int>{10020, 1, 10010, 101, 10030, 201, 10010, 301, 10040, 401, 10010,
                                                        501, 10050, 601, 10010, 701}));
  EXPECT_TRUE(memory::StoryQueue(4013).empty());
  EXPECT_EQ(memory::StageStory(4001, 2), 201);
  EXPECT_EQ(memory::StageStory(4012, 3), 8701);
  EXPECT_EQ(memory::StageStory(4012, 4), 0);  // 4012 has three stages
}

TEST_F(MemoryRulesTest, AStarMaskMarksTheQuests) {
  struct Case {
    int star;
    std::vector<int> statuses;
    int done;
  };
  const Case cases[] = {{5, {1, 0, 1}, 2}, {7, {1, 1, 1}, 3}, {3, {1, 1, 0}, 2}, {-1, {0, 2, 0}, 0}, {0, {0, 2, 0}, 0}};
  for (const Case& c : cases) {
    StageInfo s;
    s.nStar = c.star;
    s.stageQuests.resize(3);
    for (int k = 0; k < 3; ++k) {
      StageQuest q;
      q.nStatus = k == 1 ? 2 : 0;  // what the last battle left; a mask from 1 to 7 overrides it
      s.stageQuests[k] = q;
    }
    EXPECT_EQ(memory::ApplyStarMask(s), c.done) << c.star;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.stageQuests[k]->nStatus, c.statuses[k]) << c.star << " quest " << k;
  }
}

TEST_F(MemoryRulesTest, SupportHeroesOfAStage) {
  HeroRow(305);
  HeroRow(306);
  std::vector<std::string> lines;
  engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  const std::vector<HeroInfo> heroes = memory::ReadSupportHeroes(
      "305,10,0,1,1,0,0,0,0|306,1,0,1,1,0,0,0|x,1,0,1,1,0,0,0,0|306,20,2,1,1,0,0,0,0,9,3,4,w@1,2021010100");
  engine::log::SetSink(nullptr);
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[0].nId, -305);
  EXPECT_EQ(heroes[0].nHeroId, 305);
  EXPECT_EQ(heroes[0].nSkinCount, 0);
  EXPECT_EQ(heroes[0].nSubStat1, 0);
  EXPECT_EQ(heroes[0].strSubStat2, "");
  // A record of 14 fields carries its weapon text.
  EXPECT_EQ(heroes[1].nId, -306);
  EXPECT_EQ(heroes[1].nLevel, 20);
  EXPECT_EQ(heroes[1].strSubStat2, "w@1");
  // The 8-field record and the one without a hero id are skipped, each with a line.
  int skipped = 0;
  for (const std::string& l : lines) skipped += l.find("skipped") != std::string::npos ? 1 : 0;
  EXPECT_EQ(skipped, 2);
  EXPECT_TRUE(memory::ReadSupportHeroes("").empty());
}

TEST_F(MemoryRulesTest, SlotRestrictionsAndTheStoredTeam) {
  const std::vector<std::string> bans = {"101,102", "", ""};
  EXPECT_TRUE(memory::CheckBanSlot(bans, 101, 0));
  EXPECT_FALSE(memory::CheckBanSlot(bans, 103, 0));
  EXPECT_TRUE(memory::CheckBanSlot(bans, 103, 1));
  EXPECT_TRUE(memory::CheckBanSlot(bans, 103, 4));  // past the restriction texts
  EXPECT_TRUE(memory::CheckBanSlot({}, 103, 0));

  EXPECT_EQ(memory::TeamKey(77, 4001), "M_TEAM_77");
  EXPECT_EQ(memory::TeamKey(77, 4002), "M_TEAM_4002_77");
  EXPECT_EQ(memory::StoryKey(77, 104001), "M_S_77_104001");
  using Team = std::array<int, memory::kSlots>;
  EXPECT_EQ(memory::ReadTeamText("11|0|-305|12|0"), (Team{11, 0, -305, 12, 0}));
  EXPECT_EQ(memory::ReadTeamText("11|12|13|14"), (Team{}));  // four parts: five empty slots
  EXPECT_EQ(memory::ReadTeamText("11|x|13||15"), (Team{11, 0, 13, 0, 15}));
  EXPECT_EQ(memory::WriteTeamText(Team{11, 0, -305, 12, 0}), "11|0|-305|12|0");
}

TEST_F(MemoryRulesTest, TheQuestRowsRewardTable) {
  using Icon = QuestRow::Icon;
  struct Case {
    std::string code;
    Icon icon;
    std::string name;
    int id;
    std::string label;
    bool piece;
  };
  const Case cases[] = {
      {"C_500", Icon::ETC, "coin", 0, "x500", false},
      {"GACHA_5_2", Icon::ETC, "item_thumbnail_96", 0, "x2", false},  // before "G": never the gem
      {"GACHA_4_1", Icon::ETC, "item_thumbnail_99", 0, "x1", false},
      {"GACHA_3_1", Icon::ETC, "00_hero_icon", 0, "x1", false},
      {"OP_103_3", Icon::ETC, "item_cardpack_p56", 0, "x3", false},
      {"OP_7_1", Icon::ETC, "item_cardpack", 0, "x1", false},
      {"G_10", Icon::ETC, "gem", 0, "x10", false},
      {"F_5", Icon::ETC, "heart", 0, "x5", false},
      {"EXP_100", Icon::ETC, "00_exp_icon", 0, "+100", false},
      {"J305_5", Icon::HERO, "", 305, "x5", true},
      {"P24_1", Icon::ITEM, "", 24, "x1", false},
      {"Z_1", Icon::NONE, "", 0, "", false},
  };
  for (const Case& c : cases) {
    const QuestRow::RewardLook look = QuestRow::Look(c.code);
    EXPECT_EQ(look.icon, c.icon) << c.code;
    EXPECT_EQ(look.name, c.name) << c.code;
    EXPECT_EQ(look.id, c.id) << c.code;
    EXPECT_EQ(look.label, c.label) << c.code;
    EXPECT_EQ(look.piece, c.piece) << c.code;
  }
  EXPECT_TRUE(QuestRow::Look("EXP_100").raised);
}

}  // namespace
