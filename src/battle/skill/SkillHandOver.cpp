// The battle's hand-over of the skill delivery routines to the rest of a cast: the hit, the
// skill end and the cast entry go to the unit's own skill half, skill missiles and areas to
// their objects, the skill options and the two motions (the jump back and the shuffle throw)
// to the unit's own routines.
#include "battle/shots/CAreaObjScript.h"
#include "battle/shots/CSkillObjScript.h"
#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace {

class BattleSkillHandOver : public ISkillHandOver {
 public:
  void SkillAttacked(CAIBaseScript& target, CAIBaseScript& attacker, int nBlitzSkill, bool isMainTarget,
                     int nSkillCount) override {
    target.SkillAttacked(&attacker, nBlitzSkill, isMainTarget, nSkillCount);
  }

  void SkillEnd(CAIBaseScript& caster) override { caster.SkillEnd(); }

  void SkillOption(CAIBaseScript& u) override { u.SkillOption(); }

  void JumpToPosition(CAIBaseScript& u, engine::Vec3 position, const std::string& animation) override {
    u.StartRoutine(u.JumpToPosition(position, animation));
  }

  // Started by name, as the shuffle's message reaches each target.
  void MoveToShufflePosition(CAIBaseScript& u, float centreX) override {
    u.StartRoutine("MoveToShufflePosition", engine::Value(centreX));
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
