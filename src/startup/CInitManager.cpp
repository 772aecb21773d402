/*
 * Takes the title screen from launch to login through a chain of routines and callbacks. The
 * server list brings the addresses and the required version; then the patch list and the main list
 * each fill m_strFiles, a queue that DownloadAsset works off from the front, one bundle at a time.
 * m_isMainData tells which stage an emptied queue ends. Popups call back by method name, so those
 * names must be bound. A step that has used up its tries is kept in m_failedStep, from where
 * RetryInit takes it up again.
 */
#include "startup/CInitManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "core/base/CommonExtension.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Device.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/TitleAnimation.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "net/commands/ServerListCommands.h"
#include "net/services/CGooglePlayServiceManager.h"
#include "net/services/CSDKManager.h"
#include "net/services/SystemOpener.h"

namespace {

constexpr const char* kAlertTitle = "Alert";
// The language whose texts stand in for the rows another language's table lacks.
constexpr const char* kFallbackLocale = "EN_US";
constexpr const char* kNetworkText = "Failed to connect to network.\nReturning to the main screen.";
constexpr const char* kVersionText =
    "The client version is too old to connect.\n\nPlease update to the latest version.";
constexpr const char* kVerifyingText = "Verifying data file";
constexpr const char* kExitText = "Do you want to exit Korrandel?";

// The pause before the next try after `failures` failed ones: 1, 2, 4, ... seconds.
float PauseAfter(int failures) { return CInitManager::kFirstPause * std::ldexp(1.0f, std::max(0, failures - 1)); }

// One GET awaited by a title routine. The answer is kept in state that the request owns too,
// and a routine that ends before its answer (the title went away) cancels the request, so no
// answer is ever written into a routine that is gone.
class Fetch {
 public:
  Fetch(const std::string& url, double timeoutSeconds)
      : assets_(&CAssetBundleManager::Instance()), answer_(std::make_shared<std::optional<engine::http::Response>>()) {
    // The callback captures the shared answer and not this object, so it stays valid however the
    // routine ends.
    id_ = assets_->http().Get(
        url, [answer = answer_](const engine::http::Response& r) { *answer = r; }, timeoutSeconds);
  }
  // The asset manager may be gone before the title, so it is reached through a reference that can
  // come back empty. An answered request is not cancelled.
  ~Fetch() {
    if (CAssetBundleManager* assets = assets_.Get(); assets && !done()) assets->http().Cancel(id_);
  }
  // A copy would cancel the same request a second time when it is destroyed.
  Fetch(const Fetch&) = delete;
  Fetch& operator=(const Fetch&) = delete;
  bool done() const { return answer_->has_value(); }
  // Only to be called once done() is true; before that there is no value to read.
  const engine::http::Response& answer() const { return **answer_; }

 private:
  engine::Ref<CAssetBundleManager> assets_;
  std::shared_ptr<std::optional<engine::http::Response>> answer_;
  engine::http::RequestId id_ = 0;
};

// A bundle list under the patch base: "{base}{list}_Aos.txt?pv={ticks}".
std::string ListAddress(const std::string& base, const char* list) {
  // The ticks are taken once here: the tries in DownloadAssetList and a later RetryInit reuse the
  // finished address.
  return base + list + "_" + CInitManager::kPlatformFolder +
         ".txt?pv=" + std::to_string(CAssetBundleManager::UtcTicks());
}

}  // namespace

void CInitManager::Bind(engine::ClassBinder<CInitManager>& b) {
  b.Method("EndSplash", &CInitManager::EndSplash);
  b.Method("DownloadAsset", &CInitManager::DownloadAsset);
  b.Method("InitTitle", &CInitManager::InitTitle);
  b.Method("MoveToMarket", &CInitManager::MoveToMarket);
  b.Method("RetryInit", &CInitManager::RetryInit);
  b.Method("ShowDownloadBar", &CInitManager::ShowDownloadBar);
  b.Method("SuccessDownloadAsset", &CInitManager::SuccessDownloadAsset);
  b.Method("FailDownloadAsset", &CInitManager::FailDownloadAsset);
  b.Method("RetryDownloadAsset", &CInitManager::RetryDownloadAsset);
}

