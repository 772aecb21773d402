// The login-server client: the server list (categories, worlds, chat address), the login,
// authentication, patch and update server addresses, the service-end switch, the sign-in
// kind and the chosen world. Scene-object singleton kept across scenes.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"
#include "net/ServerInfo.h"
#include "net/commands/ServerListCommands.h"

class MemberHandler : public CSingletonGameObj<MemberHandler> {
  ENGINE_COMPONENT(MemberHandler, CSingletonGameObj<MemberHandler>)
 public:
  // The world status that can be chosen: 0 is open, any other value is shown but not selectable.
  static constexpr int kOpenStatus = 0;
  // Stored sign-in kind: 1 games service, 2 social network, 3 game centre, 4 guest, 5 Apple.
  static constexpr const char* kLoginTypeKey = "LOGIN_TYPE";
  static constexpr int kLoginTypeGuest = 4;

  // Server addresses: a setter keeps the old value and returns false for anything but an
  // http or https address (the list comes from a server).
  const std::string& LoginURL() const { return m_strLoginURL; }
  const std::string& AuthURL() const { return m_strAuthURL; }
  const std::string& PatchURL() const { return m_strPatchURL; }
  const std::string& UpdateURL() const { return m_strUpdateURL; }
  bool SetLoginURL(const std::string& url) { return SetAddress(m_strLoginURL, url); }
  bool SetAuthURL(const std::string& url) { return SetAddress(m_strAuthURL, url); }
  bool SetPatchURL(const std::string& url) { return SetAddress(m_strPatchURL, url); }
  bool SetUpdateURL(const std::string& url) { return SetAddress(m_strUpdateURL, url); }

  // Service-end switch: the list's "server_close", or -1 when absent.
  int NEndType = -1;
  // The chosen world id (sent as "world" to the chat server).
  int mServerID = 0;

  // Takes the worlds of the list net::serverlist reads: the categories, the worlds and the
  // chat address. Worlds and a chat address that are not http or https are skipped (and
  // logged). Never throws.
  void SetServerList(const net::serverlist::Worlds& worlds);
  // The same from a list document: "serverlist" and "chatserver" ("serverlist_i" and
  // "chatserver_i" when apple is true); a missing part leaves its list empty.
  void SetServerList(const nlohmann::json& list, bool apple = false);

  const std::vector<ServerCategory>& categories() const { return m_categories; }
  const std::vector<ServerInfo>& servers() const { return m_servers; }
  const std::string& chatServer() const { return m_strChatServer; }
  // The world of that key, or null.
  const ServerInfo* FindServer(int key) const;
  // The world to preselect: the stored last one when it is open, else the open world with the
  // highest key, else null.
  const ServerInfo* PreferredServer(int lastKey) const;

  // No stored "LOGIN_TYPE", or guest sign-in.
  bool IsGuest() const;
  // This client never runs on an Apple device.
  bool IsApple() const { return false; }

  // --- Guest sign-in with the login server (our own small protocol: POST "guest.login.php"
  // under LoginURL with "device_id" and the device-type code, answering "memberno" and
  // "login_token"). Social kinds are not available in this build.
  struct SignIn {
    bool ok = false;
    std::int64_t memberno = 0;
    std::string token;   // secret: never logged
    std::string reason;  // why it failed, for the log
  };
  using SignInDone = std::function<void(const SignIn&)>;
  void GuestSignIn(const std::string& deviceId, SignInDone done);
  // Tells the login server that the member signed out (POST "logout.php" under LoginURL with
  // "memberno" and "login_token"); the answer is not waited for.
  void LoginServerLogOut(std::int64_t memberno, const std::string& token);

  // --- Token login with the chosen world ("profile.pocket.php"): resets the player model,
  // sends the member number and token with the device values, and on success goes to the
  // lobby through the loading scene. An account the world does not know yet
  // ("SERVERERROR_NOT_FOUND_USER_ID") takes the new-account road instead. The naming scene
  // calls it again once the account is made.
  void TokenLogin();
  // The new-account road: the first tutorial battle, then the prologue and the naming scene.
  static constexpr int kFirstTutorialStage = 1001;
  static constexpr int kFirstTutorialLuck = 50;  // luck points of that battle
  inline static std::string newAccountScene = "IntroScene";
  void SuccessTokenLogin(const std::string& answer);
  void FailTokenLogin(const std::string& answer);
  static void Bind(engine::ClassBinder<MemberHandler>& b) {
    b.Method("SuccessTokenLogin", &MemberHandler::SuccessTokenLogin);
    b.Method("FailTokenLogin", &MemberHandler::FailTokenLogin);
  }

 private:
  static bool SetAddress(std::string& field, const std::string& url);

  std::string m_strLoginURL, m_strAuthURL, m_strPatchURL, m_strUpdateURL;
  std::vector<ServerCategory> m_categories;
  std::vector<ServerInfo> m_servers;
  std::string m_strChatServer;
};
