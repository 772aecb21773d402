// One slot of a ladder team: the team screens' slot with a ban mark. A filled slot shows its
// hero (marked and locked when the ladder bans it); every slot, the leader's too, reports a
// tap ("OnSelectHero" with its position) to the screen set as its target, and a slot with no
// target ignores taps. No slot is locked by the player's level.
#pragma once

#include "engine/objects/Ref.h"
#include "heroes/slots/TeamHeroButton.h"

namespace modes {

class LadderSlotButton : public TeamHeroButton {
  ENGINE_COMPONENT(LadderSlotButton, TeamHeroButton)
 public:
  static void Bind(engine::ClassBinder<LadderSlotButton>& b);
  static LadderSlotButton* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos, bool withLife = false);

  // Filled or empty, the slot's position and whether its hero is banned (locked).
  void SetHeroStatus(bool isActive, int nPositionId, bool isLock) override;
  void SetSelectStatus(bool isShow, engine::GameObject* objTarget) override;
  void OnClickHero() override;

  // A slot with a life bar: a hero's life (0 greys it), or no bar for an empty slot.
  void SetLife(bool filled, float life);
  bool lifeShown() const;
  float life() const;

  bool IsLock() const { return m_bLock; }
  bool banShown() const;
  // A slot its screen keeps closed (a level or a purchase opens it): its tap still goes to the
  // target, without the click; the screen's rule for it plays what it needs.
  void SetClosed(bool closed) { m_bClosed = closed; }
  bool IsClosed() const { return m_bClosed; }

 private:
  engine::Ref<engine::GameObject> i_objBan;
  bool m_bLock = false;
  bool m_bClosed = false;
};

}  // namespace modes
