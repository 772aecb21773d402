// The lobby scene on the virtual clock with no world server (commands are dropped, answers
// are delivered by hand): an account, "LobbyScene" and a stand-in splash scene, helpers to
// reach a settled panel, and the game tip a panel shows when the lobby opens on it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/CorePopupMenus.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbySetup.h"
#include "lobby/PlaceholderPanel.h"
#include "lobby/PlayerStatPanel.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/sandbox/SandboxWorld.h"

namespace lobbytest {

class LobbyTest : public ::testing::Test {
 protected:
  // With the server, the sandbox runs on a loopback port and member 1001 is signed in; frames
  // then run in real time (RunUntil) for its answers.
  // install puts a later library's screens in (before the lobby scene is registered).
  explicit LobbyTest(bool withServer = false, const std::function<void()>& install = {})
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    if (world_) {
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    lobby::InstallLobbyLinks();
    if (install) install();
    lobby::RegisterLobbyScene(client_.engine().scenes());
    client_.engine().scenes().Register("SplashScene", [] { engine::GameObject::Create("splash"); });
    UserInfo& u = CUserData::Instance().userInfoData;
    if (!world_) u.nUserId = 1101;
    u.strName = "Warden";
    u.nLevel = 10;
    u.nMaxStamina = 40;
    u.nCurrentStamina = 30;
    u.isClearList = true;
    CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  }

  // Loads the lobby and runs until the first panel has finished its entrance.
  CLobbyUIManager& Enter() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(client_.FramesUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    return *CLobbyUIManager::Find();
  }
  // Loads the lobby, opens that menu and runs until the switch has ended; its panel object.
  engine::GameObject* OpenMenu(LobbyMenu menu) {
    Enter();
    CLobbyUIManager::Find()->ShowPanel(menu);
    Settle();
    return CLobbyUIManager::Find()->Panel(menu);
  }
  // Runs until no switch is in progress.
  void Settle(int limit = 600) {
    EXPECT_TRUE(client_.FramesUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, limit));
  }
  void Seconds(double s) { client_.Steps(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }
  PlaceholderPanel* Placeholder(LobbyMenu m) {
    engine::GameObject* p = CLobbyUIManager::Find()->Panel(m);
    return p ? p->GetComponent<PlaceholderPanel>() : nullptr;
  }
  PlayerStatPanel& Header() { return *engine::GameObject::FindObjectOfType<PlayerStatPanel>(); }

  bool RunUntil(const std::function<bool()>& done, double limit = 5.0) {
    return testsupport::SandboxWorld::RunUntil(client_.engine(), done, limit);
  }
  // Until the toast on screen has closed by itself. It takes the taps on its own box for its
  // seconds of game time (a wait counted in frames, whatever the machine's load): a tap where
  // the toast stands waits for this first.
  bool AwaitToastClosed(double limit = 10.0) {
    return RunUntil([] { return !ToastUI::IsVisible(); }, limit);
  }
  // Until every request the client queued has had its answer (SandboxWorld::AllAnswered).
  bool AwaitAnswers(double limit = 10.0) {
    return RunUntil([] { return testsupport::SandboxWorld::AllAnswered(); }, limit);
  }

  // A lobby that opens straight into that menu after a battle that asked for the game tip shows
  // the tip up to level 50 and not above; the request is used up either way.
  void ExpectGameTipOnOpeningUpToLevelFifty(LobbyMenu menu) {
    struct Case {
      int level;
      bool shown;
    };
    RegisterCorePopupMenus();
    for (const Case c : {Case{50, true}, Case{51, false}}) {
      SCOPED_TRACE(c.level);
      CUserData::Instance().userInfoData.nLevel = c.level;
      CGameManager& g = CGameManager::Instance();
      g.m_nNextMenu = menu;
      g.m_isGameTipPopup = true;
      Enter();
      ASSERT_EQ(CLobbyUIManager::Find()->CurrentManu(), menu);
      Idle(0.5);
      EXPECT_FALSE(g.m_isGameTipPopup);
      const engine::GameObject* tip = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GAME_TIP);
      EXPECT_EQ(tip && tip->activeInHierarchy(), c.shown);
      if (tip && tip->activeInHierarchy()) PopupUI::Instance().Hide();
    }
  }

  // How many world commands of that path the sandbox received.
  std::size_t Count(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& a : world_->server().WorldArrivals()) n += a.path == path;
    return n;
  }
  // Plays frames for that long with nothing to wait for.
  void Idle(double s = 0.4) {
    RunUntil([] { return false; }, s);
  }

  // The query of the last world command of that path the sandbox received; empty when none
  // came, so a wait that failed fails the check that reads it rather than the run.
  std::string LastQuery(const std::string& path) const {
    std::string q;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) q = a.query;
    return q;
  }

  // The queries of one command that reached the sandbox, in order, without the account's
  // fields; none without a sandbox.
  std::vector<std::string> Queries(const std::string& path) const {
    std::vector<std::string> out;
    if (!world_) return out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query.substr(0, a.query.find("&memberno=")));
    return out;
  }

  // Sets the sandbox's clock to that second of today's UTC day (the guild war's phases follow
  // the hour; the daily counts turn at 15:00 UTC, midnight in the server's zone). Today is the
  // day of the test's first call: a test that runs over midnight keeps its clock on one day
  // rather than moving its later hours to the next.
  void At(std::int64_t secondOfDay) {
    constexpr std::int64_t kDay = 86400;
    sandbox::Server& s = world_->server();
    s.SetClockOffset(0);
    const std::int64_t now = s.Now();
    if (day_ < 0) day_ = now / kDay * kDay;
    s.SetClockOffset(day_ + secondOfDay - now);
  }

  std::unique_ptr<testsupport::SandboxWorld> world_;  // outlives the engine
  testsupport::HeadlessClient client_;
  std::int64_t day_ = -1;  // the start of the UTC day At() sets the clock on, from its first call
};

}  // namespace lobbytest
