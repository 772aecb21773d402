// The sample accounts past the tutorial hold its end mark, as a live server holds it for a
// player who finished the tutorial: an account whose main quest is past the first ("M2" on)
// has mark 1 in its tutorial backup, so the lobby does not tell it of a completed tutorial
// quest on its next completed main quest. The samples whose own world shows they have played a
// mode hold that mode's first-visit mark, so opening the mode shows no first-visit guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "Server.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace {

// The backup's first part is the client's first 50 marks as one number, mark 1 its highest digit.
constexpr std::uint64_t kMarkOne = std::uint64_t{1} << 49;

// Whether the backup "{marks 1-50}_{story}_{marks 51-100}" holds mark n: each mark text is a
// number whose highest of 50 digits is its first mark.
bool HoldsMark(const std::string& backup, int n) {
  const std::size_t bar = backup.find('_');
  std::string part = backup.substr(0, bar);
  if (n > 50) {
    const std::size_t second = bar == std::string::npos ? std::string::npos : backup.find('_', bar + 1);
    part = second == std::string::npos ? std::string() : backup.substr(second + 1);
  }
  if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
  const int digit = (n - 1) % 50;
  try {
    return (std::stoull(part) & (kMarkOne >> digit)) != 0;
  } catch (const std::out_of_range&) {
    return false;
  }
}

bool HoldsMarkOne(const std::string& backup) { return HoldsMark(backup, 1); }

bool PastTheTutorial(const json& user) {
  static const std::regex mainQuest("M([0-9]+)");
  const auto list = user.find("questList");
  if (list == user.end() || !list->is_array()) return false;
  for (const json& q : *list) {
    std::smatch m;
    const std::string id = q.is_object() ? q.value("QUEST_ID", "") : "";
    if (std::regex_match(id, m, mainQuest) && std::stoi(m[1].str()) >= 2) return true;
  }
  return false;
}

TEST(SampleTutorialMarks, EveryAccountPastTheTutorialHoldsItsEndMark) {
  std::vector<std::string> without;
  int past = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox::DefaultDataDir() / "accounts")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const json account = json::parse(in, nullptr, false);
    ASSERT_FALSE(account.is_discarded()) << entry.path().filename();
    const json user = account.value("user_data", json::object());
    if (!PastTheTutorial(user)) continue;
    ++past;
    if (!HoldsMarkOne(user.value("backupData", ""))) without.push_back(entry.path().filename().string());
  }
  EXPECT_GT(past, 0);
  EXPECT_EQ(without, std::vector<std::string>{}) << "past the tutorial without its end mark";
}

json SampleUser(const std::string& account) {
  std::ifstream in(sandbox::DefaultDataDir() / "accounts" / (account + ".json"));
  return json::parse(in, nullptr, false).value("user_data", json::object());
}

// Samples whose worlds show a mode played: its first-visit guide is behind them.
TEST(SampleTutorialMarks, TheSamplesArePastTheGuidesOfTheModesTheyHavePlayed) {
  const struct {
    const char* account;
    int mark;
    const char* why;
  } rows[] = {{"1201", 1, "at level 24 with a guild and a defence-war team: the tutorial's end"},
              {"1202", 1, "at level 24: the tutorial's end"},
              {"1203", 1, "at level 24 with a guild: the tutorial's end"},
              {"1641", 84, "in a sky arena league at grade 6: the sky arena's first visit"},
              {"1641", 17, "special stage 50011 cleared: the special dungeons' first visit"},
              {"1801", 17, "special stage 50011 cleared: the special dungeons' first visit"},
              {"1801", 30, "hard regions cleared: hard mode's first look"},
              {"1801", 83, "memory stages cleared: the memory lobby's first visit"},
              {"1802", 17, "special stage 50011 cleared: the special dungeons' first visit"},
              {"1802", 30, "hard regions cleared: hard mode's first look"},
              {"1802", 83, "memory stages cleared: the memory lobby's first visit"},
              {"1905", 19, "master of guild 231 at level 30: the guild's first visit"},
              {"1906", 19, "master of guild 1500 at level 30: the guild's first visit"}};
  for (const auto& r : rows) {
    const json user = SampleUser(r.account);
    EXPECT_TRUE(PastTheTutorial(user)) << r.account << " at level " << user.value("LEVEL", 0);
    EXPECT_TRUE(HoldsMark(user.value("backupData", ""), r.mark)) << r.account << ", " << r.why;
  }
}

// The stage of a main quest of the kind STAGE_CLEAR ("M2\tSTAGE_CLEAR\t1015\t..."), 0 for any
// other quest.
int MainQuestStage(const std::string& id) {
  std::ifstream in(sandbox::DefaultDataDir() / "tables" / "mainQuestData.tsv");
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> cells = sandbox::SplitText(line, '\t');
    if (cells.size() > 2 && cells[0] == id && cells[1] == "STAGE_CLEAR") return std::atoi(cells[2].c_str());
  }
  return 0;
}

// A sample's running main quest at no progress does not ask for a stage its world has cleared:
// the server counts a stage's clear into the running quest of that stage, and a quest taken
// after the clear starts complete, so a live world never shows "Clear the stage (0/1)" for a
// stage the player has beaten. A world that has cleared every stage its main quests ask for
// stands at the line's end.
TEST(SampleTutorialMarks, ARunningStageQuestAtNoProgressAsksForAStageNotYetCleared) {
  ASSERT_EQ(MainQuestStage("M2"), 1015);
  int accounts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox::DefaultDataDir() / "accounts")) {
    if (entry.path().extension() != ".json") continue;
    const std::string account = entry.path().stem().string();
    const json user = SampleUser(account);
    ++accounts;
    std::vector<int> cleared;
    for (const json& c : user.value("clearList", json::array())) cleared.push_back(c.value("STAGE_ID", 0));
    // The story's progress: every story stage up to it is cleared, listed or not.
    const int story = user.value("NORMAL_STAGE", 0);
    for (const json& q : user.value("questList", json::array())) {
      const std::string id = q.value("QUEST_ID", "");
      const int stage = id.rfind('M', 0) == 0 ? MainQuestStage(id) : 0;
      if (stage == 0 || q.value("QUEST_DATA", -1) != 0) continue;
      EXPECT_TRUE(std::count(cleared.begin(), cleared.end(), stage) == 0 && stage > story)
          << account << "'s quest " << id << " at 0 asks for stage " << stage << ", which it has cleared";
    }
  }
  EXPECT_GT(accounts, 0);
}

}  // namespace
