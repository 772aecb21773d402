// Stored settings: typed values, durability across a reopen, a damaged file, and secrets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SettingsTest : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tessar-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
};

TEST_F(SettingsTest, SavedValuesSurviveAReopen) {
  {
    StoredSettings s(path);
    ASSERT_TRUE(s.persistent());
    s.SetInt("MUTE_BGM", 1);
    s.SetFloat("volume", 0.35f);
    s.SetString("ZL_Locale", "KO");
    s.SetString("unsaved", "x");
    ASSERT_TRUE(s.Save());
    s.DeleteKey("unsaved");
    ASSERT_TRUE(s.Save());
    s.SetString("lost", "never saved");  // not saved: the destructor does not write
  }
  StoredSettings s(path);
  EXPECT_EQ(s.GetInt("MUTE_BGM"), 1);
  EXPECT_EQ(s.GetFloat("volume"), 0.35f);  // bit for bit
  EXPECT_EQ(s.GetString("ZL_Locale"), "KO");
  EXPECT_FALSE(s.HasKey("unsaved"));
  EXPECT_FALSE(s.HasKey("lost"));
}

TEST_F(SettingsTest, TypedReadsOfAnotherTypeGiveTheDefault) {
  StoredSettings s("");
  s.SetString("k", "text");
  EXPECT_EQ(s.GetInt("k", 7), 7);
  EXPECT_EQ(s.GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("k"));
}

TEST_F(SettingsTest, DamagedFileIsSetAsideWithOneLineAndReplacedByAnEmptyStore) {
  {
    std::ofstream f(path, std::ios::binary);
    f << "this is not a database, just some damaged bytes..................................";
  }
  std::vector<std::string> lines;
  auto old = log::SetSink([&](log::Level, std::string_view t) { lines.emplace_back(t); });
  {
    StoredSettings s(path);
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasKey("anything"));
    s.SetInt("fresh", 2);
    EXPECT_TRUE(s.Save());
  }
  log::SetSink(old);
  EXPECT_EQ(lines.size(), 1u);
  int asideCount = 0;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("settings.db.damaged-") == 0) ++asideCount;
  EXPECT_EQ(asideCount, 1);
  EXPECT_EQ(StoredSettings(path).GetInt("fresh"), 2);
}

TEST_F(SettingsTest, UnopenablePathFallsBackToMemory) {
  std::vector<std::string> lines;
  auto old = log::SetSink([&](log::Level, std::string_view t) { lines.emplace_back(t); });
  fs::create_directories(dir / "taken.db");  // a folder where the file should be
  StoredSettings s((dir / "taken.db").string());
  log::SetSink(old);
  EXPECT_FALSE(s.persistent());
  s.SetInt("k", 1);
  EXPECT_EQ(s.GetInt("k"), 1);
  EXPECT_TRUE(s.Save());
  EXPECT_GE(lines.size(), 1u);
}

TEST_F(SettingsTest, SecretsAreOwnerOnlyAndSavedAtOnce) {
  const std::string secrets = (dir / "secrets.db").string();
  {
    SecretStore store(secrets);
    ASSERT_TRUE(store.Set("LoginToken", "abc123"));
  }
  struct stat st {};
  ASSERT_EQ(::stat(secrets.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
  SecretStore again(secrets);
  EXPECT_EQ(again.Get("LoginToken"), "abc123");
  EXPECT_TRUE(again.Delete("LoginToken"));
  EXPECT_FALSE(SecretStore(secrets).Has("LoginToken"));
}

}  // namespace
