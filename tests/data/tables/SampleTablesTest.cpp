// The sandbox's sample tables (the rows the local servers pack and serve) must load with the
// client's loaders: a format drift between the two shows here rather than at login. Every id
// one sample table or account names must lead to a row of the table it points into, and
// every text the sample shows by key must have its English row.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/skill/SkillEffects.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "data/tables/HeroRowCheck.h"
#include "data/tables/TableEnums.h"
#include "data/tables/TableLoad.h"
#include "engine/ui/Localization.h"
#include "support/HeadlessClient.h"
#include "support/SourceTree.h"

using namespace tables;

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path SourceTree() { return testsupport::SourceTree(); }

std::filesystem::path SandboxData() { return SourceTree() / "sandbox" / "data"; }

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

// The sample files are found from any working folder, with TESSAR_SOURCE_DIR or without it (a
// test executable run by hand elsewhere), and a file the tree does not hold fails the test with
// the path looked at.
TEST(SourceTree, IsFoundFromAnyFolderAndAMissingFileFailsWithItsPath) {
  const std::filesystem::path here = std::filesystem::current_path();
  const char* named = std::getenv("TESSAR_SOURCE_DIR");
  const std::string saved = named ? named : "";
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  ::unsetenv("TESSAR_SOURCE_DIR");
  const std::string table = testsupport::SourceText("sandbox/data/tables/stageData.tsv");
  if (!saved.empty()) ::setenv("TESSAR_SOURCE_DIR", saved.c_str(), 1);
  std::filesystem::current_path(here);
  EXPECT_NE(table.find("1011"), std::string::npos) << "the stage table, read from " << testsupport::SourceTree();
  EXPECT_NONFATAL_FAILURE((void)testsupport::SourceText("sandbox/data/tables/noSuchTable.tsv"),
                          "sandbox/data/tables/noSuchTable.tsv");
}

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

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The sample as the world serves it: its tables through the client's loaders (and their source
// text, whose every cell may name an id), the keys of its English texts, the art table's
// sprite names and every JSON file of the data folder (accounts, world answers, guilds,
// missions), by its path in the folder.
struct Sample {
  CGameData data;
  std::map<std::string, std::string> bodies;
  std::set<std::string> english;
  std::set<std::string> sprites;
  std::map<std::string, json> documents;
};

Sample LoadSample(const fs::path& dir, const fs::path& art) {
  Sample s;
  for (const auto& entry : fs::directory_iterator(dir / "tables"))
    if (entry.path().extension() == ".tsv") s.bodies[entry.path().stem().string()] = ReadAll(entry.path());
  std::map<std::string, std::string> bodies = s.bodies;
  bodies["heroData"] = WithRowChecks(bodies["heroData"]);
  for (const TableLoadStep& step : TableLoadOrder()) {
    auto it = bodies.find(std::string(step.name));
    if (it != bodies.end()) LoadTable(s.data, step.name, it->second, [](std::string_view k) { return std::string(k); });
  }
  std::istringstream lines(ReadAll(dir / "localization" / "Localization_EN_US.csv"));
  for (std::string line; std::getline(lines, line);)
    if (const auto comma = line.find(','); comma != std::string::npos) s.english.insert(line.substr(0, comma));
  const json table = json::parse(ReadAll(art), nullptr, false);
  if (table.is_object() && table.contains("sprites"))
    for (const auto& [name, recipe] : table["sprites"].items()) s.sprites.insert(name);
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const fs::path rel = fs::relative(entry.path(), dir);
    if (entry.path().extension() != ".json" || *rel.begin() == "figures") continue;
    s.documents[rel.string()] = json::parse(ReadAll(entry.path()), nullptr, false);
  }
  return s;
}

std::vector<std::string> SampleCells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

