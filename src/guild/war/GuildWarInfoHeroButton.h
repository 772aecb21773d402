// A team slot of the guild-war waiting room: the team slot with a lock flag of its own. A
// locked slot shows its lock mark; a tap goes to the slot's target screen with no lock or
// block test (the waiting room decides).
#pragma once

#include "heroes/slots/TeamHeroButton.h"

namespace guild {

class GuildWarInfoHeroButton : public TeamHeroButton {
  ENGINE_COMPONENT(GuildWarInfoHeroButton, TeamHeroButton)
 public:
  static void Bind(engine::ClassBinder<GuildWarInfoHeroButton>& b);
  static GuildWarInfoHeroButton* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos) {
    return MakeAs<GuildWarInfoHeroButton>(parent, name, pos);
  }

  // Keeps the position and the lock flag (the third value) and hides the select frame; an
  // active slot shows its hero part (and the lock mark when locked), an inactive one the empty
  // part.
  void SetHeroStatus(bool isActive, int nPositionId, bool isLock) override;
  // Keeps the target, clears the block reason, shows or hides the select frame.
  void SetSelectStatus(bool isShow, engine::GameObject* objTarget) override;
  // With a target: the hero-set sound and "OnSelectHero" with the position to the target.
  void OnClickHero() override;
  bool IsLock() const { return m_bLock; }

 private:
  bool m_bLock = false;
};

}  // namespace guild
