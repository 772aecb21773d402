// Every key the code looks up has its English row: the scan is shown on planted sources, then
// run on src/ against sandbox/data/localization/; the sample heroes' names and skill texts too.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "TextKeys.h"

namespace layers {
namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> EnglishKeys() {
  return CsvKeys(ReadAll(fs::path(TESSAR_LAYER_SOURCE_DIR) / "sandbox/data/localization/Localization_EN_US.csv"));
}

std::vector<std::string> Named(const std::vector<KeyUse>& uses) {
  std::vector<std::string> out;
  for (const KeyUse& u : uses) out.push_back(std::to_string(u.line) + (u.prefix ? " prefix " : " key ") + u.key);
  return out;
}

TEST(TextKeys, LookupsGiveTheirKeysAndPrefixes) {
  const char* source =
      "a = Localization::Get(\"HERO_DETAIL_STAT\");\n"
      "b = Localization::Get(Format(\"STAGE_NAME_{0}\", id));\n"
      "c = Localization::Get(\"NPC_NAME_\" + std::to_string(n));\n"
      "d = Localization::Get(on ? \"BASIC_ON\" : \"BASIC_OFF\");\n"
      "e = Localization::Get(std::string(prefix) + \"TITLE\");  // \"NOT_A_KEY\"\n"
      "f = L(\"ALERT_BATTLE_RESULT\"); g = Format(L(\"ALERT_GET_ITEM\"), \"x\", \"Lowercase\");\n"
      "std::string L(const std::string& key) const;\n"
      "/* Localization::Get(\"IN_COMMENT\") */ h = CELL(\"NOT_LOOKED_UP\");\n"
      "i = Localization::Get(Format(\"{0}_TITLE_{1}\", a, b)); j = Localization::Exists(\"OPTIONAL\");\n";
  EXPECT_EQ(Named(LookupKeys(source)),
            (std::vector<std::string>{"1 key HERO_DETAIL_STAT", "2 prefix STAGE_NAME_", "3 prefix NPC_NAME_",
                                      "4 key BASIC_ON", "4 key BASIC_OFF", "6 key ALERT_BATTLE_RESULT",
                                      "6 key ALERT_GET_ITEM"}));
}

TEST(TextKeys, CsvKeysSkipTheHeaderAndQuotedLines) {
  EXPECT_EQ(CsvKeys("KEY,EN_US\nA,a\nB,\"two\nC lines\"\r\nD,\"x, y\"\n"), (std::set<std::string>{"A", "B", "D"}));
}

TEST(TextKeys, EveryKeyNamedInSrcHasAnEnglishRow) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckTextKeys({root / "src"}, EnglishKeys(), root);
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " keys with no EN_US row:\n" << report;
}

// The hero card, the battle and the training screens name every sample hero and its active and
// leader skills by id: "HERO_NAME_", "HERO_SKILL_NAME_", "HERO_SKILL_DESC_", "HERO_LBUFF_NAME_"
// and "HERO_LBUFF_DESC_" followed by the ids of "heroData" columns 0, 11 (active) and 10 (leader).
TEST(TextKeys, EverySampleHeroHasItsNameAndSkillTexts) {
  const std::set<std::string> keys = EnglishKeys();
  std::istringstream rows(ReadAll(fs::path(TESSAR_LAYER_SOURCE_DIR) / "sandbox/data/tables/heroData.tsv"));
  std::string row, missing;
  int heroes = 0;
  while (std::getline(rows, row)) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 12) continue;
    ++heroes;
    const std::pair<const char*, const std::string&> wanted[] = {{"HERO_NAME_", cells[0]},
                                                                 {"HERO_LBUFF_NAME_", cells[10]},
                                                                 {"HERO_LBUFF_DESC_", cells[10]},
                                                                 {"HERO_SKILL_NAME_", cells[11]},
                                                                 {"HERO_SKILL_DESC_", cells[11]}};
    for (const auto& [prefix, id] : wanted)
      if (id != "0" && !keys.count(prefix + id)) missing += std::string(prefix) + id + " (hero " + cells[0] + ")\n";
  }
  EXPECT_GT(heroes, 0);
  EXPECT_TRUE(missing.empty()) << "no EN_US row for:\n" << missing;
}

// Every item the sandbox pays or charges ("P14_10": ten of item 14) is named by "ITEM_TITLE_P"
// and its id wherever it shows: reward cells, item details, and the refusal of a buy whose
// price the player cannot pay ("Not enough Guild Coins: ...").
TEST(TextKeys, EveryItemTheSandboxPaysOrChargesHasItsTitle) {
  const std::set<std::string> keys = EnglishKeys();
  const fs::path root = fs::path(TESSAR_LAYER_SOURCE_DIR) / "sandbox";
  const std::regex code("\"P([0-9]+)_[0-9]+\"");
  std::set<std::string> ids;
  for (const fs::path& dir : {root / "src", root / "data"})
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".json") continue;
      const std::string text = ReadAll(e.path());
      for (std::sregex_iterator m(text.begin(), text.end(), code), end; m != end; ++m) ids.insert((*m)[1]);
    }
  EXPECT_TRUE(ids.count("14")) << "the guild shop's price, guild coins";
  std::string missing;
  for (const std::string& id : ids)
    if (!keys.count("ITEM_TITLE_P" + id)) missing += "ITEM_TITLE_P" + id + "\n";
  EXPECT_TRUE(missing.empty()) << "no EN_US row for:\n" << missing;
}

}  // namespace
}  // namespace layers
