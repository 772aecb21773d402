// Test stand-ins for what a battle unit needs of the controller, the HUD and the pool, a
// small melee kind that answers the figure's "attack" event, and a fixture that spawns units.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/unit/CAIBaseScript.h"
#include "battle/unit/CUnitFigure.h"
#include "engine/application/Engine.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

namespace battle_test {

// Keeps what the unit last set, and each ring step in order. Destroy only raises a flag: the
// controller's list owns the ring, so a test can still read it afterwards.
class FakeRing : public IBeastkinRing {
 public:
  int heroId = 0;
  std::vector<int> steps;
  float alpha = 1.0f;
  bool destroyed = false;
  void SetHeroData(const HeroInfo& h) override { heroId = h.nHeroId; }
  void SetRingData(int s) override { steps.push_back(s); }
  void SetAlpha(float a) override { alpha = a; }
  void Destroy() override { destroyed = true; }
};

// Answers a unit's questions from public fields a test sets beforehand, and counts or lists the
// unit's commands for the test to read afterwards. Few calls act on the units themselves:
// ReleaseHero switches the unit's object off, and PauseAll passes the pause on when pauseUnits is
// set.
class FakeController : public IBattleController {
 public:
  // Held by pointer so a ring already handed to a unit stays where it is when the list grows.
  std::vector<std::unique_ptr<FakeRing>> rings;
  IBeastkinRing* CreateBeastkinRing(CAIBaseScript&) override {
    rings.push_back(std::make_unique<FakeRing>());
    return rings.back().get();
  }
  UnitList team, enemy;
  std::deque<float> rolls;    // chance rolls handed out first; then the seeded shared source
  float defaultRoll = -1.0f;  // when >= 0, every further roll
  int mana = 0, manaDefender = 0;
  // Counts by unit address. RemoveDead leaves them alone, so checkDie still tells how often a unit
  // was reported after it has left `dead`.
  std::map<const CAIBaseScript*, int> checkDie, released;
  // In the order of the CheckDie calls. A unit reported twice stands here twice, and one
  // RemoveDead takes out both entries.
  std::vector<const CAIBaseScript*> dead;
  bool immortality = false;
  int counterPower = 0;
  bool rage = false;
  float rageStep = 1.0f;
  GameStatus status = GameStatus::GAME;
  StageType stage = StageType::NORMAL;
  int chapter = 1001;
  int statBuffs = 0, statBuffsEnemy = 0, luck = 0, stageBuffs = 0;
  int potionsHP = 0, potionsMana = 0;
  std::vector<std::pair<int, std::int64_t>> logs;  // (type, data)

  UnitList& m_objListTeam() override { return team; }
  UnitList& m_objListEnemy() override { return enemy; }
  // With rolls {0.1, 0.9} and defaultRoll 0.5 the answers are 0.1, 0.9, then 0.5 from there on;
  // with defaultRoll below 0 the shared random source takes over after 0.9. Both arguments are
  // ignored, so both sides and all kinds of roll draw from one queue, and one extra roll in a
  // unit's code shifts the answers of those after it.
  float GetRandomValue(int, bool) override {
    if (!rolls.empty()) {
      const float v = rolls.front();
      rolls.pop_front();
      return v;
    }
    return defaultRoll >= 0.0f ? defaultRoll : engine::Random::value();
  }
  // A plain sum with no cap or floor. CurrentMana reads the same two counters, so a test can also
  // set them to give a side its mana.
  void AddCurrentMana(int n) override { mana += n; }
  void AddCurrentManaDefender(int n) override { manaDefender += n; }
  void SetLuckPoint(CAIBaseScript&) override { ++luck; }
  void SetStatBuff(CAIBaseScript&) override { ++statBuffs; }
  void SetStatBuffEnemy(CAIBaseScript&) override { ++statBuffsEnemy; }
  void SetStageStatBuff(CAIBaseScript&) override { ++stageBuffs; }
  void CheckDie(CAIBaseScript& u, int, bool) override {
    ++checkDie[&u];
    dead.push_back(&u);
  }
  // The object is only switched off: it is not destroyed and stays in `team` or `enemy`, so a test
  // that needs it gone from the list must take it out.
  void ReleaseHero(CAIBaseScript& u, int, bool) override {
    ++released[&u];
    u.gameObject().SetActive(false);
  }
  void RemoveDead(CAIBaseScript& u, bool) override { std::erase(dead, &u); }
  bool IsImmortality(bool) override { return immortality; }
  void SaveLog(int nType, float, std::int64_t nData) override { logs.push_back({nType, nData}); }
  int GetCounterAttackPower(bool) override { return counterPower; }
  bool IsRageMode() override { return rage; }
  float m_fRageStep() override { return rageStep; }
  void SetRemainDamage(int) override {}
  float m_fTimeScale() override { return timeScale; }
  GameStatus GetGameStatus() override { return status; }
  StageType GetStageType() override { return stage; }
  int GetChapterId() override { return chapter; }
  float BattleMinX() override { return -20.0f; }
  float BattleMaxX() override { return 20.0f; }
  void SetDropHP(engine::GameObject*) override { ++potionsHP; }
  void SetDropMana(engine::GameObject*) override { ++potionsMana; }

