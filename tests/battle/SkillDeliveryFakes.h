// The skill delivery's test fixture: the battle fixture with figures of fixed animation
// lengths, a recording hand-over in place of the rest of the cast, and skill records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/ISkillHandOver.h"
#include "engine/time/Time.h"
#include "support/battle/BattleFakes.h"

namespace battle_test {

// Records every hand-over; DoSkill answers `castResult` (and starts nothing).
class RecordingHandOver : public ISkillHandOver {
 public:
  struct Hit {
    CAIBaseScript* target;
    CAIBaseScript* attacker;
    int nBlitzSkill;
    bool isMain;
    int nSkillCount;
    float time;  // game time of the hand-over
  };
  struct Jump {
    CAIBaseScript* unit;
    engine::Vec3 position;
    std::string animation;
  };
  std::vector<Hit> hits;
  std::vector<CAIBaseScript*> skillEnds, options, casts, shuffles;
  std::vector<Jump> jumps;
  std::vector<std::pair<engine::GameObject*, CAIBaseScript*>> objectFlights, areas;
  std::vector<engine::GameObject*> areaStops;
  bool castResult = true;
  // When set, hand-overs are also passed on (a battle with real hits).
  ISkillHandOver* forward = nullptr;

  void SkillAttacked(CAIBaseScript& t, CAIBaseScript& a, int b, bool m, int n) override {
    hits.push_back({&t, &a, b, m, n, engine::Time::time()});
    if (forward) forward->SkillAttacked(t, a, b, m, n);
  }
  void SkillEnd(CAIBaseScript& c) override {
    skillEnds.push_back(&c);
    if (forward) forward->SkillEnd(c);
  }
  void SkillOption(CAIBaseScript& c) override { options.push_back(&c); }
  void JumpToPosition(CAIBaseScript& u, engine::Vec3 p, const std::string& a) override {
    jumps.push_back({&u, p, a});
    if (forward) forward->JumpToPosition(u, p, a);
  }
  void MoveToShufflePosition(CAIBaseScript& u, float x) override {
    shuffles.push_back(&u);
    if (forward) forward->MoveToShufflePosition(u, x);
  }
  bool DoSkill(CAIBaseScript& u, bool isAuto, bool isForce) override {
    casts.push_back(&u);
    return forward ? forward->DoSkill(u, isAuto, isForce) : castResult;
  }
  void SkillObjectMoveTo(engine::GameObject& o, CAIBaseScript& t, CAIBaseScript& a, int b, bool d) override {
    objectFlights.emplace_back(&o, &t);
    if (forward) forward->SkillObjectMoveTo(o, t, a, b, d);
  }
  void AreaSetData(engine::GameObject& o, CAIBaseScript& c, int) override { areas.emplace_back(&o, &c); }
  void AreaStopAll(engine::GameObject& o) override { areaStops.push_back(&o); }

  std::vector<Hit> HitsOn(const CAIBaseScript* u) const {
    std::vector<Hit> out;
    for (const auto& h : hits)
      if (h.target == u) out.push_back(h);
    return out;
  }
  int MainCount() const {
    int n = 0;
    for (const auto& h : hits) n += h.isMain ? 1 : 0;
    return n;
  }
};

// A fighter whose skill hits hurt the other side (twice the attacker's attack per count)
// and heal its own.
class CSkillFighter : public CTestMeleeScript {
  ENGINE_COMPONENT(CSkillFighter, CTestMeleeScript)
 public:
  int skillHitsTaken = 0;
  void SkillAttacked(CAIBaseScript* a, int, bool, int nCount) override {
    if (!a || State() == AIState::Die) return;
    ++skillHitsTaken;
    if (a->m_isTeam == m_isTeam) {
      SetHPMod(a->m_heroStat.nAttack);
    } else {
      SetLife(-2 * a->m_heroStat.nAttack * nCount, a, false, false, true, true, false);
    }
  }
};

inline const char* kSkillSkeleton = R"({
  "skins": ["default"],
  "animations": {
    "normal": {"duration": 1.0},
    "walk": {"duration": 1.0},
    "attack": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]},
    "skill": {"duration": 1.0, "events": [{"name": "skill", "time": 0.6}]},
    "skill_attack": {"duration": 1.0},
    "skill_special": {"duration": 1.0},
    "skill_dash": {"duration": 0.5},
    "skill2": {"duration": 0.5},
    "skill3": {"duration": 1.0},
    "skill4": {"duration": 0.6},
    "jump": {"duration": 0.6},
    "damage": {"duration": 0.3},
    "tornado": {"duration": 1.0},
    "die": {"duration": 0.5},
    "win": {"duration": 1.0}
  }
})";

inline std::shared_ptr<ActiveSkillInfo> MakeSkill(SkillType type, int id = 1) {
  auto s = std::make_shared<ActiveSkillInfo>();
  s->nSkillType = type;
  s->nSkillId = id;
  s->strSkillEffect1 = "fx1";
  s->strSkillEffect2 = "fx2";
  s->strSkillEffect4 = "fx4";
  s->strSound = "main";
  s->strSoundSub = "sub";
  return s;
}

// Units stand where they are spawned (status GAMEOVER keeps them from walking) unless a test
// sets the status back to GAME.
class SkillFixture : public BattleFixture {
 public:
  RecordingHandOver handOver;
  SkillFixture() {
    skeleton = engine::figure::SkeletonData::Parse(kSkillSkeleton);
    controller.status = GameStatus::GAMEOVER;
    ISkillHandOver::Install(&handOver);
  }
  ~SkillFixture() {
    ISkillHandOver::Install(nullptr);
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  CSkillTarget* Unit(bool isTeam, float x, HeroInfo h = MakeHero()) {
    const int index = static_cast<int>((isTeam ? controller.team : controller.enemy).size());
    return Spawn<CSkillTarget>(h, isTeam, x, index, false);
  }
  // Casts the immediate routine of that skill from caster.
  void Immediate(CAIBaseScript* caster, std::shared_ptr<ActiveSkillInfo> s, double seconds = 0.2) {
    caster->m_currentSkillInfo = std::move(s);
    caster->StartRoutine(caster->DoSkillImmediately());
    RunSeconds(seconds);
  }
  void Start(CAIBaseScript* caster, std::shared_ptr<ActiveSkillInfo> s) {
    caster->m_currentSkillInfo = std::move(s);
    caster->StartRoutine(caster->StartSkill());
  }
};

}  // namespace battle_test
