// The lobby with the sandbox for the event and test arena panels: scripted answers, hand-made
// heroes (each of its own design row: base hero, element, unit type, cost), the device-kept
// teams and the world requests that arrived.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "WorldCommands.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/settings/StoredSettings.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "modes/arena/event/DeviceTeam.h"
#include "support/SampleTexts.h"

namespace eventarenatest {

class EventArenaTest : public lobbytest::LobbyTest {
 protected:
  EventArenaTest()
      : LobbyTest(true, [] {
          modes::InstallModes();
          heroes::InstallStageHeroCells();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  // Replaces the scripted answer of one command by this one (the others stay).
  void Script(const std::string& path, const std::string& body, double delay = 0) {
    scripts_[path] = {body, delay};
    world_->server().ClearScript();
    for (const auto& [p, s] : scripts_)
      world_->server().ScriptReply(p, {.body = s.first, .delaySeconds = s.second, .times = 0});
  }
  std::map<std::string, std::pair<std::string, double>> scripts_;
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  // The parameters of an arrived query besides the account's own.
  static std::vector<std::pair<std::string, std::string>> CommandParams(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto q = sandbox::Query::Parse(query);
    if (!q) return {{"unreadable", query}};
    for (const auto& kv : q->pairs())
      if (kv.first != "memberno" && kv.first != "login_token" && kv.first != "process_token" && kv.first != "ctoken")
        out.push_back(kv);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }

  // An owned hero (inventory id) of its own design row `heroId` with this base hero.
  static int Hero(int inventoryId, int heroId, int base, Properties element = Properties::F, int cost = 10,
                  UnitType unit = UnitType::A) {
    Design(heroId, base, element, cost, unit);
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    h.nFusionCount = 3;
    h.nExp = 100 * inventoryId;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
    return inventoryId;
  }
  static void Design(int heroId, int base, Properties element = Properties::F, int cost = 10,
                     UnitType unit = UnitType::A) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = base;
    row->nDesignId = heroId;
    row->nProperty = element;
    row->nUnitType = unit;
    row->nRarity = 4;
    row->nMaxEvolutionRarirty = 6;
    row->nCost = cost;
    row->nMaxLevel = 60;
    row->nBaseAttack = row->nMaxAttack = 100 + heroId % 97;
    row->nBaseHP = row->nMaxHP = 1000;
    row->nBaseDefense = row->nMaxDefense = 50;
    row->fBaseAttackSpeed = 1.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
  }
  static HeroInfo Record(int inventoryId) {
    return CGameManager::Instance().GenerateHeroInfoData(
        *CUserData::Instance().userInfoData.heroList.Find(inventoryId));
  }
  static void Store(const std::string& prefix, const std::string& text) {
    engine::StoredSettings::Current().SetString(modes::DeviceTeam::Key(prefix), text);
  }
  static std::string Stored(const std::string& prefix) {
    return engine::StoredSettings::Current().GetString(modes::DeviceTeam::Key(prefix), "");
  }
  // Opens a panel of the lobby and waits until a main answer that came after the opening is
  // drawn and the switch has ended.
  template <class Panel>
  Panel& OpenPanel(LobbyMenu menu, const std::string& mainPath) {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t before = Arrivals(mainPath).size();
    CLobbyUIManager::Find()->ShowPanel(menu);
    Panel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(menu);
      p = o ? o->GetComponent<Panel>() : nullptr;
      return p && Arrivals(mainPath).size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.3);
    return *p;
  }
  void Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
};

}  // namespace eventarenatest