// Compares part by part as numbers, giving -1, 0 or 1: "1.10" is newer than "1.9", and "1.2"
// equals "1.2.0". A part that is empty or holds anything but digits counts as 0, so "1.x" equals
// "1.0".
int CInitManager::CompareVersions(const std::string& a, const std::string& b) {
  const auto parts = [](const std::string& v) {
    std::vector<long long> out;
    for (const std::string& p : tavrik::CommonExtension::Split(v, '.')) {
      long long n = 0;
      bool digits = !p.empty();
      for (char c : p) {
        // The size test runs before the next digit is added, so n stays far inside its range; an
        // overlong part also counts as 0.
        if (c < '0' || c > '9' || n > 100000000LL) {
          digits = false;
          break;
        }
        n = n * 10 + (c - '0');
      }
      out.push_back(digits ? n : 0);
    }
    return out;
  };
  const std::vector<long long> pa = parts(a), pb = parts(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    // The shorter version is filled up with zeros.
    const long long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

std::string CInitManager::DownloadSizeText(float megabytes) {
  // Written as a negated test so that a NaN size ends here too.
  if (!(megabytes > 0.0f)) return "0 KB";
  if (megabytes < 0.1f) {
    // 0.05 MB gives 51 KB, and a size that rounds to nothing still reads 1 KB.
    const long kb = std::max(1L, std::lround(megabytes * 1024.0f));
    return std::to_string(kb) + " KB";
  }
  return engine::ui::Format("{0:F1} MB", megabytes);
}

// On a first launch the setting is absent: the screen is kept awake and that choice is stored as
// 1. Later only a stored 1 keeps it awake.
void CInitManager::Awake() {
  auto& settings = engine::StoredSettings::Current();
  if (settings.HasKey("SCREEN_SAVE")) {
    engine::Device::SetScreenNeverSleeps(settings.GetInt("SCREEN_SAVE") == 1);
  } else {
    engine::Device::SetScreenNeverSleeps(true);
    settings.SetInt("SCREEN_SAVE", 1);
    settings.Save();
  }
  m_bFinishDataLoad = false;
  BuildScreen();
}

// Builds the whole screen in code. The parts that later steps need are kept in members, and those
// steps test them before use.
void CInitManager::BuildScreen() {
  using engine::Color;
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  engine::GameObject* root = &cam->gameObject();
  // The drawn night scene shows in its own colours.
  layerui::MakeSprite("Background", root, {0, 0, 0}, 720, 1280, "title_bg", Color::White(), 0);

  engine::GameObject* splash = engine::GameObject::Create("TitleSplash", root);
  splash->transform().SetLocalPosition({0, 260, 0});
  engine::ui::Label* name = layerui::MakeLabel("TitleName", splash, {0, 0, 0}, 600, 120, 96, 5,
                                               Color::FromBytes(0xf2, 0xd8, 0x73));
  name->SetText("TESSAR");
  i_objSplash = splash;
  // The opening: with no figure or logo art shipped, the animation brings the game's name in.
  auto* opening = splash->AddComponent<TitleAnimation>();
  opening->Logo = &name->gameObject();

  i_labelProcess = layerui::MakeLabel("Process", root, {0, -470, 0}, 640, 40, 26, 5);
  engine::GameObject* loading = engine::GameObject::Create("Loading", root);
  loading->transform().SetLocalPosition({0, -520, 0});
  layerui::MakeSprite("BarBack", loading, {0, 0, 0}, 600, 24, "bar_back", Color::FromBytes(0x30, 0x30, 0x38), 4);
  engine::ui::Sprite* fill = layerui::MakeSprite("BarFill", loading, {-300, 0, 0}, 600, 20, "bar_fill",
                                                 Color::FromBytes(0x4c, 0xc2, 0x6a), 5);
  // With its pivot on the left and its place at -300, the fill grows rightwards from the left end
  // of the 600 wide back.
  fill->SetPivot(engine::ui::Pivot::Left);
  auto* bar = loading->AddComponent<engine::ui::ProgressBar>();
  bar->SetForeground(fill, 600);
  bar->SetValue(0.0f);
  i_loadingSlider = bar;
  i_labelLoading = layerui::MakeLabel("LoadingText", loading, {0, 40, 0}, 600, 36, 24, 6);
  // Stays hidden until ShowDownloadBar runs in the main stage.
  loading->SetActive(false);
  i_objLoading = loading;

  engine::GameObject* member = engine::GameObject::Create("MemberObj", root);
  i_objMemberObj = member->AddComponent<MemberSceneHandler>();
}

// Resets what an earlier visit to the title may have left, then starts the road. Loaded bundles
// are dropped before any list is read.
void CInitManager::Start() {
  CMessageManager::Instance().Init();
  CAssetBundleManager::Instance().UnLoadAll();
  // The road begins in the patch stage; CheckVersion or DownloadAsset switches it to the main one.
  m_isMainData = false;
  // Login stays hidden until ShowMemberScene, when the data is ready.
  if (MemberSceneHandler* m = i_objMemberObj.Get()) m->gameObject().SetActive(false);
  SetStatus("");
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, -1);
  CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, -1);
  if (!CGooglePlayServiceManager::Instance().IsConnected()) CGooglePlayServiceManager::Instance().Connect();
  if (engine::GameObject* splash = i_objSplash.Get()) {
    engine::ui::UITweener::PlayAll(splash, true);
  }
  auto& settings = engine::StoredSettings::Current();
  // Must be stored before the lists are read, since DownloadAssetList picks the bundles by this
  // locale. A language already chosen is kept.
  if (!settings.HasKey("ZL_Locale")) {
    settings.SetString("ZL_Locale", CUtils::GetDefaultLanguage());
    settings.Save();
  }
  // The scene starts the road itself once it is up.
  EndSplash();
}

