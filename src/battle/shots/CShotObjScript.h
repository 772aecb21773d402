// Shots: pooled projectiles that fly along x towards the opposing side. CShotFrame is what the
// shots share (particles found at creation, "PauseAll", "StopAll", the return to the pool
// counted once per rendered frame); CShotObjScript is the straight shot, which strikes the
// opponents it reaches one after another up to its hit count, never the same one twice.
// A shot reaches the battle through its firer's controller and pool ports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/ShotLookup.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/Ref.h"
#include "engine/render/Effects.h"
#include "engine/routines/Routine.h"

class CShotFrame : public engine::Component {
  ENGINE_COMPONENT(CShotFrame, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CShotFrame>& b) {
    b.Method("PauseAll", &CShotFrame::PauseAll);
    b.Method("StopAll", &CShotFrame::StopAll);
  }

  void PauseAll(bool isPause);
  void StopAll();
  // Starts the return countdown (after stopping the shot's other routines).
  void StartReturn(float fTime);
  // The opposing list of the shot's side; null without a firer or controller.
  UnitList* Opposing() const;
  // The effect key at the target, a little up or down and towards the camera.
  void PlaceEffect(const std::string& key, const CAIBaseScript& target);
  // The critical strike of a projectile with the shot's power, a sky hit.
  void StrikeTarget(CAIBaseScript& t);

  float m_fSpeed = 0.0f;
  int m_nAttackPower = 0;
  Properties m_nProperty = Properties::F;
  bool m_isTeam = false;
  IBattleController* m_gameController = nullptr;
  int m_nShot = 0;
  engine::Ref<CAIBaseScript> m_objAttacker;
  bool m_isSkillMode = false;
  int m_nBlitzSkill = 0;
  int m_nShotIdx = 0;
  bool m_isPause = false;
  engine::Ref<engine::render::ParticleSystem> particle;

 protected:
  void Awake() override;
  // Stores what SetShotData shares; the shot stays inert until Shot.
  void Prepare(float fSpeed, int nAttackPower, Properties nProperty, bool isTeam, CAIBaseScript* objAttacker,
               bool isSkillMode, int nBlitzSkill, int nShotIdx);
  // Flies one step; true when the shot is live (not paused, hits left).
  bool Fly();
  // A unit at ux lies in the window the shot at x just reached: within 0.1 before it or at
  // most 2 past it.
  bool InWindow(float ux, float x) const {
    return m_isTeam ? (ux - x < 0.1f && x - ux < 2.0f) : (x - ux < 0.1f && ux - x < 2.0f);
  }
  // The first unit of the list, in its order, that stands in the window of a shot at x and
  // that takes accepts; null when none does. Only the units near x are looked at when the side
  // has its order by place.
  template <class Takes>
  [[gnu::always_inline]] CAIBaseScript* FirstInWindow(const UnitList& list, float x, Takes takes) {
    // The window first: it rules out nearly every unit at once.
    auto fits = [&](CAIBaseScript* u) { return u && InWindow(unit_kind::WorldX(*u), x) && takes(*u); };
    const float lo = m_isTeam ? x - 2.5f : x - 0.5f, hi = m_isTeam ? x + 0.5f : x + 2.5f;
    if (list.size() >= shot_lookup::kFewest && shot_lookup::UnitsWithin(list, lo, hi, m_near)) {
      for (const std::uint32_t i : m_near)
        if (CAIBaseScript* u = list[i].Get(); fits(u)) return u;
      return nullptr;
    }
    for (const auto& r : list)
      if (CAIBaseScript* u = r.Get(); fits(u)) return u;
    return nullptr;
  }
  int FirerSkillId() const;
  // Run when the countdown ends, before the shot goes back to the pool.
  virtual void OnReturn() {}

  engine::Routine ReturnPool(float fTime);

 private:
  std::vector<std::uint32_t> m_near;  // the list indices FirstInWindow looks at
};

class CShotObjScript : public CShotFrame {
  ENGINE_COMPONENT(CShotObjScript, CShotFrame)

 public:
  static void Bind(engine::ClassBinder<CShotObjScript>& b) {}

  void SetShotData(float fSpeed, int nAttackPower, float fAttackRange, Properties nProperty, bool isTeam,
                   CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill, int nShotIdx);
  void Shot();
  // One hit on m_objTarget.
  void Attack();

  engine::Ref<CAIBaseScript> m_objTarget;
  std::vector<engine::Ref<CAIBaseScript>> m_listTarget;
  bool m_isMainTarget = false;

 protected:
  void FixedUpdate() override;
};
