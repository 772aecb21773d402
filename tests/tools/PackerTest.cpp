/*
 * Runs the packer over the sandbox data and reads the results back through the engine's decoders,
 * so tables, checksums, CRCs and lists are checked end to end. Tests on the PackedSample fixture
 * share one output folder and only read it. Two plain tests need no packed output: one feeds
 * WithHeroRowChecks hand-made rows, the other gives ReadPackSettings bad settings in a temporary
 * folder of its own. The d1 and 1 in the expected paths come from dataVersion and cdnDataVersion
 * in the sample settings, so changing those means changing the paths here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/tables/HeroRowCheck.h"
#include "engine/assets/Bundle.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"
#include "pack/Packer.h"

namespace fs = std::filesystem;
using engine::assets::AssetKind;
using engine::assets::Bundle;
using namespace engine::crypto;

namespace {

// Binary mode keeps line ends and bundle bytes untranslated. A file that can't be opened yields an
// empty string, so a missing output shows up later as a parse or comparison failure.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Copies the views into owned strings, because a vector of string_view can't be compared with a
// vector of string.
std::vector<std::vector<std::string>> Rows(const std::vector<std::vector<std::string_view>>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto& r : rows) out.emplace_back(r.begin(), r.end());
  return out;
}

// Packs the sample data once into a fresh folder.
class PackedSample : public ::testing::Test {
 protected:
  // The process id keeps simultaneous test runs apart, and remove_all clears what an earlier run
  // with the same id left behind.
  static void SetUpTestSuite() {
    out_ = new fs::path(fs::temp_directory_path() / ("tessar-pack-" + std::to_string(::getpid())));
    fs::remove_all(*out_);
    auto r = tessar::pack::PackAll(TESSAR_SANDBOX_DATA_DIR, *out_);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  static void TearDownTestSuite() {
    fs::remove_all(*out_);
    delete out_;
  }
  static fs::path Data() { return TESSAR_SANDBOX_DATA_DIR; }
  static const fs::path& Out() { return *out_; }
  static std::string Key() { return tessar::pack::ReadPackSettings(Data())->mainKey; }
  // A parse failure is recorded with EXPECT because ASSERT can't be used in a function that
  // returns a value; the caller then gets an empty Bundle.
  static Bundle TablesBundle() {
    auto b = Bundle::Parse(ReadAll(Out() / "patch/Aos/d1/zldata.tsb"));
    EXPECT_TRUE(b.ok()) << b.error();
    return b.ok() ? std::move(b).value() : Bundle();
  }
  static fs::path* out_;
};
fs::path* PackedSample::out_ = nullptr;

TEST_F(PackedSample, EveryTableReadsBackEqualToItsSource) {
  const Bundle bundle = TablesBundle();
  int tables = 0;
  for (const auto& f : fs::directory_iterator(Data() / "tables")) {
    // The packer names an asset by the file's stem too, so the same name finds it in the bundle.
    const std::string name = f.path().stem().string();
    // The hero table's row checks are the packer's to write.
    const std::string source = name == "heroData" ? tessar::pack::WithHeroRowChecks(ReadAll(f.path()))
                                                  : ReadAll(f.path());
    auto asset = bundle.Find(name, AssetKind::Text);
    ASSERT_TRUE(asset.has_value()) << name;
    TableRows rows;
    const auto r = DecodeTable(*asset, Key(), &rows);
    ASSERT_TRUE(r.ok()) << name << ": " << r.message;
    EXPECT_EQ(rows.body(), source) << name;
    std::vector<std::vector<std::string>> read;
    for (const auto row : rows) read.emplace_back(row.begin(), row.end());
    EXPECT_EQ(read, Rows(SplitTableBody(source))) << name;
    ++tables;
  }
  // Without this, an empty tables folder would pass with nothing compared.
  EXPECT_GT(tables, 0);
}

TEST_F(PackedSample, HeroRowsCarryTheCheckThePackerWrote) {
  const Bundle bundle = TablesBundle();
  auto asset = bundle.Find("heroData", AssetKind::Text);
  ASSERT_TRUE(asset.has_value());
  TableRows rows;
  ASSERT_TRUE(DecodeTable(*asset, Key(), &rows).ok());
  int heroes = 0;
  for (const auto row : rows) {
    const std::vector<std::string_view> cells(row.begin(), row.end());
    // Columns 0 to 50 hold data and column 51 the check, which makes 52 cells.
    ASSERT_EQ(cells.size(), 52u);
    EXPECT_TRUE(tables::HeroRowCheckPasses(cells)) << cells[0];
    ++heroes;
  }
  EXPECT_GE(heroes, 30);
}

TEST(HeroRowChecks, PackerWritesOrReplacesColumn51) {
  std::string cells51;
  // Builds one row of the cells 0 to 50, joined by tabs with none in front, so each cell's text
  // equals its column number.
  for (int i = 0; i < 51; ++i) cells51 += (i ? "\t" : "") + std::to_string(i);
  struct Case {
    const char* what;
    std::string source;
  } cases[] = {
      {"51 cells: check appended", cells51 + "\n"},
      {"wrong check replaced", cells51 + "\t12345\r\n"},
      {"cells after the check kept", cells51 + "\t0\textra"},
  };
  for (const auto& c : cases) {
    const std::string packed = tessar::pack::WithHeroRowChecks(c.source);
    ASSERT_FALSE(packed.empty()) << c.what;
    ASSERT_EQ(packed.back(), '\n') << c.what;
    const auto rows = SplitTableBody(packed);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    // The first two cases give exactly 52 cells; the third gives 53, because the cell after the
    // check stays.
    EXPECT_GE(rows[0].size(), 52u) << c.what;
    EXPECT_TRUE(tables::HeroRowCheckPasses(rows[0])) << c.what;
    EXPECT_EQ(rows[0][0], "0") << c.what;
    EXPECT_EQ(rows[0][50], "50") << c.what;
  }
  // A short row and an empty line are left for the loader to report.
  EXPECT_EQ(tessar::pack::WithHeroRowChecks("1\t2\n\n"), "1\t2\n\n");
}

TEST_F(PackedSample, ChecksumListCatchesAOneByteChange) {
  const Bundle bundle = TablesBundle();
  auto list = bundle.Find("patch", AssetKind::Text);
  ASSERT_TRUE(list.has_value());
  const auto sums = ParseChecksumList(*list);
  ASSERT_FALSE(sums.empty());
  for (const auto& [name, sum] : sums) {
    // A copy, so that the byte can be changed below while the bundle stays intact for the next
    // name.
    std::string text(*bundle.Find(name, AssetKind::Text));
    EXPECT_EQ(Md5Hex(text), sum) << name;
    // One byte of the stored text changed: the list no longer matches, and the envelope's
    // own check refuses it too.
    text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_NE(Md5Hex(text), sum) << name;
    TableRows rows;
    EXPECT_FALSE(DecodeTable(text, Key(), &rows).ok()) << name;
  }
}

TEST_F(PackedSample, ListsNameEveryBundleWithItsCrcAndLocale) {
  // The main list lies in the patch folder although its bundles are under update, so each list is
  // paired with the folder its file names are relative to.
  for (const auto& [list, folder] : {std::pair{"patch/Aos/d1/PatchList_Aos.txt", "patch/Aos/d1"},
                                     std::pair{"patch/Aos/d1/MainList_Aos.txt", "update/Aos/1"}}) {
    const auto doc = nlohmann::json::parse(ReadAll(Out() / list));
    ASSERT_TRUE(doc["patchlist"].is_array()) << list;
    ASSERT_FALSE(doc["patchlist"].empty()) << list;
    for (const auto& e : doc["patchlist"]) {
      const std::string bytes = ReadAll(Out() / folder / e["file"].get<std::string>());
      EXPECT_EQ(e["crc"].get<std::string>(), std::to_string(Crc32(bytes)));
      EXPECT_TRUE(e["version"].is_number_integer());
      EXPECT_EQ(e["ca"].get<std::string>(), "0");
      EXPECT_TRUE(e["size"].is_number());
      EXPECT_TRUE(Bundle::Parse(bytes).ok());
    }
  }
  const auto patch = nlohmann::json::parse(ReadAll(Out() / "patch/Aos/d1/PatchList_Aos.txt"));
  // Set once a KO_KR bundle has been checked; otherwise a list without one would skip the whole
  // loop body and pass.
  bool korean = false;
  for (const auto& e : patch["patchlist"]) {
    // The contains test has to come first: indexing a const json object with an absent key is
    // undefined.
    if (!e.contains("locale") || e["locale"][0] != "KO_KR") continue;
    auto b = Bundle::Parse(ReadAll(Out() / "patch/Aos/d1" / e["file"].get<std::string>()));
    auto text = b->Find("Localization_KO_KR", AssetKind::Text);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\xEB\xA1\x9C\xEA\xB7\xB8\xEC\x9D\xB8"), std::string::npos);  // UTF-8 Korean kept
    korean = true;
  }
  EXPECT_TRUE(korean);
}

TEST_F(PackedSample, ServerListCarriesTheMembersTheTitleReads) {
  const auto list = nlohmann::json::parse(ReadAll(Out() / "serverlist_v2.json"));
  for (const char* key : {"loginserver", "authserver", "patchserver", "updateserver", "serverlist", "chatserver"})
    EXPECT_TRUE(list.contains(key)) << key;
  // The packer fills r from requiredVersion, which falls back to clientVersion when the settings
  // leave it out.
  EXPECT_EQ(list["version"]["r"], "1.0.0");
  EXPECT_TRUE(list["version"].contains("m"));
  const auto client = nlohmann::json::parse(ReadAll(Out() / "ZLSettings.json"));
  EXPECT_EQ(client["mainKey"], Key());
  EXPECT_EQ(client["dataVersion"], "d1");
}

TEST_F(PackedSample, ClientSettingsAssetMatchesTheSandboxData) {
  // The client's built-in settings asset carries the same key and versions as the data the
  // sandbox serves; a change to one without the other fails here.
  const auto shipped = nlohmann::json::parse(ReadAll(Data().parent_path().parent_path() / "assets" /
                                                     "ZLSettings.json"));
  const auto packed = nlohmann::json::parse(ReadAll(Out() / "ZLSettings.json"));
  for (const char* key :
       {"mainKey", "serverVersion", "clientVersion", "dataVersion", "cdnDataVersion", "replayDataVersion"})
    EXPECT_EQ(shipped[key], packed[key]) << key;
}

TEST(PackSettings, KeyMustBe32OneByteCharacters) {
  const fs::path dir = fs::temp_directory_path() / ("tessar-pack-key-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The second key has 30 ASCII characters plus one two-byte character: 32 bytes, so it passes the
  // length check and must be refused for its bytes above 0x7F.
  for (const char* key : {"short", "0123456789abcdef0123456789abcd\xC3\xA9"}) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // ReadPackSettings opens it. The dataVersion is valid, which leaves the key as the reason for
    // refusal.
    std::ofstream(dir / "settings.json", std::ios::trunc)
        << nlohmann::json({{"mainKey", key}, {"dataVersion", "d1"}}).dump();
    EXPECT_FALSE(tessar::pack::ReadPackSettings(dir).ok()) << key;
  }
  // Malformed JSON must come back as a failed Result, not as an exception.
  std::ofstream(dir / "settings.json", std::ios::trunc) << "{not json";
  EXPECT_FALSE(tessar::pack::ReadPackSettings(dir).ok());
  fs::remove_all(dir);
}

}  // namespace
