// One hero figure of the own guild's lobby: a member's representative hero as an animated
// figure, the member's name and the title of one of the member's honours. The lobby
// (GuildSubDetailPanel::SetLobbyHero) fills one per slot, the most recently active member first.
#pragma once

#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::figure {
class Figure;
}
namespace engine::ui {
class Label;
}

namespace guild {

class GuildLobbyHeroButton : public engine::Component {
  ENGINE_COMPONENT(GuildLobbyHeroButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildLobbyHeroButton>& b);
  // A slot under parent at pos, its figure turned by yaw degrees about the vertical axis (a
  // turned figure wears the hero's team-side skin).
  static GuildLobbyHeroButton* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 pos, float yaw);

  // position: the slot index; a lower one is drawn over higher ones. honorId 0: no title.
  void SetHeroInfo(const HeroInfo& hero, const std::string& name, int position, int honorId);
  void SetHeroAnimation(const std::string& animation);
  void OnClickHero() {}

  const HeroInfo& heroInfo() const { return m_heroInfo; }
  engine::figure::Figure* figure() const { return i_hero; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* honorLabel() const { return i_labelHonor; }

 private:
  engine::figure::Figure* i_hero = nullptr;
  HeroInfo m_heroInfo;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelHonor = nullptr;
  float m_fYaw = 0.0f;  // the figure's turn about the vertical axis, degrees
};

}  // namespace guild
