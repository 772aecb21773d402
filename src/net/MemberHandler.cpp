/*
 * Holds the server addresses and the world list, signs guests in and out at the login server, and
 * logs the member in to the chosen world. Login-server posts go straight to the HTTP client, past
 * the request queue and its retries, while TokenLogin goes through the queue, which calls
 * SuccessTokenLogin or FailTokenLogin by name. The member number and token reach TokenLogin
 * through the secret store, not through a call. SetServerList rebuilds the world list, so a
 * pointer from FindServer or PreferredServer must not be kept across it.
 */
#include "net/MemberHandler.h"

#include <nlohmann/json.hpp>

#include "core/fade/Initiate.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/MemberSceneHandler.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/WorldCommands.h"

using nlohmann::json;

// A refused address leaves the field as it was. The log line leaves the address itself out.
bool MemberHandler::SetAddress(std::string& field, const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::log::Warning("member handler", "refused a server address that is not http or https");
    return false;
  }
  field = url;
  return true;
}

void MemberHandler::SetServerList(const json& list, bool apple) {
  if (!list.is_object()) engine::log::Warning("member handler", "the server list is not an object");
  SetServerList(net::serverlist::ReadWorlds(list, apple));
}

// Replaces the earlier list as a whole: worlds and chat address are cleared first, so nothing of
// an old list survives a shorter or empty new one.
void MemberHandler::SetServerList(const net::serverlist::Worlds& worlds) {
  m_categories = worlds.categories;
  m_servers.clear();
  m_strChatServer.clear();
  const std::string& chat = worlds.chatServer;
  if (!chat.empty()) {
    if (IsWebAddress(chat)) {
      m_strChatServer = chat;
    } else {
      engine::log::Warning("member handler", "chat server address refused (not http or https)");
    }
  }
  // The chat address must be settled before this loop, because each world gets its own copy of it
  // with a slash added. The loop works on a copy of each entry, as the caller's list is const.
  for (ServerInfo info : worlds.servers) {
    if (!IsWebAddress(info.strURL)) {
      engine::log::Warning("member handler",
                           "world " + std::to_string(info.nKey) + " skipped: address not http or https");
      continue;
    }
    // An empty chat address stays empty instead of turning into a lone "/", so a test for empty
    // still works on strChatURL.
    info.strChatURL = m_strChatServer.empty() ? std::string() : m_strChatServer + "/";
    m_servers.push_back(std::move(info));
  }
}

// When two worlds share a key, the first in list order is found. The pointer leads into m_servers.
const ServerInfo* MemberHandler::FindServer(int key) const {
  for (const ServerInfo& s : m_servers)
    if (s.nKey == key) return &s;
  return nullptr;
}

// With open worlds 1 and 3 and a closed world 2, a stored key of 2 gives 3, and a stored key of 1
// gives 1. Null means that no world is open, so the caller has to test for it.
const ServerInfo* MemberHandler::PreferredServer(int lastKey) const {
  const ServerInfo* last = FindServer(lastKey);
  if (last && last->nStatus == kOpenStatus) return last;
  const ServerInfo* best = nullptr;
  for (const ServerInfo& s : m_servers)
    if (s.nStatus == kOpenStatus && (!best || s.nKey > best->nKey)) best = &s;
  return best;
}

bool MemberHandler::IsGuest() const {
  // Without a running engine the settings are not touched and the answer is guest.
  if (!engine::Engine::Current()) return true;
  auto& settings = engine::StoredSettings::Current();
  return !settings.HasKey(kLoginTypeKey) || settings.GetInt(kLoginTypeKey) == kLoginTypeGuest;
}

// Every path calls done once. With no login address it runs before this method returns, otherwise
// from the HTTP answer, so a caller must be ready for both. The answer handler captures only done
// and not this object; whatever done itself captures has to outlast the request.
void MemberHandler::GuestSignIn(const std::string& deviceId, SignInDone done) {
  if (m_strLoginURL.empty()) {
    done({false, 0, {}, "no login server"});
    return;
  }
  engine::http::FormFields form{{"device_id", deviceId}, {"device_type", "AD"}};
  CWWWConnect::Instance().http().PostForm(
      JoinAddress(m_strLoginURL, net::login::kGuestSignInPath), std::move(form),
      [done = std::move(done)](const engine::http::Response& response) {
        SignIn out;
        if (!response.ok()) {
          out.reason = std::string("sign-in failed: ") + engine::http::ErrorKindName(response.error);
          done(out);
          return;
        }
        const auto answer = net::login::ReadGuestSignIn(response.body);
        if (!answer) {
          engine::log::Warning("member handler", "the guest sign-in answer: " + answer.error());
          out.reason = "sign-in answer unreadable or refused";
          done(out);
          return;
        }
        out.memberno = answer->memberno;
        out.token = answer->token;
        // A member number of 0 or an empty token fails the sign-in even when the answer could be
        // read. Both fields are already filled in by then, so a receiver has to test ok before
        // using them.
        out.ok = out.memberno > 0 && !out.token.empty();
        if (!out.ok) out.reason = "sign-in answer without member number or token";
        done(out);
      },
      10.0);
}

