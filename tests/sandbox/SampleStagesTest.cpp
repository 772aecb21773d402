// The sample world's stages as a player meets them: every stage its stage table serves has a
// row for each of its waves, each wave's enemies resolve (a pattern of its chapter's group or a
// fixed enemy of the enemy table), and the sandbox takes its clear; a clear in any region moves
// the story, hard or hell progress on to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Server.h"
#include "WorldCommands.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::vector<std::vector<std::string>> SampleTable(const std::filesystem::path& dir, const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(dir / "tables" / (name + ".tsv"));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) rows.push_back(sandbox::TsvCells(line));
  return rows;
}

struct SampleStage {
  int id = 0;
  std::string chapter;
  int waves = 0;  // the stage table's wave count
};

// The stages of a data folder's stage table, the waves' cells by stage and wave number, the
// pattern keys "<group>_<name>" with their candidates "<enemy>_<level>", the enemy ids and
// which of them are dragons.
struct SampleWorld {
  std::vector<SampleStage> stages;
  std::map<int, std::map<int, std::vector<std::string>>> waves;
  std::set<std::string> patterns;
  std::map<std::string, std::vector<std::string>> candidates;
  std::set<std::string> enemies;
  std::set<std::string> dragons;

  explicit SampleWorld(const std::filesystem::path& dir) {
    for (const auto& c : SampleTable(dir, "stageData"))
      if (c.size() > 5) stages.push_back({std::stoi(c[0] + c[1]), c[0], std::stoi(c[5])});
    for (const auto& c : SampleTable(dir, "stageNewDetailData")) {
      std::vector<std::string> tokens;
      for (std::size_t i = 2; i < c.size() && !c[i].empty(); ++i) tokens.push_back(c[i]);
      waves[std::stoi(c[0])][std::stoi(c[1])] = tokens;
    }
    std::string group;
    for (const auto& c : SampleTable(dir, "stagePatternData")) {
      if (!c[0].empty()) group = c[0];
      patterns.insert(group + "_" + c[1]);
      for (std::size_t i = 2; i < c.size() && !c[i].empty(); ++i) candidates[group + "_" + c[1]].push_back(c[i]);
    }
    for (const auto& c : SampleTable(dir, "enemyData")) {
      enemies.insert(c[0]);
      if (c.size() > 5 && c[5] == "G") dragons.insert(c[0]);
    }
  }

  static std::string Enemy(const std::string& entry) { return entry.substr(0, entry.find('_')); }
  static int Level(const std::string& entry) {
    const auto bar = entry.find('_');
    return bar == std::string::npos ? 0 : std::atoi(entry.c_str() + bar + 1);
  }
  // A story chapter (of the story, hard or hell map) past the tutorial's.
  static bool IsStory(const std::string& chapter) {
    const int c = std::stoi(chapter);
    return (c > 100 && c <= 5000) || (c > 10000 && c <= 15000) || (c > 20000 && c <= 100000);
  }
  // The lowest and highest enemy level of a chapter's pattern groups; {0, 0} without any.
  std::pair<int, int> Levels(const std::string& chapter) const {
    std::pair<int, int> range{0, 0};
    for (auto it = candidates.lower_bound(chapter + "_");
         it != candidates.end() && it->first.rfind(chapter + "_", 0) == 0; ++it)
      for (const std::string& e : it->second) {
        const int level = Level(e);
        range.first = range.first == 0 ? level : std::min(range.first, level);
        range.second = std::max(range.second, level);
      }
    return range;
  }

  // What is wrong with a stage's waves as the battle reads them; empty when nothing is. Every
  // dragon of a wave stands on the formation's slot 6, so a wave fields one at most; a story
  // stage's fixed enemy stands within its chapter's levels (a hard or hell stage's among its own
  // chapter's enemies, not its story twin's).
  std::vector<std::string> Faults(const SampleStage& s) const {
    std::vector<std::string> out;
    const auto it = waves.find(s.id);
    const auto [bottom, top] = Levels(s.chapter);
    for (int w = 1; w <= s.waves; ++w) {
      const std::string where = std::to_string(s.id) + " wave " + std::to_string(w);
      const auto row = it == waves.end() ? nullptr : &it->second;
      const auto cells = row ? row->find(w) : decltype(row->find(w)){};
      if (!row || cells == row->end() || cells->second.empty()) {
        out.push_back(where + " has no row");
        continue;
      }
      int mayBeDragons = 0;
      for (const std::string& token : cells->second) {
        const bool fixed = token[0] == 'G' || token[0] == 'H';
        const bool known = fixed ? enemies.count(Enemy(token.substr(1))) > 0
                                 : patterns.count(s.chapter + "_" + token) > 0;
        if (!known) {
          out.push_back(where + ": '" + token + "' names no enemy");
          continue;
        }
        bool dragon = fixed && dragons.count(Enemy(token.substr(1))) > 0;
        if (!fixed)
          for (const std::string& e : candidates.at(s.chapter + "_" + token))
            dragon = dragon || dragons.count(Enemy(e));
        mayBeDragons += dragon ? 1 : 0;
        if (fixed && IsStory(s.chapter) && Level(token) > top)
          out.push_back(where + ": '" + token + "' stands above its chapter's levels (to " + std::to_string(top) + ")");
        if (fixed && IsStory(s.chapter) && Level(token) < bottom)
          out.push_back(where + ": '" + token + "' stands below its chapter's levels (from " + std::to_string(bottom) +
                        ")");
      }
      if (mayBeDragons > 1) out.push_back(where + " can field two dragons, which share slot 6");
    }
    return out;
  }

