// The versioned download cache of asset bundles, on the device under the data folder.
// Entries are keyed by the address without its query and by the version; a download is
// checked against its CRC-32 before it is stored (a mismatch is not stored). The cache keeps
// a size limit and makes room by evicting the entries used longest ago; every load or touch
// marks an entry as used. The index is an SQLite file; the bundle files carry names the cache
// makes itself ("b<number>.bin"), never names from the server. A folder that cannot be used
// (a file, a path that cannot be made, a folder that cannot be written) keeps the cache in
// memory for the run, with one log line, so downloads still work. A stored download and a
// clearing are committed at once; the other writes to the index (the last-use marks of loads,
// dropped entries) are batched into one transaction that Flush commits (the owner flushes once
// a frame; the cache flushes when it closes), so a crash loses at most a frame's marks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/crypto/Result.h"

struct sqlite3;

namespace engine::assets {

class BundleCache {
 public:
  static constexpr std::uint64_t kDefaultMaxBytes = 1029145600;

  // folder: the cache's own folder (created on Open).
  explicit BundleCache(std::string folder, std::uint64_t maxBytes = kDefaultMaxBytes);
  ~BundleCache();
  BundleCache(const BundleCache&) = delete;
  BundleCache& operator=(const BundleCache&) = delete;

  // Opens or creates the index. A damaged index is set aside and the cache starts empty; a
  // folder that cannot be used leaves the cache in memory. Fails only when not even that works.
  Status Open();
  bool ready() const { return db_ != nullptr; }
  // Whether the cache lives in memory for this run (its folder could not be used).
  bool inMemory() const { return inMemory_; }

  bool IsCached(std::string_view address, int version) const;
  // Marks the entry as used now; false when it is not cached.
  bool Touch(std::string_view address, int version);
  // Stores a download. expectedCrc 0 means no check. Room is made by evicting the entries used
  // longest ago; a download larger than the whole limit is refused.
  Status Store(std::string_view address, int version, std::string_view bytes, std::uint32_t expectedCrc);
  // The cached bytes; marks the entry as used. A file that vanished or no longer matches its
  // CRC-32 is an error, and its entry is dropped so the next request downloads it again.
  Result<std::string> Load(std::string_view address, int version);
  // Removes every entry and file.
  Status ClearAll();

  // Commits the index writes made since the last flush; false when the commit failed.
  bool Flush();

  void SetMaxBytes(std::uint64_t maxBytes);
  std::uint64_t maxBytes() const { return maxBytes_; }
  std::uint64_t usedBytes() const;
  std::size_t entryCount() const;
  const std::string& folder() const { return folder_; }

 private:
  struct EntryRow {
    std::int64_t id = 0;
    std::string file;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
  };
  bool FindEntry(std::string_view address, int version, EntryRow* row) const;
  void DropEntry(std::int64_t id, const std::string& file);
  bool EvictOldest();
  bool Exec(const char* sql);
  bool OpenIndex(const std::string& path);
  void Close();
  void BeginBatch();           // opens the batch's transaction unless one is open
  void RemoveUnlistedFiles();  // bundle files no entry names, and interrupted writes
  // The bundle files, on disk or in memory.
  bool WriteBundleFile(const std::string& file, std::string_view bytes);
  bool ReadBundleFile(const std::string& file, std::string* out) const;
  void RemoveBundleFile(const std::string& file);
  // Removes the bundle files with one of these extensions (".bin", ".tmp").
  void RemoveBundleFiles(std::initializer_list<const char*> extensions);

  std::string folder_;
  std::uint64_t maxBytes_;
  sqlite3* db_ = nullptr;
  std::int64_t useCounter_ = 0;  // last-use marks grow by one per use (deterministic order)
  bool inMemory_ = false;
  std::map<std::string, std::string> memoryFiles_;  // file name -> bytes, when in memory
};

// The cache key of an address: the address without its query and fragment.
std::string CacheKeyOf(std::string_view address);

}  // namespace engine::assets
