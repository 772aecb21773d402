/*
 * Sends commands to the game servers one at a time, in the order they were queued. Connect builds
 * a request, Enqueue appends it, and Pump sends the front one when nothing is in flight, waiting
 * or held. OnAnswer and Dispatch then finish the request, leave it at the front for another
 * attempt, or hold the queue behind an error popup until the player retries or logs out. A request
 * stays at the front until Finish pops it or LogOut clears the queue. Update drives the wait, the
 * HTTP polling, the idle ping and the next send.
 */
#include "net/CWWWConnect.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/fade/Initiate.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LoadingUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/MemberHandler.h"
#include "net/NetHooks.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/LobbyCommands.h"
#include "net/commands/WorldCommands.h"

using nlohmann::json;

namespace {

constexpr const char* kTokenLogin = net::world::kTokenLoginPath;

// Dispatch toasts these reasons for any request, whether or not the caller asked for refusals to
// be toasted.
bool IsShortage(const std::string& reason) {
  return reason == "SERVERERROR_USERCOIN" || reason == "SERVERERROR_USERGEM" || reason == "SERVERERROR_USERPOINT" ||
         reason == "SERVERERROR_USERSTAMINA";
}

// "result" as an integer: a JSON integer or a text of digits (some answers quote it).
bool ReadResult(const json& answer, long long* out) {
  const auto it = answer.find("result");
  if (it == answer.end()) return false;
  if (it->is_number_integer()) {
    // A result past the signed range is no result, never a wrapped one.
    const auto n = net::answer::Whole(*it);
    if (n) *out = *n;
    return n.has_value();
  }
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    try {
      // stoll stops at the first character it cannot use, so "1x" sets used to 1 and fails the
      // length test below. An empty or overflowing text throws and also gives false.
      std::size_t used = 0;
      *out = std::stoll(s, &used);
      return used == s.size();
    } catch (...) {
      return false;
    }
  }
  return false;
}

std::string TextOf(const json& answer, const char* key) { return net::answer::TextOr(answer, key); }

// A key of the answer's root, else of its "user_data".
std::string RootOrUserData(const json& answer, const char* key) {
  std::string v = TextOf(answer, key);
  if (v.empty()) {
    const auto data = answer.find("user_data");
    if (data != answer.end() && data->is_object()) v = TextOf(*data, key);
  }
  return v;
}

// An expiry given as seconds since the epoch becomes local "yyyy-MM-dd HH:mm"; a text stays.
std::string ExpiryText(const std::string& raw) {
  // Anything but plain digits, an empty text included, is returned unchanged.
  if (raw.empty() || raw.find_first_not_of("0123456789") != std::string::npos) return raw;
  std::time_t t = 0;
  try {
    t = static_cast<std::time_t>(std::stoll(raw));
  } catch (...) {
    return raw;
  }
  std::tm local{};
  if (!localtime_r(&t, &local)) return raw;
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &local);
  return buf;
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  const std::size_t pos = text.find(from);
  if (pos != std::string::npos) text.replace(pos, from.size(), to);
  return text;
}

}  // namespace

// --- The common layers ---

void LayerPrompts::ShowBusy() { LoadingUI::Instance().Show(); }
void LayerPrompts::HideBusy() {
  if (LoadingUI::HasInstance()) LoadingUI::Instance().Hide();
}
void LayerPrompts::ShowError(const std::string& text, engine::GameObject* receiver, const std::string& okMethod) {
  ErrorPopupUI::Instance().ShowForce("", text, 1, receiver, okMethod);
}
void LayerPrompts::ShowToast(const std::string& text) { ToastUI::Instance().Show(text); }
void LayerPrompts::ClearPopups() {
  AlertUI::Kill();
  ErrorPopupUI::Kill();
}

// --- The queue ---

std::string CWWWConnect::Escape(std::string_view value) { return engine::crypto::EscapeCommandValue(value); }

void CWWWConnect::Awake() {
  CSingletonGameObj<CWWWConnect>::Awake();
  // The scene object answers "LogOut" and "RetryByUser" by name.
  gameObject().SetName("CWWWConnect");
}

void CWWWConnect::OnDestroy() {
  // The answer callback captures this object, so a pending request is cancelled before the object
  // goes.
  if (m_http && m_request) m_http->Cancel(m_request);
  m_request = 0;
}