  // A chapter of the special door's list: daily (5001 to 5100), special (5101 to 5999) and
  // event (8001 to 9999) chapters; the lost and trial chapters between them have doors of their own.
  static bool BehindSpecialDoor(const std::string& chapter) {
    const int c = std::stoi(chapter);
    return (c >= 5001 && c <= 5999) || (c >= 8001 && c <= 9999);
  }
  // The special door opens at player level 12, and the sample's players come to it with the heroes
  // they started with, at level 1 (account 1801 is of level 30 with level-1 teams): a chapter
  // behind it fields enemies of that level and no dragon, whose cast takes a level-1 team whole.
  static constexpr int kSpecialDoorTeamLevel = 1;
  // The chapters behind the special door whose groups stand above its teams, named.
  std::vector<std::string> DoorFaults() const {
    std::vector<std::string> out;
    std::set<std::string> chapters;
    for (const SampleStage& s : stages)
      if (BehindSpecialDoor(s.chapter)) chapters.insert(s.chapter);
    for (const std::string& chapter : chapters) {
      const int top = Levels(chapter).second;
      std::set<std::string> drawn;
      for (auto it = candidates.lower_bound(chapter + "_");
           it != candidates.end() && it->first.rfind(chapter + "_", 0) == 0; ++it)
        for (const std::string& e : it->second)
          if (dragons.count(Enemy(e))) drawn.insert(Enemy(e));
      if (top > kSpecialDoorTeamLevel)
        out.push_back("chapter " + chapter + " fields enemies to level " + std::to_string(top) +
                      ", above the special door's level-" + std::to_string(kSpecialDoorTeamLevel) + " teams");
      for (const std::string& d : drawn) out.push_back("chapter " + chapter + " fields the dragon " + d);
    }
    return out;
  }

  // Where a difficulty's story chapters, in the order a player meets them, fall below the
  // chapter before: the lowest or the highest level of its groups is lower.
  std::vector<std::string> ClimbFaults() const {
    std::vector<std::string> out;
    std::set<int> chapters;
    for (const SampleStage& s : stages)
      if (IsStory(s.chapter)) chapters.insert(std::stoi(s.chapter));
    std::map<int, std::pair<std::string, std::pair<int, int>>> last;  // by difficulty
    for (const int c : chapters) {
      const int difficulty = c > 20000 ? 2 : c > 10000 ? 1 : 0;
      const std::string chapter = std::to_string(c);
      const std::pair<int, int> levels = Levels(chapter);
      if (const auto before = last.find(difficulty); before != last.end()) {
        const auto& [name, was] = before->second;
        if (levels.first < was.first || levels.second < was.second)
          out.push_back("chapter " + chapter + " (levels " + std::to_string(levels.first) + " to " +
                        std::to_string(levels.second) + ") falls below chapter " + name + " (" +
                        std::to_string(was.first) + " to " + std::to_string(was.second) + ")");
      }
      last[difficulty] = {chapter, levels};
    }
    return out;
  }

  // The hard and hell chapters whose enemies do not stand above their twin's one difficulty
  // down (chapter c - 10000: a hard chapter's story twin, a hell chapter's hard twin): the lowest
  // or the highest level of their groups is not above the twin's. The doors open in that order,
  // so a player meets each chapter after its twin.
  std::vector<std::string> TwinFaults() const {
    std::vector<std::string> out;
    std::set<int> chapters;
    for (const SampleStage& s : stages)
      if (IsStory(s.chapter)) chapters.insert(std::stoi(s.chapter));
    for (const int c : chapters) {
      if (c <= 10000 || !chapters.count(c - 10000)) continue;
      const std::pair<int, int> own = Levels(std::to_string(c)), twin = Levels(std::to_string(c - 10000));
      if (own.first <= twin.first || own.second <= twin.second)
        out.push_back("chapter " + std::to_string(c) + " (levels " + std::to_string(own.first) + " to " +
                      std::to_string(own.second) + ") stands below its " + (c > 20000 ? "hard" : "story") + " twin " +
                      std::to_string(c - 10000) + " (" + std::to_string(twin.first) + " to " +
                      std::to_string(twin.second) + ")");
    }
    return out;
  }