// What the sample names that is not there, one line per fault ("<where>: <what>"), sorted.
std::vector<std::string> ReferenceFaults(const Sample& s) {
  std::set<std::string> faults;
  const CGameData& d = s.data;
  const auto hero = [&](int id) { return d.dicHeroDesc.Contains(id); };
  const auto english = [&](const std::string& where, const std::string& key) {
    if (!s.english.count(key)) faults.insert(where + ": " + key + " has no EN_US row");
  };
  // A reward, price or source code: "J<hero>[_n]" and "H<hero>" a hero, "P<item>[_n]" an item
  // with its item-info row, title, description and its own picture.
  static const std::regex kCode(R"(([JHP])(\d+)(_\d+)?)");
  const auto code = [&](const std::string& where, const std::string& text) {
    std::smatch m;
    if (!std::regex_match(text, m, kCode)) return;
    const int id = std::stoi(m[2].str());
    if (m[1] != "P") {
      if (!hero(id)) faults.insert(where + ": " + text + " names no hero");
      return;
    }
    if (!d.dicItemInfoData.Contains(id)) faults.insert(where + ": " + text + " names no item");
    english(where, "ITEM_TITLE_P" + std::to_string(id));
    english(where, "ITEM_DESC_P" + std::to_string(id));
    char sprite[32];
    std::snprintf(sprite, sizeof sprite, "item_thumbnail_%02d", id);
    if (!s.sprites.count(sprite)) faults.insert(where + ": " + text + " has no picture " + sprite);
  };
  // Every cell of every table but the wave tables, whose "H<enemy>_<level>" cells name enemies.
  for (const auto& [name, body] : s.bodies) {
    if (name == "stageNewDetailData" || name == "stagePatternData" || name == "infinityNewData") continue;
    std::istringstream lines(body);
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
      ++n;
      for (const std::string& cell : SampleCells(line)) code(name + " line " + std::to_string(n), cell);
    }
  }
  // Every text of every JSON file, codes joined by "|" or "/" taken apart; the accounts' heroes
  // by their design id; the missions' names as keys.
  for (const auto& [file, doc] : s.documents) {
    std::function<void(const json&, const std::string&)> walk = [&](const json& v, const std::string& key) {
      if (v.is_object()) {
        // A hero of an account's inventory: its design id.
        if (v.contains("INVEN_ID") && v.contains("ITEM_ID") && v["ITEM_ID"].is_number_integer() &&
            !hero(v["ITEM_ID"].get<int>()))
          faults.insert(file + ": hero " + v["ITEM_ID"].dump() + " names no hero");
        for (const auto& [k, e] : v.items()) walk(e, k);
      } else if (v.is_array()) {
        for (const json& e : v) walk(e, key);
      } else if (v.is_string()) {
        std::istringstream parts(v.get<std::string>());
        for (std::string part; std::getline(parts, part, '|');) {
          std::istringstream pieces(part);
          for (std::string piece; std::getline(pieces, piece, '/');) code(file, piece);
        }
        if (key == "MISSION_NAME") english(file, v.get<std::string>());
      }
    };
    walk(doc, "");
  }
  // A where-to-get source: a keyword ("SHOP", "ARENA_MODE"), a hero ("H<hero>") or a stage
  // code, which is a region (fewer than three digits) or a chapter of the stage table, both
  // named.
  std::set<int> chapterIds;
  for (const auto& [id, st] : d.dicStageData) chapterIds.insert(st->nChapterId);
  static const std::regex kKeyword(R"([A-Z][A-Z_]*|H\d+)");
  const auto source = [&](const std::string& where, const std::string& text) {
    if (text.empty() || std::regex_match(text, kKeyword)) return;
    if (text.find_first_not_of("0123456789") != std::string::npos) {
      faults.insert(where + ": source " + text + " is no keyword, hero, region or chapter");
    } else if (text.size() < 3) {
      english(where, "REGION_" + text);
    } else if (!chapterIds.count(std::stoi(text))) {
      faults.insert(where + ": source " + text + " names no chapter");
    } else {
      english(where, "CHAPTER_NAME_" + text);
    }
  };
  for (const auto& [id, item] : d.dicItemInfoData)
    for (const std::string& text : item->dropInfoList) source("ItemInfoData " + std::to_string(id), text);
  for (const auto& [id, h] : d.dicHeroDesc) {
    const std::string where = "heroData " + std::to_string(id);
    for (const std::string& text : h->strGetInfos) source(where, text);
    for (const std::string& text : h->strGetPieceInfos) source(where, text);
    if (!hero(h->nBaseHeroId)) faults.insert(where + ": base hero " + std::to_string(h->nBaseHeroId) + " is no hero");
    if (!d.dicHeroSkillDesc.Contains(h->nActiveSkillId))
      faults.insert(where + ": active skill " + std::to_string(h->nActiveSkillId) + " has no row");
    else if (const auto* skill = d.dicHeroSkillDesc.Find(h->nActiveSkillId)) {
      // The battle runs a cast's effect by its skill id (an id without a script only plays the
      // pictures), and a hit takes the power as a percent of the caster's attack.
      const std::string what = where + ": active skill " + std::to_string(h->nActiveSkillId);
      if (!skill_fx::ScriptFor(h->nActiveSkillId)) faults.insert(what + " has no effect script");
      if (*std::min_element((*skill)->fSkillPowers.begin(), (*skill)->fSkillPowers.end()) < 10.0f)
        faults.insert(what + " has powers below percent size");
    }
    if (!d.dicHeroLeaderSkillDesc.Contains(h->nLeaderSkillId))
      faults.insert(where + ": leader skill " + std::to_string(h->nLeaderSkillId) + " has no row");
    english(where, "HERO_NAME_" + std::to_string(id));
  }
  for (const auto& [id, e] : d.dicEnemyDesc)
    if (!hero(e->nBaseHeroId))
      faults.insert("enemyData " + std::to_string(id) + ": base hero " + std::to_string(e->nBaseHeroId) +
                    " is no hero");
  // A hero casts a skill of its own, named in the skill lists: two heroes on one active-skill
  // row cast the same effect under the same name. The transformation figures (10000 to 10007,
  // not heroes of the collection) take one row, Nyx (905) is the element-Z stand-in of Brann
  // (429) with his whole row, and hero 27 fields the skill-effects hero 709's skill.
  std::map<int, int> skillOwner;
  for (const auto& [id, h] : d.dicHeroDesc) {
    const std::string where = "heroData " + std::to_string(id);
    english(where, "HERO_SKILL_NAME_" + std::to_string(h->nActiveSkillId));
    english(where, "HERO_SKILL_DESC_" + std::to_string(h->nActiveSkillId));
    if ((id >= 10000 && id <= 10007) || id == 905 || id == 27) continue;
    const auto [owner, first] = skillOwner.emplace(h->nActiveSkillId, id);
    if (!first)
      faults.insert(where + ": active skill " + std::to_string(h->nActiveSkillId) + " is also hero " +
                    std::to_string(owner->second) + "'s");
  }
  // A dragon casts its skills from its rotation of the boss skill table ("<skill>_<cool-down>"
  // entries), whatever its side: every dragon of the hero and enemy tables has one whose every
  // entry names a skill row and a cool-down.
  const auto rotation = [&](const std::string& where, int id, const char* owner = "a dragon") {
    const CGameData::TextList* entries = d.dicBossSkillData.Find(id);
    if (!entries || entries->empty()) {
      faults.insert(where + ": " + owner + " without its skill rotation");
      return;
    }
    for (const std::string& entry : *entries) {
      const auto bar = entry.find('_');
      const int skill = std::atoi(entry.substr(0, bar).c_str());
      const float cool = bar == std::string::npos ? 0.0f : std::strtof(entry.c_str() + bar + 1, nullptr);
      if (!d.dicHeroSkillDesc.Contains(skill) || cool <= 0.0f)
        faults.insert(where + ": rotation entry '" + entry + "' names no skill and cool-down");
    }
  };
  for (const auto& [id, h] : d.dicHeroDesc)
    if (h->nUnitType == UnitType::G) rotation("heroData " + std::to_string(id), id);
  for (const auto& [id, e] : d.dicEnemyDesc)
    if (e->nUnitType == UnitType::G) rotation("enemyData " + std::to_string(id), id);
  // A row of the table that no dragon owns is a rotation all the same, read the day its unit
  // becomes a boss that casts from it: each entry names its skill and cool-down too (the rows of
  // enemies 5006, 5011 and 5012 held bare skill ids, two of no skill row, or nothing).
  for (const auto& [id, entries] : d.dicBossSkillData) {
    const auto* hero = d.dicHeroDesc.Find(id);
    const auto* enemy = d.dicEnemyDesc.Find(id);
    const bool dragon = (hero && (*hero)->nUnitType == UnitType::G) || (enemy && (*enemy)->nUnitType == UnitType::G);
    if (!dragon) rotation("bossSkillData " + std::to_string(id), id, "a row");
  }
  for (const auto& [id, row] : d.dicGachaHeroData)
    for (std::size_t i = 3; i < row.size(); ++i)
      if (const int h = std::atoi(row[i].c_str()); h != 0 && !hero(h))
        faults.insert("gachaHeroData " + std::to_string(id) + ": " + row[i] + " names no hero");
  for (const auto* book : {&d.dicCollectionListData, &d.dicCollectionGroupData})
    for (const auto& [id, c] : *book)
      for (const int h : c->nHeroes)
        if (h != 0 && !hero(h))
          faults.insert("collection " + std::to_string(id) + ": hero " + std::to_string(h) + " is no hero");
  for (const auto& [key, price] : d.dicItemPriceData) {
    static const std::regex kItemPrice(R"(ITEM_PRICE_(\d+))");
    std::smatch m;
    if (std::regex_match(key, m, kItemPrice) && !d.dicItemInfoData.Contains(std::stoi(m[1].str())))
      faults.insert("itemPriceData " + key + ": names no item");
  }
  // Stages: the featured hero, the names, and for every region the world opens its story,
  // hard and hell chapters, which the map's three difficulties show.
  std::set<std::pair<int, StageLevel>> chapters;
  for (const auto& [id, st] : d.dicStageData) {
    if (id == 999999) continue;  // the tower's floor, filled by its own table
    const std::string where = "stageData " + std::to_string(id);
    if (!hero(st->nBaseHeroId)) faults.insert(where + ": hero " + std::to_string(st->nBaseHeroId) + " is no hero");
    english(where, "STAGE_NAME_" + std::to_string(id));
    // The stage lists' title: every chapter below the memory chapters' range is named by its id.
    if (st->nChapterId < 100000) english("stageData", "CHAPTER_NAME_" + std::to_string(st->nChapterId));
    if (st->nStageType == StageType::NORMAL && st->nChapterId % 10000 < 1000)
      chapters.insert({st->nChapterId % 1000 / 100, st->nStageLevel});
    // A chapter's first stage carries the icon its door draws. The special door's previews read
    // it as a reward code (a hero's pieces "J", an item "P", coins "C", experience "EXP" or a
    // hero "H" and its id); any other text reads as a hero id, and none hides the preview whole
    // (the four chapters held their art names). A map node draws the pieces of a "J" code.
    const int chapter = st->nChapterId;
    if (id % 10 != 1 || st->strIcon.empty()) continue;
    const std::string& icon = st->strIcon;
    const int named = std::atoi(icon.c_str() + (icon.rfind("EXP", 0) == 0 ? 3 : 1));
    const bool special = (chapter >= 5001 && chapter <= 5999) || (chapter >= 8001 && chapter <= 9999);
    const bool shown = icon[0] == 'J'   ? hero(named)
                       : icon[0] == 'P' ? d.dicItemInfoData.Contains(named)
                       : icon[0] == 'H' ? hero(named)
                                        : icon[0] == 'C' || icon.rfind("EXP", 0) == 0;
    if (icon[0] == 'J' ? !shown : special && !shown)
      faults.insert(where + ": icon '" + icon + "' is no reward code its door draws");
  }
  const std::int32_t* open = d.dicZLSetting.Find("WORLD_OPEN");
  for (int region = 1; open && region <= *open; ++region)
    for (const auto& [level, name] : {std::pair{StageLevel::NORMAL, "story"}, std::pair{StageLevel::HARD, "hard"},
                                      std::pair{StageLevel::HELL, "hell"}}) {
      if (!chapters.count({region, level}))
        faults.insert("stageData: region " + std::to_string(region) + " has no " + name + " chapter");
      // The map's title: the region's name at that difficulty (hard 100 and hell 200 above it).
      english("stageData", "REGION_" + std::to_string(region + 100 * static_cast<int>(level)));
    }
  return {faults.begin(), faults.end()};
}

