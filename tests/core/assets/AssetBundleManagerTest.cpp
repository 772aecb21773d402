// The game's asset store: lists, cache wipe, downloads with their messages, the ordered
// lookup with the built-in fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "core/base/CoreHooks.h"
#include "engine/application/Engine.h"
#include "engine/crypto/Crypto.h"
#include "engine/http/FakeTransport.h"
#include "engine/settings/StoredSettings.h"
#include "support/GlobalState.h"

namespace fs = std::filesystem;
using engine::assets::AssetKind;
using engine::assets::BundleWriter;

namespace {

// Packs name and text pairs into the bytes of a bundle, as a server would deliver them. The check
// is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
std::string BundleBytes(std::initializer_list<std::pair<const char*, const char*>> texts) {
  BundleWriter w;
  for (auto& [name, text] : texts) EXPECT_TRUE(w.Add(name, AssetKind::Text, text).ok());
  return w.Finish();
}

// Goes through the real writer and parser, so lookup tests can add a bundle without a download.
engine::assets::Bundle BundleOf(std::initializer_list<std::pair<const char*, const char*>> texts) {
  auto b = engine::assets::Bundle::Parse(BundleBytes(texts));
  EXPECT_TRUE(b.ok());
  return std::move(b).value();
}

// A screen that records the download messages it hears.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  // Messages arrive by these names, not by the C++ names: "SuccessDownloadAsset" calls Success.
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("ShowDownloadBar", &Receiver::ShowDownloadBar);
    b.Method("SuccessDownloadAsset", &Receiver::Success);
    b.Method("FailDownloadAsset", &Receiver::Fail);
    b.Method("RetryDownloadAsset", &Receiver::Retry);
  }
  // One entry for each message in order of arrival, so a test can compare the whole sequence,
  // including messages that should not have come.
  std::vector<std::string> heard;
  void ShowDownloadBar(const std::string& file) { heard.push_back("bar " + file); }
  void Success() { heard.push_back("success"); }
  void Fail() { heard.push_back("fail"); }
  void Retry() { heard.push_back("retry"); }
};

// Gives each test an engine on a data folder of its own and a fake network. The manager is not
// made here but by the test's first Instance() call, which also sets transport; until then
// transport is null, so answers can only be registered after that call.
class AssetBundleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("tessar-abm-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // Each manager made gets a transport of its own; the test talks to the latest.
    CoreHooks::Current().makeBundleTransport = [this] {
      auto fake = std::make_unique<engine::http::FakeTransport>();
      // Ownership goes to the caller, and the plain pointer kept here is for scripting answers and
      // reading requests. It must not be used once that owner has destroyed the transport.
      transport = fake.get();
      return std::unique_ptr<engine::http::Transport>(std::move(fake));
    };
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDir = dir.string()});
  }
  void TearDown() override {
    // The engine goes first, while its folder and the global state still exist; the folder is
    // removed last.
    engine.reset();
    testsupport::ResetGlobalState();
    fs::remove_all(dir);
  }
  // Downloads and their messages advance with the engine's frames, so nothing is heard until some
  // have run.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  fs::path dir;
  engine::http::FakeTransport* transport = nullptr;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(AssetBundleManagerTest, CacheIsWipedOnceAndTheMarkerStored) {
  auto& m = CAssetBundleManager::Instance();
  // Stored after the first manager has done its wipe; a second wipe would take this entry with it.
  ASSERT_TRUE(m.cache().Store("http://x/a.bundle", 1, "bytes", 0).ok());
  EXPECT_TRUE(engine::StoredSettings::Current().HasKey(CAssetBundleManager::kWipeMarker));
  // Ends the first manager, so the next Instance() call makes a new one over the same data folder
  // and stored settings.
  engine::GameObject::Destroy(&m.gameObject());
  auto& again = CAssetBundleManager::Instance();  // marker present: the cache stays
  EXPECT_TRUE(again.cache().IsCached("http://x/a.bundle", 1));
  EXPECT_EQ(again.cache().maxBytes(), CAssetBundleManager::kCacheLimit);
}

TEST_F(AssetBundleManagerTest, LookupSearchesBundlesInOrderThenBuiltInResources) {
  auto& m = CAssetBundleManager::Instance();
  // Bundles are searched in the order they were added: both hold "heroData", and the first one's
  // "patched" hides "main". "stageData" is only in the second, so the search has to go on past the
  // first.
  m.AddBundle(BundleOf({{"heroData", "patched"}}));
  m.AddBundle(BundleOf({{"heroData", "main"}, {"stageData", "main stage"}}));
  EXPECT_EQ(m.LoadText("heroData", ASSETPATH::ZLDATA), "patched");
  EXPECT_EQ(m.LoadText("ZLDATA/stageData", ASSETPATH::ZLDATA), "main stage");  // folder part dropped
  EXPECT_FALSE(m.Load("heroData", AssetKind::Image, ASSETPATH::ZLDATA));       // kinds differ
  EXPECT_FALSE(m.LoadText("nothing", ASSETPATH::ZLDATA));
  // A name that climbs out of the folders finds nothing.
  EXPECT_FALSE(m.LoadText("../../etc/passwd", ASSETPATH::NONE));
  m.UnLoadAll();
  // With the bundles gone only the built-in resources are left, and they have no such text.
  EXPECT_FALSE(m.LoadText("heroData", ASSETPATH::ZLDATA));
}