  // The hell button opens the hell map only past hard region 5 (refused while the current hard
  // region is 5 or less), so a player comes to the first hell chapter having cleared every hard
  // chapter of regions 1 to 5. Named when the first hell chapter's lowest or highest level is not
  // above those of the hard chapters the door asks cleared.
  static constexpr int kHellDoorHardRegion = 5;
  std::vector<std::string> HellDoorFaults() const {
    std::set<int> hard, hell;
    for (const SampleStage& s : stages) {
      const int c = std::stoi(s.chapter);
      if (IsStory(s.chapter) && c > 10000 && c <= 20000 && c % 10000 / 100 <= kHellDoorHardRegion) hard.insert(c);
      if (IsStory(s.chapter) && c > 20000) hell.insert(c);
    }
    if (hard.empty() || hell.empty()) return {"no hard chapter before the hell door, or no hell chapter"};
    std::pair<int, int> cleared{0, 0};
    for (const int c : hard) {
      const std::pair<int, int> levels = Levels(std::to_string(c));
      cleared = {std::max(cleared.first, levels.first), std::max(cleared.second, levels.second)};
    }
    const std::pair<int, int> first = Levels(std::to_string(*hell.begin()));
    if (first.first > cleared.first && first.second > cleared.second) return {};
    return {"the first hell chapter " + std::to_string(*hell.begin()) + " (levels " + std::to_string(first.first) +
            " to " + std::to_string(first.second) + ") does not stand above the hard regions 1 to " +
            std::to_string(kHellDoorHardRegion) + " its door asks cleared (to levels " + std::to_string(cleared.first) +
            " and " + std::to_string(cleared.second) + ")"};
  }
};

// A new player's story walked through the sandbox: its stages in order, and before and after
// each first clear the player's level, and before it the level of the team's hero.
struct StoryRoad {
  std::vector<int> story;
  std::map<int, std::int64_t> reached, after, heroes;
};

// The level a hero's experience total reaches on tables/heroRankUpData.tsv (each row the total
// of its level).
std::int64_t HeroLevel(const std::filesystem::path& dir, std::int64_t exp) {
  std::int64_t level = 0;
  std::ifstream in(dir / "tables" / "heroRankUpData.tsv");
  for (std::string line; std::getline(in, line) && !line.empty() && std::stoll(line) <= exp;) ++level;
  return level;
}

