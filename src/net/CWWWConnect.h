// The world-server request queue and answer dispatcher. Every screen sends its commands
// through Connect: one first-in-first-out queue, one request in flight, the account
// parameters added at sending time, the query Base64-encoded into the form field "params"
// and POSTed to the world address plus the command path. Answers are read here: "result" -1
// waits and resends, 0 shows the server's reason (or retries a parameter error), anything
// else applies "user_data" to the player model and then calls the receiver's success (1) or
// failure (other) method by name with the answer text. A request that failed three times
// holds the queue behind the "ERROR_01" popup until "RetryByUser" or "LogOut".
//
// Values a caller puts into a command text go through Escape (the one command-value
// escaper) so a player's text cannot add or change parameters. Tokens and "params" are
// never logged; the trace shows the command path and the result only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/CSingletonGameObj.h"
#include "engine/http/HttpClient.h"
#include "net/CWWWData.h"
#include "net/ServerInfo.h"

// What the queue shows: the counted busy layer, the forced error popup, the toast, and the
// clearing of popups at logout. The default uses the common layers; tests record instead.
class IRequestPrompts {
 public:
  virtual ~IRequestPrompts() = default;
  virtual void ShowBusy() = 0;
  virtual void HideBusy() = 0;
  // Forced error popup: empty title, one button, OK calls okMethod on the receiver by name.
  virtual void ShowError(const std::string& text, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowToast(const std::string& text) = 0;
  // Logout: removes alerts and error popups.
  virtual void ClearPopups() = 0;
};

class LayerPrompts : public IRequestPrompts {
 public:
  void ShowBusy() override;
  void HideBusy() override;
  void ShowError(const std::string& text, engine::GameObject* receiver, const std::string& okMethod) override;
  void ShowToast(const std::string& text) override;
  void ClearPopups() override;
};

class CWWWConnect : public CSingletonGameObj<CWWWConnect> {
  ENGINE_COMPONENT(CWWWConnect, CSingletonGameObj<CWWWConnect>)
 public:
  static constexpr int kAttempts = 3;
  static constexpr double kTimeoutSeconds = 10.0;
  static constexpr float kPingSeconds = 60.0f;

  static void Bind(engine::ClassBinder<CWWWConnect>& b) {
    b.Method("RetryByUser", &CWWWConnect::RetryByUser);
    b.Method("LogOut", &CWWWConnect::LogOut);
  }

  // The world server in use (chosen at login). No world: nothing is queued.
  inline static ServerInfo m_currentServer;

  bool m_isStatus = false;      // a request is in flight or holds the queue
  std::string m_strMarket;      // store address for updates (server list "version"."m")
  std::string m_strWorldToken;  // secret: sent to other world servers instead of the account

  // The escaper for every value placed into a command text.
  static std::string Escape(std::string_view value);
  // The "reason" of an answer text handed to a failure method; empty when it has none.
  static std::string ReasonOf(const std::string& answerText);
  // Toasts a refused answer's reason in the player's words (the unknown error when it names
  // none) and returns the reason.
  static std::string ToastRefusal(const std::string& answerText);

  // Queues "command.php?key=value&..." (the first pair with or without a leading "&") for the
  // current world. Receiver may be null; empty method names call nothing. isShowLoading false
  // is for the background requests of the server link itself (notice poll and post): no busy
  // layer while in flight.
  void Connect(const std::string& strCommand, engine::GameObject* objReceiver, const std::string& strSuccessFunction,
               const std::string& strFailFunction, bool isShowLoading = true);
  // The same for a save whose caller has no road of its own for a refusal (the quest and
  // tutorial saves): a refused answer's reason is toasted in the player's words, the unknown
  // error when it names none, then the failure method is called as usual and the session goes on.
  void ConnectToastingRefusal(const std::string& strCommand, engine::GameObject* objReceiver,
                              const std::string& strSuccessFunction, const std::string& strFailFunction);
  // The same for another world of the server list, carrying the world token
  // ("&world_token=") instead of the account parameters. An unknown world queues nothing.
  void Connect(int nWorldId, const std::string& strCommand, engine::GameObject* objReceiver,
               const std::string& strSuccessFunction, const std::string& strFailFunction);

  // The by-hand retry of the "ERROR_01" popup: resends the held request with fresh attempts.
  void RetryByUser();
  // Stops every request and the ping, hides the busy layer, empties the queue, resets the
  // game status and (when logged in) the player model, removes the popups and fades to the
  // splash scene.
  void LogOut();

  // The ping: while logged in and the queue is idle, a small command every 60 s.
  void StartPing();
  void StopPing();
  bool IsPinging() const { return m_isPing; }

  // --- Set-up (start-up code and tests) ---
  void SetHttpClient(std::unique_ptr<engine::http::HttpClient> client);
  engine::http::HttpClient& http();
  void SetPrompts(std::unique_ptr<IRequestPrompts> prompts);
  void SetTimeout(double seconds) { m_fTimeout = seconds; }

  std::size_t QueueSize() const { return m_queue.size(); }
  // Whether an answer may still reach that receiver's success or failure method: a request of
  // it waits in the queue or is in flight. The request a log-out holds (a result 0 answer) ends
  // with no answer to anyone, so it does not count.
  bool AwaitsAnswer(const engine::GameObject* receiver, const std::string& successMethod) const;
  bool IsHeld() const { return m_isHeld; }
  bool IsInFlight() const { return m_request != 0; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Enqueue(CWWWData data);
  // The request of Connect for the current world; nothing when no world is chosen.
  std::optional<CWWWData> WorldRequest(const std::string& strCommand, engine::GameObject* objReceiver,
                                       const std::string& strSuccessFunction, const std::string& strFailFunction);
  void Pump();
  void Send();
  void OnAnswer(const engine::http::Response& response);
  void Dispatch(const std::string& body);
  void FailAttempt(const char* why);
  void Finish(bool success, const std::string& body, const nlohmann::json& answer);
  void Hold(const std::string& text, const std::string& okMethod);
  void EndBusy();
  std::string ParamsText(const CWWWData& data) const;
  IRequestPrompts& prompts();

  std::unique_ptr<engine::http::HttpClient> m_http;
  std::unique_ptr<IRequestPrompts> m_prompts;
  std::deque<CWWWData> m_queue;
  engine::http::RequestId m_request = 0;
  std::uint64_t m_generation = 0;  // answers of an older generation (before a logout) are dropped
  bool m_isBusyShown = false;
  bool m_isHeld = false;
  bool m_isHeldForLogOut = false;  // the held request's popup logs out: it is never answered
  bool m_inAnswer = false;         // inside an answer: sending waits for the end of it
  float m_fWait = -1.0f;           // >= 0: seconds until the front request is sent again
  double m_fTimeout = kTimeoutSeconds;
  bool m_isPing = false;
  float m_fPingTime = 0.0f;
};
