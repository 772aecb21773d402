// The sample accounts past the tutorial hold its end mark, as a live server holds it for a
// player who finished the tutorial: an account whose main quest is past the first ("M2" on)
// has mark 1 in its tutorial backup, so the lobby does not tell it of a completed tutorial
// quest on its next completed main quest.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "Server.h"

using nlohmann::json;

namespace {

// The backup's first part is the client's first 50 marks as one number, mark 1 its highest digit.
constexpr std::uint64_t kMarkOne = std::uint64_t{1} << 49;

bool HoldsMarkOne(const std::string& backup) {
  const std::string first = backup.substr(0, backup.find('_'));
  if (first.empty() || first.find_first_not_of("0123456789") != std::string::npos) return false;
  try {
    return (std::stoull(first) & kMarkOne) != 0;
  } catch (const std::out_of_range&) {
    return false;
  }
}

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

}  // namespace