void CWWWConnect::SetHttpClient(std::unique_ptr<engine::http::HttpClient> client) {
  // The request number belongs to the old client and has to be cancelled there. With m_request at
  // 0 and the request still at the front, the next pump sends it again through the new client.
  if (m_http && m_request) m_http->Cancel(m_request);
  m_request = 0;
  m_http = std::move(client);
}

engine::http::HttpClient& CWWWConnect::http() {
  if (!m_http) m_http = std::make_unique<engine::http::HttpClient>();
  return *m_http;
}

void CWWWConnect::SetPrompts(std::unique_ptr<IRequestPrompts> prompts) { m_prompts = std::move(prompts); }

IRequestPrompts& CWWWConnect::prompts() {
  if (!m_prompts) m_prompts = std::make_unique<LayerPrompts>();
  return *m_prompts;
}

std::string CWWWConnect::ReasonOf(const std::string& answerText) {
  // The false argument makes a parse error give a discarded value instead of an exception. That
  // value is not an object, so broken text yields an empty reason.
  const nlohmann::json answer = nlohmann::json::parse(answerText, nullptr, false);
  if (!answer.is_object()) return {};
  const auto it = answer.find("reason");
  return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string CWWWConnect::ToastRefusal(const std::string& answerText) {
  std::string reason = ReasonOf(answerText);
  ToastUI::Instance().Show(engine::ui::Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
  // The reason is returned as received, so it is empty when the toast fell back to the
  // unknown-error text.
  return reason;
}

std::optional<CWWWData> CWWWConnect::WorldRequest(const std::string& strCommand, engine::GameObject* objReceiver,
                                                  const std::string& strSuccessFunction,
                                                  const std::string& strFailFunction) {
  // A dropped command calls neither the success nor the failure method, so a caller that waits for
  // an answer has to test the server first.
  if (!m_currentServer.IsSet()) {
    engine::log::Warning("request queue", "no world server chosen; command dropped");
    return std::nullopt;
  }
  CWWWData data;
  const std::size_t q = strCommand.find('?');
  // "a/b?x=1" splits into command "a/b" and query "x=1". Without a "?" q is npos, so substr takes
  // the whole text and the query stays empty.
  data.strCommand = strCommand.substr(0, q);
  data.strQuery = q == std::string::npos ? std::string() : strCommand.substr(q + 1);
  data.strURL = JoinAddress(m_currentServer.strURL, data.strCommand);
  data.objReceiver = objReceiver;
  data.strSuccessFunction = strSuccessFunction;
  data.strFailFunction = strFailFunction;
  return data;
}

void CWWWConnect::Connect(const std::string& strCommand, engine::GameObject* objReceiver,
                          const std::string& strSuccessFunction, const std::string& strFailFunction,
                          bool isShowLoading) {
  std::optional<CWWWData> data = WorldRequest(strCommand, objReceiver, strSuccessFunction, strFailFunction);
  if (!data) return;
  data->isShowLoading = isShowLoading;
  Enqueue(std::move(*data));
}

void CWWWConnect::ConnectToastingRefusal(const std::string& strCommand, engine::GameObject* objReceiver,
                                         const std::string& strSuccessFunction, const std::string& strFailFunction) {
  std::optional<CWWWData> data = WorldRequest(strCommand, objReceiver, strSuccessFunction, strFailFunction);
  if (!data) return;
  data->isToastRefusal = true;
  Enqueue(std::move(*data));
}

void CWWWConnect::Connect(int nWorldId, const std::string& strCommand, engine::GameObject* objReceiver,
                          const std::string& strSuccessFunction, const std::string& strFailFunction) {
  const ServerInfo* world = MemberHandler::IsValid() ? MemberHandler::Instance().FindServer(nWorldId) : nullptr;
  // The address comes from the member handler's server list, not from m_currentServer, so this
  // overload works before a world is chosen. Here too a dropped command calls no method.
  if (!world || !IsWebAddress(world->strURL)) {
    engine::log::Warning("request queue", "unknown world " + std::to_string(nWorldId) + "; command dropped");
    return;
  }
  CWWWData data;
  const std::size_t q = strCommand.find('?');
  data.strCommand = strCommand.substr(0, q);
  data.strQuery = q == std::string::npos ? std::string() : strCommand.substr(q + 1);
  data.strURL = JoinAddress(world->strURL, data.strCommand);
  data.objReceiver = objReceiver;
  data.strSuccessFunction = strSuccessFunction;
  data.strFailFunction = strFailFunction;
  // ParamsText tests isAccountParams first, so it has to be false for the world token to be sent
  // in place of the account fields.
  data.isAccountParams = false;
  data.isWorldToken = true;
  Enqueue(std::move(data));
}

void CWWWConnect::Enqueue(CWWWData data) {
  // Callers write the first pair with and without a leading "&".
  const std::size_t first = data.strQuery.find_first_not_of('&');
  // "&a=1" becomes "a=1", and a query of nothing but "&" becomes empty. This has to happen before
  // sending, because the request token is a hash over exactly this text.
  data.strQuery.erase(0, first == std::string::npos ? data.strQuery.size() : first);
  data.nRetry = kAttempts;
  m_queue.push_back(std::move(data));
  Pump();
}

void CWWWConnect::Pump() {
  // m_inAnswer covers a receiver that queues a command from inside its answer method: the command
  // is only appended, and a later pump sends it. A negative m_fWait means that no wait is running.
  if (m_inAnswer || m_request || m_isHeld || m_fWait >= 0.0f || m_queue.empty()) return;
  Send();
}

// Puts the command's own query first and the identity fields after it: "a=1" for member 7 starts
// "a=1&memberno=7&login_token=". Only values added here are escaped, so callers have to escape
// those in their query themselves.
std::string CWWWConnect::ParamsText(const CWWWData& data) const {
  std::string text = data.strQuery;
  auto add = [&text](const char* key, const std::string& value) {
    if (!text.empty()) text += '&';
    text += key;
    text += '=';
    text += Escape(value);
  };
  if (data.isAccountParams) {
    const UserInfo& user = CUserData::Instance().userInfoData;
    // The request token: MD5 of the command's own parameters followed by the process token.
    const std::string ctoken = engine::crypto::Md5Hex(data.strQuery + user.strProcessToken);
    add("memberno", std::to_string(user.nUserId));
    add("login_token", user.strLoginToken);
    add("process_token", user.strProcessToken);
    add("ctoken", ctoken);
  } else if (data.isWorldToken) {
    add("world_token", m_strWorldToken);
  }
  return text;
}

void CWWWConnect::Send() {
  CWWWData& data = m_queue.front();
  // Stays true through retries, waits and holds until Finish or LogOut lowers it, which keeps the
  // ping from counting such a time as idle.
  m_isStatus = true;
  // A retry finds the layer already up. The flag pairs each ShowBusy with one HideBusy.
  if (data.isShowLoading && !m_isBusyShown) {
    m_isBusyShown = true;
    prompts().ShowBusy();
  }
  engine::log::Trace("net", "send " + data.strCommand);
  engine::http::FormFields form{{"params", engine::crypto::Base64Encode(ParamsText(data))}};
  // LogOut raises m_generation, so an answer to a request sent before it no longer matches. It
  // then returns without touching m_request or the queue, which may already serve a new login.
  const std::uint64_t generation = m_generation;
  m_request = http().PostForm(
      data.strURL, std::move(form),
      [this, generation](const engine::http::Response& response) {
        if (generation != m_generation) return;
        m_request = 0;
        m_inAnswer = true;
        OnAnswer(response);
        m_inAnswer = false;
      },
      m_fTimeout);
}

void CWWWConnect::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // The wait counts down before the poll: a busy answer that arrives in this frame starts
  // its wait now, and the time this frame spent before it arrived is not taken off.
  if (m_fWait >= 0.0f) {
    m_fWait -= dt;
    // Pump takes 0 as still waiting, so a countdown that lands exactly on 0 also has to become -1.
    if (m_fWait <= 0.0f) m_fWait = -1.0f;
  }
  if (m_http) m_http->PollFrame();
  if (m_isPing) {
    m_fPingTime += dt;
    // The time is set back only when a ping is really queued. If the queue is busy when one falls
    // due, the ping goes out in the first idle frame instead of a whole period later.
    if (m_fPingTime >= kPingSeconds) {
      if (m_queue.empty() && !m_isStatus && CUserData::Instance().userInfoData.nUserId > 0 && m_currentServer.IsSet()) {
        m_fPingTime = 0.0f;
        CWWWData ping;
        const std::string text = net::lobby::ServerTimeText();
        ping.strCommand = text.substr(0, text.find('?'));
        ping.strURL = JoinAddress(m_currentServer.strURL, ping.strCommand);
        ping.isShowLoading = false;  // a background request of the queue itself
        Enqueue(std::move(ping));
      }
    }
  }
  // Runs last, so a wait that ended or an answer that arrived in this frame can lead to the next
  // send without losing a frame.
  Pump();
}

void CWWWConnect::OnAnswer(const engine::http::Response& response) {
  // Dispatch and FailAttempt read the front of the queue without a test of their own and rely on
  // this one.
  if (m_queue.empty()) return;
  // Maintenance uses up no attempts: the queue is held at once, and OK logs out instead of
  // retrying.
  if (response.error == engine::http::ErrorKind::HttpStatus && response.status == 503) {
    engine::log::Trace("net", m_queue.front().strCommand + " -> HTTP 503");
    Hold(engine::ui::Localization::Get("SERVERERROR_MAINTENANCE"), "LogOut");
    return;
  }
  if (!response.ok()) {
    engine::log::Trace("net", m_queue.front().strCommand + " -> " + engine::http::ErrorKindName(response.error));
    FailAttempt(engine::http::ErrorKindName(response.error));
    return;
  }
  Dispatch(response.body);
}

void CWWWConnect::Dispatch(const std::string& body) {
  CWWWData& data = m_queue.front();
  const json answer = json::parse(body, nullptr, false);
  long long result = 0;
  if (answer.is_discarded() || !answer.is_object() || !ReadResult(answer, &result)) {
    engine::log::Trace("net", data.strCommand + " -> unreadable answer");
    FailAttempt("unreadable answer");
    return;
  }
  const std::string reason = TextOf(answer, "reason");
  engine::log::Trace("net", data.strCommand + " -> result " + std::to_string(result) +
                                (reason.empty() ? std::string() : " " + reason));
  if (result == -1) {
    // The server is busy: the same request again after "rtime" seconds (at least 1).
    float rtime = 1.0f;
    const auto it = answer.find("rtime");
    if (it != answer.end() && it->is_number()) rtime = std::max(1.0f, it->get<float>());
    // The request stays at the front with nRetry untouched, so busy answers never use up its
    // attempts. The busy layer, if shown, stays up during the wait.
    m_fWait = rtime;
    return;
  }
  // Except for the unknown user at token login, a result of 0 does not reach the failure method:
  // the request is either tried again or held with logout as the way out.
  if (result == 0) {
    if (reason == "SERVERERROR_PARAMS") {
      FailAttempt("SERVERERROR_PARAMS");
    } else if (reason == "SERVERERROR_NOT_FOUND_USER_ID" && data.strCommand == kTokenLogin) {
      // The token login's new-account road: its failure method decides.
      Finish(false, body, answer);
    } else if (reason == "SERVERERROR_RETRICTION_USER_ID") {
      const std::string type = RootOrUserData(answer, "RETRICTION_TYPE");
      const std::string text = engine::ui::Localization::Get("USER_BAN_INFO_" + type);
      Hold(ReplaceFirst(text, "{0}", ExpiryText(RootOrUserData(answer, "RETRICTION_EXPIRE_TIME"))), "LogOut");
    } else {
      Hold(engine::ui::Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason), "LogOut");
    }
    return;
  }
  // Applied before Finish, so the receiver's method already reads the new player values. Refusals
  // that get this far also have their player data applied.
  const auto userData = answer.find("user_data");
  if (userData != answer.end()) {
    std::string error;
    bool applied = false;
    try {
      applied = CUserData::Instance().LoadUserData(answer, *userData, &error);
    } catch (const std::exception& e) {
      // A throw leaves applied false and so ends in the same failed attempt as a false return.
      error = e.what();
    }
    if (!applied) {
      engine::log::Warning("request queue", data.strCommand + ": player data not applied: " + error);
      FailAttempt("player data not applied");
      return;
    }
  }
  // Results 0 and -1 have returned above, so anything but 1 here, such as 2, is a refusal the game
  // can go on from: the failure method runs and the queue moves on.
  if (result != 1 && (IsShortage(reason) || data.isToastRefusal))
    prompts().ShowToast(engine::ui::Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
  Finish(result == 1, body, answer);
}

bool CWWWConnect::AwaitsAnswer(const engine::GameObject* receiver, const std::string& successMethod) const {
  for (std::size_t i = 0; i < m_queue.size(); ++i) {
    // A front request held for logout will not be sent again, so nobody should wait for it. One
    // held for a retry still counts, since OK sends it again.
    if (i == 0 && m_isHeld && m_isHeldForLogOut) continue;
    const CWWWData& d = m_queue[i];
    if (d.objReceiver.Get() == receiver && d.strSuccessFunction == successMethod) return true;
  }
  return false;
}

void CWWWConnect::FailAttempt(const char* why) {
  CWWWData& data = m_queue.front();
  // The count starts at kAttempts: if that were 3, the first two failures would return here and
  // the third would hold the queue.
  if (--data.nRetry > 0) {
    engine::log::Info(std::string("request queue: ") + data.strCommand + ": " + why + "; retrying");
    return;  // sent again at once by the next pump
  }
  engine::log::Warning(std::string("request queue: ") + data.strCommand + ": " + why + "; holding the queue");
  Hold(engine::ui::Localization::Get("ERROR_01"), "RetryByUser");
}

void CWWWConnect::Hold(const std::string& text, const std::string& okMethod) {
  // While this is set, new commands are still queued but nothing is sent, until RetryByUser or
  // LogOut clears it.
  m_isHeld = true;
  m_isHeldForLogOut = okMethod == "LogOut";
  EndBusy();
  prompts().ShowError(text, &gameObject(), okMethod);
}

void CWWWConnect::EndBusy() {
  if (m_isBusyShown) {
    m_isBusyShown = false;
    prompts().HideBusy();
  }
}

void CWWWConnect::Finish(bool success, const std::string& body, const json&) {
  // Moved out and popped before the receiver is called, because its method may queue more commands
  // or log out, and a reference into m_queue would not survive that.
  CWWWData data = std::move(m_queue.front());
  m_queue.pop_front();
  data.isSuccess = success;
  EndBusy();
  m_isStatus = false;
  const std::string& method = success ? data.strSuccessFunction : data.strFailFunction;
  // A receiver destroyed meanwhile hears nothing; the player model is updated all the same.
  if (engine::GameObject* receiver = data.objReceiver.Get(); receiver && !method.empty() && !receiver->IsDestroying())
    receiver->SendMessage(method, engine::Value(body));
}

void CWWWConnect::RetryByUser() {
  // Ignores an OK that arrives when nothing is held, for example after a logout has emptied the
  // queue.
  if (!m_isHeld || m_queue.empty()) return;
  m_isHeld = false;
  m_isHeldForLogOut = false;
  m_queue.front().nRetry = kAttempts;
  Pump();
}

void CWWWConnect::LogOut() {
  // 1. Stop the request in flight and any wait; later answers of it are dropped.
  ++m_generation;
  if (m_http && m_request) m_http->Cancel(m_request);
  m_request = 0;
  m_fWait = -1.0f;
  // 2. The busy layer, once.
  EndBusy();
  // 3. The queue and its status.
  m_queue.clear();
  // Both flags have to fall with the queue. A hold left standing would keep Pump from sending the
  // next login's commands.
  m_isHeld = false;
  m_isHeldForLogOut = false;
  m_isStatus = false;
  // 4. The game status.
  if (CGameManager::IsValid()) CGameManager::Instance().m_gameStatus = GameStatus::LOBBY;
  // 5. The account: login server, ping, player model.
  const NetHooks::LogOut& logOutHooks = NetHooks::Current().logOut;
  // Without a loaded player the account and the ping are left alone. InitData comes last, so the
  // login server hook still runs with the player model filled.
  if (CUserData::Instance().userInfoData.nUserId > 0) {
    if (logOutHooks.loginServerLogOut) logOutHooks.loginServerLogOut();
    StopPing();
    CUserData::Instance().InitData();
  }
  // 6. Music.
  if (logOutHooks.stopMusic) {
    // A set hook replaces the default. IsValid is tested so that a logout without a sound manager
    // skips this step.
    logOutHooks.stopMusic();
  } else if (CSoundManager::IsValid()) {
    CSoundManager::Instance().StopBGM();
  }
  // 7. Alerts and error popups.
  prompts().ClearPopups();
  // 8. World notices.
  if (logOutHooks.stopWorldNotices) logOutHooks.stopWorldNotices();
  // 9. Back to the splash scene.
  engine::log::Trace("net", "log out");
  // Without the hook, the fade needs a running engine that has the splash scene registered;
  // otherwise logout ends without changing the scene.
  if (logOutHooks.fadeToSplash) {
    logOutHooks.fadeToSplash();
  } else if (engine::Engine::Current() && engine::SceneManager::Current().Has("SplashScene")) {
    Initiate::Fade("SplashScene", engine::Color::Black(), 2.0f, 2.0f);
  }
}

void CWWWConnect::StartPing() {
  m_isPing = true;
  // The first ping falls due a full kPingSeconds from here, and calling StartPing again restarts
  // that time.
  m_fPingTime = 0.0f;
}

void CWWWConnect::StopPing() {
  m_isPing = false;
  m_fPingTime = 0.0f;
}
