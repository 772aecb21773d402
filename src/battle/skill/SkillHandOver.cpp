// The battle's hand-over of the skill delivery routines to the rest of a cast. SkillAttacked
// goes to the unit's own skill hit. The skill end, the skill options, the cast entry and the
// skill and area objects are interim stand-ins kept here until the cast sequence and the skill
// objects land; the jump back and the shuffle throw place the unit at once until the skill
// motions of the caster land. Each stand-in does the least that keeps a battle sound.
#include <cmath>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

bool IsTwoSided(StageType t) {
  switch (t) {
    case StageType::PVP:
    case StageType::PVP_REPLAY:
    case StageType::FMATCH:
    case StageType::ARENA:
    case StageType::SKY_ARENA:
    case StageType::MAZE:
    case StageType::GUILD_WAR:
    case StageType::AWAR:
    case StageType::SANC: return true;
    default: return false;
  }
}

bool EndsSkillAfterJump(const CAIBaseScript& u) {
  switch (skill::SkillId(u)) {
    case 121:
    case 152:
    case 216:
    case 240:
    case 264: return false;
    default: return skill::Type(u) != SkillType::DASH_S;
  }
}

class BattleSkillHandOver : public ISkillHandOver {
 public:
  void SkillAttacked(CAIBaseScript& target, CAIBaseScript& attacker, int nBlitzSkill, bool isMainTarget,
                     int nSkillCount) override {
    target.SkillAttacked(&attacker, nBlitzSkill, isMainTarget, nSkillCount);
  }

  // Interim skill end: every unit unpaused and the battle back to GAME unless it is over.
  void SkillEnd(CAIBaseScript& caster) override {
    IBattleController* c = caster.m_gameController;
    if (!c) return;
    c->PauseAll(false);
    if (c->GetGameStatus() != GameStatus::GAMEOVER) c->SetGameStatus(GameStatus::GAME);
  }

  // Interim: the skill options (potion drop, self heal, self super-man time) come with the
  // option fields of the cast sequence; until then a cast has none to apply.
  void SkillOption(CAIBaseScript&) override {}

  // Interim jump: the unit is placed at once (its landing x kept 2.2 from its nearest
  // opponent, on its own side), then handed back to its state machine as the jump does.
  void JumpToPosition(CAIBaseScript& u, engine::Vec3 position, const std::string&) override {
    engine::Vec3 p = position;
    if (u.m_fCloseTarget > -999999.0f) {
      const float limit = u.m_fCloseTarget - u.Forward() * 2.2f;
      if ((p.x - limit) * u.Forward() > 0.0f) p.x = limit;
    }
    p.y = u.transform().position().y;
    u.transform().SetPosition(p);
    u.m_isHideTarget = false;
    if (EndsSkillAfterJump(u)) {
      SkillEnd(u);
      u.m_isDashMode = u.m_isSkillMode = false;
    }
    if (u.State() != AIState::Die) {
      u.State(AIState::Idle);
      u.NextState();
    }
  }

  // Interim throw: the unit lands at once at its mirror position across the centre.
  void MoveToShufflePosition(CAIBaseScript& u, float centreX) override {
    engine::Vec3 p = u.transform().position();
    p.x = 2.0f * centreX - p.x;
    u.transform().SetPosition(p);
    if (u.State() != AIState::Die) {
      u.State(AIState::Idle);
      u.NextState();
    }
  }

  // Interim cast entry: pays the side's mana, starts the full cool-down and goes straight to
  // the strike (no cast animation, no timing gauge, no pause).
  bool DoSkill(CAIBaseScript& u, bool, bool isForce) override {
    IBattleController* c = u.m_gameController;
    const auto& skill = u.m_heroStat.activeSkillInfo;
    if (!c || !skill || !u.gameObject().activeInHierarchy() || u.State() == AIState::Die) return false;
    if (!isForce && u.m_fSkillCoolTime > 0.0f) return false;
    if (c->GetGameStatus() != GameStatus::GAME) return false;
    const int cost = static_cast<int>(std::nearbyint(u.FSkillManaCostFactor() * static_cast<float>(u.NSkillMana())));
    if (u.m_isTeam) {
      if (c->CurrentMana(true) < cost) return false;
      c->AddCurrentMana(-cost);
    } else if (IsTwoSided(c->GetStageType())) {
      if (c->CurrentMana(false) < cost) return false;
      c->AddCurrentManaDefender(-cost);
    }
    u.m_currentSkillInfo = skill;
    if (skill->nSkillId == 312 || skill->nSkillId == 318) u.m_nSkillIndex += 1;
    u.m_nBlitzSkill = 0;
    u.m_fSkillCoolTime = u.m_fSkillMaxCoolTime;
    u.m_isSkillCoolTimer = true;
    u.m_isEnableSkill = false;
    u.StartRoutine(u.StartSkill());
    return true;
  }

  // Interim skill object: the hit lands at once and the object goes back to the pool.
  void SkillObjectMoveTo(engine::GameObject& object, CAIBaseScript& target, CAIBaseScript& attacker, int nBlitzSkill,
                         bool) override {
    SkillAttacked(target, attacker, nBlitzSkill, false, 1);
    object.SetActive(false);
    if (attacker.m_gamePool) attacker.m_gamePool->ReturnObject(&object);
  }

  // Interim area: it stays placed and gives no ticks until the area objects land.
  void AreaSetData(engine::GameObject&, CAIBaseScript&, int) override {}
  void AreaStopAll(engine::GameObject& area) override { area.SetActive(false); }
};

BattleSkillHandOver& Battle() {
  static BattleSkillHandOver adapter;
  return adapter;
}

ISkillHandOver* installed = nullptr;

}  // namespace

ISkillHandOver& ISkillHandOver::Current() { return installed ? *installed : Battle(); }

void ISkillHandOver::Install(ISkillHandOver* handOver) { installed = handOver; }
