// One league tile of the arena panel's league choice: the league's icon, title, colours and
// its top points, win and loss numbers, with a reward button and an enter button that either
// asks to enter the league or, for a league that may not be entered, opens the information.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace modes {

class ArenaInfoPanel;

class ArenaTypeInfo : public engine::Component {
  ENGINE_COMPONENT(ArenaTypeInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaTypeInfo>& b);
  static ArenaTypeInfo* Make(engine::GameObject& parent, int index, engine::Vec3 pos);

  // Draws the tile for a league type (1 GOLD, 2 SILVER, 3 CHAMPION, 4 NEWBIE) and a status (1
  // enterable).
  void SetType(int type, int status, ArenaInfoPanel* panel);
  void OnClickReward();
  void OnClickEnter();

  int arenaType() const { return m_nArenaType; }
  int status() const { return m_nStatus; }
  engine::ui::Label* buttonLabel() const { return i_labelButton; }
  engine::ui::Sprite* buttonSprite() const { return i_spriteButton; }
  engine::ui::Sprite* icon() const { return i_spriteIcon; }
  engine::ui::Label* maxLabel() const { return i_labelMax; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }

 private:
  ArenaInfoPanel* m_arenaInfoPanel = nullptr;
  int m_nArenaType = 0;
  int m_nStatus = 0;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteTitle = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;  // the league's name on the title bar
  engine::ui::Sprite* i_spriteButton = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::ui::Label* i_labelMax = nullptr;
  engine::ui::Label* i_labelWin = nullptr;
  engine::ui::Label* i_labelLose = nullptr;
};

}  // namespace modes
