// The banned-hero cell of the memory stages and the event arena: up to three portraits of the
// heroes a stage or slot bans, from a text of hero ids separated by ",", laid out again 0.1 s
// after each fill.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class MemoryBanSlot : public engine::Component {
  ENGINE_COMPONENT(MemoryBanSlot, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MemoryBanSlot>& b);

  void SetBanData(const std::string& text);
  void RePosition();

  engine::ui::Sprite* portrait(int i) const { return i == 0 ? i_spriteHero1 : i == 1 ? i_spriteHero2 : i_spriteHero3; }
  int repositions() const { return m_nRepositions; }

 protected:
  void Awake() override;

 private:
  engine::Routine CO_RePosition();
  engine::ui::Sprite* i_spriteHero1 = nullptr;
  engine::ui::Sprite* i_spriteHero2 = nullptr;
  engine::ui::Sprite* i_spriteHero3 = nullptr;
  engine::ui::Grid* i_grid = nullptr;
  int m_nRepositions = 0;
};

}  // namespace heroes
