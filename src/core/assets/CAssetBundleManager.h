// The game's asset store: downloads the bundles that the patch and main lists name (through
// the versioned cache, or plainly), keeps the loaded bundles as one ordered search path, and
// answers every lookup of an asset by name, falling back to the built-in resources. Results
// of a download reach the screen that asked by method name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/ASSETPATH.h"
#include "core/base/CSingletonGameObj.h"
#include "engine/application/Engine.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/http/HttpClient.h"

// One asset found by a lookup: its kind and bytes.
struct LoadedAsset {
  engine::assets::AssetKind kind;
  std::string bytes;
  bool fromBundle = false;
};

// One entry of the patch or main list.
struct PatchListEntry {
  std::string file;
  int version = 0;
  std::uint32_t crc = 0;
  int ca = 0;  // 0 or less: cached download; 1 or more: plain download
  float size = 0.0f;
  std::vector<std::string> locale;  // empty: every locale
};

class CAssetBundleManager : public CSingletonGameObj<CAssetBundleManager> {
  ENGINE_COMPONENT(CAssetBundleManager, CSingletonGameObj<CAssetBundleManager>)

 public:
  static constexpr std::uint64_t kCacheLimit = 1029145600;
  static constexpr const char* kWipeMarker = "BUNDLE_CACHE_WIPED";

  // Counts the queue lines ("file\tversion\tcrc\tca\tsize") of cached kind that are not in
  // the cache at their version, and sums their sizes.
  void CheckDownload(const std::vector<std::string>& strFiles, int& nCount, float& fFileSize) const;
  // Downloads through the versioned cache; the receiver hears "ShowDownloadBar" (when the
  // bundle must be fetched), then "SuccessDownloadAsset" or "FailDownloadAsset".
  void DownloadBundleCache(const std::string& nPath, int nVersion, engine::GameObject* obj, std::uint32_t nCRC);
  // Downloads bypassing the cache; "SuccessDownloadAsset" or "RetryDownloadAsset".
  void DownloadBundle(const std::string& nPath, engine::GameObject* obj);
  float GetPercent() const;
  // The asset of that name and kind from the loaded bundles in order, else the built-in
  // resource "<kind folder>/<name>"; nothing when neither has it.
  std::optional<LoadedAsset> Load(std::string filename, engine::assets::AssetKind type, ASSETPATH path) const;
  // A text asset by name (the tables, lists and localisation).
  std::optional<std::string> LoadText(const std::string& filename, ASSETPATH path) const;
  void UnLoadAll() {
    m_assetBundleList.clear();
    ++m_searchPathVersion;
  }
  void SetBundleURL(std::string url) { m_strBundleURL = std::move(url); }
  const std::string& BundleURL() const { return m_strBundleURL; }
  std::size_t LoadedBundleCount() const { return m_assetBundleList.size(); }
  // Adds a bundle at the end of the search path (downloads, and tests).
  void AddBundle(engine::assets::Bundle bundle) {
    m_assetBundleList.push_back(std::move(bundle));
    ++m_searchPathVersion;
  }
  // Changes whenever a bundle joins or the bundles are unloaded: what was looked up before
  // may be found elsewhere now.
  std::uint64_t SearchPathVersion() const { return m_searchPathVersion; }

  engine::assets::BundleCache& cache() { return *cache_; }
  engine::http::HttpClient& http() { return *http_; }

  // Reads a patch or main list ({"patchlist": [...]}); entries that cannot be read are skipped.
  static std::vector<PatchListEntry> ParsePatchList(std::string_view json, bool* ok = nullptr);
  // Whether a list entry belongs to the given locale post-fix.
  static bool EntryForLocale(const PatchListEntry& entry, std::string_view localePostFix);
  // Whether a bundle file name from a list is safe to append to an address and to log.
  static bool IsSafeBundleName(std::string_view name);
  // The current UTC time in ticks (100-ns intervals since 0001-01-01), the "?pv=" value.
  static std::int64_t UtcTicks();

  // Tests give the manager another transport (CoreHooks::makeBundleTransport) before it is
  // first made.

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CO_DownloadCache(std::string file, int version, std::uint32_t crc);
  engine::Routine CO_Download(std::string file);
  void Report(const char* method, const engine::Value& arg = {});

  std::string m_strBundleURL;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::vector<engine::assets::Bundle> m_assetBundleList;  // the search path, in load order
  std::uint64_t m_searchPathVersion = 0;
  std::unique_ptr<engine::http::HttpClient> http_;
  std::unique_ptr<engine::assets::BundleCache> cache_;
  engine::Engine::HookId saveHook_ = 0;  // commits the index's writes after every frame
  std::unique_ptr<engine::assets::BundleDownloader> downloader_;
  engine::assets::BuiltinResources builtin_{engine::assets::BuiltinResources::DefaultRoot()};
};