fs::path ArtTable() { return SourceTree() / "assets" / "art" / "sprites.json"; }

// The sample's English rows by key, each text as the file holds it (quotes kept).
std::map<std::string, std::string> EnglishRows() {
  std::map<std::string, std::string> english;
  std::istringstream lines(ReadAll(SandboxData() / "localization" / "Localization_EN_US.csv"));
  for (std::string line; std::getline(lines, line);)
    if (const auto comma = line.find(','); comma != std::string::npos)
      english[line.substr(0, comma)] = line.substr(comma + 1);
  return english;
}

}  // namespace

TEST(SampleReferences, EveryIdTheSampleNamesLeadsToItsRow) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const Sample s = LoadSample(SandboxData(), ArtTable());
  ASSERT_GT(s.data.dicHeroDesc.size(), 50u);
  ASSERT_GT(s.sprites.size(), 100u);
  ASSERT_TRUE(s.documents.count("accounts/1301.json"));
  for (const std::string& fault : ReferenceFaults(s)) ADD_FAILURE() << fault;
}

// The check on a copy of the sample with one fault of each kind planted: each is named.
TEST(SampleReferences, APlantedFaultOfEachKindIsNamed) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const fs::path dir = fs::temp_directory_path() / ("sample-references-" + std::to_string(::getpid()));
  const fs::path art = dir.string() + "-sprites.json";
  // Replaces the first `from` of a file of the data folder (or the art table's copy).
  const auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
    const fs::path path = file == "sprites.json" ? art : dir / file;
    std::string text = ReadAll(path);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
  };
  const struct {
    const char* what;
    std::function<void()> plant;
    std::string fault;
  } cases[] = {
      {"a piece of no hero", [&] { edit("accounts/1301.json", R"("J201")", R"("J1003")"); },
       "accounts/1301.json: J1003 names no hero"},
      {"a drop of no item", [&] { edit("tables/stageData.tsv", "C100\tP101_1\tJ17_1", "C100\tP77_1\tJ17_1"); },
       "stageData line 2: P77_1 names no item"},
      {"an item without its title", [&] { edit("localization/Localization_EN_US.csv", "ITEM_TITLE_P24,", "X,"); },
       "ITEM_TITLE_P24 has no EN_US row"},
      {"an item without its picture", [&] { edit("sprites.json", R"("item_thumbnail_24")", R"("x")"); },
       "P24 has no picture item_thumbnail_24"},
      {"a region without its hell chapter",
       [&] {
         std::string text;
         std::istringstream lines(ReadAll(dir / "tables" / "stageData.tsv"));
         for (std::string line; std::getline(lines, line);)
           if (line.rfind("20701\t", 0) != 0) text += line + "\n";
         std::ofstream(dir / "tables" / "stageData.tsv", std::ios::binary) << text;
       },
       "stageData: region 7 has no hell chapter"},
      {"a gacha hero not in the hero table", [&] { edit("tables/gachaHeroData.tsv", "\t19_1", "\t1919_1"); },
       "gachaHeroData"},
      {"a piece source naming a stage",
       [&] { edit("tables/ItemInfoData.tsv", "101\t1\t101\t", "101\t1\tSTAGE_1011\t"); },
       "ItemInfoData 101: source STAGE_1011 is no keyword, hero, region or chapter"},
      {"a region without its hell name", [&] { edit("localization/Localization_EN_US.csv", "REGION_207,", "X,"); },
       "stageData: REGION_207 has no EN_US row"},
      {"a chapter without its name", [&] { edit("localization/Localization_EN_US.csv", "CHAPTER_NAME_20701,", "X,"); },
       "stageData: CHAPTER_NAME_20701 has no EN_US row"},
      {"a stage without its name", [&] { edit("localization/Localization_EN_US.csv", "STAGE_NAME_202011,", "X,"); },
       "stageData 202011: STAGE_NAME_202011 has no EN_US row"},
      {"an active skill id past the scripts",
       [&] {
         edit("tables/heroNewASkillData.tsv", "2\tATTACK_1\t", "4291\tATTACK_1\t");
         edit("tables/heroData.tsv", "\tA\tL\t4291\t2\t", "\tA\tL\t4291\t4291\t");
       },
       "heroData 429: active skill 4291 has no effect script"},
      {"an active skill of fractional powers",
       [&] { edit("tables/heroNewASkillData.tsv", "2\tATTACK_1\t100\t110\t", "2\tATTACK_1\t1.0\t1.1\t"); },
       "heroData 429: active skill 2 has powers below percent size"},
      {"a hero on another hero's skill row",
       [&] { edit("tables/heroData.tsv", "\tG\tT\t2191\t158\t", "\tG\tT\t2191\t7\t"); },
       "heroData 219: active skill 7 is also hero 103's"},
      {"a skill without its name", [&] { edit("localization/Localization_EN_US.csv", "HERO_SKILL_NAME_213,", "X,"); },
       "heroData 5: HERO_SKILL_NAME_213 has no EN_US row"},
      {"a dragon without its rotation", [&] { edit("tables/bossSkillData.tsv", "5010\t10_12\n", ""); },
       "enemyData 5010: a dragon without its skill rotation"},
      {"a rotation entry without its cool-down", [&] { edit("tables/bossSkillData.tsv", "\t7_8\n", "\t7\n"); },
       "heroData 103: rotation entry '7' names no skill and cool-down"},
      {"a special chapter's icon of its art name",
       [&] { edit("tables/stageData.tsv", "0.1\tJ17\tJ17_1", "0.1\tstage_51011\tJ17_1"); },
       "stageData 51011: icon 'stage_51011' is no reward code its door draws"},
      {"a chapter's piece icon of no hero", [&] { edit("tables/stageData.tsv", "0.1\tJ187\t", "0.1\tJ1870\t"); },
       "stageData 1031: icon 'J1870' is no reward code its door draws"},
      {"an enemy's row without its cool-down",
       [&] { edit("tables/bossSkillData.tsv", "5011\t17_12\n", "5011\t171\n"); },
       "bossSkillData 5011: rotation entry '171' names no skill and cool-down"},
      {"an enemy's empty row", [&] { edit("tables/bossSkillData.tsv", "5012\t90_12\n", "5012\n"); },
       "bossSkillData 5012: a row without its skill rotation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::copy(SandboxData(), dir, fs::copy_options::recursive);
    fs::copy_file(ArtTable(), art, fs::copy_options::overwrite_existing);
    c.plant();
    const std::vector<std::string> faults = ReferenceFaults(LoadSample(dir, art));
    bool named = false;
    for (const std::string& f : faults) named = named || f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(named) << "no fault names '" << c.fault << "'; faults: " << ::testing::PrintToString(faults);
  }
  fs::remove_all(dir);
  fs::remove(art);
}

