/*
 * Fetches bundles, keeps them as an ordered search path and looks assets up in it. A download
 * request stores its receiver and starts a routine that checks the file name, builds the address
 * and hands over to the downloader; the callback adds the bundle and then messages the receiver.
 * Lookups go through the loaded bundles in load order and then the built-in resources. Awake must
 * have run before a download starts, since it makes the HTTP client, cache and downloader that the
 * routines use.
 */
#include "core/assets/CAssetBundleManager.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/base/CommonExtension.h"
#include "core/base/CoreHooks.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"

namespace {

// Reads a number only when the whole text is one: "12" gives 12, while "12a", " 12", an empty text
// or a value too large for T gives the fallback.
template <class T>
T ParseOr(std::string_view text, T fallback) {
  T v{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return (ec == std::errc() && p == text.data() + text.size()) ? v : fallback;
}

std::string CacheFolder() {
  engine::Engine* e = engine::Engine::Current();
  if (e && !e->dataDir().empty()) return (std::filesystem::path(e->dataDir()) / "bundles").string();
  // No data folder (tests): a folder of this process under the system's temporary folder, kept
  // while the process runs (a second manager of the process finds what the first cached) and
  // removed when it exits, so runs of many test processes leave nothing behind.
  struct ProcessFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("tessar-bundles-" + std::to_string(::getpid()));
    ~ProcessFolder() {
      // The error_code form of remove_all does not throw, which matters in a destructor that runs
      // while the process exits.
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const ProcessFolder folder;
  return folder.path.string();
}
}  // namespace

// The order matters: the downloader is built on references to the HTTP client and the cache, so
// both must exist first. A cache that fails to open is only logged here; CO_DownloadCache asks
// ready() and reports the failure to the receiver.
void CAssetBundleManager::Awake() {
  CSingletonGameObj::Awake();
  const auto& makeTransport = CoreHooks::Current().makeBundleTransport;
  http_ = std::make_unique<engine::http::HttpClient>(makeTransport ? makeTransport() : nullptr);
  if (engine::Engine* e = engine::Engine::Current()) http_->AttachTo(*e);
  cache_ = std::make_unique<engine::assets::BundleCache>(CacheFolder(), kCacheLimit);
  if (auto st = cache_->Open(); !st) engine::log::Error("bundle cache", st.error());
  downloader_ = std::make_unique<engine::assets::BundleDownloader>(*http_, *cache_);
  // The index's writes of a frame are committed together, after the frame.
  if (engine::Engine* e = engine::Engine::Current()) {
    saveHook_ = e->AddHook(engine::FramePhase::Save, [cache = cache_.get()] { cache->Flush(); });
  }
  // Once per installation (or after the stored settings were wiped) the cache starts clean.
  auto& settings = engine::StoredSettings::Current();
  if (!settings.HasKey(kWipeMarker)) {
    cache_->ClearAll();
    // The marker is written after the clearing, so a run that ends between the two clears again at
    // the next start instead of skipping it.
    settings.SetInt(kWipeMarker, 1);
    settings.Save();
  }
}

// The save hook holds a plain pointer to the cache, so it is removed here, before the cache goes
// away with the members. The last Flush writes what the hook will no longer commit.
void CAssetBundleManager::OnDestroy() {
  if (http_) http_->Detach();
  if (saveHook_) {
    if (engine::Engine* e = engine::Engine::Current()) e->RemoveHook(saveHook_);
    saveHook_ = 0;
  }
  if (cache_) cache_->Flush();
}

// The name is appended to the bundle address, so characters that would change the address's path,
// query, fragment or escapes are refused, as are control characters. The ".." test is on the text
// alone: "a..b" is refused too.
bool CAssetBundleManager::IsSafeBundleName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/' || name.find("..") != std::string_view::npos)
    return false;
  for (char ch : name) {
    // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test; as
    // unsigned they pass, so UTF-8 names are accepted.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || ch == '/' || ch == '\\' || ch == '?' || ch == '#' || ch == '%') return false;
  }
  return true;
}

std::int64_t CAssetBundleManager::UtcTicks() {
  using namespace std::chrono;
  const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // 62135596800 is the number of seconds from 0001-01-01 to 1970-01-01. The sum is in
  // microseconds, and times 10 gives 100-ns ticks: the Unix epoch itself comes out as
  // 621355968000000000.
  return (static_cast<std::int64_t>(us) + 62135596800LL * 1000000LL) * 10;
}

// Both outputs are reset first, so an empty queue gives 0 and 0. A line "a\t3\t0\t0\t2.5" whose
// version 3 is not cached adds 1 and 2.5; with a ca of 1 it adds nothing. Lines with fewer than
// five cells are passed over.
void CAssetBundleManager::CheckDownload(const std::vector<std::string>& strFiles, int& nCount, float& fFileSize) const {
  nCount = 0;
  fFileSize = 0.0f;
  for (const std::string& line : strFiles) {
    const std::vector<std::string> cells = tavrik::CommonExtension::Split(line, '\t');
    if (cells.size() < 5) continue;
    // Every entry fetched through the cache counts: the title downloads ca of 0 or less that way.
    if (ParseOr<int>(cells[3], 0) >= 1) continue;
    // The cache is asked by the address without the "?pv=" query, which differs from one request
    // to the next. With no cache yet, the entry counts as still to fetch.
    if (cache_ && cache_->IsCached(m_strBundleURL + cells[0], ParseOr<int>(cells[1], 0))) continue;
    ++nCount;
    fFileSize += ParseOr<float>(cells[4], 0.0f);
  }
}

void CAssetBundleManager::Report(const char* method, const engine::Value& arg) {
  if (engine::GameObject* receiver = m_objReceiver.Get()) receiver->SendMessage(method, arg, true);
}

void CAssetBundleManager::DownloadBundleCache(const std::string& nPath, int nVersion, engine::GameObject* obj,
                                              std::uint32_t nCRC) {
  // One receiver is kept for both kinds of download, so a result goes to the object of the latest
  // request.
  m_objReceiver = obj;
  StartRoutine(CO_DownloadCache(nPath, nVersion, nCRC));
}

void CAssetBundleManager::DownloadBundle(const std::string& nPath, engine::GameObject* obj) {
  m_objReceiver = obj;
  StartRoutine(CO_Download(nPath));
}

// The file name is taken by value because the routine and its callback can outlive the caller's
// string. A cached bundle still goes through the downloader, but is touched and shows no download
// bar.
engine::Routine CAssetBundleManager::CO_DownloadCache(std::string file, int version, std::uint32_t crc) {
  // The cache opens in Awake (in memory when its folder cannot be used); one that did not open
  // at all fails the download rather than leave the receiver waiting.
  if (!cache_->ready()) {
    engine::log::Error("bundle download failed", file + ": the bundle cache is not open");
    Report("FailDownloadAsset");
    co_return;
  }
  if (!IsSafeBundleName(file)) {
    // The log gets a fixed text and not the refused name, which may hold control characters.
    engine::log::Error("bundle name refused", "not a plain file name");
    Report("FailDownloadAsset");
    co_return;
  }
  const std::string address = m_strBundleURL + file;
  if (cache_->IsCached(address, version)) {
    cache_->Touch(address, version);
  } else {
    Report("ShowDownloadBar", file);
  }
  const std::string url = address + "?pv=" + std::to_string(UtcTicks());
  // The callback can come after this component is gone, so it holds a Ref and gives up when that
  // reads null.
  engine::Ref<CAssetBundleManager> self(this);
  downloader_->DownloadCached(url, version, crc, [self, file](engine::Result<engine::assets::Bundle> result) {
    CAssetBundleManager* me = self.Get();
    if (!me) return;
    if (!result) {
      engine::log::Error("bundle download failed", file + ": " + result.error());
      me->Report("FailDownloadAsset");
      return;
    }
    // The bundle joins the search path before the report, so the receiver can load from it as soon
    // as it hears of the success.
    me->AddBundle(std::move(result).value());
    me->Report("SuccessDownloadAsset");
  });
}

// Works as CO_DownloadCache does but without cache, version or CRC, and a refused name or a failed
// download is reported as "RetryDownloadAsset".
engine::Routine CAssetBundleManager::CO_Download(std::string file) {
  if (!IsSafeBundleName(file)) {
    engine::log::Error("bundle name refused", "not a plain file name");
    Report("RetryDownloadAsset");
    co_return;
  }
  const std::string url = m_strBundleURL + file + "?pv=" + std::to_string(UtcTicks());
  engine::log::Trace("bundle", "[AB] download: " + m_strBundleURL + file);
  engine::Ref<CAssetBundleManager> self(this);
  downloader_->DownloadPlain(url, [self](engine::Result<engine::assets::Bundle> result) {
    CAssetBundleManager* me = self.Get();
    if (!me) return;
    if (!result) {
      me->Report("RetryDownloadAsset");
      return;
    }
    me->AddBundle(std::move(result).value());
    me->Report("SuccessDownloadAsset");
  });
  co_return;
}

float CAssetBundleManager::GetPercent() const { return downloader_ ? downloader_->Progress() : 0.0f; }

// Only the last part of the name counts: "a/b/icon" is looked up as "icon". The first loaded
// bundle that has the name and kind wins. Failing that, the kind UI reads "UI/icon" from the
// built-in resources, and NONE reads plain "icon".
std::optional<LoadedAsset> CAssetBundleManager::Load(std::string filename, engine::assets::AssetKind type,
                                                     ASSETPATH path) const {
  if (const auto slash = filename.rfind('/'); slash != std::string::npos) filename.erase(0, slash + 1);
  for (const engine::assets::Bundle& b : m_assetBundleList)
    if (auto bytes = b.Find(filename, type)) return LoadedAsset{type, std::string(*bytes), true};
  const std::string_view folder = AssetPathName(path);
  const std::string builtinPath = folder.empty() ? filename : std::string(folder) + "/" + filename;
  if (auto bytes = builtin_.Read(builtinPath)) return LoadedAsset{type, std::move(bytes).value(), false};
  return std::nullopt;
}

std::optional<std::string> CAssetBundleManager::LoadText(const std::string& filename, ASSETPATH path) const {
  auto asset = Load(filename, engine::assets::AssetKind::Text, path);
  if (!asset) return std::nullopt;
  return std::move(asset->bytes);
}

// Parsing is set not to throw: broken text gives a value that is no object, so ok becomes false
// and the list is empty. An empty "patchlist" array is readable and leaves ok true. An entry needs
// a string "file"; its other fields keep their defaults when missing or of another type.
std::vector<PatchListEntry> CAssetBundleManager::ParsePatchList(std::string_view text, bool* ok) {
  std::vector<PatchListEntry> out;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // The order of the tests matters: indexing a const object by a key it lacks is not allowed, so
  // contains comes before the lookup.
  const bool readable = j.is_object() && j.contains("patchlist") && j["patchlist"].is_array();
  if (ok) *ok = readable;
  if (!readable) return out;
  for (const auto& e : j["patchlist"]) {
    if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) continue;
    PatchListEntry p;
    p.file = e["file"].get<std::string>();
    // Version, crc and ca may come as numbers or as decimal text, so 7 and "7" both give 7; text
    // that is not wholly a number gives 0.
    if (auto v = e.find("version"); v != e.end()) {
      if (v->is_number_integer()) p.version = v->get<int>();
      else if (v->is_string()) p.version = ParseOr<int>(v->get<std::string>(), 0);
    }
    if (auto v = e.find("crc"); v != e.end()) {
      if (v->is_string()) p.crc = ParseOr<std::uint32_t>(v->get<std::string>(), 0);
      else if (v->is_number_unsigned()) p.crc = v->get<std::uint32_t>();
    }
    if (auto v = e.find("ca"); v != e.end()) {
      if (v->is_string()) p.ca = ParseOr<int>(v->get<std::string>(), 0);
      else if (v->is_number_integer()) p.ca = v->get<int>();
    }
    if (auto v = e.find("size"); v != e.end() && v->is_number()) p.size = v->get<float>();
    if (auto v = e.find("locale"); v != e.end() && v->is_array())
      for (const auto& l : *v)
        if (l.is_string()) p.locale.push_back(l.get<std::string>());
    out.push_back(std::move(p));
  }
  return out;
}

bool CAssetBundleManager::EntryForLocale(const PatchListEntry& entry, std::string_view localePostFix) {
  if (entry.locale.empty()) return true;
  for (const std::string& l : entry.locale)
    if (l == localePostFix) return true;
  return false;
}
