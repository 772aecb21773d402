// A dropped potion ("game_hp", "game_mana"): thrown out in an arc when an enemy dies, it lies on
// the floor until a touch (or auto play) collects it and flies it to a living hero, whose side
// then gains its effect; at a wave's end the controller sweeps the ones left to the heroes.
#pragma once

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class CAIBaseScript;
class CGameController;

class CDropObjScript : public engine::Component {
  ENGINE_COMPONENT(CDropObjScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CDropObjScript>& b);

  // Throws the potion from basePosition to a landing point in front of it, in fTime seconds.
  void SetTween(engine::Vec3 basePosition, float fTime, bool isMana);
  // Collects a landed potion: it flies to a random living hero and is applied there.
  void GetObj();
  // The sweep: the potion follows that hero (smooth-damp over fTime) and gives nothing.
  void GetPlayer(CAIBaseScript* player, float fTime);
  // A one-off flight to destPosition + 0.5 up in fTime, then back to the pool.
  void GetPlayer(engine::Vec3 destPosition, float fTime);
  void CompleteTween();

  bool IsActive() const { return m_isActive; }
  bool IsMana() const { return m_isMana; }
  bool IsSwept() const { return m_isSwept; }
  // The landing x, clamped to the drop centre +- 9.5 (tests read it).
  float LandingX() const { return m_vLanding.x; }

  CGameController* m_gameController = nullptr;
  bool m_isActive = false;
  bool m_isMana = false;
  engine::Ref<CAIBaseScript> aiTarget;
  engine::Vec3 vVelocity{0, 0, 0};
  float fSmoothTime = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine CompleteTouch();
  engine::Routine CompleteDrop();
  void StartCompleteTouch() { StartRoutine("CompleteTouch"); }
  void StartCompleteDrop() { StartRoutine("CompleteDrop"); }
  void ReturnToPool();

  bool m_isSwept = false;   // handed to a hero by the sweep: never collected nor applied
  bool m_isFlying = false;  // on its way to a hero after a touch
  engine::Vec3 m_vLanding{0, 0, 0};
};
