// The defence-war roster's marks on one slot cell of the ladders' team editor: the slot-number
// tag ("[FFFF00]【n】[-]" for the fighting slots 1-5, white above), the lock over a closed slot
// and, on the one closed slot that can be bought next, its price "x{count}" of the price code
// "AWAR_OPEN_SLOT_{n}". The defence-war panel adds one to each of its fifteen cells.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class AwarInfoHeroButton : public engine::Component {
  ENGINE_COMPONENT(AwarInfoHeroButton, engine::Component)
 public:
  static AwarInfoHeroButton* Attach(engine::GameObject& cell);

  // The slot number's tag: "[{1}]【{0}】[-]", yellow for 1 to 5, white above.
  static std::string NumberTag(int number);
  // The count of a price code's text after its "_" ("G300" -> 300); 0 when missing.
  static int SlotPrice(int number);

  // Active (a hero stands there), the slot index, locked, and whether it can be bought next.
  void SetHeroStatus(bool isActive, int position, bool isLock, bool canOpen);
  // The tag in front of the hero's level text.
  void SetLevelText(const std::string& levelText);

  bool IsLock() const { return m_bLock; }
  bool CanBuy() const { return m_bCanBuy; }
  int position() const { return m_nPosition; }
  std::string numberText() const;
  std::string priceText() const;
  bool priceShown() const;

 private:
  engine::ui::Label* i_labelNumber = nullptr;
  engine::ui::Sprite* i_spriteLock = nullptr;
  engine::GameObject* i_objPrice = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  int m_nPosition = 0;
  bool m_bLock = false;
  bool m_bCanBuy = false;
};

}  // namespace modes
