// One team slot of the league arena panel: the hero's token, level and cost, and the ban mark
// with the lock that bars a start when the season's hero rule bans the hero in it. A tap on
// the slot opens the arena's teams.
#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class HeroInfo;

namespace modes {

class ArenaInfoHeroButton : public engine::Component {
  ENGINE_COMPONENT(ArenaInfoHeroButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaInfoHeroButton>&) {}
  // Builds the slot under parent at pos; index is its place 0-5 (0 the leader); onTap runs
  // when the slot is tapped.
  static ArenaInfoHeroButton* Make(engine::GameObject& parent, int index, engine::Vec3 pos,
                                   std::function<void()> onTap = {});

  // Shows the hero (null: an empty slot) and whether the season bans it.
  void SetHero(const HeroInfo* hero, bool banned);
  bool isLock() const { return m_isLock; }
  bool isEmpty() const { return m_isEmpty; }
  int index() const { return m_nIndex; }
  engine::GameObject* banMark() const { return i_objBan; }

 private:
  int m_nIndex = 0;
  bool m_isLock = false;  // the hero is banned: the start is barred
  bool m_isEmpty = true;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::GameObject* i_objBan = nullptr;
};

}  // namespace modes
