// Stored settings: typed values, durability across a reopen, a damaged file, and secrets; the
// engine's batched saves (one transaction per frame, written at a pause and at exit, a kill
// losing at most the frame it cut short) and what the stores cost the disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/settings/SqliteFiles.h"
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

TEST_F(SettingsTest, BatchedSavesReachTheFileAtTheFlushAsTheyWereAtTheirSave) {
  {
    StoredSettings s(path);
    s.SetBatched(true);
    s.SetInt("MUTE_BGM", 1);
    s.SetString("gone", "x");
    ASSERT_TRUE(s.Save());
    s.DeleteKey("gone");
    s.SetInt("MUTE_BGM", 2);  // changed after the save, never saved
    EXPECT_TRUE(s.hasPendingSaves());
    EXPECT_FALSE(StoredSettings(path).HasKey("MUTE_BGM"));  // not written yet
    ASSERT_TRUE(s.Flush());
    EXPECT_FALSE(s.hasPendingSaves());
    StoredSettings reader(path);
    EXPECT_EQ(reader.GetInt("MUTE_BGM"), 1);
    EXPECT_EQ(reader.GetString("gone"), "x");
    s.DeleteAll();
    s.SetInt("after", 3);
    ASSERT_TRUE(s.Save());
  }  // the store's end writes what was saved
  StoredSettings s(path);
  EXPECT_FALSE(s.HasKey("MUTE_BGM"));
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.GetInt("after"), 3);
}

// The engine's settings and secrets: a frame's saves are written at its end, a pause writes
// them at once (a paused app may be ended without another frame), and so does the exit.
TEST_F(SettingsTest, TheEngineWritesItsSavesAfterEachFrameAtAPauseAndAtItsEnd) {
  const fs::path settings = dir / "settings.db", secrets = dir / "secrets.db";
  {
    Engine engine(EngineOptions{.dataDir = dir.string()});
    engine.settings().SetInt("framed", 1);
    engine.settings().Save();
    engine.Frame();
    EXPECT_EQ(StoredSettings(settings.string()).GetInt("framed"), 1);
    engine.settings().SetInt("paused", 2);
    engine.settings().Save();
    engine.secrets().Set("LoginToken", "abc");
    engine.SetApplicationPause(true);
    EXPECT_EQ(StoredSettings(settings.string()).GetInt("paused"), 2);
    EXPECT_EQ(SecretStore(secrets.string()).Get("LoginToken"), "abc");
    engine.settings().SetInt("last", 3);
    engine.settings().Save();
  }
  EXPECT_EQ(StoredSettings(settings.string()).GetInt("last"), 3);
  // The secrets' log and shared-memory files are owner-only like the file itself.
  for (const char* part : {"", "-wal", "-shm"}) {
    struct stat st {};
    if (::stat((secrets.string() + part).c_str(), &st) == 0) {
      EXPECT_EQ(st.st_mode & 0777, 0600) << part;
    }
  }
}

// A client killed with SIGKILL in the middle of a frame loses at most that frame's saves: every
// store opens whole (nothing set aside) with every earlier frame's saves.
TEST_F(SettingsTest, AKillLosesAtMostTheFrameItCutShort) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    Engine engine(EngineOptions{.dataDir = dir.string()});
    for (int frame = 1; frame <= 40; ++frame) {
      engine.settings().SetInt("frame", frame);
      engine.settings().SetString("text" + std::to_string(frame % 7), std::string(200, 'a' + frame % 26));
      engine.settings().Save();
      engine.secrets().Set("token", std::to_string(frame));
      engine.Frame();
    }
    // Saved, not yet written: the kill comes before the frame's end.
    engine.settings().SetInt("frame", 41);
    engine.settings().Save();
    const char go = 1;
    if (::write(ready[1], &go, 1) != 1) ::_exit(2);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char go = 0;
  ASSERT_EQ(::read(ready[0], &go, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  std::vector<std::string> lines;
  auto old = log::SetSink([&](log::Level, std::string_view t) { lines.emplace_back(t); });
  {
    StoredSettings s((dir / "settings.db").string());
    EXPECT_EQ(s.GetInt("frame"), 40);
    EXPECT_EQ(s.GetString("text5"), std::string(200, 'a' + 40 % 26));
    EXPECT_EQ(SecretStore((dir / "secrets.db").string()).Get("token"), "40");
  }
  log::SetSink(old);
  EXPECT_TRUE(lines.empty()) << lines.front();
  for (auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos);
}

// A new store is made without syncs (a file that never held data has nothing to lose), and every
// write after that asks the disk to sync its log before it returns, so a save that returned
// survives a power cut: a sync a save, and one for a frame's batch however many saves it
// holds; the secrets the same. The counting layer sees every sync the stores ask for.
TEST_F(SettingsTest, ANewStoreCostsNoSyncAndEveryWriteIsSynced) {
  {
    std::uint64_t before = sqlite::SyncCount();
    StoredSettings s(path);
    ASSERT_TRUE(s.persistent());
    EXPECT_EQ(sqlite::SyncCount(), before) << "the new store's making";
    for (int i = 0; i < 3; ++i) {
      before = sqlite::SyncCount();
      s.SetInt("k" + std::to_string(i), i);
      ASSERT_TRUE(s.Save());
      EXPECT_GT(sqlite::SyncCount(), before) << "save " << i;
    }
    s.SetBatched(true);
    before = sqlite::SyncCount();
    for (int i = 3; i < 13; ++i) {
      s.SetInt("k" + std::to_string(i), i);
      ASSERT_TRUE(s.Save());
    }
    EXPECT_EQ(sqlite::SyncCount(), before) << "saves taken for the batch";
    ASSERT_TRUE(s.Flush());
    EXPECT_GT(sqlite::SyncCount(), before) << "the batch's write";
  }
  EXPECT_EQ(StoredSettings(path).GetInt("k12"), 12);
  SecretStore secrets((dir / "secrets.db").string());
  const std::uint64_t before = sqlite::SyncCount();
  ASSERT_TRUE(secrets.Set("token", "t"));
  EXPECT_GT(sqlite::SyncCount(), before) << "a secret's write";
}

}  // namespace
