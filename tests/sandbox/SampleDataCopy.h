// A copy of the sandbox's sample data in a folder of the test's own, with some fields of one
// sample account's "user_data" replaced, for tests that need an account in a given state (a
// player one clear away from the next level). The copy is made afresh on each call, in a folder
// named after the process too, so test runs side by side on one machine never share one; it goes
// when the test ends, unless the test failed (support/TestTempPath.h).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Server.h"
#include "support/TestTempPath.h"

namespace sandbox_test {

// The text of one of the sandbox's sample tables ("tutorialData" for tables/tutorialData.tsv),
// as the client loads it; empty when there is none.
inline std::string SampleTable(const std::string& name) {
  std::stringstream body;
  body << std::ifstream(sandbox::DefaultDataDir() / "tables" / (name + ".tsv")).rdbuf();
  return body.str();
}

inline std::filesystem::path SampleDataWith(const std::string& folderName, std::int64_t memberno,
                                            const nlohmann::json& userData) {
  namespace fs = std::filesystem;
  const fs::path dir = testsupport::TestTempPath(folderName);
  fs::copy(sandbox::DefaultDataDir(), dir, fs::copy_options::recursive);
  const fs::path account = dir / "accounts" / (std::to_string(memberno) + ".json");
  nlohmann::json doc;
  {
    std::ifstream in(account);
    doc = nlohmann::json::parse(in);
  }
  for (const auto& [key, value] : userData.items()) doc["user_data"][key] = value;
  std::ofstream(account) << doc.dump(2);
  return dir;
}

// Rewrites one table of such a copy ("stageData.tsv" under its tables/), each text replaced by its
// new one where it first stands. Returns the first text that is not there, empty when every one
// was replaced (and the table written).
inline std::string ReplaceInTable(const std::filesystem::path& dataDir, const std::string& table,
                                  const std::vector<std::pair<std::string, std::string>>& edits) {
  const std::filesystem::path file = dataDir / "tables" / table;
  std::stringstream rows;
  rows << std::ifstream(file).rdbuf();
  std::string text = rows.str();
  for (const auto& [from, to] : edits) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return from;
    text.replace(at, from.size(), to);
  }
  std::ofstream(file) << text;
  return {};
}

}  // namespace sandbox_test
