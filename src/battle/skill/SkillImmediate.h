// The working state and shared steps of the immediate skill routine (DoSkillImmediately),
// used by its frame (SkillImmediate.cpp) and by one source per skill-type family.
#pragma once

#include <string>

#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"

namespace skill {

// An axis-aligned box over the positions of the units hit; empty until started.
struct Bounds {
  bool has = false;
  engine::Vec3 min, max;
  void Start(engine::Vec3 p) {
    has = true;
    min = max = p;
  }
  void Grow(engine::Vec3 p);
  // Starts the box at p when empty, else grows it.
  void Add(engine::Vec3 p) { has ? Grow(p) : Start(p); }
  engine::Vec3 Centre() const { return has ? (min + max) * 0.5f : engine::Vec3(0, 0, 0); }
};

struct ImmediateRun {
  explicit ImmediateRun(CAIBaseScript& c);

  CAIBaseScript& caster;
  UnitList* teamList = nullptr;   // the controller's own list of the caster's side
  UnitList* enemyList = nullptr;  // the opposing side's list
  int nCount = 0;
  int nMaxCount = 0;
  float fRanage = 0.0f;
  Bounds bounds;
  engine::Ref<CAIBaseScript> objTarget;
  int nSkillCount = 1;

  UnitList& Team();
  UnitList& Enemy();
  int Id() const { return SkillId(caster); }
  const ActiveSkillInfo& Info() const;
  int Level() const { return caster.m_heroStat.nActiveSkillLevel; }

  // One hit handed over (the caster's blitz level read now).
  void Hit(CAIBaseScript* u, bool isMain, int count = 1);
  // Effect k placed at p with side facing (or the rotation given); null for an empty key.
  engine::GameObject* Place(int k, engine::Vec3 p, bool facing = true, bool force = false);
  engine::GameObject* PlaceRotated(int k, engine::Vec3 p, engine::Vec3 rotation);
  engine::Vec3 AtCaster() const;
  engine::Vec3 AtX(float x) const;
  engine::Vec3 OverBounds() const;
  void Sound(const std::string& key);
  void Shake(float power, float time);
  static void Show(CAIBaseScript* u);
  void SkillEnd();
  void CameraReset();
  // The taunting hittable unit of the enemy list other than the caster, else drawn.
  CAIBaseScript* AggroOverride(CAIBaseScript* drawn);
  // One random draw from the enemy list: null when the list is empty; a drawn unit that
  // fails the test is wasted (nCount goes back up) and returned as null too.
  template <class Test>
  CAIBaseScript* Draw(Test test, bool* empty);
  // Idle and NextState for a living caster.
  void BackToIdle();
};

template <class Test>
CAIBaseScript* ImmediateRun::Draw(Test test, bool* empty) {
  UnitList& list = Enemy();
  *empty = list.empty();
  if (*empty) return nullptr;
  const int index = engine::Random::Range(0, static_cast<int>(list.size()));
  nCount -= 1;
  nMaxCount -= 1;
  CAIBaseScript* u = list[static_cast<std::size_t>(index)].Get();
  if (!test(u)) {
    nCount += 1;
    return nullptr;
  }
  return u;
}

// Close-up lift of an effect and its children to "Default", and the drop back to "TransparentFX".
void CloseUpLayer(engine::GameObject* effect, bool lift);

// The family handlers; each ends where its family says, the frame then runs the common end.
engine::Routine TeamSide(ImmediateRun& r);
engine::Routine EnemyWide(ImmediateRun& r);
engine::Routine AllUnits(ImmediateRun& r);
engine::Routine RandomPicks(ImmediateRun& r);
engine::Routine SingleAndCluster(ImmediateRun& r);

}  // namespace skill
