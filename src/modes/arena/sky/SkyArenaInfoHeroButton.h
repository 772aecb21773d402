// One slot of the sky arena's nine-hero line-up on its panel: the team slot with the hero's
// buff mark of the day (buff, debuff, beastkin and their pairs) and a ban mark that stays
// hidden. A tap reports "OnSelectHero" with the slot's position to its target; a slot with no
// target ignores taps.
#pragma once

#include <string>

#include "heroes/slots/TeamHeroButton.h"

namespace modes {

// The buff status of a hero against the day's buff and debuff ids: 1 buff, else 2 debuff,
// else 0; plus 10 for a beastkin.
int SkyBuffStatus(const HeroInfo& hero, int nBuff, int nDeBuff);
// The icon of a buff status; empty for 0 or any other value.
std::string SkyBuffIcon(int nStatus);

class SkyArenaInfoHeroButton : public TeamHeroButton {
  ENGINE_COMPONENT(SkyArenaInfoHeroButton, TeamHeroButton)
 public:
  static SkyArenaInfoHeroButton* Make(engine::GameObject& parent, int index, engine::Vec3 pos);

  // Filled or empty, the position and (filled) the buff status.
  void SetSkyHeroStatus(bool isActive, int nPositionId, int nBuffStatus);
  void SetHeroStatus(bool isActive, int nPositionId, bool isFriendHero) override;
  void SetBuffIcon(int nStatus);
  void SetSelectStatus(bool isShow, engine::GameObject* objTarget) override;
  void OnClickHero() override;
  bool IsLock() const { return m_bLock; }

  // Read by tests and screenshots.
  const std::string& buffIcon() const { return m_strBuffIcon; }
  bool buffShown() const;

 private:
  engine::ui::Sprite* i_spriteBuffIcon = nullptr;
  engine::Ref<engine::GameObject> i_objBan;
  bool m_bLock = false;
  std::string m_strBuffIcon;
};

}  // namespace modes
