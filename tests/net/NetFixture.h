// The request queue against the sandbox on a loopback port: a headless engine, the real
// HTTP client, a recording stand-in for the busy layer and popups, a signed-in seeded
// account and receivers that record the answers they are sent by name.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Server.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

namespace nettest {

class RecordingPrompts : public IRequestPrompts {
 public:
  std::vector<std::string> log;
  int busy = 0;  // shows not yet matched by a hide
  void ShowBusy() override {
    ++busy;
    log.push_back("busy+");
  }
  void HideBusy() override {
    --busy;
    log.push_back("busy-");
  }
  void ShowError(const std::string& text, engine::GameObject* receiver, const std::string& ok) override {
    log.push_back("error:" + text + ":" + ok);
    errorReceiver = receiver;
  }
  void ShowToast(const std::string& text) override { log.push_back("toast:" + text); }
  void ClearPopups() override { log.push_back("clear"); }
  engine::GameObject* errorReceiver = nullptr;
};

class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("Ok", &Receiver::Ok);
    b.Method("Fail", &Receiver::Fail);
  }
  std::vector<std::string> calls;  // "Ok" / "Fail"
  std::vector<std::string> bodies;
  void Ok(const std::string& body) {
    calls.push_back("Ok");
    bodies.push_back(body);
  }
  void Fail(const std::string& body) {
    calls.push_back("Fail");
    bodies.push_back(body);
  }
};

constexpr std::int64_t kMember = 1001;
constexpr const char* kToken = "sandbox-token-1001";

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() : engine_(std::make_unique<engine::Engine>()) {
    engine::ui::Localization::Clear();
    engine::ui::Localization::LoadCsv("en",
                                      "ERROR_01,Connection failed\n"
                                      "SERVERERROR_MAINTENANCE,Maintenance\n"
                                      "SERVERERROR_USERGEM,Not enough gems\n"
                                      "SERVERERROR_BLOCKED,Blocked\n"
                                      "USER_BAN_INFO_2,Banned until {0}\n");
    engine::ui::Localization::SetLocale("en");
  }
  void SetUp() override {
    ASSERT_GT(server_.Start(0), 0) << server_.error();
    CWWWConnect& q = queue();
    auto prompts = std::make_unique<RecordingPrompts>();
    prompts_ = prompts.get();
    q.SetPrompts(std::move(prompts));
    q.SetHttpClient(std::make_unique<engine::http::HttpClient>());
    q.SetTimeout(0.4);
    CWWWConnect::m_currentServer = {};
    CWWWConnect::m_currentServer.nKey = 1;
    CWWWConnect::m_currentServer.strURL = server_.BaseAddress() + "/world/";
    CWWWConnect::logOutHooks = {};
    CWWWConnect::logOutHooks.fadeToSplash = [this] { ++fades_; };
    CUserData::Instance().InitData();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kMember;
    u.strLoginToken = kToken;
    u.strProcessToken = "process-1";
  }
  void TearDown() override {
    CWWWConnect::logOutHooks = {};
    CWWWConnect::m_currentServer = {};
    CUserData::Instance().InitData();
  }
  ~QueueTest() override {
    engine_.reset();
    server_.Stop();
  }

  static CWWWConnect& queue() { return CWWWConnect::Instance(); }
  Receiver* MakeReceiver(const char* name = "Screen") {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
  }
  // Runs frames of 1/60 s until the condition holds or the real-time limit passes.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine_->Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // Idle: nothing queued or in flight (or the queue holds behind a popup).
  bool Settled() { return (queue().QueueSize() == 0 || queue().IsHeld()) && !queue().IsInFlight(); }
  void Frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_->Step(seconds);
  }

  sandbox::Server server_;
  RecordingPrompts* prompts_ = nullptr;
  int fades_ = 0;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace nettest
