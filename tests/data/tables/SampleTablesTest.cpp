// The sandbox's sample tables (the rows the local servers pack and serve) must load with the
// client's loaders: a format drift between the two shows here rather than at login.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/CGameData.h"
#include "data/tables/HeroRowCheck.h"
#include "data/tables/TableLoad.h"

using namespace tables;

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path SandboxData() {
  // ctest names the source tree; run by hand, this file's own place in it does.
  const char* root = std::getenv("TESSAR_SOURCE_DIR");
  const std::filesystem::path source =
      root ? std::filesystem::path(root)
           : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
  return source / "sandbox" / "data";
}

// The hero source leaves the row check to the packer; write it as the packer does (every row
// of the sample table has its check cell).
std::string WithRowChecks(const std::string& tsv) {
  std::string out;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (cells.size() > kHeroCheckColumn) {
      cells[kHeroCheckColumn].clear();
      const std::vector<std::string_view> views(cells.begin(), cells.end());
      cells[kHeroCheckColumn] = std::to_string(HeroRowCheck(views));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    out += '\n';
  }
  return out;
}

}  // namespace

TEST(SampleTables, LoadInTableOrder) {
  const auto dir = SandboxData() / "tables";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no sample tables at " << dir;
  std::map<std::string, std::string> bodies;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".tsv") bodies[entry.path().stem().string()] = ReadAll(entry.path());
  }
  ASSERT_TRUE(bodies.count("heroData"));
  bodies["heroData"] = WithRowChecks(bodies["heroData"]);
  CGameData data;
  int loaded = 0;
  for (const TableLoadStep& step : TableLoadOrder()) {
    auto it = bodies.find(std::string(step.name));
    if (it == bodies.end()) continue;
    EXPECT_TRUE(LoadTable(data, step.name, it->second, [](std::string_view k) { return std::string(k); })) << step.name;
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
}

// The sample's hero 19 has a transcended form: the sample accounts' hero 19 at fusion 7 (above
// its rarity 5) shows it; the others have none.
TEST(SampleTables, HeroNineteenHasATranscendedForm) {
  const auto path = SandboxData() / "tables" / "heroData.tsv";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample hero table at " << path;
  CGameData data;
  ASSERT_TRUE(LoadTable(data, "heroData", WithRowChecks(ReadAll(path)),
                        [](std::string_view k) { return std::string(k); }));
  const auto* nineteen = data.dicHeroDesc.Find(19);
  ASSERT_TRUE(nineteen && *nineteen);
  EXPECT_NE((*nineteen)->nTransDesignId, 0);
  EXPECT_EQ((*nineteen)->nRarity, 5);
  const auto* first = data.dicHeroDesc.Find(429);
  ASSERT_TRUE(first && *first);
  EXPECT_EQ((*first)->nTransDesignId, 0);
}

TEST(SampleTables, WordListsLoad) {
  const auto dir = SandboxData() / "words";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no sample word lists at " << dir;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    CGameData data;
    EXPECT_TRUE(BadWordListLoad(data, ReadAll(entry.path()))) << entry.path();
    EXPECT_EQ(data.dicBadWordData.size(), 4u);
  }
}
