// The small hero thumbnail cells of the result screens, as the screens use them: a hero drawn
// from its battle record, a blank slot and the ace mark (HeroThumbScript), and the maze cell's
// remaining-HP look (MazeHeroThumbScript). The hero screens can install their own cells
// through SetMaker; until then HeroThumbStandIn draws a plain cell and records every call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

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

  // Makes a cell as a child of parent, through the installed maker or the stand-in.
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

class HeroThumbStandIn : public engine::Component, public MazeHeroThumbScript {
  ENGINE_COMPONENT(HeroThumbStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<HeroThumbStandIn>&) {}
  static constexpr int kSize = 96;

  void SetAce() override;
  void SetBlank() override;
  void SetHeroThumb(const HeroInfo& heroInfo) override;
  void SetHP(float fHP) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  // Every call in order ("SetAce", "SetBlank", "SetHeroThumb 1101", "SetHP 0.5").
  std::vector<std::string> calls;
  bool m_isAce = false;
  bool m_isBlank = true;
  int m_nHeroId = 0;
  float m_fHP = 1.0f;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Sprite* i_sliderHP = nullptr;
  engine::GameObject* i_objAce = nullptr;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
};
