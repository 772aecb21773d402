// One card of the guild war's team view: the attack card (floor 0) or a defence floor card,
// with its floor name, leader buff, power and cost against its limit, the guild's ribbon, the
// look of the own or the other guild (mirrored floor mark), and the dim with the scrolling
// cost-alert strips for a fallen floor ("GUILD_WAR_ALL_KILL") or a team over its cost
// ("TEAM_COST_OVER").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class TeamCostAlert;

namespace guild {

class GuildWarTeamInfo : public engine::Component {
  ENGINE_COMPONENT(GuildWarTeamInfo, engine::Component)
 public:
  static constexpr int kWidth = 680;
  static constexpr int kHeight = 180;
  static void Bind(engine::ClassBinder<GuildWarTeamInfo>&) {}
  static GuildWarTeamInfo* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos);

  void SetInfo(int nFloor, const std::vector<const HeroInfo*>& listHeroInfo, bool bMyGuild, int nTeamCost,
               int nGuildSymbol);
  void SetClosed(bool closed);
  void CheckTeamCost();

  bool IsMyGuild() const { return m_bMyGuild; }
  int GetCost() const { return m_nCost; }
  int GetTeamCost() const { return m_nTeamCost; }
  // Read-only views for tests.
  std::string floorText() const;
  std::string costText() const;
  std::string bannerText() const;  // the alert strips' text
  bool alertRunning() const;
  bool dimShown() const;
  // The ribbon's sprite, empty while the card shows none.
  std::string ribbon() const;
  std::string background() const;
  engine::Vec3 floorSpritePosition() const;

 private:
  int m_nCost = 0;
  int m_nTeamCost = 0;
  bool m_bMyGuild = true;
  bool m_bClosed = false;
  engine::ui::Sprite* i_textureBG = nullptr;
  engine::ui::Sprite* i_spriteFloor = nullptr;
  engine::ui::Label* i_labelFloorInfo = nullptr;
  engine::ui::Label* i_labelLeaderBuff = nullptr;
  engine::ui::Label* i_labelTeamPower = nullptr;
  engine::ui::Label* i_labelCost = nullptr;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  TeamCostAlert* i_Alert = nullptr;
  engine::Ref<engine::GameObject> i_objDim, i_objCost;
};

}  // namespace guild