void CInitManager::EndSplash() { StartRoutine(CheckServerVersion()); }

void CInitManager::SetStatus(const std::string& text) {
  if (engine::ui::Label* l = i_labelProcess.Get()) l->SetText(text);
}

// Asks for the server list until one can be read or the tries run out. A failed request and an
// unreadable body count alike, and each try builds a fresh address.
engine::Routine CInitManager::CheckServerVersion() {
  int failures = 0;
  while (true) {
    const std::string url = net::serverlist::ListAddress(ZLSettings::LoginServer(), CAssetBundleManager::UtcTicks());
    engine::log::Trace("title", "server list");
    const Fetch fetch(url, kServerListTimeout);
    // fetch lives in this pass of the loop, so the reference to its answer holds until the pass
    // ends.
    co_await engine::WaitUntil([&fetch] { return fetch.done(); });
    const engine::http::Response& answer = fetch.answer();
    std::string why;
    std::optional<net::serverlist::ServerList> list;
    if (!answer.ok()) {
      // Some failures carry no text; the name of the error kind then goes into the log.
      why = answer.errorText.empty() ? std::string(engine::http::ErrorKindName(answer.error)) : answer.errorText;
    } else if (auto read = net::serverlist::ReadList(answer.body)) {
      list = std::move(*read);
    } else {
      why = "the server list is not a JSON object";
    }
    if (list) {
      m_nRetryCount = 3;
      CheckVersion(*list);
      co_return;
    }
    ++failures;
    engine::log::Warning("server list", why);
    // Tested before the pause, so the last failure brings up the popup without another wait.
    if (failures >= kServerListTries) {
      ShowNetworkError(Step::ServerList);
      co_return;
    }
    m_nRetryCount = kServerListTries - 1 - failures;
    co_await engine::WaitRealSeconds(PauseAfter(failures));
  }
}

