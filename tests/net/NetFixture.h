// The request queue against the sandbox on a loopback port (the shared sandbox world): a
// headless client, the real HTTP client, a recording stand-in for the busy layer and popups,
// a signed-in seeded account and receivers that record the answers they are sent by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/CUserData.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "support/HeadlessClient.h"
#include "support/sandbox/SandboxWorld.h"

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

using testsupport::kMember;
using testsupport::kToken;

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() {
    engine::ui::Localization::LoadCsv("en",
                                      "ERROR_01,Connection failed\n"
                                      "SERVERERROR_MAINTENANCE,Maintenance\n"
                                      "SERVERERROR_USERGEM,Not enough gems\n"
                                      "SERVERERROR_BLOCKED,Blocked\n"
                                      "SERVERERROR_QUEST_PROGRESS,Quest progress not kept\n"
                                      "USER_BAN_INFO_2,Banned until {0}\n");
    engine::ui::Localization::SetLocale("en");
  }
  void SetUp() override {
    ASSERT_TRUE(world_.Start()) << server_.error();
    CWWWConnect& q = queue();
    auto prompts = std::make_unique<RecordingPrompts>();
    prompts_ = prompts.get();
    q.SetPrompts(std::move(prompts));
    world_.SignIn();
    q.SetTimeout(0.4);
    NetHooks::Current().logOut.fadeToSplash = [this] { ++fades_; };
  }

  static CWWWConnect& queue() { return CWWWConnect::Instance(); }
  Receiver* MakeReceiver(const char* name = "Screen") {
    return engine::GameObject::Create(name)->AddComponent<Receiver>();
  }
  // Runs frames of 1/60 s until the condition holds or the real-time limit passes.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds = 5.0) {
    return world_.RunUntil(client_.engine(), done, limitSeconds);
  }
  // Idle: nothing queued or in flight (or the queue holds behind a popup).
  bool Settled() { return (queue().QueueSize() == 0 || queue().IsHeld()) && !queue().IsInFlight(); }
  void Frames(int n, double seconds = 1.0 / 60.0) { client_.Steps(n, seconds); }

  // The servers outlive the client: the engine goes first.
  testsupport::SandboxWorld world_;
  sandbox::Server& server_ = world_.server();
  RecordingPrompts* prompts_ = nullptr;
  int fades_ = 0;

 private:
  testsupport::HeadlessClient client_{{.platform = false, .account = testsupport::Account::LoggedOut}};
};

}  // namespace nettest