  // --- What the skill effects ask of the battle ---
  struct CounterArm {
    bool isTeam;
    int power;
    std::string effect;
    float time;
  };
  std::vector<std::pair<int, bool>> revivalBones;  // (level, side)
  std::vector<CounterArm> counterArms;
  float floorY = 0.0f;
  void DoRevivalBone(int nLevel, bool isTeam) override { revivalBones.emplace_back(nLevel, isTeam); }
  void SetCounterAttack(bool bMyTeam, int nAttackPower, const std::string& strEffect, float fTime) override {
    counterArms.push_back({bMyTeam, nAttackPower, strEffect, fTime});
  }
  float CurrentFloorPosition() override { return floorY; }

  // --- The finishers and the skill revival ---
  struct SkillRevivalCall {
    bool isTeam;
    engine::Vec3 position;
    float fHP;
    bool isCheckCount;
  };
  bool revivalBoneReady = false;      // CheckRevivalBone's answer
  bool revives = false;               // DoSkillRevival's answer (counted per side when true)
  int skillRevivalCount[2] = {0, 0};  // [isTeam]
  std::vector<SkillRevivalCall> skillRevivals;
  std::vector<bool> initRevivals;
  bool CheckRevivalBone(bool) override { return revivalBoneReady; }
  // Each call is listed, also a refused one. The side's count rises only when the revival is
  // granted and isCheckCount is set: with `revives` true, a team call with isCheckCount makes
  // skillRevivalCount[1] 1, while one without it still returns true and leaves the count at 0.
  // Nothing here limits the count, so revivals are granted until the test clears `revives`.
  bool DoSkillRevival(bool isTeam, engine::Vec3 p, float fHP, bool isCheckCount) override {
    skillRevivals.push_back({isTeam, p, fHP, isCheckCount});
    if (revives && isCheckCount) ++skillRevivalCount[isTeam ? 1 : 0];
    return revives;
  }
  void InitRevival(bool isTeam) override { initRevivals.push_back(isTeam); }
  int GetSkillRevivalCount(bool isTeam) override { return skillRevivalCount[isTeam ? 1 : 0]; }

