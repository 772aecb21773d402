#include "support/sandbox/SandboxWorld.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/http/HttpClient.h"
#include "net/CWWWConnect.h"

namespace testsupport {

namespace {
// A whole number from the environment, from 0 to `most`; `fallback` when it is not set or is
// not such a number.
long EnvNumber(const char* name, long fallback, long most) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value >= 0 && value <= most ? value : fallback;
}

// TESSAR_TEST_REPLY_DELAY_MS (0 to 5000) holds back every world answer of the sandbox by that
// long: a slow network, under which an answer arrives frames later than it does here.
sandbox::ServerOptions WithReplyDelay(sandbox::ServerOptions options) {
  if (const long ms = EnvNumber("TESSAR_TEST_REPLY_DELAY_MS", 0, 5000); ms > 0)
    options.worldReplyDelaySeconds = static_cast<double>(ms) / 1000.0;
  return options;
}

// The real time between two frames of RunUntil: none, or TESSAR_TEST_FRAME_PAUSE_US (0 to
// 100000), which plays a machine whose frames are slow: the sandbox's threads then move on
// between two frames, and answers come in fewer frames than they do here.
long FramePauseMicroseconds() {
  static const long pause = EnvNumber("TESSAR_TEST_FRAME_PAUSE_US", 0, 100000);
  return pause;
}
}  // namespace

SandboxWorld::SandboxWorld(sandbox::ServerOptions options) : server_(WithReplyDelay(std::move(options))) {}

SandboxWorld::~SandboxWorld() { server_.Stop(); }

bool SandboxWorld::Start() { return server_.Start(0) > 0; }

void SandboxWorld::SignIn() {
  CWWWConnect::Instance().SetHttpClient(std::make_unique<engine::http::HttpClient>());
  CWWWConnect::m_currentServer = {};
  CWWWConnect::m_currentServer.nKey = 1;
  CWWWConnect::m_currentServer.strURL = server_.BaseAddress() + "/world/";
  // The chat server beside it (the chat overlay and the unread checks post there).
  CWWWConnect::m_currentServer.strChatURL = server_.BaseAddress() + "/chat/";
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = kMember;
  u.strLoginToken = kToken;
  u.strProcessToken = "process-1";
}

bool SandboxWorld::AllAnswered() {
  // The request under way stays first in the queue until its answer is handled.
  return !CWWWConnect::IsValid() || CWWWConnect::Instance().QueueSize() == 0;
}

bool SandboxWorld::RunUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds,
                            double frameSeconds) {
  const long pause = FramePauseMicroseconds();
  for (double played = 0.0; !done(); played += frameSeconds) {
    if (played >= limitSeconds - 1e-9) return false;
    engine.Step(frameSeconds);
    if (pause > 0) std::this_thread::sleep_for(std::chrono::microseconds(pause));
  }
  return true;
}

}  // namespace testsupport