TEST_F(AssetBundleManagerTest, CachedDownloadReportsAndIsReusedByVersion) {
  auto& m = CAssetBundleManager::Instance();
  auto* r = engine::GameObject::Create("title")->AddComponent<Receiver>();
  const std::string bytes = BundleBytes({{"Localization_EN_US", "KEY,EN_US\nOK,OK"}});
  // The answer is registered under the plain address, although the request adds a "?pv=" query, as
  // checked below.
  transport->AnswerOk(engine::http::Method::Get, "http://files/p/a.bundle", bytes);
  m.SetBundleURL("http://files/p/");

  // Start values that no result can have, so both outputs must really be written.
  int count = -1;
  float size = -1;
  // The fields are file, version, crc, ca and size, split by tabs. Entry a (ca 0) and entry c (ca
  // -1) count, giving 1.5 + 2 = 3.5; entry b with ca 1 is the plain one, and its 9 is left out.
  m.CheckDownload({"a.bundle\t3\t0\t0\t1.5", "b.bundle\t1\t0\t1\t9", "c.bundle\t1\t0\t-1\t2"}, count, size);
  EXPECT_EQ(count, 2);  // a negative ca is fetched through the cache too; the plain one never counts
  EXPECT_FLOAT_EQ(size, 3.5f);

  m.DownloadBundleCache("a.bundle", 3, &r->gameObject(), engine::crypto::Crc32(bytes));
  RunFrames(3);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"bar a.bundle", "success"}));
  EXPECT_EQ(m.LoadedBundleCount(), 1u);
  ASSERT_FALSE(transport->requests().empty());
  EXPECT_EQ(transport->requests()[0].url.rfind("http://files/p/a.bundle?pv=", 0), 0u);

  // Version 3 is now in the cache, so the same entry no longer counts as a download.
  m.CheckDownload({"a.bundle\t3\t0\t0\t1.5"}, count, size);
  EXPECT_EQ(count, 0);
  EXPECT_FLOAT_EQ(size, 0.0f);
  r->heard.clear();
  m.DownloadBundleCache("a.bundle", 3, &r->gameObject(), engine::crypto::Crc32(bytes));
  RunFrames(3);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"success"}));  // from the device: no bar
  // Still the one request from the first download.
  EXPECT_EQ(transport->requests().size(), 1u);
}

TEST_F(AssetBundleManagerTest, ADataFolderThatCannotBeUsedStillDownloadsThroughTheCacheInMemory) {
  // The data folder is a file: nothing can be stored under it.
  engine.reset();
  // SetUp has already made an engine on this path, so that engine is ended before its folder is
  // replaced by a file. No manager exists yet; the one made below meets the unusable folder from
  // the start.
  fs::remove_all(dir);
  std::ofstream(dir) << "not a folder";
  engine = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDir = dir.string()});
  auto& m = CAssetBundleManager::Instance();
  EXPECT_TRUE(m.cache().inMemory());
  auto* r = engine::GameObject::Create("title")->AddComponent<Receiver>();
  const std::string bytes = BundleBytes({{"zldata", "rows"}});
  transport->AnswerOk(engine::http::Method::Get, "http://files/p/a.bundle", bytes);
  m.SetBundleURL("http://files/p/");
  m.DownloadBundleCache("a.bundle", 1, &r->gameObject(), engine::crypto::Crc32(bytes));
  RunFrames(3);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"bar a.bundle", "success"}));
  // Kept for the run: the second download of that version comes from memory.
  m.DownloadBundleCache("a.bundle", 1, &r->gameObject(), engine::crypto::Crc32(bytes));
  RunFrames(3);
  EXPECT_EQ(r->heard.back(), "success");
  // The single request shows that the second success did not use the network.
  EXPECT_EQ(transport->requests().size(), 1u);
  // The file in the folder's place must be left as it was.
  EXPECT_TRUE(fs::is_regular_file(dir));
}