// Hands the list's values to the managers that use them, then lets the version decide between
// patching and the store.
void CInitManager::CheckVersion(const net::serverlist::ServerList& list) {
  MemberHandler& member = MemberHandler::Instance();
  // The list comes from a server: addresses that are not http(s) are refused by the setters.
  for (const auto& [key, url, set] : {std::tuple{"loginserver", &list.loginServer, &MemberHandler::SetLoginURL},
                                      std::tuple{"authserver", &list.authServer, &MemberHandler::SetAuthURL},
                                      std::tuple{"patchserver", &list.patchServer, &MemberHandler::SetPatchURL},
                                      std::tuple{"updateserver", &list.updateServer, &MemberHandler::SetUpdateURL}}) {
    // An empty address is skipped and a refused one only logged; the road goes on either way.
    if (!url->empty() && !(member.*set)(*url)) engine::log::Warning(std::string("server list: bad address for ") + key);
  }
  member.NEndType = list.endType;
  const std::string& required = list.requiredVersion;
  CWWWConnect::Instance().m_strMarket = list.market;
  // End type 1 starts directly in the main stage: once the patch queue is empty, DownloadAsset
  // goes straight to SuccessDataInit and the main list is never asked for.
  if (member.NEndType == 1) m_isMainData = true;
  member.SetServerList(list.worlds);

  const std::string current = CUtils::GetCurrentVersion();
  engine::log::Trace("title", "version " + current + (required.empty() ? "" : ", required " + required));
  // An empty required version compares as all zeros, so no client is turned away by it.
  if (CompareVersions(current, required) >= 0) {
    PatchInit();
  } else {
    ErrorPopupUI::Instance().ShowForce(kAlertTitle, kVersionText, 1, &gameObject(), "MoveToMarket");
  }
}

// Needs the addresses set by CheckVersion. Both bases are built here, but only the patch base is
// given to the asset manager; MainDataInit switches to the other.
void CInitManager::PatchInit() {
  const ZLSettings& settings = ZLSettings::Instance();
  m_strPatchBase = MemberHandler::Instance().PatchURL() + "/" + kPlatformFolder + "/" + settings.dataVersion + "/";
  m_strMainBase = MemberHandler::Instance().UpdateURL() + "/" + kPlatformFolder + "/" +
                  std::to_string(settings.cdnDataVersion) + "/";
  CAssetBundleManager::Instance().SetBundleURL(m_strPatchBase);
  SetStatus(kVerifyingText);
  StartRoutine(DownloadAssetList(ListAddress(m_strPatchBase, "PatchList"), false));
}

// Only the bundles come from the main base: the main list itself is read under the patch base.
void CInitManager::MainDataInit() {
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 0);
  CAssetBundleManager::Instance().SetBundleURL(m_strMainBase);
  StartRoutine(DownloadAssetList(ListAddress(m_strPatchBase, "MainList"), true));
}

