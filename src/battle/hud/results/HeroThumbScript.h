// The small hero thumbnail cells of the result screens, as the screens use them: a hero drawn
// from its battle record, a blank slot and the ace mark (HeroThumbScript), and the maze cell's
// remaining-HP look (MazeHeroThumbScript). The hero screens install the cells through SetMaker;
// with no maker installed no cell is made (logged) and the screens go without it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

class MazeHeroThumbScript;

class HeroThumbScript {
 public:
  virtual ~HeroThumbScript() = default;

  // Shows the ace (best hero) mark.
  virtual void SetAce() = 0;
  // Hides the thumbnail body and the ace mark.
  virtual void SetBlank() = 0;
  // Draws the hero: portrait by design id and skin, unit type, element guide, stars and level.
  virtual void SetHeroThumb(const HeroInfo& heroInfo) = 0;
  // The cell's scene object (screens hide cells beyond their heroes).
  virtual engine::GameObject& CellObject() = 0;

  // Makes a cell as a child of parent through the installed maker; null (logged) without one.
  static HeroThumbScript* Create(engine::GameObject& parent, const std::string& name);
  using Maker = std::function<MazeHeroThumbScript*(engine::GameObject& parent, const std::string& name)>;
  static void SetMaker(Maker maker);
};

class MazeHeroThumbScript : public HeroThumbScript {
 public:
  // The remaining HP fraction: the HP bar, and the body at alpha 0.3 at 0 or less, else 1.
  virtual void SetHP(float fHP) = 0;

  static MazeHeroThumbScript* Create(engine::GameObject& parent, const std::string& name);
};
