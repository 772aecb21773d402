#include "engine/http/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/application/Log.h"
#include "engine/http/CurlTransport.h"

namespace engine::http {

HttpClient::HttpClient(std::unique_ptr<Transport> transport)
    : transport_(transport ? std::move(transport) : std::make_unique<CurlTransport>()) {}

HttpClient::~HttpClient() {
  *alive_ = false;
  Detach();
}

RequestId HttpClient::Get(std::string url, DoneCallback done, double timeoutSeconds, ProgressCallback progress) {
  Request r;
  r.method = Method::Get;
  r.url = std::move(url);
  r.timeoutSeconds = timeoutSeconds;
  return Send(std::move(r), std::move(done), std::move(progress));
}

RequestId HttpClient::PostForm(std::string url, FormFields form, DoneCallback done, double timeoutSeconds) {
  Request r;
  r.method = Method::PostForm;
  r.url = std::move(url);
  r.form = std::move(form);
  r.timeoutSeconds = timeoutSeconds;
  return Send(std::move(r), std::move(done));
}

RequestId HttpClient::Send(Request request, DoneCallback done, ProgressCallback progress) {
  const RequestId id = nextId_++;
  running_[id] = {};
  std::weak_ptr<bool> alive = alive_;
  auto onDone = [this, id, alive, done = std::move(done)](const Response& response) {
    if (alive.expired() || !*alive.lock()) return;
    running_.erase(id);
    ++answered_;
    if (!done) return;
    try {
      done(response);
    } catch (const std::exception& e) {
      log::Error(std::string("HTTP answer handler failed: ") + e.what());
    } catch (...) {
      log::Error("HTTP answer handler failed");
    }
  };
  auto onProgress = [this, id, alive, progress = std::move(progress)](std::uint64_t got, std::uint64_t total) {
    if (alive.expired() || !*alive.lock()) return;
    auto it = running_.find(id);
    if (it != running_.end()) it->second = {got, total};
    if (progress) progress(got, total);
  };
  transport_->Start(id, std::move(request), std::move(onDone), std::move(onProgress));
  return id;
}

void HttpClient::Cancel(RequestId id) {
  if (running_.erase(id)) transport_->Cancel(id);
}

float HttpClient::Progress(RequestId id) const {
  auto it = running_.find(id);
  if (it == running_.end() || it->second.total == 0) return 0.0f;
  const double f = static_cast<double>(it->second.received) / static_cast<double>(it->second.total);
  return static_cast<float>(f > 1.0 ? 1.0 : f);
}

void HttpClient::Poll() { transport_->Poll(); }

void HttpClient::AttachTo(Engine& engine) {
  Detach();
  engine_ = &engine;
  hook_ = engine.AddHook(FramePhase::Input, [this] { PollFrame(); });
}

void HttpClient::PollFrame() {
  // On the virtual clock a frame costs next to nothing, so while requests are in flight a
  // frame waits for the network until an answer arrives (at most a fifth of a second of real
  // time, then the frame goes on): the game's clock does not run on while it waits on a
  // reply, however slow the server or the machine, and a road of commands takes the same game
  // time on a busy machine as on an idle one. The time-outs of requests are real time, kept by
  // the transport.
  const Engine* engine = engine_ ? engine_ : Engine::Current();
  if (!engine || !engine->virtualClock() || running_.empty()) {
    Poll();
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(200);
  const std::uint64_t answeredBefore = answered_;
  const std::weak_ptr<bool> alive = alive_;
  for (;;) {
    Poll();
    if (alive.expired()) return;  // an answer's handler took this client away
    if (answered_ != answeredBefore || running_.empty()) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    transport_->Wait(static_cast<int>(left));
  }
}

void HttpClient::Detach() {
  // The hook is removed only while its engine is still the current one (an engine that is
  // gone took its hooks with it).
  if (engine_ && Engine::Current() == engine_) engine_->RemoveHook(hook_);
  engine_ = nullptr;
  hook_ = 0;
}

bool HttpClient::RunUntilIdle(double limitSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!running_.empty()) {
    Poll();
    if (running_.empty()) break;
    if (std::chrono::steady_clock::now() >= until) return false;
    transport_->Wait(10);
  }
  return true;
}

}  // namespace engine::http