  // --- Skill delivery ---
  float timeScale = 1.0f;
  bool autoSkill = false;
  float endX = 13.0f, floorX = 0.0f;
  std::vector<std::pair<float, float>> shakes;  // (power, time)
  std::vector<engine::GameObject*> cameraBounds;
  engine::Ref<engine::GameObject> teamArea, enemyArea;
  int cameraResets = 0;
  void ShakeCamera(float p, float t) override { shakes.emplace_back(p, t); }
  void SetCameraMove() override { ++cameraResets; }
  void AddCameraBounds(engine::GameObject* o) override { cameraBounds.push_back(o); }
  void RemoveCameraBounds(engine::GameObject* o) override { std::erase(cameraBounds, o); }
  float GetEndXPos() override { return endX; }
  float AdjustMovePosition() override { return floorX; }
  bool AutoSkill() override { return autoSkill; }
  int CurrentMana(bool isTeam) override { return isTeam ? mana : manaDefender; }
  void SetGameStatus(GameStatus s) override { status = s; }
  // Gives out the address of the side's own slot, so what a caller stores there is what the next
  // caller and the test find.
  engine::Ref<engine::GameObject>* AreaAttackSlot(bool isTeam) override { return isTeam ? &teamArea : &enemyArea; }
  // --- What a cast asks of the battle ---
  bool skillLock = false;   // the pause flag of a cast
  // Off by default, so a cast sets only the lock and the listed units keep running.
  bool pauseUnits = false;  // PauseAll also pauses every listed unit (the skill tests)
  bool heroStatus = true;
  int skillCounts = 0, blitzCombo = 0, blitzCount = 0, dieCount = 0, raidDefenders = 0;
  int cameraSkillOn = 0, cameraSkillOff = 0;
  std::vector<std::string> toasts;
  std::vector<int> tooltips;  // the blitz step of each tooltip
  // Null unless a test sets it; the controller does not own it.
  class IGameUIManager* ui = nullptr;
  void PauseAll(bool isPause) override {
    // The lock changes whether or not the units are paused, so IsSkillLock follows the last call
    // in both cases.
    skillLock = isPause;
    if (!pauseUnits) return;
    for (UnitList* list : {&team, &enemy})
      for (const auto& r : UnitList(*list))
        if (CAIBaseScript* u = r.Get()) u->PauseAll(isPause);
  }
  bool IsSkillLock() override { return skillLock; }
  void SetSkillCount(bool) override { ++skillCounts; }
  void SetCameraSkillMode(bool on, CAIBaseScript*) override { ++(on ? cameraSkillOn : cameraSkillOff); }
  // Successes in a row: true, true, false, true gives 1, 2, 0, 1.
  void SuccessBlitzCombo(bool ok) override { blitzCombo = ok ? blitzCombo + 1 : 0; }
  int BlitzCombo() override { return blitzCombo; }
  void AddBlitzCount() override { ++blitzCount; }
  void ShowSkillTooltip(const ActiveSkillInfo*, int, bool, int step, float, float, float) override {
    tooltips.push_back(step);
  }
  bool CheckHeroStatus(bool) override { return heroStatus; }
  IGameUIManager* SkillUIManager() override { return ui; }
  void ShowToast(const std::string& key) override { toasts.push_back(key); }
  int GetDieCount(bool) override { return dieCount; }
  int RaidDefenderCount() override { return raidDefenders; }
};

// `statuses` follows what is on the gage now, while `shown` only grows, so a test can still find a
// text that has been removed since.
class FakeGage : public IHPGage {
 public:
  float alpha = 1.0f;
  std::vector<std::string> statuses;  // shown now
  std::vector<std::string> shown;     // every text ever added
  void SetAlpha(float a) override { alpha = a; }
  void AddStatusText(const std::string& k) override {
    statuses.push_back(k);
    shown.push_back(k);
  }
  void RemoveStatusText(const std::string& k) override {
    // Takes out one entry only: a text added twice needs two removals before it is gone from
    // `statuses`.
    auto it = std::find(statuses.begin(), statuses.end(), k);
    if (it != statuses.end()) statuses.erase(it);
  }
  void ClearStatusText() override { statuses.clear(); }
  // A passing text goes into the history alone and never counts as a status.
  void ShowText(const std::string& k) override { shown.push_back(k); }
};

class FakeHudText : public IHUDText {
 public:
  std::vector<std::string> texts;
  void SetAlpha(float) override {}
  void AddText(const std::string& t, float, float, float, float, float, int, bool) override { texts.push_back(t); }
};

// Makes a unit's gage and text on the first request and gives the same ones back later, so what
// they recorded adds up over the whole test. The maps own them, and nothing here removes an entry.
class FakeHud : public IBattleHud {
 public:
  std::map<const CAIBaseScript*, std::unique_ptr<FakeGage>> gages;
  std::map<const CAIBaseScript*, std::unique_ptr<FakeHudText>> texts;
  IHPGage* ShowHPGage(CAIBaseScript& u, float) override {
    auto& g = gages[&u];
    if (!g) g = std::make_unique<FakeGage>();
    return g.get();
  }
  IHUDText* ShowHPText(CAIBaseScript& u, float) override {
    auto& t = texts[&u];
    if (!t) t = std::make_unique<FakeHudText>();
    return t.get();
  }
};

// Counts the traffic but reuses nothing: GetObject makes a new object each time, and ReturnObject
// only switches it off. A test can compare `taken` with `returned` to see whether a unit gave back
// what it took.
class FakePool : public IUnitPool {
 public:
  std::map<std::string, int> taken;
  std::map<std::string, int> returned;
  std::map<std::string, int> allocated;  // objects asked for ahead, by key
  // Objects made for a key get their components from its builder (shots, effects).
  std::map<std::string, std::function<void(engine::GameObject&)>> builders;
  // All objects handed out, in order, including those returned since.
  std::vector<engine::GameObject*> made;
  engine::GameObject* GetObject(const std::string& key) override {
    ++taken[key];
    engine::GameObject* o = engine::GameObject::Create(key);
    // The builder runs while the object is still active; the object is then handed out switched
    // off, so the taker has to switch it on. A key without a builder gives a bare object.
    if (auto it = builders.find(key); it != builders.end()) it->second(*o);
    o->SetActive(false);
    made.push_back(o);
    return o;
  }
  void ReturnObject(engine::GameObject* o) override {
    // Counted by the object's name, which GetObject set to the key. An object renamed in between
    // is counted under its new name.
    ++returned[o->name()];
    o->SetActive(false);
  }
  // Only adds up the counts, 3 and then 2 for one key giving 5; no object is made ahead.
  void AllocateObj(const std::string& key, ASSETPATH, std::int16_t count) override { allocated[key] += count; }
};

// Records the battle sounds by the unit they play on.
class FakeSound : public IBattleSound {
 public:
  std::vector<std::pair<const CAIBaseScript*, SFXSound>> sfx;
  std::vector<std::pair<const CAIBaseScript*, std::string>> clips;
  void PlaySFX(CAIBaseScript& u, SFXSound s) override { sfx.emplace_back(&u, s); }
  void PlaySkillSFX(CAIBaseScript& u, const std::string& c) override { clips.emplace_back(&u, c); }
  // Counts over all units; for the sounds of one unit a test reads `sfx` itself.
  int Count(SFXSound s) const {
    int n = 0;
    for (const auto& e : sfx) n += e.second == s ? 1 : 0;
    return n;
  }
};

// A melee kind: strikes every standing opponent in reach on the "attack" event, the first at
// full power and each further one 0.2 weaker.
class CTestMeleeScript : public CAIBaseScript {
  ENGINE_COMPONENT(CTestMeleeScript, CAIBaseScript)
 public:
  // Calls of Attack, including those that found nobody in reach.
  int attacks = 0;
  // The figure's events as the melee kind answers them: a strike, or a cast's strike.
  void UserTrigger(const std::string&, int, const std::string& e) override {
    // The strike hangs on the figure's event and not on the start of the animation, so a unit
    // whose animation is cut short before the event strikes nobody. The success flag is set after
    // the attack whether or not it hit; events of other names do nothing.
    if (e == "attack") {
      Attack();
      m_isAttackSuccess = true;
    } else if (e == "skill") {
      SkillAttack();
    }
  }
  void Attack() override {
    ++attacks;
    float f = 1.0f;
    if (UnitList* list = Opponents()) {
      // A copy, because a strike can lead to changes in the opponents' list while the loop is
      // still on it.
      const UnitList copy = *list;
      for (const auto& r : copy) {
        CAIBaseScript* t = r.Get();
        if (!t || !t->IsStanding() || t->m_isHideTarget) continue;
        // Distance 1.0, range 0.5 and a distance factor of 0 give a reach of 1.5: a target 1.4
        // away is struck, one 1.6 away is not. Only x counts, and in both directions, so a target
        // behind the unit is struck too.
        const float reach = m_heroStat.fAttackDistance + m_heroStat.fAttackRange + m_fDistanceFactor;
        if (std::fabs(t->PositionX() - PositionX()) > reach) continue;
        StrikeTarget(*t, f);
        // The first four targets get 1.0, 0.8, 0.6 and 0.4 of the power. The order is that of the
        // list, not of distance, and a target skipped above costs no power. The check below keeps
        // a strike from going out with a factor of zero or less.
        f -= 0.2f;
        if (f <= 0.0f) break;
      }
    }
    m_nAttackCount += 1;
  }
};

// A unit that records the skill hits it receives (attacker, main target, count).
class CSkillTarget : public CTestMeleeScript {
  ENGINE_COMPONENT(CSkillTarget, CTestMeleeScript)
 public:
  struct Hit {
    const CAIBaseScript* attacker;
    bool isMain;
    int nCount;
  };
  std::vector<Hit> skillHits;
  int subSkillAttacks = 0;
  // Records the hit without calling the base, so the base's own handling of a skill hit does not
  // run and a test sees only who struck, whether as main target, and the count.
  void SkillAttacked(CAIBaseScript* a, int, bool isMain, int nCount) override {
    skillHits.push_back({a, isMain, nCount});
  }
  void DoSubSkillAttack() override { ++subSkillAttacks; }
};

// The events drive CTestMeleeScript: the attack animations and "heal" fire "attack" at 0.5 s and
// "skill" fires "skill" at 0.6 s. Played at normal speed that is 15 and 18 frames of the fixture's
// clock, so changing a time here moves the moment a test has to run to.
inline const char* kUnitSkeleton = R"({
  "skins": ["default"],
  "animations": {
    "normal": {"duration": 1.0},
    "walk": {"duration": 1.0},
    "attack": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]},
    "attacka": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]},
    "attackb": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]},
    "heal": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]},
    "skill": {"duration": 1.0, "events": [{"name": "skill", "time": 0.6}]},
    "damage": {"duration": 0.3},
    "knockback": {"duration": 0.5},
    "tornado": {"duration": 1.0},
    "die": {"duration": 0.5},
    "born": {"duration": 0.4},
    "win": {"duration": 1.0}
  }
})";