// A hero token shows its class as an emblem drawn from the art table's icon glyph "class_<class>":
// every class a hero record can hold has one (a class without it showed only the token's facing
// dot where the emblem belongs), and so every hero of the sample shows its emblem.
TEST(SampleReferences, EveryHeroClassHasItsTokenEmblem) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const json art = json::parse(ReadAll(ArtTable()), nullptr, false);
  ASSERT_TRUE(art.is_object() && art.contains("iconFont"));
  const json glyphs = art["iconFont"].value("glyphs", json::object());
  for (std::string_view name : EnumTraits<UnitType>::names) {
    if (name == "COUNT" || name == "ITEM") continue;  // counts and items, no hero class
    EXPECT_TRUE(glyphs.contains("class_" + std::string(name))) << "class " << name << " has no emblem";
  }
  const Sample s = LoadSample(SandboxData(), ArtTable());
  for (const auto& [id, row] : s.data.dicHeroDesc) {
    const std::string name(EnumName(row->nUnitType));
    EXPECT_TRUE(glyphs.contains("class_" + name)) << "hero " << id << " of class " << name << " has no emblem";
  }
}

// A hero cell's class badge (`CUtils::GetUnitIconName`) shows the same emblem as the class's
// tokens: a class with a badge of its own draws its "class_<class>" glyph there, and the badge
// the other classes share draws a glyph no class with its own badge has (the badges once drew
// the lancer's emblem on archers, the dragon's paw on monks and the monk on dragons).
TEST(SampleReferences, EveryClassBadgeShowsItsClassEmblem) {
  const json art = json::parse(ReadAll(ArtTable()), nullptr, false);
  ASSERT_TRUE(art.is_object() && art.contains("iconFont") && art.contains("sprites"));
  const json glyphs = art["iconFont"].value("glyphs", json::object());
  const auto code = [&](const std::string& glyph) { return glyphs.value(glyph, std::string("no glyph ") + glyph); };
  const auto badgeCode = [&](UnitType type) {
    const std::string badge = CUtils::GetUnitIconName(type);
    return code(art["sprites"].value(badge, json::object()).value("glyph", std::string()));
  };
  std::map<std::string, std::vector<std::string>> classesOfBadge;
  for (std::size_t i = 0; i < EnumTraits<UnitType>::names.size(); ++i)
    classesOfBadge[CUtils::GetUnitIconName(static_cast<UnitType>(i))].emplace_back(EnumTraits<UnitType>::names[i]);
  std::set<std::string> ownCodes;
  for (const auto& [badge, classes] : classesOfBadge)
    if (classes.size() == 1) ownCodes.insert(code("class_" + classes[0]));
  for (std::size_t i = 0; i < EnumTraits<UnitType>::names.size(); ++i) {
    const auto type = static_cast<UnitType>(i);
    const std::string name(EnumTraits<UnitType>::names[i]);
    const std::string badge = CUtils::GetUnitIconName(type);
    SCOPED_TRACE("class " + name + ", badge " + badge);
    if (classesOfBadge[badge].size() == 1) EXPECT_EQ(badgeCode(type), code("class_" + name));
    else EXPECT_FALSE(ownCodes.count(badgeCode(type))) << "the shared badge draws an emblem of its own class";
  }
}

