// The sample world's stages as a player meets them: every stage its stage table serves has a
// row for each of its waves, each wave's enemies resolve (a pattern of its chapter's group or a
// fixed enemy of the enemy table), and the sandbox takes its clear; a clear in any region moves
// the story, hard or hell progress on to it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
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
// pattern keys "<group>_<name>" and the enemy ids.
struct SampleWorld {
  std::vector<SampleStage> stages;
  std::map<int, std::map<int, std::vector<std::string>>> waves;
  std::set<std::string> patterns;
  std::set<std::string> enemies;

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
    }
    for (const auto& c : SampleTable(dir, "enemyData")) enemies.insert(c[0]);
  }

  // What is wrong with a stage's waves as the battle reads them; empty when nothing is.
  std::vector<std::string> Faults(const SampleStage& s) const {
    std::vector<std::string> out;
    const auto it = waves.find(s.id);
    for (int w = 1; w <= s.waves; ++w) {
      const std::string where = std::to_string(s.id) + " wave " + std::to_string(w);
      const auto row = it == waves.end() ? nullptr : &it->second;
      const auto cells = row ? row->find(w) : decltype(row->find(w)){};
      if (!row || cells == row->end() || cells->second.empty()) {
        out.push_back(where + " has no row");
        continue;
      }
      for (const std::string& token : cells->second) {
        const bool fixed = token[0] == 'G' || token[0] == 'H';
        const bool known = fixed ? enemies.count(token.substr(1, token.find('_') - 1)) > 0
                                 : patterns.count(s.chapter + "_" + token) > 0;
        if (!known) out.push_back(where + ": '" + token + "' names no enemy");
      }
    }
    return out;
  }
};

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

// The check above on a copy of the sample data with one wave row taken out and one wave naming
// a pattern its chapter lacks: both are named.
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
      out << line << "\n";
    }
  }
  const SampleWorld world(dir);
  std::vector<std::string> faults;
  for (const SampleStage& s : world.stages)
    for (const std::string& f : world.Faults(s)) faults.push_back(f);
  EXPECT_EQ(faults, (std::vector<std::string>{"2013 wave 1: 'N9' names no enemy", "107011 wave 2 has no row"}));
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