class SampleStages : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Clear(int stage) {
    return client_->World("stage.clear.php", "stage_id=" + std::to_string(stage) +
                                                 "&star=3&kill_soldier_count=0&kill_hero_count=0&leader_skill=0"
                                                 "&helper_user_id=&helper_type=&hero_log=&blitz_count=0&inven_id=7" +
                                                 LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  json Data() {
    return client_->World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001"))["user_data"];
  }
  // Every story stage cleared once in order from the first (the tutorial battle pays nothing)
  // by a new player whose team is one hero of level 1 (hero 7).
  StoryRoad WalkStory() {
    StoryRoad road;
    const json hero = {{"INVEN_ID", 7}, {"ITEM_ID", 429}, {"EXP", 0}, {"FUSION_COUNT", 0}, {"SKIN", 1}};
    EXPECT_TRUE(server_->PatchAccountData(
        1001, json{{"LEVEL", 1}, {"EXP", 0}, {"NORMAL_STAGE", 0}, {"invenList", json::array({hero})}}.dump()));
    const SampleWorld world(sandbox::DefaultDataDir());
    for (const SampleStage& s : world.stages)
      if (s.chapter != "100" && std::stoi(s.chapter) <= 5000) road.story.push_back(s.id);
    std::sort(road.story.begin(), road.story.end());
    for (const int stage : road.story) {
      const json before = Data();
      road.reached[stage] = before.value("LEVEL", std::int64_t{0});
      road.heroes[stage] = HeroLevel(sandbox::DefaultDataDir(), before["invenList"][0].value("EXP", std::int64_t{0}));
      const json a = Clear(stage);
      EXPECT_EQ(a["result"], 1) << stage << " " << a.dump();
      road.after[stage] = Data().value("LEVEL", std::int64_t{0});
    }
    return road;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(SampleStages, EveryStageServedHasItsWavesAndTheSandboxTakesItsClear) {
  const SampleWorld world(sandbox::DefaultDataDir());
  ASSERT_GT(world.stages.size(), 100u);
  for (const SampleStage& s : world.stages) {
    for (const std::string& fault : world.Faults(s)) ADD_FAILURE() << fault;
    const json a = Clear(s.id);
    EXPECT_EQ(a["result"], 1) << s.id << " " << a.dump();
  }
}

// A player meets the story chapters one after the other, on each difficulty: no chapter's
// enemies stand below those of the chapter before (chapter 102's groups stood at levels 5 to 20
// between 101's 1 to 9 and 103's 1 to 3).
TEST(SampleStagesCheck, EachDifficultysStoryChaptersClimb) {
  const SampleWorld world(sandbox::DefaultDataDir());
  EXPECT_EQ(world.Levels("101"), (std::pair<int, int>{1, 2}));
  for (const std::string& fault : world.ClimbFaults()) ADD_FAILURE() << fault;
}

// The daily, special and event chapters of the special door are won by the teams its players
// bring: chapters 5101, 5203 and 9001 kept the dragon 5010 as their boss (levels 3 and 4), which
// beat account 1801's level-1 teams in every try, as chapter 5001 did before its own groups.
TEST(SampleStagesCheck, TheSpecialDoorsChaptersStandAtItsTeamsLevel) {
  const SampleWorld world(sandbox::DefaultDataDir());
  for (const std::string& fault : world.DoorFaults()) ADD_FAILURE() << fault;
}

// Hard mode holds the story's stages "held by far stronger enemies": each hard chapter's enemies
// stand above its story twin's, three levels a group (region 7's hard boss at 20 over the story's
// 17). Hard chapters 10301 to 10701 stood at levels 1 to 4, below their twins' 4 to 17.
TEST(SampleStagesCheck, EachHardChapterStandsAboveItsStoryTwin) {
  const SampleWorld world(sandbox::DefaultDataDir());
  EXPECT_EQ(world.Levels("10701"), (std::pair<int, int>{17, 20}));
  EXPECT_EQ(world.Levels("701"), (std::pair<int, int>{14, 17}));
  EXPECT_EQ(world.TwinFaults(), std::vector<std::string>{});
}

// Hell mode opens past hard region 5 and holds the story's stages above their hard twins: its
// first chapter stands above the hard chapters its door asks cleared (10501's waves to 14 and
// boss 15), each hell region's boss a level above the last (16 in region 1, 22 in region 7, over
// hard region 7's 20), its waves three levels under it. Hell chapters 20101 to 20701 stood at
// levels 1 to 4, below their story twins' 4 to 17 and the hard chapters' 4 to 20.
TEST(SampleStagesCheck, EachHellChapterStandsAboveItsHardTwinAndItsDoor) {
  const SampleWorld world(sandbox::DefaultDataDir());
  EXPECT_EQ(world.Levels("20101"), (std::pair<int, int>{13, 16}));
  EXPECT_EQ(world.Levels("20701"), (std::pair<int, int>{19, 22}));
  EXPECT_EQ(world.Levels("10501"), (std::pair<int, int>{12, 15}));
  EXPECT_EQ(world.TwinFaults(), std::vector<std::string>{});
  EXPECT_EQ(world.HellDoorFaults(), std::vector<std::string>{});
  EXPECT_EQ(world.ClimbFaults(), std::vector<std::string>{});
}

// The checks above on a copy of the sample data with one wave row taken out, one wave naming a
// pattern its chapter lacks, a fixed enemy above its chapter, a second dragon in a wave and a
// chapter whose boss outgrows the chapters after it, and so stands above its hard twin, a hard
// chapter brought back to its twin's level, and hell chapters and a hell stage's fixed boss back
// at the levels they stood at: each is named.
TEST(SampleStagesCheck, AMissingWaveRowAndAnUnknownPatternAreNamed) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("sample-stages-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "tables");
  for (const char* t : {"stageData", "stagePatternData", "enemyData"})
    fs::copy_file(sandbox::DefaultDataDir() / "tables" / (std::string(t) + ".tsv"),
                  dir / "tables" / (std::string(t) + ".tsv"));
  {
    std::ifstream in(sandbox::DefaultDataDir() / "tables" / "stageNewDetailData.tsv");
    std::ofstream out(dir / "tables" / "stageNewDetailData.tsv");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("107011\t2\t", 0) == 0) continue;
      if (line.rfind("2013\t1\t", 0) == 0) line = "2013\t1\tN9";
      // A fixed enemy far above chapter 101's levels, and a second dragon beside a dragon boss.
      if (line.rfind("1013\t3\t", 0) == 0) line = "1013\t3\tH5006_12\tG5007_2\tN3";
      if (line.rfind("2011\t3\t", 0) == 0) line = "2011\t3\tN3\tBOSS1\tG5008_2";
      // A hell stage's fixed boss back at its story twin's level.
      if (line.rfind("201025\t3\t", 0) == 0) line = "201025\t3\tN3\tG5008_3\tN3";
      out << line << "\n";
    }
  }
  {
    // Chapter 301's third group with a dragon among its ordinary enemies, and its boss at level 30,
    // above every chapter after it; chapter 5203's boss the dragon 5010 at level 4 once more.
    std::ifstream in(sandbox::DefaultDataDir() / "tables" / "stagePatternData.tsv");
    std::ofstream out(dir / "tables" / "stagePatternData.tsv", std::ios::trunc);
    std::string group;
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> c = sandbox::TsvCells(line);
      if (!c.empty() && !c[0].empty()) group = c[0];
      if (group == "301" && c.size() > 1 && c[1] == "N3") line = "\tN3\t5009_2\t5010_2\t5011_2";
      if (group == "301" && c.size() > 1 && c[1] == "BOSS1") line = "\tBOSS1\t5012_30";
      if (group == "5203" && c.size() > 1 && c[1] == "BOSS1") line = "\tBOSS1\t5010_4";
      // Hard chapter 10101's first group back at its story twin's level 1.
      if (group == "10101" && c.size() > 1 && c[1] == "N1") line = "10101\tN1\t5003_1\t5004_1\t5005_1";
      // Hell chapter 20101's first group and 20701's boss back at the levels they stood at.
      if (group == "20101" && c.size() > 1 && c[1] == "N1") line = "20101\tN1\t5003_1\t5004_1\t5005_1";
      if (group == "20701" && c.size() > 1 && c[1] == "BOSS1") line = "\tBOSS1\t5008_4";
      out << line << "\n";
    }
  }
  const SampleWorld world(dir);
  std::vector<std::string> faults;
  for (const SampleStage& s : world.stages)
    for (const std::string& f : world.Faults(s))
      if (f.rfind("30", 0) != 0 || f.find("dragons") == std::string::npos) faults.push_back(f);
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "1013 wave 3: 'H5006_12' stands above its chapter's levels (to 2)",
                        "201025 wave 3: 'G5008_3' stands below its chapter's levels (from 13)",
                        "2011 wave 3 can field two dragons, which share slot 6",
                        "2013 wave 1: 'N9' names no enemy",
                        "107011 wave 2 has no row",
                    }));
  // Every stage of chapter 301 whose wave 3 has N3 twice beside its boss fields two dragons.
  EXPECT_EQ(world.Faults({3011, "301", 3}),
            (std::vector<std::string>{"3011 wave 3 can field two dragons, which share slot 6"}));
  EXPECT_EQ(world.ClimbFaults(),
            (std::vector<std::string>{"chapter 401 (levels 7 to 10) falls below chapter 301 (2 to 30)",
                                      "chapter 20701 (levels 4 to 21) falls below chapter 20601 (18 to 21)"}));
  EXPECT_EQ(world.DoorFaults(), (std::vector<std::string>{
                                    "chapter 5203 fields enemies to level 4, above the special door's level-1 teams",
                                    "chapter 5203 fields the dragon 5010",
                                }));
  EXPECT_EQ(world.TwinFaults(),
            (std::vector<std::string>{"chapter 10101 (levels 1 to 5) stands below its story twin 101 (1 to 2)",
                                      "chapter 10301 (levels 7 to 10) stands below its story twin 301 (2 to 30)",
                                      "chapter 20101 (levels 1 to 16) stands below its hard twin 10101 (1 to 5)",
                                      "chapter 20701 (levels 4 to 21) stands below its hard twin 10701 (17 to 20)"}));
  EXPECT_EQ(world.HellDoorFaults(),
            (std::vector<std::string>{"the first hell chapter 20101 (levels 1 to 16) does not stand above the hard "
                                      "regions 1 to 5 its door asks cleared (to levels 12 and 15)"}));
  fs::remove_all(dir);
}