TEST_F(AssetBundleManagerTest, BadDownloadsReportFailureAndUnsafeNamesAreRefused) {
  auto& m = CAssetBundleManager::Instance();
  auto* r = engine::GameObject::Create("title")->AddComponent<Receiver>();
  m.SetBundleURL("http://files/p/");
  transport->AnswerOk(engine::http::Method::Get, "http://files/p/a.bundle", BundleBytes({{"x", "y"}}));
  // The bytes form a valid bundle, so it is the checksum alone that makes this download fail.
  m.DownloadBundleCache("a.bundle", 1, &r->gameObject(), 12345);  // wrong CRC-32
  RunFrames(3);
  // No answer was registered for this file.
  m.DownloadBundle("missing.bundle", &r->gameObject());
  RunFrames(3);
  m.DownloadBundleCache("../secret", 1, &r->gameObject(), 0);
  RunFrames(1);
  // One receiver hears all three calls, so the list follows their order. Only a.bundle shows a
  // bar.
  EXPECT_EQ(r->heard, (std::vector<std::string>{"bar a.bundle", "fail", "retry", "fail"}));
  EXPECT_EQ(m.LoadedBundleCount(), 0u);
  // Rejected bytes must not stay in the cache, or the next request for version 1 would be served
  // from them.
  EXPECT_FALSE(m.cache().IsCached("http://files/p/a.bundle", 1));
}

// Without a data folder (every test process) the cache lives in a folder of the process under the
// temporary folder; it outlasts a manager of the process and goes when the process exits.
TEST(AssetBundleManagerFolderTest, AProcessWithoutADataFolderLeavesNoCacheFolderWhenItExits) {
  // In this style gtest starts the test program again for the dying part, so the child runs this
  // test from the top under a process id of its own. That is why it finds the note through
  // getppid() while this process uses getpid().
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The dying process (started again by the test) tells this one its folder through a file named
  // after this process.
  const auto noteOf = [](pid_t pid) {
    return fs::temp_directory_path() / ("tessar-abm-folder-" + std::to_string(pid));
  };
  const fs::path note = noteOf(::getpid());
  // A note left by an earlier process with the same id would otherwise be read as this child's
  // answer.
  fs::remove(note);
  // The child exits with 0 only if the store worked, a second manager still found the entry and
  // the folder was there. It leaves through std::exit, which runs the exit handlers and static
  // destructors that a cleanup at process end relies on.
  EXPECT_EXIT(
      {
        engine::Engine engine{engine::EngineOptions{}};  // no data folder
        auto& first = CAssetBundleManager::Instance();
        const std::string folder = first.cache().folder();
        const bool stored = first.cache().Store("http://x/a.bundle", 1, "bytes", 0).ok();
        engine::GameObject::Destroy(&first.gameObject());
        const bool kept = CAssetBundleManager::Instance().cache().IsCached("http://x/a.bundle", 1);
        std::ofstream(noteOf(::getppid())) << folder;
        std::exit(stored && kept && fs::is_directory(folder) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  std::string folder;
  std::getline(std::ifstream(note), folder);
  fs::remove(note);
  // Without a folder name the last check would pass for nothing, since an empty path does not
  // exist either.
  ASSERT_FALSE(folder.empty());
  EXPECT_FALSE(fs::exists(folder)) << folder;
}

TEST(PatchListTest, EntriesAndLocaleSelection) {
  bool ok = false;
  // The third entry names no file and is dropped, so two remain. Numbers may come as strings:
  // "123" becomes 123 and "1" becomes 1.
  const auto entries = CAssetBundleManager::ParsePatchList(R"({"patchlist":[
      {"file":"common","version":3,"crc":"123","ca":"0","size":1.5},
      {"file":"ja","version":1,"crc":"x","ca":"1","size":2,"locale":["JA_JP"]},
      {"version":1}]})",
                                                           &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].crc, 123u);
  EXPECT_EQ(entries[1].crc, 0u);  // unreadable: no check
  EXPECT_EQ(entries[1].ca, 1);
  // An entry without a locale list suits every locale; one with a list suits just those it names.
  EXPECT_TRUE(CAssetBundleManager::EntryForLocale(entries[0], "KO_KR"));
  EXPECT_FALSE(CAssetBundleManager::EntryForLocale(entries[1], "KO_KR"));
  EXPECT_TRUE(CAssetBundleManager::EntryForLocale(entries[1], "JA_JP"));
  // ok is still true from the first parse, so a failure has to overwrite it.
  CAssetBundleManager::ParsePatchList("not json", &ok);
  EXPECT_FALSE(ok);
}

TEST(SettingsAssetTest, ReadsFieldsAndAnEmptyInstanceForBadText) {
  bool ok = false;
  const ZLSettings s = ZLSettings::FromJson(
      R"({"mainKey":"0123456789abcdef0123456789abcdef","clientVersion":"2.1.5","cdnDataVersion":7})", &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(s.clientVersion, "2.1.5");
  EXPECT_EQ(s.cdnDataVersion, 7);
  // "[]" is valid JSON but not an object, so it counts as a failure. The result is an instance
  // with empty and zero fields, not the values read before.
  const ZLSettings bad = ZLSettings::FromJson("[]", &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(bad.mainKey.empty());
  EXPECT_EQ(bad.cdnDataVersion, 0);
}

}  // namespace