// Reads one list into the queue and starts the downloads. The address is taken by value because
// the routine outlives the caller's string, which may be a temporary.
engine::Routine CInitManager::DownloadAssetList(std::string strURL, bool isMainData) {
  // Kept so that RetryInit can ask for the same list again.
  m_strListURL = strURL;
  m_isListMain = isMainData;
  // A repeated list must start from an empty queue and fresh counters, or its bundles would be
  // queued twice.
  m_strFiles.clear();
  m_nTotal = m_nCurrent = 0;
  int failures = 0;
  std::vector<PatchListEntry> entries;
  while (true) {
    engine::log::Trace("title", isMainData ? "main list" : "patch list");
    const Fetch fetch(strURL, 0);
    co_await engine::WaitUntil([&fetch] { return fetch.done(); });
    const engine::http::Response& answer = fetch.answer();
    bool ok = false;
    // An answer that arrives but cannot be parsed leaves ok false and uses up a try like a failed
    // request.
    if (answer.ok()) entries = CAssetBundleManager::ParsePatchList(answer.body, &ok);
    if (ok) break;
    ++failures;
    engine::log::Warning("error " + (answer.ok() ? std::string("unreadable list") : answer.errorText));
    if (failures >= kListTries) {
      ShowNetworkError(isMainData ? Step::MainList : Step::PatchList);
      co_return;
    }
    co_await engine::WaitRealSeconds(PauseAfter(failures));
  }
  const std::string postFix = CUtils::GetLocalizationPostFix(engine::StoredSettings::Current().GetString("ZL_Locale"));
  for (const PatchListEntry& e : entries) {
    // Entries for other languages are left out before the sizes are added up.
    if (!CAssetBundleManager::EntryForLocale(e, postFix)) continue;
    // One row holds file, version, crc, ca and size, parted by tabs, such as "a", 3, 7, 0, 1.5.
    // DownloadAsset splits it again by position, so the order of the cells must stay the same.
    m_strFiles.push_back(e.file + "\t" + std::to_string(e.version) + "\t" + std::to_string(e.crc) + "\t" +
                         std::to_string(e.ca) + "\t" + engine::ui::ShortestFloat(e.size));
  }
  float size = 0.0f;
  CAssetBundleManager::Instance().CheckDownload(m_strFiles, m_nTotal, size);
  // Only the main stage asks first, and only when there is something to fetch. The patch stage, or
  // a count of zero, goes straight on to DownloadAsset, which still works through the queue.
  if (isMainData && m_nTotal > 0) {
    const std::string text = engine::ui::Format(engine::ui::Localization::Get("MAIN_DATA_DOWNLOAD_ALERT"),
                                                DownloadSizeText(size));
    PopupUI::Instance().Show("", text, 2, &gameObject(), "DownloadAsset", "InitTitle");
    // With nobody to press the button, the popup is accepted here after a short wait; it is hidden
    // first so that its question does not stay open.
    if (tavrik::AutoAnswer::enabled) {
      co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
      engine::log::Trace("title", "download alert accepted");
      PopupUI::Instance().Hide();
      DownloadAsset();
    }
  } else {
    DownloadAsset();
  }
}

// Starts the front bundle, or ends the stage when the queue is empty. The front row stays in place
// until SuccessDownloadAsset removes it, so calling this again after a failure asks for the same
// bundle.
void CInitManager::DownloadAsset() {
  if (m_strFiles.empty()) {
    if (engine::GameObject* o = i_objLoading.Get()) o->SetActive(false);
    m_isAssetDownload = false;
    m_nPatchDownLoad = 0;
    if (m_isMainData) {
      StartRoutine(SuccessDataInit());
    } else {
      // The patch stage has ended: the texts now include the patched ones.
      const std::string locale = engine::StoredSettings::Current().GetString("ZL_Locale");
      const std::string file = CUtils::GetLocalizationFileName();
      if (const auto csv = CAssetBundleManager::Instance().LoadText(file, ASSETPATH::NONE)) {
        // Cuts the prefix off the file name: "Localization_EN_US" gives the locale "EN_US". The
        // name must begin with that prefix.
        const std::string loaded = file.substr(std::string("Localization_").size());
        engine::ui::Localization::LoadCsv(loaded, *csv);
        engine::ui::Localization::SetLocale(loaded);
        // A key the chosen language's table lacks reads in English rather than as its key.
        if (loaded != kFallbackLocale)
          if (const auto english = CAssetBundleManager::Instance().LoadText("Localization_" +
                                                                                std::string(kFallbackLocale),
                                                                            ASSETPATH::NONE))
            engine::ui::Localization::LoadCsv(kFallbackLocale, *english);
        // English needs no fallback to itself, so for it the fallback is cleared.
        engine::ui::Localization::SetFallbackLocale(loaded != kFallbackLocale ? kFallbackLocale : "");
      } else {
        engine::log::Warning("texts", "no " + file + " for " + locale);
      }
      // Set before the main list starts, so that the next emptied queue ends in SuccessDataInit
      // and not here again.
      m_isMainData = true;
      MainDataInit();
      SetStatus("");
    }
    return;
  }
  const std::vector<std::string> cells = tavrik::CommonExtension::Split(m_strFiles.front(), '\t');
  if (cells.size() < 5) {  // a line this manager wrote: cannot happen, but never loop on it
    m_strFiles.erase(m_strFiles.begin());
    DownloadAsset();
    return;
  }
  const int version = std::atoi(cells[1].c_str());
  // A crc can use all 32 bits, up to 4294967295, which is more than atoi could return in an int.
  const std::uint32_t crc = static_cast<std::uint32_t>(std::strtoul(cells[2].c_str(), nullptr, 10));
  const int ca = std::atoi(cells[3].c_str());
  engine::log::Trace("title", "bundle " + cells[0]);
  // A ca below 1 goes through the bundle cache with its version and crc; any other value is a
  // plain download, for which the bar is hidden.
  if (ca < 1) {
    CAssetBundleManager::Instance().DownloadBundleCache(cells[0], version, &gameObject(), crc);
  } else {
    if (engine::GameObject* o = i_objLoading.Get()) o->SetActive(false);
    m_isAssetDownload = false;
    CAssetBundleManager::Instance().DownloadBundle(cells[0], &gameObject());
  }
  // One dot per bundle asked for, so the third shows "Verifying data file...". A repeated try adds
  // a dot as well, and the count returns to 0 when the queue is empty.
  if (!m_isMainData) {
    ++m_nPatchDownLoad;
    SetStatus(std::string(kVerifyingText) + std::string(static_cast<std::size_t>(m_nPatchDownLoad), '.'));
  }
}

