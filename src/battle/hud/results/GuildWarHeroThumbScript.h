// The guild-war result's hero thumbnail cell as the screen uses it: a hero, an empty slot and
// the alive or dead look. The guild screens can install their own cells through SetMaker;
// until then GuildWarHeroThumbStandIn draws a plain cell and records every call.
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

  static GuildWarHeroThumbScript* Create(engine::GameObject& parent, const std::string& name);
  using Maker = std::function<GuildWarHeroThumbScript*(engine::GameObject& parent, const std::string& name)>;
  static void SetMaker(Maker maker);
};

class GuildWarHeroThumbStandIn : public engine::Component, public GuildWarHeroThumbScript {
  ENGINE_COMPONENT(GuildWarHeroThumbStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<GuildWarHeroThumbStandIn>&) {}
  static constexpr int kSize = 80;

  void SetBlank() override;
  void SetHeroThumb(const HeroInfo& heroInfo) override;
  void SetStatus(bool isAlive) override;
  engine::GameObject& CellObject() override { return gameObject(); }

  // Every call in order ("SetBlank", "SetHeroThumb 1101", "SetStatus 0").
  std::vector<std::string> calls;
  bool m_isBlank = true;
  bool m_isAlive = true;
  int m_nHeroId = 0;

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::GameObject* i_objDie = nullptr;

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
};