// A quest that asks for one stage's clear names a stage the world serves: a player who reaches
// it can play it, and its Go opens that stage.
TEST(SampleStagesCheck, EveryStageAQuestNamesIsServed) {
  const SampleWorld world(sandbox::DefaultDataDir());
  std::set<int> served;
  for (const SampleStage& s : world.stages) served.insert(s.id);
  int named = 0;
  for (const char* table : {"mainQuestData", "subQuestData"})
    for (const auto& c : SampleTable(sandbox::DefaultDataDir(), table)) {
      if (c.size() < 3 || c[1].find("STAGE_CLEAR") == std::string::npos || c[2] == "0") continue;
      ++named;
      EXPECT_TRUE(served.count(std::stoi(c[2]))) << table << " " << c[0] << " names stage " << c[2];
    }
  EXPECT_GT(named, 5);
}

// Every stage the sample world serves has its name in each locale of the sample texts: a
// player of either language reads the stage lists, the memory chapters included.
TEST(SampleStagesCheck, EveryStageServedIsNamedInEveryLocale) {
  const SampleWorld world(sandbox::DefaultDataDir());
  for (const char* locale : {"EN_US", "KO_KR"}) {
    std::set<std::string> named;
    std::ifstream in(sandbox::DefaultDataDir() / "localization" / (std::string("Localization_") + locale + ".csv"));
    for (std::string line; std::getline(in, line);) {
      const std::size_t comma = line.find(',');
      if (comma != std::string::npos && comma + 1 < line.size()) named.insert(line.substr(0, comma));
    }
    ASSERT_FALSE(named.empty()) << locale;
    for (const SampleStage& s : world.stages)
      EXPECT_TRUE(named.count("STAGE_NAME_" + std::to_string(s.id))) << locale << " has no name for " << s.id;
  }
}

// The player levels gates ("STAGE_LV_LOCK_<stage>" of the settings table) by stage id.
std::map<int, int> LevelGates(const std::filesystem::path& dir) {
  std::map<int, int> gates;
  const std::string prefix = "STAGE_LV_LOCK_";
  for (const auto& c : SampleTable(dir, "ZLInfoData"))
    if (c.size() > 1 && c[0].rfind(prefix, 0) == 0) gates[std::stoi(c[0].substr(prefix.size()))] = std::stoi(c[1]);
  return gates;
}

// The gates a player who comes to each story stage at the level of `reached` (stage -> level
// before its first clear) cannot pass, named.
std::vector<std::string> GateFaults(const std::map<int, int>& gates, const std::map<int, std::int64_t>& reached) {
  std::vector<std::string> out;
  for (const auto& [stage, level] : gates)
    if (const auto it = reached.find(stage); it != reached.end() && it->second < level)
      out.push_back("stage " + std::to_string(stage) + " needs level " + std::to_string(level) +
                    "; the stages before it reach level " + std::to_string(it->second));
  return out;
}

