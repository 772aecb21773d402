// The platform's HTTP facility: asynchronous GET and form POST with a per-request time-out,
// status, body, progress and error kind. Requests are moved along by Poll, which the frame
// loop calls once a frame (AttachTo adds it as an input-phase hook), so no frame ever waits
// for the network. Callbacks run on the main thread inside Poll.
#pragma once

#include <map>
#include <memory>

#include "engine/application/Engine.h"
#include "engine/http/Transport.h"

namespace engine::http {

class HttpClient {
 public:
  // With no transport given, the libcurl transport is used.
  explicit HttpClient(std::unique_ptr<Transport> transport = nullptr);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId Get(std::string url, DoneCallback done, double timeoutSeconds = 0, ProgressCallback progress = nullptr);
  RequestId PostForm(std::string url, FormFields form, DoneCallback done, double timeoutSeconds = 0);
  RequestId Send(Request request, DoneCallback done, ProgressCallback progress = nullptr);
  void Cancel(RequestId id);

  // Progress of a running request, 0 to 1 (0 when unknown or finished).
  float Progress(RequestId id) const;
  bool IsRunning(RequestId id) const { return running_.count(id) != 0; }
  std::size_t RunningCount() const { return running_.size(); }

  // Moves requests along and delivers finished ones; never blocks.
  void Poll();
  // The poll of one frame: on the virtual clock, with requests in flight, it waits (a fifth of
  // a second at most) until one is answered, so game time does not run on while the game waits
  // on the network; otherwise it is Poll.
  void PollFrame();
  // Polls from the engine's input phase each frame until Detach or destruction.
  void AttachTo(Engine& engine);
  void Detach();

  // Tools and tests: polls until every request has finished or the limit passes.
  // Returns true when all finished.
  bool RunUntilIdle(double limitSeconds);

  Transport& transport() { return *transport_; }

 private:
  struct Running {
    std::uint64_t received = 0;
    std::uint64_t total = 0;
  };
  std::unique_ptr<Transport> transport_;
  std::map<RequestId, Running> running_;
  std::uint64_t answered_ = 0;  // answers delivered so far, however they ended
  RequestId nextId_ = 1;
  Engine* engine_ = nullptr;
  Engine::HookId hook_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::http
