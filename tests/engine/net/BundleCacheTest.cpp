/*
 * Tests the bundle cache alone and then beneath the downloader. The cache tests store small blocks
 * under an address and version and watch which entries survive the size limit, damage, reopening
 * or clearing. Further tests open the cache on a broken index and on folders that can't hold
 * files, where it must go on working. The download tests put a fake transport behind the HTTP
 * client, so a request passes through the downloader, the cache and the bundle parser without a
 * network.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/application/Log.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/crypto/Crypto.h"
#include "engine/http/FakeTransport.h"

using namespace engine::assets;
using engine::Result;
using engine::crypto::Crc32;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh, opened cache limited to 300 bytes, a size the eviction tests count on.
// The cache takes its folder from dir, so dir must stay declared before it; members are destroyed
// in reverse order, so the cache is gone before dir is.
class BundleCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(cache.Open().ok()); }
  testing_net::TempDir dir;
  BundleCache cache{(dir.path() / "cache").string(), 300};
};

TEST_F(BundleCacheTest, KeysEntriesByAddressWithoutQueryAndVersion) {
  const std::string bytes = "bundle bytes";
  // The query is left out of the key, so pv=123, pv=999 and pv=1 all reach this entry, while
  // version 5 of the same address does not.
  ASSERT_TRUE(cache.Store("http://h/Aos/1/a.tsb?pv=123", 4, bytes, Crc32(bytes)).ok());
  EXPECT_TRUE(cache.IsCached("http://h/Aos/1/a.tsb", 4));
  EXPECT_TRUE(cache.IsCached("http://h/Aos/1/a.tsb?pv=999", 4));
  EXPECT_FALSE(cache.IsCached("http://h/Aos/1/a.tsb", 5));
  EXPECT_EQ(*cache.Load("http://h/Aos/1/a.tsb?pv=1", 4), bytes);
  // Files carry names the cache makes, never the server's.
  for (const auto& f : fs::directory_iterator(cache.folder())) {
    const auto name = f.path().filename().string();
    // The prefix test also lets through the side files SQLite may keep next to its database, such
    // as a journal.
    EXPECT_TRUE(name.starts_with("index.sqlite") || (name[0] == 'b' && f.path().extension() == ".bin")) << name;
  }
}

TEST_F(BundleCacheTest, CrcMismatchIsNotStored) {
  const auto r = cache.Store("http://h/a.tsb", 1, "bytes", Crc32("other"));
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(cache.IsCached("http://h/a.tsb", 1));
  // A refused store must leave the byte count alone too, or later stores would evict entries to
  // make room for nothing.
  EXPECT_EQ(cache.usedBytes(), 0u);
}

TEST_F(BundleCacheTest, EvictsTheEntryUsedLongestAgoAtTheLimit) {
  const std::string block(100, 'x');
  // A checksum of 0 means the caller has none to compare, so the block is stored as it is. Three
  // blocks of 100 bytes fill the cache exactly.
  ASSERT_TRUE(cache.Store("http://h/a", 1, block, 0).ok());
  ASSERT_TRUE(cache.Store("http://h/b", 1, block, 0).ok());
  ASSERT_TRUE(cache.Store("http://h/c", 1, block, 0).ok());
  EXPECT_TRUE(cache.Touch("http://h/a", 1));  // a is now the latest used; b the oldest
  // The order of use is now b, c, a. Storing d would make 400 bytes, so b goes and 300 remain.
  ASSERT_TRUE(cache.Store("http://h/d", 1, block, 0).ok());
  EXPECT_TRUE(cache.IsCached("http://h/a", 1));
  EXPECT_FALSE(cache.IsCached("http://h/b", 1));
  EXPECT_TRUE(cache.IsCached("http://h/c", 1));
  EXPECT_TRUE(cache.IsCached("http://h/d", 1));
  EXPECT_EQ(cache.usedBytes(), 300u);
  ASSERT_TRUE(cache.Load("http://h/c", 1).ok());  // a load counts as a use too
  // After the load of c the order is a, d, c. Adding 150 bytes to 300 gives 450; dropping a leaves
  // 350, still too much, so d goes as well and c and e remain with 250. One store may thus evict
  // several entries.
  ASSERT_TRUE(cache.Store("http://h/e", 1, std::string(150, 'y'), 0).ok());
  EXPECT_FALSE(cache.IsCached("http://h/a", 1));
  EXPECT_FALSE(cache.IsCached("http://h/d", 1));
  EXPECT_TRUE(cache.IsCached("http://h/c", 1));
  // At 301 bytes the block would not fit even an empty cache, so it has to be refused before room
  // is made for it.
  EXPECT_FALSE(cache.Store("http://h/huge", 1, std::string(301, 'z'), 0).ok());
  EXPECT_TRUE(cache.IsCached("http://h/c", 1));  // a refused store evicts nothing
}

TEST_F(BundleCacheTest, VanishedOrDamagedFileIsAnErrorAndDropsTheEntry) {
  ASSERT_TRUE(cache.Store("http://h/a", 1, "aaaa", 0).ok());
  ASSERT_TRUE(cache.Store("http://h/b", 1, "bbbb", 0).ok());
  for (const auto& f : fs::directory_iterator(cache.folder())) {
    // Leaves the index alone, so that just the bundle files are damaged and the entries still
    // point to them.
    if (f.path().extension() != ".bin") continue;
    std::ifstream in(f.path());
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The file names are the cache's own, so the test tells the two entries apart by their
    // contents.
    if (content == "aaaa") fs::remove(f.path());
    // The damaged text has the same four bytes in length, so comparing sizes would not reveal it.
    // The load must notice the change although the entry was stored with checksum 0.
    if (content == "bbbb") std::ofstream(f.path(), std::ios::trunc) << "bbbX";
  }
  EXPECT_FALSE(cache.Load("http://h/a", 1).ok());
  EXPECT_FALSE(cache.IsCached("http://h/a", 1));
  EXPECT_FALSE(cache.Load("http://h/b", 1).ok());
  EXPECT_FALSE(cache.IsCached("http://h/b", 1));
}

TEST_F(BundleCacheTest, ClearAllAndReopen) {
  ASSERT_TRUE(cache.Store("http://h/a", 1, "aaaa", 0).ok());
  {
    // A second cache on the same folder starts with no entries of its own, so finding this one
    // shows that the index was read back from disk.
    BundleCache again(cache.folder(), 300);
    ASSERT_TRUE(again.Open().ok());
    EXPECT_TRUE(again.IsCached("http://h/a", 1));
    EXPECT_EQ(*again.Load("http://h/a", 1), "aaaa");
  }
  ASSERT_TRUE(cache.ClearAll().ok());
  EXPECT_EQ(cache.entryCount(), 0u);
  EXPECT_FALSE(cache.IsCached("http://h/a", 1));
  std::size_t files = 0;
  // The comparison counts as 1 or 0, so the sum is the number of bundle files left. The index may
  // stay.
  for (const auto& f : fs::directory_iterator(cache.folder())) files += f.path().extension() == ".bin";
  EXPECT_EQ(files, 0u);
}

TEST(BundleCacheIndex, DamagedIndexStartsEmpty) {
  testing_net::TempDir dir;
  fs::create_directories(dir.path() / "cache");
  std::ofstream(dir.path() / "cache" / "index.sqlite") << "this is not a database, just text of some length........";
  BundleCache cache((dir.path() / "cache").string(), 300);
  ASSERT_TRUE(cache.Open().ok());
  // Tells a rebuilt index on disk from the fallback to memory, which would also start empty and
  // accept the store.
  EXPECT_FALSE(cache.inMemory());
  EXPECT_EQ(cache.entryCount(), 0u);
  EXPECT_TRUE(cache.Store("http://h/a", 1, "aaaa", 0).ok());
}

// An existing, empty folder this process cannot create files in. A folder without write
// permission is one, unless the process runs as root (which writes anyway): then an empty
// folder of the kernel's file systems, where nobody can create files, if the machine has one.
std::optional<fs::path> ReadOnlyEmptyFolder(const fs::path& scratch) {
  // Finds out by trying, since permission bits alone don't bind root. The folder must exist and be
  // empty, then a probe file is opened for writing. With the error_code overloads a folder that
  // can't be examined yields false instead of an exception, and the search moves on.
  auto refusesFiles = [](const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec)) return false;
    const fs::path probe = dir / "probe";
    // The temporary stream closes at the end of this statement, so the probe is no longer open
    // when it is removed.
    const bool made = static_cast<bool>(std::ofstream(probe));
    fs::remove(probe, ec);
    return !made;
  };
  const fs::path locked = scratch / "locked";
  fs::create_directories(locked);
  // Read and execute still allow the folder to be listed and entered, which the emptiness check
  // needs; just the write permission is withheld.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  if (refusesFiles(locked)) return locked;
  // Reached when the folder took the probe file anyway, as it does for root. It gets its full
  // permissions back before other candidates are tried.
  fs::permissions(locked, fs::perms::owner_all);
  for (const char* candidate :
       {"/proc/driver", "/sys/fs/bpf", "/sys/kernel/debug", "/sys/fs/pstore", "/sys/kernel/security"})
    if (refusesFiles(candidate)) return fs::path(candidate);
  // No folder refused the probe, so the caller has to skip this case.
  return std::nullopt;
}

// Warnings logged while it lives.
struct WarningLog {
  WarningLog() {
    // The sink holds a pointer to this object, so a WarningLog must stay where it was built and
    // not be copied. Each line arrives as a view and is copied into a string, so that it can be
    // read after the logging call.
    previous = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Warning) lines.emplace_back(line);
    });
  }
  // Puts the earlier sink back; otherwise the next log line would call into a destroyed object.
  ~WarningLog() { engine::log::SetSink(previous); }
  std::vector<std::string> lines;
  engine::log::Sink previous;
};

// Runs the same steps for each unusable folder. Open must succeed all the same, with one warning
// that names the folder, and the cache must then keep its rules on size, order of use and
// checksums.
TEST(BundleCacheIndex, AFolderThatCannotBeUsedKeepsTheCacheInMemory) {
  testing_net::TempDir dir;
  std::ofstream(dir.path() / "file") << "a file, not a folder";
  struct Case {
    const char* name;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"a file", dir.path() / "file"},
      {"a path that cannot be made", dir.path() / "file" / "cache"},
      {"a path under /proc", fs::path("/proc/x/bundles")},
      {"a read-only empty folder", ReadOnlyEmptyFolder(dir.path())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + (c.folder ? c.folder->string() : "none"));
    if (!c.folder) {
      std::printf("[  SKIPPED ] %s: running as root, and this machine has no empty folder that refuses files\n",
                  c.name);
      continue;
    }
    // Made before the cache, so that it catches the warning from Open and outlives the cache.
    WarningLog log;
    BundleCache cache(c.folder->string(), 300);
    ASSERT_TRUE(cache.Open().ok());
    EXPECT_TRUE(cache.ready());
    EXPECT_TRUE(cache.inMemory());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bundles are kept in memory"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.folder->string()), std::string::npos) << log.lines[0];

    // Stores, loads, the size limit and clearing work as on disk.
    const std::string block(100, 'x');
    ASSERT_TRUE(cache.Store("http://h/a?pv=1", 1, block, Crc32(block)).ok());
    ASSERT_TRUE(cache.Store("http://h/b", 1, block, 0).ok());
    ASSERT_TRUE(cache.Store("http://h/c", 1, block, 0).ok());
    EXPECT_TRUE(cache.IsCached("http://h/a", 1));
    EXPECT_EQ(*cache.Load("http://h/a", 1), block);  // a is now the latest used
    // The load of a left b as the oldest entry, so b makes room for d and the total returns to
    // 300.
    ASSERT_TRUE(cache.Store("http://h/d", 1, block, 0).ok());
    EXPECT_FALSE(cache.IsCached("http://h/b", 1));
    EXPECT_EQ(cache.usedBytes(), 300u);
    EXPECT_FALSE(cache.Store("http://h/e", 1, "bytes", Crc32("other")).ok());
    ASSERT_TRUE(cache.ClearAll().ok());
    EXPECT_EQ(cache.entryCount(), 0u);
    EXPECT_FALSE(cache.Load("http://h/a", 1).ok());
    // The warning belongs to opening: neither the stores and loads nor the refusals since then may
    // add another.
    EXPECT_EQ(log.lines.size(), 1u);
  }
  // Nothing was written where the folder could not be used.
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "file"));
}

// Downloads through the cache, with the fake transport in place of the network.
class BundleDownloadTest : public BundleCacheTest {
 protected:
  BundleDownloadTest() {
    auto t = std::make_unique<engine::http::FakeTransport>();
    // Takes the plain pointer before ownership moves into the client. The transport object itself
    // stays in place, so the pointer can be used as long as the client keeps it.
    fake = t.get();
    client = std::make_unique<engine::http::HttpClient>(std::move(t));
    BundleWriter w;
    EXPECT_TRUE(w.Add("heroData", AssetKind::Text, "rows").ok());
    bundleBytes = w.Finish();
  }
  // Turns the callback interface into a plain call. The callback writes to the local variable got,
  // so the client has to run here, before got and the downloader go out of scope. If no answer
  // arrives, the test fails and the caller still gets an error result to look at.
  Result<Bundle> Fetch(const std::string& url, int version, std::uint32_t crc) {
    std::optional<Result<Bundle>> got;
    BundleDownloader d(*client, cache);
    d.DownloadCached(url, version, crc, [&](Result<Bundle> r) { got.emplace(std::move(r)); });
    client->RunUntilIdle(1.0);
    EXPECT_TRUE(got.has_value());
    return got ? std::move(*got) : Result<Bundle>(engine::Error{"no answer"});
  }
  engine::http::FakeTransport* fake = nullptr;
  std::unique_ptr<engine::http::HttpClient> client;
  std::string bundleBytes;
};

TEST_F(BundleDownloadTest, CrcMismatchIsAFailedDownloadAndNotCached) {
  fake->AnswerOk(engine::http::Method::Get, "http://h/Aos/1/data.tsb", bundleBytes);
  // Flipping the lowest bit makes a checksum that can't match. The body is a good bundle, so the
  // checksum alone causes the failure.
  auto r = Fetch("http://h/Aos/1/data.tsb?pv=1", 3, Crc32(bundleBytes) ^ 1u);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error().find("CRC-32"), std::string::npos) << r.error();
  EXPECT_FALSE(cache.IsCached("http://h/Aos/1/data.tsb", 3));
}

TEST_F(BundleDownloadTest, GoodDownloadIsCachedAndThenServedWithoutNetwork) {
  fake->AnswerOk(engine::http::Method::Get, "http://h/Aos/1/data.tsb", bundleBytes);
  auto first = Fetch("http://h/Aos/1/data.tsb?pv=1", 3, Crc32(bundleBytes));
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(*first->Find("heroData", AssetKind::Text), "rows");
  EXPECT_TRUE(cache.IsCached("http://h/Aos/1/data.tsb", 3));
  // Same address and version with another query: the cache answers, and the transport's request
  // count stays at 1.
  auto second = Fetch("http://h/Aos/1/data.tsb?pv=2", 3, Crc32(bundleBytes));
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(BundleDownloadTest, DamagedBundleIsRefusedAndNotCached) {
  // The first 20 bytes are too few for this bundle, and checksum 0 switches the comparison off, so
  // the refusal must come from parsing the bundle itself.
  fake->AnswerOk(engine::http::Method::Get, "http://h/bad.tsb", bundleBytes.substr(0, 20));
  auto r = Fetch("http://h/bad.tsb", 1, 0);
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(cache.IsCached("http://h/bad.tsb", 1));
}

}  // namespace