// The main quests asking for a player level ("USER_LEVEL_UP", the level in column 4) that a
// player who has just cleared the stage of the quest before them ("STAGE_CLEAR", column 2) has
// not reached, by `after` (stage -> level after its first clear), or had already reached at the
// stage quest before that one, named. The quests come one at a time in order, so a level beyond
// the road holds every quest after it back, and one the road passed a stage quest earlier is
// no step at all: the player holds it long before the quest comes.
std::vector<std::string> QuestLevelFaults(const std::filesystem::path& dir, const std::map<int, std::int64_t>& after) {
  std::vector<std::string> out;
  int stage = 0, earlier = 0;  // the last stage quest's stage, and the one before it
  for (const auto& c : SampleTable(dir, "mainQuestData")) {
    if (c.size() < 5) continue;
    if (c[1] == "STAGE_CLEAR") earlier = std::exchange(stage, std::stoi(c[2]));
    if (c[1] != "USER_LEVEL_UP") continue;
    const int level = std::stoi(c[4]);
    if (const auto it = after.find(stage); it != after.end() && it->second < level)
      out.push_back(c[0] + " asks for level " + c[4] + " after stage " + std::to_string(stage) +
                    ", which the story reaches at level " + std::to_string(it->second));
    if (const auto it = after.find(earlier); it != after.end() && it->second >= level)
      out.push_back(c[0] + " asks for level " + c[4] + " after stage " + std::to_string(stage) +
                    ", which the story passed by stage " + std::to_string(earlier) + " (level " +
                    std::to_string(it->second) + ")");
  }
  return out;
}

// The player level a main quest of each kind first asks: its level for "USER_LEVEL_UP", and for
// a quest played behind a door the level the main mission's go-to asks (the training rooms at
// 3, pillage at 6, the tower at 8, the rankings at 10, the special stages at 12, a guild at 13,
// the arena at 20); 0 for a kind behind no level.
int QuestLevel(const std::vector<std::string>& row) {
  static const std::map<std::string, int> doors = {
      {"GET_TRAINING_ROOM", 3}, {"TRAINING_ROOM_LV2", 3}, {"TRAINING_ROOM_LV3", 3},
      {"PVP_PLAY", 6},          {"INFINITY_CLEAR", 8},    {"RANKING_CHECK", 10},
      {"SPECIAL_CLEAR", 12},    {"GUILD_JOIN", 13},       {"ARENA_PLAY", 20}};
  if (row[1] == "USER_LEVEL_UP") return std::stoi(row[4]);
  const auto it = doors.find(row[1]);
  return it == doors.end() ? 0 : it->second;
}

// The main quests, one at a time in their order, against the road (`after`: stage -> level after
// its first clear): named where a quest asks a level that holds a later stage quest back (the
// story clears that stage at a lower level, so the player comes to it with the quest still
// shut), and where a quest asks a lower level than one before it (held back behind a higher
// door, it asks what the player passed long ago).
std::vector<std::string> QuestOrderFaults(const std::filesystem::path& dir, const std::map<int, std::int64_t>& after) {
  std::vector<std::string> out;
  std::vector<std::vector<std::string>> quests;
  for (const auto& c : SampleTable(dir, "mainQuestData"))
    if (c.size() >= 5) quests.push_back(c);
  std::pair<std::string, int> highest{"", 0};  // the quest asking the highest level so far
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const int level = QuestLevel(quests[i]);
    if (level == 0) continue;
    if (level < highest.second)
      out.push_back(quests[i][0] + " asks for level " + std::to_string(level) + " after " + highest.first +
                    " asked for " + std::to_string(highest.second));
    if (level > highest.second) highest = {quests[i][0], level};
    for (std::size_t j = i + 1; j < quests.size(); ++j) {
      if (quests[j][1] != "STAGE_CLEAR") continue;
      const auto it = after.find(std::stoi(quests[j][2]));
      if (it != after.end() && it->second < level) {
        out.push_back(quests[i][0] + " asks for level " + std::to_string(level) + " before " + quests[j][0] +
                      "'s stage " + quests[j][2] + ", which the story clears at level " + std::to_string(it->second));
        break;
      }
    }
  }
  return out;
}

// The main screen's mode doors by the level they open at: the level-up notices of the sample
// texts ("UNLOCK_DESC_LV_<level>"), the door each announces.
std::map<int, std::string> DoorLevels(const std::filesystem::path& dir) {
  std::map<int, std::string> doors;
  const std::string prefix = "UNLOCK_DESC_LV_";
  std::ifstream in(dir / "localization" / "Localization_EN_US.csv");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0 && line.find(',') != std::string::npos)
      doors[std::atoi(line.c_str() + prefix.size())] = line.substr(line.find(',') + 1);
  return doors;
}

// The doors up to level `upTo` that a player who has cleared the whole story, at level `end`,
// still finds shut, named.
std::vector<std::string> DoorFaults(const std::map<int, std::string>& doors, std::int64_t end, int upTo) {
  std::vector<std::string> out;
  for (const auto& [level, notice] : doors)
    if (level <= upTo && end < level)
      out.push_back("the level " + std::to_string(level) + " door (" + notice +
                    ") stays shut after the story, at level " + std::to_string(end));
  return out;
}

