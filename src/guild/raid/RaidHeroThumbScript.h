// One slot of the raid helper popup: the lent hero's thumbnail with its help count, or the
// empty marker. A tap on either reports the slot's hero and index to the popup.
#pragma once

#include <functional>

#include "heroes/card/HeroThumbScript.h"

namespace guild {

class RaidHeroThumbScript : public heroes::HeroThumbScript {
  ENGINE_COMPONENT(RaidHeroThumbScript, heroes::HeroThumbScript)
 public:
  // The slot cell `name` under parent; onTap gets the slot index.
  static RaidHeroThumbScript* Make(engine::GameObject& parent, const std::string& name, int slot,
                                   std::function<void(int)> onTap);

  // Draws the slot's hero (inventory id 0: the empty marker) with "RAID_HELPER_COUNT".
  void SetHeroThumb(const HeroInfo& hero, int slot, int helpCount);
  void SetBlank() override;
  void OnClickHero();

  bool emptyShown() const;
  const HeroInfo& hero() const { return m_heroInfo; }

 private:
  engine::GameObject* i_objEmpty = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  int m_nIdx = 0;
  HeroInfo m_heroInfo;
  std::function<void(int)> m_onTap;
};

}  // namespace guild