// The items the client reads by their number are named and pictured as what the screens use
// them for: 24 pays the stages' quick pass, 63 is the hero choice box the item detail opens, 1
// to 3 are the training rooms' metals and 95 is the picture of a premium draw reward.
TEST(SampleReferences, TheItemsTheClientReadsByNumberAreWhatItUsesThemFor) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  std::map<std::string, std::string> english = EnglishRows();
  const json art = json::parse(ReadAll(ArtTable()), nullptr, false);
  ASSERT_TRUE(art.is_object() && art.contains("sprites"));
  const struct {
    int id;
    const char* title;
    const char* glyph;
  } cases[] = {
      {24, "Quick Pass Ticket", "fast_forward"},
      {63, "Hero Choice Box", "card_giftcard"},
      {1, "Bronze", "token"},
      {2, "Silver", "token"},
      {3, "Gold", "token"},
      {95, "Premium Draw Ticket", "confirmation_number"},
  };
  for (const auto& c : cases) {
    const std::string id = std::to_string(c.id);
    EXPECT_EQ(english["ITEM_TITLE_P" + id], c.title) << id;
    EXPECT_FALSE(english["ITEM_DESC_P" + id].empty()) << id;
    char sprite[32];
    std::snprintf(sprite, sizeof sprite, "item_thumbnail_%02d", c.id);
    EXPECT_EQ(art["sprites"].value(sprite, json::object()).value("glyph", ""), c.glyph) << sprite;
  }
}