// A new player's story, each stage cleared once in order from the first story stage (the
// tutorial battle pays nothing): the sandbox's clears bring the account to every stage's level
// gate before the player comes to it, to each main quest's level by the stage before it, and
// past every mode door up to the special stages' by the story's end. Gates of levels 5 and 8 on
// chapter 2 stood where its clears reach levels 2 and 3, a wall a new player could only climb by dozens of replays.
TEST_F(SampleStages, TheStorysClearsReachEveryStagesLevelGate) {
  const StoryRoad road = WalkStory();
  ASSERT_GE(road.story.size(), 10u);
  const std::vector<int>& story = road.story;
  const std::map<int, std::int64_t>&reached = road.reached, &after = road.after;
  EXPECT_EQ(reached.at(1011), 1);
  const std::map<int, int> gates = LevelGates(sandbox::DefaultDataDir());
  ASSERT_TRUE(gates.count(1021)) << "chapter 2 opens at a level";
  EXPECT_EQ(GateFaults(gates, reached), std::vector<std::string>{});
  // The same walk against chapter 2's former gates: both are named.
  EXPECT_EQ(GateFaults({{1021, 5}, {1025, 8}}, reached),
            (std::vector<std::string>{"stage 1021 needs level 5; the stages before it reach level 2",
                                      "stage 1025 needs level 8; the stages before it reach level 3"}));
  // The main quests' level steps are within the road too: the quest after stage 1025 asked for
  // level 12 and the one after stage 2015 for level 25, hundreds of clears away.
  // The quest after stage 2015 asked for level 4 where the story is at level 5, a level reached
  // by stage 1033, before region 2; it asks for 5, reached at stage 2013.
  EXPECT_EQ(QuestLevelFaults(sandbox::DefaultDataDir(), after), std::vector<std::string>{});
  EXPECT_EQ(after.at(1025), 3);
  EXPECT_EQ(after.at(2011), 4);
  EXPECT_EQ(after.at(2015), 5);
  {
    // The quest table as it stood, its level step after stage 2015 at 4, is named.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("sample-quests-" + std::to_string(::getpid()));
    fs::create_directories(dir / "tables");
    std::ifstream in(sandbox::DefaultDataDir() / "tables" / "mainQuestData.tsv");
    std::ofstream out(dir / "tables" / "mainQuestData.tsv");
    for (std::string line; std::getline(in, line);)
      out << (line.rfind("M20\t", 0) == 0 ? "M20\tUSER_LEVEL_UP\t0\t0\t4\tG100" : line) << "\n";
    out.close();
    EXPECT_EQ(QuestLevelFaults(dir, after),
              (std::vector<std::string>{
                  "M20 asks for level 4 after stage 2015, which the story passed by stage 2011 (level 4)"}));
    fs::remove_all(dir);
  }
  // The quests behind a level's door come after region 2's stage quests, in the order the story
  // opens their doors. The pillage, special-stage, tower, guild and arena quests stood among
  // chapter 1's and region 2's stage quests: the special stages' (level 12, stage 7014) held every
  // quest after it, region 2's stages among them, until the story's last region.
  EXPECT_EQ(QuestOrderFaults(sandbox::DefaultDataDir(), after), std::vector<std::string>{});
  {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("sample-quest-order-" + std::to_string(::getpid()));
    fs::create_directories(dir / "tables");
    std::ofstream(dir / "tables" / "mainQuestData.tsv")
        << "M7\tSTAGE_CLEAR\t1031\t0\t1\tC3000\nM9\tPVP_PLAY\t0\t0\t1\tG50\nM10\tSTAGE_CLEAR\t1035\t0\t1\tJ103_3\n"
           "M11\tSPECIAL_CLEAR\t0\t0\t1\tC5000\nM14\tSTAGE_CLEAR\t2011\t0\t1\tG50\n"
           "M17\tARENA_PLAY\t0\t0\t1\tG50\nM19\tSTAGE_CLEAR\t2015\t0\t1\tG80\n"
           "M20\tUSER_LEVEL_UP\t0\t0\t4\tG100\nM21\tRANKING_CHECK\t0\t0\t1\tC10000\n";
    EXPECT_EQ(QuestOrderFaults(dir, after),
              (std::vector<std::string>{
                  "M9 asks for level 6 before M10's stage 1035, which the story clears at level 4",
                  "M11 asks for level 12 before M14's stage 2011, which the story clears at level 4",
                  "M17 asks for level 20 before M19's stage 2015, which the story clears at level 5",
                  "M20 asks for level 4 after M17 asked for 20",
                  "M21 asks for level 10 after M17 asked for 20",
              }));
    fs::remove_all(dir);
  }
  // The later stages pay more (their stamina times a rate that climbs by region), so the story
  // opens the doors a new player meets before the hard map, the special stages at level 12 the
  // last of them, by its clears alone: pillage in region 3, the tower in region 4, memories in
  // region 6, the special stages at stage 7014; the daily missions bring each one sooner.
  const std::map<int, std::string> doors = DoorLevels(sandbox::DefaultDataDir());
  ASSERT_TRUE(doors.count(8) && doors.count(12)) << "the tower's and the special stages' doors";
  EXPECT_EQ(DoorFaults(doors, after.at(story.back()), 12), std::vector<std::string>{});
  const auto openedAt = [&](std::int64_t level) {
    for (const int stage : story)
      if (after.at(stage) >= level) return stage;
    return 0;
  };
  EXPECT_EQ(openedAt(6), 3012);
  EXPECT_EQ(openedAt(8), 4015);
  EXPECT_EQ(openedAt(10), 6012);
  EXPECT_EQ(openedAt(12), 7014);
  // At 30 experience a stage the story ended at level 7, short of the tower's door and those
  // after it.
  EXPECT_EQ(
      DoorFaults(doors, 7, 12),
      (std::vector<std::string>{
          "the level 8 door (The tower opens: climb it floor by floor.) stays shut after the story, at level 7",
          "the level 10 door (Memories open: play the heroes' own stories.) stays shut after the story, at level 7",
          "the level 12 door (Special stages open on the main screen.) stays shut after the story, at level 7"}));
}

