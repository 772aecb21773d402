#include "support/sandbox/SandboxWorld.h"

#include <chrono>
#include <memory>
#include <thread>

#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/http/HttpClient.h"
#include "net/CWWWConnect.h"

namespace testsupport {

SandboxWorld::SandboxWorld(sandbox::ServerOptions options) : server_(std::move(options)) {}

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

bool SandboxWorld::RunUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds,
                            double frameSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Step(frameSeconds);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

}  // namespace testsupport