// Every sample account that fields a story team can afford it: the team's heroes cost what
// their rows say less their skin counts, and the account's "COST" covers that sum. An account
// without "COST" has a cap of 0, so its TEAM menu showed its first team as over the limit.
TEST(SampleAccounts, EveryCurrentTeamFitsTheAccountsCost) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const Sample s = LoadSample(SandboxData(), ArtTable());
  int checked = 0;
  for (const auto& [path, doc] : s.documents) {
    if (path.rfind("accounts/", 0) != 0 || !doc.is_object() || !doc.contains("user_data")) continue;
    const json& u = doc["user_data"];
    if (!u.is_object() || !u.contains("teamList") || !u.contains("invenList")) continue;
    std::map<long long, json> heroes;
    for (const json& h : u["invenList"]) heroes[h.value("INVEN_ID", 0LL)] = h;
    const int current = u.value("CURRENT_TEAM", 1);
    for (const json& team : u["teamList"]) {
      if (team.value("TEAM_ID", 0) != current) continue;
      int cost = 0;
      for (int slot = 1; slot <= 5; ++slot) {
        const auto hero = heroes.find(team.value("INDEX_" + std::to_string(slot), 0LL));
        if (hero == heroes.end()) continue;
        const auto* row = s.data.dicHeroDesc.Find(hero->second.value("ITEM_ID", 0));
        ASSERT_TRUE(row && *row) << path << ": hero " << hero->second.dump();
        cost += (*row)->nCost - hero->second.value("SKIN", 0);
      }
      EXPECT_GE(u.value("COST", 0), cost) << path << ": team " << current << " costs " << cost;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
}

// Every sample account holds each item in one entry of its item list: the sandbox pays a won item
// into the first entry of its id and the client reads the last, so a second entry hid what a
// battle paid (the maze sample's quick-pass ticket read 10 after a memory clear had made it 11).
TEST(SampleAccounts, EachItemIsHeldInOneEntry) {
  if (!fs::is_directory(SandboxData() / "accounts")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const Sample s = LoadSample(SandboxData(), ArtTable());
  for (const auto& [path, doc] : s.documents) {
    if (path.rfind("accounts/", 0) != 0 || !doc.is_object() || !doc.contains("user_data")) continue;
    const json& u = doc["user_data"];
    if (!u.is_object() || !u.contains("itemList") || !u["itemList"].is_array()) continue;
    std::set<std::string> seen;
    for (const json& item : u["itemList"]) {
      const std::string id = item.is_object() && item.contains("ITEM_ID") ? item["ITEM_ID"].dump() : "";
      EXPECT_TRUE(id.empty() || seen.insert(id).second) << path << ": item " << id << " is held in two entries";
    }
  }
}

// A potential step and a weapon name the stat they raise by "POTENTIAL_STAT_<key>", with the keys
// the hero records apply (1 attack, 2 defence, 3 HP, 4 attack speed, 5 critical damage, 6
// critical chance, 7 dodge, 8 damage reduction, 11 team cost; 99 all three main stats for a
// weapon's main stat): every key the sample uses is one of them, and each text names its stat.
// The texts were one key off (Doran's first step said "Defence +10%" and raised his attack).
TEST(SampleReferences, PotentialAndWeaponStatsAreNamedByTheKeyTheyRaise) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  std::map<std::string, std::string> english = EnglishRows();
  const std::map<int, std::string> named = {{1, "Attack"},
                                            {2, "Defence"},
                                            {3, "HP"},
                                            {4, "Attack speed"},
                                            {5, "Critical damage"},
                                            {6, "Critical chance"},
                                            {7, "Dodge"},
                                            {8, "Damage reduction"},
                                            {11, "Team cost"},
                                            {99, "Attack, defence and HP"}};
  const auto check = [&](const std::string& where, int key) {
    const auto word = named.find(key);
    if (word == named.end()) return ADD_FAILURE() << where << ": stat key " << key << " raises nothing";
    std::string text = english["POTENTIAL_STAT_" + std::to_string(key)];
    if (text.size() > 1 && text.front() == '"') text = text.substr(1, text.size() - 2);
    EXPECT_EQ(text.rfind(word->second, 0), 0u) << where << ": POTENTIAL_STAT_" << key << " reads \"" << text << "\"";
  };
  for (const auto& [key, word] : named) check("the stat vocabulary", key);
  std::istringstream rows(ReadAll(SandboxData() / "tables" / "heroPotentialData.tsv"));
  int steps = 0;
  for (std::string line; std::getline(rows, line);) {
    const std::vector<std::string> cells = SampleCells(line);
    if (cells.size() < 7 || cells[0].empty() || !std::isdigit(static_cast<unsigned char>(cells[0][0]))) continue;
    check("heroPotentialData " + cells[0] + " step " + cells[1], std::stoi(cells[5]));
    ++steps;
  }
  EXPECT_GT(steps, 0);
  const Sample s = LoadSample(SandboxData(), ArtTable());
  for (const auto& [path, doc] : s.documents) {
    if (path.rfind("accounts/", 0) != 0 || !doc.is_object()) continue;
    const json& weapons = doc.value("user_data", json::object()).value("weaponList", json::array());
    for (const json& w : weapons) {
      const std::string where = path + " weapon " + std::to_string(w.value("WEAPON_ID", 0));
      check(where + " main", w.value("MAIN_TYPE", 0));
      if (w.value("SUB_TYPE", 0) != 0) check(where + " sub", w.value("SUB_TYPE", 0));
    }
  }
}

// An option card's text names what the card does to the hero wearing it: a text that shows a
// value begins with the stat its kind raises (a level-20 card, whose upgrade line is not there
// yet). The cost card read "Team cost +5.0%" and its kind has no effect; the defence card raised
// HP under "Defence +{0}%".
TEST(SampleReferences, AnOptionCardsTextNamesTheStatItRaises) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  std::map<std::string, std::string> english = EnglishRows();
  const Sample s = LoadSample(SandboxData(), ArtTable());
  testsupport::HeadlessClient client{{.platform = false}};  // the game manager the hero rules read
  CGameManager::Instance().GameData().dicOptionData = s.data.dicOptionData;
  HeroInfo bare;
  bare.nLevel = 1;
  bare.nAttack = bare.nHP = bare.nDefense = 10000;
  bare.nCost = 20;
  using Raised = bool (*)(const HeroInfo& worn, const HeroInfo& bare);
  const std::pair<const char*, Raised> stats[] = {
      {"Attack", [](const HeroInfo& w, const HeroInfo& b) { return w.nAttack > b.nAttack; }},
      {"HP", [](const HeroInfo& w, const HeroInfo& b) { return w.nHP > b.nHP; }},
      {"Defence", [](const HeroInfo& w, const HeroInfo& b) { return w.nDefense > b.nDefense; }},
      {"Team cost", [](const HeroInfo& w, const HeroInfo& b) { return w.nCost != b.nCost; }},
      {"Critical chance",
       [](const HeroInfo& w, const HeroInfo& b) { return w.fOptionCriticalFactor > b.fOptionCriticalFactor; }},
      {"Critical damage",
       [](const HeroInfo& w, const HeroInfo& b) { return w.fOptionCriticalPower > b.fOptionCriticalPower; }},
  };
  int checked = 0;
  for (const auto& [id, card] : s.data.dicOptionData) {
    if (!card || card->nLevel > 20) continue;
    char key[40];
    std::snprintf(key, sizeof key, "HERO_OPTION_DESC_%03d", id / 100);
    const std::string text = english[key];
    if (text.find('{') == std::string::npos) continue;  // it promises no value
    HeroInfo worn = bare;
    worn.nOption1 = id;
    CGameManager::Instance().SetOptionBuff(worn);
    const auto named = std::find_if(std::begin(stats), std::end(stats),
                                    [&](const auto& stat) { return text.rfind(stat.first, 0) == 0; });
    if (named == std::end(stats)) {
      ADD_FAILURE() << "card " << id << ": \"" << text << "\" names no stat a card raises";
      continue;
    }
    EXPECT_TRUE(named->second(worn, bare)) << "card " << id << " reads \"" << text << "\" and does not raise it";
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

namespace {

// A localisation table of the sample by key, its texts unquoted.
std::map<std::string, std::string> SampleRows(const fs::path& dir, const std::string& locale) {
  std::map<std::string, std::string> rows;
  const std::string csv = ReadAll(dir / "localization" / ("Localization_" + locale + ".csv"));
  for (const std::vector<std::string>& row : engine::ui::Localization::ParseCsv(csv))
    if (row.size() >= 2 && !row[0].empty() && row[0] != "KEY") rows[row[0]] = row[1];
  return rows;
}

// Whether an English text is a sentence a player reads (two words or more, ending in ".", "!"
// or "?"), which the Korean table must say in Korean; names and numbers are no sentences.
bool IsSentence(const std::string& text) {
  if (text.empty() || std::string_view(".!?").find(text.back()) == std::string_view::npos) return false;
  int words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (letter && !inWord) ++words;
    inWord = letter;
  }
  return words >= 2;
}

// Whether a key names a place or a person (a region, chapter, stage, hero or other figure),
// which the Korean table writes in Hangul like its neighbours: the battle's title and the stage
// lists read them among Korean texts.
bool IsNameKey(const std::string& key) {
  static const std::string_view kPrefixes[] = {"REGION_",    "CHAPTER_NAME_", "STAGE_NAME_",
                                               "HERO_NAME_", "NPC_NAME_",     "MEMORY_NPC_NAME_"};
  for (const std::string_view prefix : kPrefixes)
    if (key.starts_with(prefix) && key.size() > prefix.size() &&
        std::isdigit(static_cast<unsigned char>(key[prefix.size()])))
      return true;
  return false;
}

// The Korean rows that repeat their English sentence or name, one line a row.
std::vector<std::string> EnglishSentencesInKorean(const fs::path& dir) {
  const std::map<std::string, std::string> english = SampleRows(dir, "EN_US");
  std::vector<std::string> faults;
  for (const auto& [key, text] : SampleRows(dir, "KO_KR")) {
    const auto en = english.find(key);
    if (en != english.end() && en->second == text && (IsSentence(text) || IsNameKey(key)))
      faults.push_back("KO_KR " + key + " is the English \"" + text + "\"");
  }
  return faults;
}

// What each hero's leader skill text says it reaches against what its row's target reaches in
// battle: 0 the team's side-wide effect, 100 the team (side-wide and each hero), 1 every hero,
// an element's target the heroes of that element, and an element's leader skill reaches the
// leader's own element. A stat type (1 attack, 2 defence, 3 HP, 4 critical chance) works on each
// hero it reaches, so on target 0, which reaches the side alone, it does nothing. One line a fault.
std::vector<std::string> LeaderSkillSubjectFaults(const fs::path& dir, const fs::path& art) {
  const Sample s = LoadSample(dir, art);
  const std::map<std::string, std::string> english = SampleRows(dir, "EN_US"), korean = SampleRows(dir, "KO_KR");
  static const std::map<int, Properties> kElementTargets = {
      {2, Properties::F},  {3, Properties::W},  {4, Properties::T}, {14, Properties::K},
      {20, Properties::K}, {16, Properties::L}, {21, Properties::L}};
  const auto row = [](const std::map<std::string, std::string>& rows, const std::string& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? std::string() : it->second;
  };
  std::set<std::string> faults;
  for (const auto& [id, hero] : s.data.dicHeroDesc) {
    const auto* skill = s.data.dicHeroLeaderSkillDesc.Find(hero->nLeaderSkillId);
    if (!skill || !*skill) continue;  // the reference check names a missing row
    const int target = (*skill)->nSkillTarget;
    const std::string where = "heroData " + std::to_string(id) + ": leader skill " +
                              std::to_string(hero->nLeaderSkillId);
    std::string subjectEn, subjectKo;
    if (const int type = (*skill)->nSkillType; target == 0 && type >= 1 && type <= 4)
      faults.insert(where + ": stat type " + std::to_string(type) + " on target 0 reaches no hero");
    if (target == 0 || target == 100) {
      subjectEn = "The team:", subjectKo = "팀 전체:";
    } else if (target == 1) {
      subjectEn = "Every hero:", subjectKo = "모든 영웅:";
    } else if (const auto element = kElementTargets.find(target); element != kElementTargets.end()) {
      const std::string code(EnumName(element->second));
      subjectEn = row(english, "PROPERTY_" + code) + " heroes:";
      subjectKo = row(korean, "PROPERTY_" + code) + " 속성 영웅:";
      if (element->second != hero->nProperty)
        faults.insert(where + " of a " + row(english, "PROPERTY_" + std::string(EnumName(hero->nProperty))) +
                      " hero reaches " + subjectEn.substr(0, subjectEn.size() - 1));
    } else {
      faults.insert(where + ": target " + std::to_string(target) + " is none this check reads");
      continue;
    }
    const std::string key = "HERO_LBUFF_DESC_" + std::to_string(hero->nLeaderSkillId);
    for (const auto& [locale, text, subject] :
         {std::tuple{"EN_US", row(english, key), subjectEn}, std::tuple{"KO_KR", row(korean, key), subjectKo}})
      if (!text.starts_with(subject))
        faults.insert(where + ": " + locale + " \"" + text + "\" where its target reaches \"" + subject + "\"");
  }
  return {faults.begin(), faults.end()};
}

// A sub-quest step that asks for a stage's clear names the stage as the stage screens write it,
// its chapter's name and number ("The Old Road - 2"), in each language: the lecture's first day
// read "Clear stage 1-2.", a numbering no other screen shows. One line a fault.
std::vector<std::string> SubQuestStageTextFaults(const fs::path& dir, const fs::path& art) {
  const Sample s = LoadSample(dir, art);
  std::vector<std::string> faults;
  std::istringstream lines(ReadAll(dir / "tables" / "subQuestData.tsv"));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 3 || cells[1] != "STAGE_CLEAR" || cells[0].size() < 2 || cells[0][0] != 'S') continue;
    const int stageId = std::atoi(cells[2].c_str());
    if (stageId == 0) continue;  // any stage's clear
    const auto* stage = s.data.dicStageData.Find(stageId);
    if (!stage || !*stage) {
      faults.push_back("subQuestData " + cells[0] + ": stage " + cells[2] + " has no row");
      continue;
    }
    char key[32];
    std::snprintf(key, sizeof key, "SMISSION_CLASS_%02d", std::atoi(cells[0].c_str() + 1));
    for (const char* locale : {"EN_US", "KO_KR"}) {
      const std::map<std::string, std::string> rows = SampleRows(dir, locale);
      const auto chapter = rows.find("CHAPTER_NAME_" + std::to_string((*stage)->nChapterId));
      const auto text = rows.find(key);
      if (chapter == rows.end() || text == rows.end()) continue;  // the reference check names a missing row
      const std::string name = chapter->second + " - " + std::to_string((*stage)->nId % 10);
      if (text->second.find(name) == std::string::npos)
        faults.push_back(std::string(locale) + " " + key + " \"" + text->second + "\" does not name \"" + name + "\"");
    }
  }
  return faults;
}

}  // namespace

