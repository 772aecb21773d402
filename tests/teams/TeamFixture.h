// The lobby scene with the TEAM menu installed, on the virtual clock with no world server
// (heroes and teams are put in the player model by hand), or against the sandbox (member
// 1001, frames in real time, the team saves seen as they arrive), and helpers to reach the
// TEAM panel.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyScene.h"
#include "support/HeadlessClient.h"
#include "support/sandbox/SandboxWorld.h"
#include "teams/team/TeamPanel.h"
#include "teams/team/TeamSetup.h"

namespace teamtest {

class TeamTest : public lobbytest::LobbyTest {
 protected:
  // install puts a later library's screens in after TEAM's.
  explicit TeamTest(bool withServer = false, const std::function<void()>& install = {})
      : LobbyTest(withServer, [install] {
          teams::InstallTeam();
          if (install) install();
        }) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 100;
    u.nMaxInven = 30;
    u.nCurrentTeam = 1;
    u.nCurrentPVPTeam = 9;
    u.nCurrentSancTeam = 16;
    // The hero-sale tutorial stays out of the way: its step is done.
    CUserData::Instance().SetTutorialDone(4);
    CUserData::Instance().SetTutorialDone(16);
  }

  // A design row: hero id, base hero, cost, rarity.
  static void Design(int heroId, int base, int cost, int rarity = 3) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = base;
    row->nCost = cost;
    row->nRarity = rarity;
    row->nMaxEvolutionRarirty = 6;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
  }
  // An owned hero of inventory id `id` and design `heroId`; a rental ends at `rentEnd`.
  static void Own(int id, int heroId, int rentEnd = 0) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = heroId;
    mine.nSubStat3 = rentEnd;
    CUserData::Instance().userInfoData.heroList.Set(id, mine);
  }
  // A hero of its own base hero and cost, owned as id (design id id + 1000).
  static void Hero(int id, int cost = 10) {
    Design(id + 1000, id + 1000, cost);
    Own(id, id + 1000);
  }
  static std::vector<int>& Normal(int n) {
    UserInfo& u = CUserData::Instance().userInfoData;
    std::vector<int>* t[] = {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4,
                             &u.nHeroTeamList_5};
    return *t[n - 1];
  }
  // Every normal team led by `leader`.
  static void LeadAll(int leader) {
    for (int n = 1; n <= 5; ++n) Normal(n) = {leader, 0, 0, 0};
  }

  // Loads the lobby, opens TEAM and runs until the switch has ended.
  TeamPanel& Open() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(Until([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::TEAM);
    EXPECT_TRUE(Until([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
    return *Panel();
  }
  static TeamPanel* Panel() {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    engine::GameObject* p = m ? m->Panel(LobbyMenu::TEAM) : nullptr;
    return p ? p->GetComponent<TeamPanel>() : nullptr;
  }
  bool Until(const std::function<bool()>& done, double limit = 10.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  // The team saves the sandbox received, as their query texts.
  std::vector<std::string> Saves() const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == "inven.change.team.php") out.push_back(a.query);
    return out;
  }
  std::vector<std::string>& Screens() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }
};

class TeamServerTest : public TeamTest {
 protected:
  TeamServerTest() : TeamTest(true) {}
};

}  // namespace teamtest