void MemberHandler::LoginServerLogOut(std::int64_t memberno, const std::string& token) {
  // Nothing is sent without a login address or a positive member number.
  if (m_strLoginURL.empty() || memberno <= 0) return;
  engine::http::FormFields form{{"memberno", std::to_string(memberno)}, {"login_token", token}};
  CWWWConnect::Instance().http().PostForm(
      JoinAddress(m_strLoginURL, net::login::kLogOutPath), std::move(form),
      [](const engine::http::Response& response) {
        if (!response.ok()) engine::log::Warning("login server logout", "no answer");
      },
      10.0);
}

void MemberHandler::TokenLogin() {
  // The member account from the sign-in rides as the account parameters of the request.
  auto& secrets = engine::SecretStore::Current();
  CUserData& user = CUserData::Instance();
  // The reset must come before the two assignments below, or it would wipe the member number and
  // token just written. The queue adds the account parameters when it sends, so both values have
  // to stay in the model until then.
  user.InitData();
  user.userInfoData.nUserId = CUtils::ParseLong(secrets.Get(MemberSceneHandler::kMemberNoKey));
  user.userInfoData.strLoginToken = secrets.Get(MemberSceneHandler::kMemberTokenKey);
  const std::string command = net::world::TokenLoginText({
      .advertisingId = engine::StoredSettings::Current().GetString("advertisingId"),
      .device = CUtils::GetCurrentDevice(),
      .deviceType = CUtils::GetCurrentDeviceType(),
      .version = CUtils::GetCurrentVersion(),
  });
  // The two names must match those registered in Bind, since the queue finds the methods by text.
  CWWWConnect::Instance().Connect(command, &gameObject(), "SuccessTokenLogin", "FailTokenLogin");
}

void MemberHandler::SuccessTokenLogin(const std::string&) {
  // The answer's "user_data" (tokens, world, the whole account) is already in the player model.
  const UserInfo& u = CUserData::Instance().userInfoData;
  engine::log::Trace("login", "token login done: member " + std::to_string(u.nUserId) + " on world " +
                                  std::to_string(mServerID));
  CWWWConnect::Instance().StartPing();
  CGameManager::Instance().LoadScene("LobbyScene", true);
}

// Gets the refusals other than result 0, which the queue answers itself with its own popup. One
// reason, an account unknown to the world, is no error here and leads into the new-account road;
// the rest end in a logout.
void MemberHandler::FailTokenLogin(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (reason != "SERVERERROR_NOT_FOUND_USER_ID") {
    // Any other refusal ends the road like the queue's own refusals: the reason, then the
    // logout back to the start.
    engine::log::Warning("login", "token login refused: " + reason);
    // The popup's receiver is the queue's object, because "LogOut" is bound there and not on this
    // one. A refusal that names no reason shows the text of "SERVERERROR_UNKNOWN".
    ErrorPopupUI::Instance().ShowForce("",
                                       engine::ui::Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason),
                                       1, &CWWWConnect::Instance().gameObject(), "LogOut");
    return;
  }
  // The world does not know this account yet: it plays the beginning and names itself.
  engine::log::Trace("login", "new account");
  // Both are taken as copies, since SetNewUserData works on the same player model; they are
  // written back right after it.
  const std::int64_t memberno = CUserData::Instance().userInfoData.nUserId;
  const std::string token = CUserData::Instance().userInfoData.strLoginToken;
  CUserData::Instance().SetNewUserData();
  // The naming command still speaks for the signed-in member.
  CUserData::Instance().userInfoData.nUserId = memberno;
  CUserData::Instance().userInfoData.strLoginToken = token;
  // The first tutorial battle; without its stage row the account goes to the prologue.
  CGameManager& gm = CGameManager::Instance();
  gm.GameStart(kFirstTutorialStage, 0, 0, nullptr, kFirstTutorialLuck);
  // A stage info with another id counts as missing too, so a different stage still set there is
  // not taken for the tutorial battle.
  if (!gm.m_currentStageInfo || gm.m_currentStageInfo->nId != kFirstTutorialStage) {
    engine::log::Warning("login", "no first tutorial stage; the new account goes to the prologue");
    Initiate::Fade(newAccountScene, engine::Color::Black(), 0.3f, 2.0f);
  }
}