// The Korean sample says its sentences and names in Korean: a row that kept the English showed
// English in the middle of Korean screens (the stage's key door and the tower's name did, and
// the stage battle's title read "The Old Road - 1").
TEST(SampleTexts, EveryKoreanRowOfAnEnglishSentenceIsKorean) {
  if (!fs::is_directory(SandboxData() / "localization")) GTEST_SKIP() << "no sample data at " << SandboxData();
  for (const std::string& fault : EnglishSentencesInKorean(SandboxData())) ADD_FAILURE() << fault;
}

// A hero's leader skill text names what its row reaches: Zodo, a Light hero, read "Fire heroes"
// over a row whose target was the Fire heroes.
TEST(SampleTexts, EveryLeaderSkillTextNamesWhatItsRowReaches) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  for (const std::string& fault : LeaderSkillSubjectFaults(SandboxData(), ArtTable())) ADD_FAILURE() << fault;
}

// A stage the lecture or the lessons ask for is named as the stage screens name it.
TEST(SampleTexts, EveryStageStepNamesItsStageAsTheStageScreensDo) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  for (const std::string& fault : SubQuestStageTextFaults(SandboxData(), ArtTable())) ADD_FAILURE() << fault;
}

// The checks on copies of the sample with one fault planted: each is named.
TEST(SampleTexts, APlantedTextFaultIsNamed) {
  if (!fs::is_directory(SandboxData() / "tables")) GTEST_SKIP() << "no sample data at " << SandboxData();
  const fs::path dir = fs::temp_directory_path() / ("sample-texts-" + std::to_string(::getpid()));
  const auto edit = [&](const std::string& file, const std::string& from, const std::string& to) {
    std::string text = ReadAll(dir / file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(dir / file, std::ios::binary) << text;
  };
  const struct {
    const char* what;
    std::function<void()> plant;
    std::function<std::vector<std::string>()> check;
    std::string fault;
  } cases[] = {
      {"a Korean row left in English",
       [&] {
         edit("localization/Localization_KO_KR.csv", "STAGE_KEY_PRICE,가격이 바뀌었습니다.",
              "STAGE_KEY_PRICE,The price has changed.");
       },
       [&] { return EnglishSentencesInKorean(dir); }, "KO_KR STAGE_KEY_PRICE is the English"},
      {"a Korean chapter name left in English",
       [&] { edit("localization/Localization_KO_KR.csv", "CHAPTER_NAME_101,옛길", "CHAPTER_NAME_101,The Old Road"); },
       [&] { return EnglishSentencesInKorean(dir); }, "KO_KR CHAPTER_NAME_101 is the English \"The Old Road\""},
      {"a Light hero's skill reaching Fire heroes",
       [&] {
         edit("tables/heroNewLSkillData.tsv", "7281\t4\t16\t", "7281\t4\t2\t");
         edit("localization/Localization_EN_US.csv", "HERO_LBUFF_DESC_7281,Light heroes",
              "HERO_LBUFF_DESC_7281,Fire heroes");
         edit("localization/Localization_KO_KR.csv", "HERO_LBUFF_DESC_7281,빛 속성", "HERO_LBUFF_DESC_7281,불 속성");
       },
       [&] { return LeaderSkillSubjectFaults(dir, ArtTable()); },
       "heroData 728: leader skill 7281 of a Light hero reaches Fire heroes"},
      {"a text naming another element than its row",
       [&] {
         edit("localization/Localization_EN_US.csv", "HERO_LBUFF_DESC_5311,Water heroes",
              "HERO_LBUFF_DESC_5311,Fire heroes");
       },
       [&] { return LeaderSkillSubjectFaults(dir, ArtTable()); },
       "heroData 531: leader skill 5311: EN_US \"Fire heroes: HP up by a share of {0}.\" where its target reaches "
       "\"Water heroes:\""},
      {"a side-wide skill's text naming every hero",
       [&] {
         edit("localization/Localization_KO_KR.csv", "HERO_LBUFF_DESC_4291,팀 전체", "HERO_LBUFF_DESC_4291,모든 영웅");
       },
       [&] { return LeaderSkillSubjectFaults(dir, ArtTable()); }, "leader skill 4291: KO_KR"},
      {"a lecture step numbering its stage",
       [&] {
         edit("localization/Localization_EN_US.csv", "SMISSION_CLASS_11,Clear stage The Old Road - 2.",
              "SMISSION_CLASS_11,Clear stage 1-2.");
       },
       [&] { return SubQuestStageTextFaults(dir, ArtTable()); },
       "EN_US SMISSION_CLASS_11 \"Clear stage 1-2. ({0}/1)\" does not name \"The Old Road - 2\""},
      {"the team's attack on the side-wide target alone",
       [&] { edit("tables/heroNewLSkillData.tsv", "4291\t1\t100\t", "4291\t1\t0\t"); },
       [&] { return LeaderSkillSubjectFaults(dir, ArtTable()); },
       "leader skill 4291: stat type 1 on target 0 reaches no hero"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::copy(SandboxData(), dir, fs::copy_options::recursive);
    c.plant();
    const std::vector<std::string> faults = c.check();
    bool named = false;
    for (const std::string& f : faults) named = named || f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(named) << "no fault names '" << c.fault << "'; faults: " << ::testing::PrintToString(faults);
  }
  fs::remove_all(dir);
}
