// The native-services bridge: the device locale, push start and tags, the web view, the
// community home, the store page, the EU check, the games service's leaderboard and
// achievements, and the cancel of local notifications. Scene-object singleton made by the
// splash scene (Init first thing). On Linux every platform call goes to a recording stand-in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/base/CSingletonGameObj.h"

class CNativeManager : public CSingletonGameObj<CNativeManager> {
  ENGINE_COMPONENT(CNativeManager, CSingletonGameObj<CNativeManager>)
 public:
  // The app id: the store page and the push and attribution services know the game by it.
  static constexpr const char* kAppId = "com.tavrik.ZLV";

  static void Bind(engine::ClassBinder<CNativeManager>& b) { b.Method("MoveMarket", &CNativeManager::MoveMarket); }

  std::string m_strLanguage = "KO_KR";  // device language ("EN_US"); "KO_KR" until read
  std::string m_strCountry;             // device country ("US")
  std::string m_strLeaderboardId;       // the games service's leaderboard (configuration)

  // Once per process: watches the device locale, which lands in m_strLanguage / m_strCountry.
  void Init();
  bool IsInit() const { return s_isInit; }

  // --- Push (started for "LOGIN_STATUS") ---
  // Starts the push service and, for a loaded account, sends its tags: "uid", "guild",
  // "p_group" (user id mod 10), "e_push", "p_push", "g_push" ("1"/"0").
  void StartPush();
  bool IsPushStarted() const { return s_isPushStarted; }
  // A push tag; nothing while the push service is not started.
  void SendPushTag(const std::string& key, const std::string& value);

  // Opens a web address in the web view (https only): the page's panel shows its title (the
  // localised "WEBVIEW_TITLE" when none is given) and its address, the system browser opens
  // it on the desktop (recorded headless), and closing the panel calls the OK method on the
  // receiver. Any other text toasts "ERROR_NOT_READY" and calls nothing.
  void ShowWebView(const std::string& strUrl, engine::GameObject* objReceiver, const std::string& strOkMethod,
                   const std::string& strTitle = {});
  // The community's notice page: the community app where the device has one, else the web
  // view on the localised "NOTICE_URL" under the title "NOTICE_TITLE".
  void ShowNotice();
  // The device country is a member of the European Union.
  bool IsEU() const;
  static bool IsEUCountry(const std::string& country);

  void ShowLeaderboard();
  void ShowAchievement();
  void SubmitScore(std::int64_t score);
  // Unlocks achievement id (series id / 100, step id % 100) and the earlier steps of its series.
  void UnlockAchievement(int id);
  // Opens the store page (OK method of the review popup).
  void MoveMarket();
  // Cancels every local notification on the device.
  void CancelLocalNotifications();

  // Forgets the per-process state (tests).
  static void ResetProcessState() {
    s_isInit = false;
    s_isPushStarted = false;
  }

 private:
  void OnLocale(const std::string& language, const std::string& country);
  static void Toast(const std::string& key);

  inline static bool s_isInit = false;
  inline static bool s_isPushStarted = false;
};
