// The guild-war result's hero thumbnail cell as the screen uses it: a hero, an empty slot and
// the alive or dead look. The guild library installs its cells through SetMaker at start;
// without a maker no cell is made (logged) and the screen shows its rows empty.
#pragma once

#include <functional>
#include <string>

#include "data/game/HeroInfo.h"

namespace engine {
class GameObject;
}

class GuildWarHeroThumbScript {
 public:
  virtual ~GuildWarHeroThumbScript() = default;

  // An empty slot: hero parts hidden, guide "team_thumb_none", no death icon.
  virtual void SetBlank() = 0;
  // Shows the thumbnail's parts and draws the hero.
  virtual void SetHeroThumb(const HeroInfo& heroInfo) = 0;
  // Alive: background alpha 1, no death icon; dead: alpha 0.4 and the death icon.
  virtual void SetStatus(bool isAlive) = 0;
  virtual engine::GameObject& CellObject() = 0;

  // Makes a cell as a child of parent through the installed maker; null without one.
  static GuildWarHeroThumbScript* Create(engine::GameObject& parent, const std::string& name);
  using Maker = std::function<GuildWarHeroThumbScript*(engine::GameObject& parent, const std::string& name)>;
  static void SetMaker(Maker maker);
};