// The story chapters whose strongest enemy stands more than one level above the team's hero
// as the road brings it to the chapter's first stage (`heroes`: stage -> the hero's level
// before its first clear), named.
std::vector<std::string> RoadFaults(const SampleWorld& world, const std::map<int, std::int64_t>& heroes) {
  std::vector<std::string> out;
  std::set<int> chapters;
  for (const auto& [stage, level] : heroes) chapters.insert(stage / 10);
  for (const int c : chapters) {
    const std::int64_t hero = heroes.lower_bound(c * 10)->second;
    const int top = world.Levels(std::to_string(c)).second;
    if (top > hero + 1)
      out.push_back("chapter " + std::to_string(c) + "'s enemies reach level " + std::to_string(top) +
                    "; the road's heroes come to it at level " + std::to_string(hero));
  }
  return out;
}

// The story's enemies climb with the heroes the road raises: from region 3 on each chapter's
// boss stands at the level of the team's heroes as they come to the chapter, or one below
// (region 7's at 17 before heroes of level 18), its waves three levels under it, as chapter
// 102's boss of level 3 meets heroes of level 3; none runs above the heroes by more than one.
// Regions 3 to 7 stood at levels 1 to 4 before heroes of levels 8 to 20. The heroes the old pay
// of 30 a stage raised (level 10 by region 7) would find chapters 401 to 701 above them.
TEST_F(SampleStages, TheStorysEnemiesClimbWithTheRoadsHeroes) {
  const StoryRoad road = WalkStory();
  const SampleWorld world(sandbox::DefaultDataDir());
  EXPECT_EQ(RoadFaults(world, road.heroes), std::vector<std::string>{});
  const struct {
    int chapter;
    std::int64_t hero;  // the hero's level at the chapter's first stage
    int top;            // the chapter's strongest enemy
  } chapters[] = {{101, 1, 2}, {102, 3, 3}, {301, 8, 7}, {401, 10, 10}, {501, 12, 12}, {601, 15, 15}, {701, 18, 17}};
  for (const auto& c : chapters) {
    EXPECT_EQ(road.heroes.at(c.chapter * 10 + 1), c.hero) << c.chapter;
    EXPECT_EQ(world.Levels(std::to_string(c.chapter)).second, c.top) << c.chapter;
  }
  std::map<int, std::int64_t> oldRoad;
  std::int64_t exp = 0;
  for (const int stage : road.story) {
    oldRoad[stage] = HeroLevel(sandbox::DefaultDataDir(), exp);
    exp += 30;
  }
  EXPECT_EQ(RoadFaults(world, oldRoad),
            (std::vector<std::string>{
                "chapter 401's enemies reach level 10; the road's heroes come to it at level 7",
                "chapter 501's enemies reach level 12; the road's heroes come to it at level 8",
                "chapter 601's enemies reach level 15; the road's heroes come to it at level 9",
                "chapter 701's enemies reach level 17; the road's heroes come to it at level 10"}));
}

// A clear beyond the account's progress moves it on, in region 1 and past it, for story, hard
// and hell stages alike; a replay of an earlier stage leaves it.
TEST_F(SampleStages, AClearInAnyRegionMovesItsOwnProgress) {
  const struct {
    int stage;
    int normal, hard, hell;  // NORMAL_STAGE, HARD_STAGE and HELL_STAGE after the clear
  } cases[] = {
      {1031, 1031, 0, 0},
      {2011, 2011, 0, 0},
      {4013, 4013, 0, 0},
      {7015, 7015, 0, 0},
      {2015, 7015, 0, 0},
      {103011, 7015, 103011, 0},
      {107011, 7015, 107011, 0},
      {105015, 7015, 107011, 0},
      {201011, 7015, 107011, 201011},
      {201015, 7015, 107011, 201015},
      {50011, 7015, 107011, 201015},
  };
  for (const auto& c : cases) {
    const json a = Clear(c.stage);
    ASSERT_EQ(a["result"], 1) << c.stage << " " << a.dump();
    const json d = Data();
    EXPECT_EQ(d.value("NORMAL_STAGE", 0), c.normal) << c.stage;
    EXPECT_EQ(d.value("HARD_STAGE", 0), c.hard) << c.stage;
    EXPECT_EQ(d.value("HELL_STAGE", 0), c.hell) << c.stage;
  }
}

}  // namespace
