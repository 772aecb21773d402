// Test stand-ins around the battle controller: a recording in-battle HUD, a log catcher, the
// design rows of the heroes and enemies the tests field, and a fixture that builds the pool and
// the controller of a stage on the virtual clock with a seeded source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/IGameUIManager.h"
#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CPassiveMeleeHeroScript.h"
#include "core/assets/CAssetBundleManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "support/GlobalState.h"
#include "support/LogCapture.h"
#include "support/battle/BattleFakes.h"

namespace controller_test {

// Records every HUD call by name with its numbers.
class RecordingUI : public IGameUIManager {
 public:
  std::vector<std::string> calls;
  void SetHeroList() override { calls.push_back("SetHeroList"); }
  void SetHeroButton(int n) override { calls.push_back("SetHeroButton " + std::to_string(n)); }
  void SetWavePoint(int w, int c) override {
    calls.push_back("SetWavePoint " + std::to_string(w) + " " + std::to_string(c));
  }
  void SetBlitzCombo(int n) override { calls.push_back("SetBlitzCombo " + std::to_string(n)); }
  void ShowStartMessage() override { calls.push_back("ShowStartMessage"); }
  void ShowBossMessage() override { calls.push_back("ShowBossMessage"); }
  void ShowVictoryMessage() override { calls.push_back("ShowVictoryMessage"); }
  void ShowGameOverMessage() override { calls.push_back("ShowGameOverMessage"); }
  void ShowDropTessar(engine::GameObject*) override { calls.push_back("ShowDropTessar"); }
  void ShowSkillTooltip(const ActiveSkillInfo*, int, bool, int, float, float, float) override {
    calls.push_back("ShowSkillTooltip");
  }
  void ShowSkillInsensityGage(CAIBaseScript&, int, float, float) override { calls.push_back("ShowSkillInsensityGage"); }
  int CheckBlitz() override { return 0; }
  bool IsSelectedSkillInsensity() override { return false; }
  void StopSkillInsensity() override { calls.push_back("StopSkillInsensity"); }
  void ShowSkillPowerMessage(int, bool) override { calls.push_back("ShowSkillPowerMessage"); }
  void OpenVictoryPopup() override { calls.push_back("OpenVictoryPopup"); }
  void OpenVictoryPopup(int, int, int, int) override { calls.push_back("OpenVictoryPopup 4"); }
  void OpenRewardPopup(const std::vector<std::string>&) override { calls.push_back("OpenRewardPopup"); }
  void OpenGameoverPopup() override { calls.push_back("OpenGameoverPopup"); }
};

using LogCatcher = testsupport::LogCapture;

inline std::shared_ptr<HeroBaseInfo> Row(int id, UnitType kind) {
  auto r = std::make_shared<HeroBaseInfo>();
  r->nHeroId = id;
  r->nBaseHeroId = id;
  r->nDesignId = id;
  r->nUnitType = kind;
  r->nUnitSType = UnitSType::NONE;
  r->nRarity = 3;
  r->nMaxEvolutionRarirty = 6;
  r->nMaxLevel = 60;
  r->nBaseAttack = 100;
  r->nMaxAttack = 200;
  r->nBaseHP = 1000;
  r->nMaxHP = 2000;
  r->nEnemyBaseHP = 1000;
  r->nEnemyMaxHP = 2000;
  r->nEnemyBaseAttack = 100;
  r->nEnemyMaxAttack = 200;
  r->fBaseMoveSpeed = 2.0f;
  r->fBaseAttackDistance = 1.0f;
  r->fBaseAttackSpeed = 1.0f;
  return r;
}

// Heroes 201 (A), 202 (B), 203 (C), 204 (D), 205 (P), 206 (BT); enemies 1101-1104 and 1203
// (A), 1300 (C), 1400 (dragon), 1500 (tower), 12009, 12014, 12015 (melee); a pattern "N1" of
// one candidate in chapter 10.
inline void SeedTables(CGameManager& gm) {
  CGameData& d = gm.GameData();
  const std::pair<int, UnitType> heroes[] = {{201, UnitType::A}, {202, UnitType::B}, {203, UnitType::C},
                                             {204, UnitType::D}, {205, UnitType::P}, {206, UnitType::BT}};
  for (const auto& [id, kind] : heroes) d.dicHeroDesc.Add(id, Row(id, kind));
  const std::pair<int, UnitType> enemies[] = {{1101, UnitType::A},  {1102, UnitType::A},  {1103, UnitType::A},
                                              {1104, UnitType::A},  {1203, UnitType::A},  {1300, UnitType::C},
                                              {1400, UnitType::G},  {1500, UnitType::BT}, {12009, UnitType::B},
                                              {12014, UnitType::A}, {12015, UnitType::P}, {1600, UnitType::D}};
  for (const auto& [id, kind] : enemies) d.dicEnemyDesc.Add(id, Row(id, kind));
  d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
  d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
  d.dicStagePatternData.Set("10_N1", {"1300_12"});
}

inline HeroInfo TeamHero(int id) {
  return CGameManager::Instance().GenerateHeroInfoData(id, 10, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
}

// The hero with a leader skill of `type` (id 900 + type) at level 1 of the given power, reaching
// the heroes of `target` (1: every hero).
inline void GiveLeaderSkill(HeroInfo& hero, int type, int target, float power) {
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 900 + type;
  ls->nSkillType = type;
  ls->nSkillTarget = target;
  ls->fSkillPowers[0] = power;
  hero.leaderSkillInfo = ls;
  hero.nLeaderSkillLevel = 1;
}

// A horizontal NORMAL stage of chapter 10 (region 1) whose waves are the given tokens.
inline std::shared_ptr<StageInfo> Stage(std::vector<std::vector<std::string>> waves, int id = 1001) {
  auto s = std::make_shared<StageInfo>();
  s->nId = id;
  s->nChapterId = 10;
  s->nStageType = StageType::NORMAL;
  s->nStageLevel = StageLevel::NORMAL;
  s->strMapCode.assign(1, 'H');  // a horizontal stage
  s->isDirectionHorizontal = true;
  s->nWaveCount = static_cast<int>(waves.size());
  s->strPatterns = std::move(waves);
  return s;
}

// An engine on the virtual clock with a seeded source, the tables and an account.
class ControllerFixture {
 public:
  RecordingUI ui;
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  CGameSpawnSystem* pool = nullptr;
  CGameController* controller = nullptr;

  explicit ControllerFixture(bool prefill = true) {
    testsupport::ResetGlobalState();
    CGameManager& gm = CGameManager::Instance();
    SeedTables(gm);
    CUserData::Instance().userInfoData.nMana = 31;
    gm.m_playerInfoData = PlayerInfo({TeamHero(201)}, {});
    CGameSpawnSystem::SetPrefillForNextPool(prefill);
    pool = engine::GameObject::Create("GameSpawnSystem")->AddComponent<CGameSpawnSystem>();
  }
  ~ControllerFixture() { testsupport::ResetGlobalState(); }

  // The controller of the stage, set up (the scene-start set-up, before any frame).
  CGameController* SetUp(std::shared_ptr<StageInfo> stage, std::vector<std::string> drops = {}) {
    CGameManager& gm = CGameManager::Instance();
    gm.m_currentStageInfo = std::move(stage);
    gm.m_currentStageDrops = std::move(drops);
    controller = MakeController();
    controller->SetUp();
    return controller;
  }

  // A controller that is not set up yet.
  CGameController* MakeController() {
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    auto* c = o->AddComponent<CGameController>();
    c->SetUIManager(&ui);
    return c;
  }
};

// The melee templates build the test melee kind while it lives, their own kinds again after.
struct MeleeKinds {
  MeleeKinds() {
    auto test = [](engine::GameObject& r) { r.AddComponent<battle_test::CTestMeleeScript>(); };
    Set(CBattleTemplates::kMelee, test);
    Set(CBattleTemplates::kPassiveMelee, test);
  }
  ~MeleeKinds() {
    Set(CBattleTemplates::kMelee, [](engine::GameObject& r) { r.AddComponent<CMeleeHeroScript>(); });
    Set(CBattleTemplates::kPassiveMelee, [](engine::GameObject& r) { r.AddComponent<CPassiveMeleeHeroScript>(); });
  }
  static void Set(const char* key, CBattleTemplates::Builder add) {
    CBattleTemplates::Shared().Register(ASSETPATH::HERO, key,
                                        [add](engine::GameObject& o) { CBattleTemplates::BuildUnit(o, add); });
  }
};

// Every named figure is the test figure, whose attack has its "attack" event.
inline void AddTestFigures(std::initializer_list<const char*> names) {
  engine::assets::BundleWriter figures;
  for (const char* name : names) (void)figures.Add(name, engine::assets::AssetKind::Figure, battle_test::kUnitSkeleton);
  auto bundle = engine::assets::Bundle::Parse(figures.Finish());
  if (bundle) CAssetBundleManager::Instance().AddBundle(std::move(bundle).value());
}

}  // namespace controller_test