// A plain hero with a reach of 1.5 before any distance factor. Each one has id 1, so a test that
// tells heroes apart by id must change it; fields not set here keep HeroInfo's defaults.
inline HeroInfo MakeHero(int hp = 1000, int attack = 100) {
  HeroInfo h;
  h.nHeroId = 1;
  h.nBaseHeroId = 1;
  h.nUnitType = UnitType::A;
  h.nUnitSType = UnitSType::NONE;
  h.nProperty = Properties::F;
  h.nHP = hp;
  h.nAttack = attack;
  h.fMoveSpeed = 2.0f;
  h.fAttackDistance = 1.0f;
  h.fAttackRange = 0.5f;
  h.fAttackSpeed = 1.0f;
  return h;
}

// An engine on the virtual clock at 30 frames a second with a seeded source, and units.
class BattleFixture {
 public:
  // The ports outlive the engine, whose objects still reach them while it shuts down.
  FakeController controller;
  FakeHud hud;
  FakePool pool;
  FakeSound sound;
  std::shared_ptr<const engine::figure::SkeletonData> skeleton = engine::figure::SkeletonData::Parse(kUnitSkeleton);
  // Owns the figures the units point to. Standing before the engine it is destroyed after it, and
  // holding pointers keeps earlier figures in place when another unit is spawned.
  std::vector<std::unique_ptr<CUnitFigure>> figures;
  // Must stay the last member: members are destroyed in reverse order, so the engine goes first.
  // The fixed seed makes unscripted rolls repeat from run to run as long as they are asked for in
  // the same order.
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};

  // Builds the unit's object with its figure, links it to the fakes, then gives it its data and
  // readies it. The links come before SetData and Ready so that both can already reach the
  // controller, HUD, pool and figure. With `go` false the unit is placed and readied but not
  // started, and the test calls Go itself.
  template <class Kind = CTestMeleeScript>
  Kind* Spawn(const HeroInfo& hero, bool isTeam, float x, int index = 0, bool go = true) {
    engine::GameObject* o = engine::GameObject::Create(isTeam ? "hero" : "enemy");
    // The figure on its own object under the unit, as the battle's unit templates build it.
    auto* fig = engine::GameObject::Create("Character", o)->AddComponent<engine::figure::Figure>();
    fig->SetSkeleton(skeleton);
    // A copy of the shared pointer for the loader to hold, so the loader does not depend on the
    // fixture.
    auto skel = skeleton;
    figures.push_back(std::make_unique<CUnitFigure>(
        fig, [skel](const std::string& name) -> std::shared_ptr<const engine::figure::SkeletonData> {
          // An empty name or one that begins with "hero_" gets the shared skeleton, so "hero_12"
          // loads and "monster_3" gives null.
          return name.empty() || name.rfind("hero_", 0) == 0 ? skel : nullptr;
        }));
    Kind* unit = o->AddComponent<Kind>();
    unit->SetLinks(&controller, &hud, &pool, figures.back().get());
    unit->SetSound(&sound);
    unit->SetData(hero, index, isTeam, false, engine::Vec3(x, 0, 0));
    unit->Ready(false, false);
    if (go) unit->Go();
    return unit;
  }

  void RunSeconds(double s) {
    // Rounded to the nearest whole frame: 0.36 s is 10.8 frames and runs 11, 0.34 s is 10.2 and
    // runs 10. The half also keeps a product just under a whole number from losing a frame.
    const int frames = static_cast<int>(s * 30.0 + 0.5);
    for (int i = 0; i < frames; ++i) engine.Frame();
  }

  // Null when the unit has never asked for a gage. The count check comes first because indexing
  // the map with an unknown unit would add an empty entry.
  FakeGage* Gage(const CAIBaseScript* u) { return hud.gages.count(u) ? hud.gages[u].get() : nullptr; }
};

}  // namespace battle_test
