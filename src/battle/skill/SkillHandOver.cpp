// The battle's hand-over of the skill delivery routines to the rest of a cast: the hit, the
// skill end and the cast entry go to the unit's own skill half, skill missiles and areas to
// their objects. The skill options, the jump back and the shuffle throw are interim: the jump
// and the throw place the unit at once until the caster's skill motions land, and a cast has
// no options to apply yet. Each interim step does the least that keeps a battle sound.
#include "battle/controller/CAreaObjScript.h"
#include "battle/controller/CSkillObjScript.h"
#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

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

  void SkillEnd(CAIBaseScript& caster) override { caster.SkillEnd(); }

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

  // The cast entry; true when the cast started (the unit went into its cast).
  bool DoSkill(CAIBaseScript& u, bool isAuto, bool isForce) override {
    u.DoSkill(isAuto, isForce);
    return u.State() == AIState::SkillAttack;
  }

  // A missile without its script (a pool entry of another kind) lands at once.
  void SkillObjectMoveTo(engine::GameObject& object, CAIBaseScript& target, CAIBaseScript& attacker, int nBlitzSkill,
                         bool isDirect) override {
    if (auto* shot = object.GetComponent<CSkillObjScript>()) {
      if (isDirect) shot->MoveToDirect(&target, &attacker, nBlitzSkill);
      else shot->MoveTo(&target, &attacker, nBlitzSkill);
      return;
    }
    SkillAttacked(target, attacker, nBlitzSkill, false, 1);
    object.SetActive(false);
    if (attacker.m_gamePool) attacker.m_gamePool->ReturnObject(&object);
  }

  void AreaSetData(engine::GameObject& area, CAIBaseScript& caster, int nBlitzSkill) override {
    if (auto* a = area.GetComponent<CAreaObjScript>()) a->SetData(&caster, nBlitzSkill);
  }
  void AreaStopAll(engine::GameObject& area) override {
    if (auto* a = area.GetComponent<CAreaObjScript>()) a->StopAll();
    else area.SetActive(false);
  }
};

BattleSkillHandOver& Battle() {
  static BattleSkillHandOver adapter;
  return adapter;
}

ISkillHandOver* installed = nullptr;

}  // namespace

ISkillHandOver& ISkillHandOver::Current() { return installed ? *installed : Battle(); }

void ISkillHandOver::Install(ISkillHandOver* handOver) { installed = handOver; }