// Counts one fetch in either stage, but shows the bar only in the main one. The larger of the two
// numbers stands as the total, so the text never reads like "5/4".
void CInitManager::ShowDownloadBar(const std::string&) {
  ++m_nCurrent;
  if (m_isMainData) {
    if (engine::GameObject* o = i_objLoading.Get()) o->SetActive(true);
    SetStatus("");
    if (engine::ui::ProgressBar* bar = i_loadingSlider.Get()) bar->SetValue(0.0f);
    const bool chinese = engine::StoredSettings::Current().GetString("ZL_Locale") == "ZH_CN";
    if (engine::ui::Label* l = i_labelLoading.Get())
      l->SetText(engine::ui::Format("{0} ({1}/{2})", chinese ? std::string() : std::string("Downloading..."),
                                    m_nCurrent, std::max(m_nTotal, m_nCurrent)));
  }
  // From here Update moves the bar, until a failure or the end of the queue clears the flag.
  m_isAssetDownload = true;
}

// The fail count belongs to one bundle, so a success clears it before the next one starts.
void CInitManager::SuccessDownloadAsset() {
  m_nBundleFails = 0;
  if (!m_strFiles.empty()) m_strFiles.erase(m_strFiles.begin());
  DownloadAsset();
}

void CInitManager::FailDownloadAsset() {
  --m_nCurrent;  // the fetch that its bar counted is to be made again
  RetryBundle();
}

// A plain bundle was never counted by a bar: only the try is counted.
void CInitManager::RetryDownloadAsset() { RetryBundle(); }

// Shared by both kinds of failure. The bundle is still at the front of the queue, so a retry needs
// only a later DownloadAsset.
void CInitManager::RetryBundle() {
  m_isAssetDownload = false;
  ++m_nBundleFails;
  engine::log::Warning("bundle download failed (" + std::to_string(m_nBundleFails) + " of " +
                       std::to_string(kBundleTries) + ")");
  // The last allowed failure goes to the popup; earlier ones wait longer each time.
  if (m_nBundleFails >= kBundleTries) {
    ShowNetworkError(Step::Bundle);
    return;
  }
  StartRoutine(RetryBundleLater(PauseAfter(m_nBundleFails)));
}

engine::Routine CInitManager::RetryBundleLater(float seconds) {
  co_await engine::WaitRealSeconds(seconds);
  DownloadAsset();
}

