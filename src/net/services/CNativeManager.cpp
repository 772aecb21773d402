/*
 * Hands the game's requests for push, web pages, the store, scores and notifications to the
 * current platform services, looked up anew on each call. Init registers the locale watch, which
 * fills in the country that IsEU tests. StartPush has to run before SendPushTag, which drops tags
 * until then. Web pages and toasts go to a NetHooks function when one is set, otherwise to PopupUI
 * and ToastUI.
 */
#include "net/services/CNativeManager.h"

#include "net/NetHooks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/services/PlatformServices.h"
#include "net/services/ServiceLog.h"
#include "net/services/SystemOpener.h"

namespace {
services::PlatformServices& Platform() { return services::PlatformServices::Current(); }
}  // namespace

void CNativeManager::Init() {
  // Keeps a second call from registering another watch.
  if (s_isInit) return;
  s_isInit = true;
  Platform().native().WatchLocale([](const std::string& language, const std::string& country) {
    // The watch may fire when the manager is gone, so the callback captures nothing and looks the
    // instance up each time.
    if (CNativeManager::IsValid()) CNativeManager::Instance().OnLocale(language, country);
  });
}

void CNativeManager::OnLocale(const std::string& language, const std::string& country) {
  // An empty language keeps the last known one, but an empty country does replace the old value,
  // and IsEU is then false.
  if (!language.empty()) m_strLanguage = language;
  m_strCountry = country;
}

void CNativeManager::StartPush() {
  Platform().push().Start(kAppId);
  // Must be set before the tags below, or SendPushTag would drop them all.
  s_isPushStarted = true;
  const UserInfo& user = CUserData::Instance().userInfoData;
  // Without a user id push is started but left untagged; calling again once the id is known sends
  // the tags.
  if (user.nUserId <= 0) return;
  SendPushTag("uid", std::to_string(user.nUserId));
  SendPushTag("guild", std::to_string(user.nGuildId));
  // The last digit of the id spreads the players over ten groups: user 12347 goes into group 7.
  SendPushTag("p_group", std::to_string(user.nUserId % 10));
  SendPushTag("e_push", user.isEventNoti ? "1" : "0");
  SendPushTag("p_push", user.isPVPNoti ? "1" : "0");
  SendPushTag("g_push", user.isGuildNoti ? "1" : "0");
}

void CNativeManager::SendPushTag(const std::string& key, const std::string& value) {
  if (!s_isPushStarted) return;
  Platform().push().SetTag(key, value);
}

void CNativeManager::ShowWebView(const std::string& strUrl, engine::GameObject* objReceiver,
                                 const std::string& strOkMethod, const std::string& strTitle) {
  // The bridge opens https addresses only; it refuses (and records) everything else.
  if (!Platform().native().OpenWebView(strUrl)) {
    // A refused address ends here, with no "WebPage" record and no call to the receiver.
    Toast("ERROR_NOT_READY");
    return;
  }
  const std::string title = strTitle.empty() ? engine::ui::Localization::Get("WEBVIEW_TITLE") : strTitle;
  services::Record("native", "WebPage", {title, services::AddressForLog(strUrl)});
  if (const auto& showWebPage = NetHooks::Current().showWebPage) {
    // The lambda holds the bare pointer and tests it only for null, so the receiver has to live
    // until the page calls back.
    showWebPage(title, strUrl, [objReceiver, strOkMethod] {
      if (objReceiver && !strOkMethod.empty()) objReceiver->SendMessage(strOkMethod);
    });
    return;
  }
  // The page's panel: its title over its address; its one button closes it and calls the OK
  // method.
  PopupUI::Instance().Show(title, services::AddressForLog(strUrl), 1, strOkMethod.empty() ? nullptr : objReceiver,
                           strOkMethod);
}

void CNativeManager::ShowNotice() {
  // The web page is only the fallback for when the community home doesn't open.
  if (Platform().community().OpenHome()) return;
  ShowWebView(engine::ui::Localization::Get("NOTICE_URL"), nullptr, "", engine::ui::Localization::Get("NOTICE_TITLE"));
}

bool CNativeManager::IsEUCountry(const std::string& country) {
  static constexpr std::array<std::string_view, 27> kEU = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                                           "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                                           "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
  // The match is exact, so the code must come as two capitals: "FR" is found, "fr" and an empty
  // country are not.
  return std::find(kEU.begin(), kEU.end(), country) != kEU.end();
}

bool CNativeManager::IsEU() const { return IsEUCountry(m_strCountry); }

void CNativeManager::ShowLeaderboard() { Platform().games().ShowLeaderboard(); }
void CNativeManager::ShowAchievement() { Platform().games().ShowAchievements(); }
void CNativeManager::SubmitScore(std::int64_t score) { Platform().games().SubmitScore(m_strLeaderboardId, score); }

void CNativeManager::UnlockAchievement(int id) {
  // The last two digits are the step within a series. Id 305 is series 3, step 5, and unlocks 301
  // to 305, so the earlier steps are covered too; id 300 has step 0 and is unlocked alone.
  const int series = id / 100, step = id % 100;
  if (step <= 0) {
    Platform().games().UnlockAchievement(id);
    return;
  }
  for (int s = 1; s <= step; ++s) Platform().games().UnlockAchievement(series * 100 + s);
}

void CNativeManager::MoveMarket() {
  // Without a live connection object the store is opened with an empty market name.
  const std::string market = CWWWConnect::IsValid() ? CWWWConnect::Instance().m_strMarket : std::string();
  Platform().native().OpenStore(market, kAppId);
}

void CNativeManager::CancelLocalNotifications() { Platform().notifications().CancelAll(); }

void CNativeManager::Toast(const std::string& key) {
  const std::string text = engine::ui::Localization::Get(key);
  // The record takes the key, not the translated text, so it reads the same in every language.
  services::Record("native", "Toast", {key});
  if (const auto& showToast = NetHooks::Current().showToast) {
    showToast(text);
    return;
  }
  ToastUI::Instance().Show(text);
}