// Remembers the failed step before the popup opens, since the popup's answer comes back by method
// name and carries no step.
void CInitManager::ShowNetworkError(Step failed) {
  m_failedStep = failed;
  m_isAssetDownload = false;
  engine::log::Trace("title", "network error popup");
  // Two ways out: try the failed step again, or go back to the start of the road.
  ErrorPopupUI::Instance().ShowForce(kAlertTitle, kNetworkText, 2, &gameObject(), "RetryInit", "InitTitle");
}

void CInitManager::RetryInit() {
  const Step step = m_failedStep;
  // Cleared first, so a second call without a new failure does nothing.
  m_failedStep = Step::None;
  switch (step) {
    case Step::ServerList:
      m_nRetryCount = 3;
      StartRoutine(CheckServerVersion());
      break;
    case Step::PatchList:
    // Both stages share this case, as the stored address and flag say which list it was.
    case Step::MainList: StartRoutine(DownloadAssetList(m_strListURL, m_isListMain)); break;
    case Step::Bundle:
      // Gives the bundle a full set of tries. The queue is untouched, so the bundles already
      // fetched are not asked for again.
      m_nBundleFails = 0;
      DownloadAsset();
      break;
    case Step::None: break;
  }
}

// The last stretch, run once the main stage's queue is empty: sounds are loaded before the title
// music plays, and login appears only after the closing waits.
engine::Routine CInitManager::SuccessDataInit() {
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 1);
  CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, 0);
  SetStatus(engine::ui::Localization::Get("CHECK_DATA_FILE"));
  CSoundManager::Instance().LoadSound();
  co_await engine::WaitSeconds(0.1f);
  CSoundManager::Instance().PlayBGM("Main_Bgm", true);
  co_await engine::WaitSeconds(0.5f);
  SetStatus("");
  co_await engine::WaitSeconds(0.5f);
  m_nRetryCount = 3;
  CSDKManager::Instance().TJShowPlacement(TJPlacementType::APP_LAUNCH);
  co_await engine::WaitSeconds(0.1f);
  engine::log::Trace("title", "data ready");
  ShowMemberScene();
  // From now on Update answers the back key.
  m_bFinishDataLoad = true;
}

void CInitManager::ShowMemberScene() {
  if (MemberSceneHandler* m = i_objMemberObj.Get()) {
    m->gameObject().SetActive(true);
    m->GoFirst();
  }
}

void CInitManager::InitTitle() { CWWWConnect::Instance().LogOut(); }

// The title starts over whether the store opened or was refused; a refusal only adds a toast.
void CInitManager::MoveToMarket() {
  // The store address comes from the server list: opened only when its scheme is allowed.
  if (services::OpenExternal(CWWWConnect::Instance().m_strMarket, "store") == services::OpenResult::Refused)
    ToastUI::Instance().Show(engine::ui::Localization::Get("ERROR_NOT_READY"));
  InitTitle();
}

// While a bundle is loading, only the bar is served and the back key is not read.
void CInitManager::Update() {
  if (m_isAssetDownload) {
    if (engine::ui::ProgressBar* bar = i_loadingSlider.Get())
      bar->SetValue(CAssetBundleManager::Instance().GetPercent());
    return;
  }
  if (!engine::input::Input::GetBackKeyDown() || !m_bFinishDataLoad) return;
  MemberSceneHandler* member = i_objMemberObj.Get();
  // The back key closes the open server choice first; another press is needed for the exit
  // question.
  if (member && member->IsServerSelectOpen()) {
    member->CloseServerSelect();
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // The answer goes to the game manager's object, so ExitGame is looked up there and not among the
  // names bound here.
  ErrorPopupUI::Instance().Show(kAlertTitle, kExitText, 2, &CGameManager::Instance().gameObject(), "ExitGame");
}

// The scene starts with a single object; Awake builds everything else under it.
void RegisterTitleScene(engine::SceneManager& scenes) {
  scenes.Register(CInitManager::kSceneName,
                  [] { engine::GameObject::Create("InitManager")->AddComponent<CInitManager>(); });
}
