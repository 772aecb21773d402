// The ranking panel's past-season view: the previous season of the world, guild-war or guild-raid
// list with the player's own entry (name, score, rank, badge, percentage, and the representative
// hero or the guild ribbon), rows RankOldContent. Filled by the panel from the answer of the
// past-season list (net::ranking); the scroll view goes back to its start at the end of the frame
// of a fill.
#pragma once

#include <string>
#include <vector>

#include "data/game/GuildRankInfo.h"
#include "data/player/AccountRecords.h"
#include "engine/objects/Component.h"
#include "gameui/ranking/RankHeroBlock.h"
#include "net/commands/RankingCommands.h"

class UIReuseableGrid;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class RankOld : public engine::Component {
  ENGINE_COMPONENT(RankOld, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RankOld>& b);
  static RankOld* Make(engine::GameObject& parent);

  void SetInfoWorld(const net::ranking::ListAnswer& answer);
  void SetInfoGuild(const net::ranking::ListAnswer& answer);
  void SetInfoRaid(const net::ranking::ListAnswer& answer) { SetInfoGuild(answer); }
  void OnActive();
  void Hide();
  bool IsOpen() const;

  const std::vector<UserRankInfo>& worldRows() const { return m_worldRows; }
  const std::vector<GuildRankInfo>& guildRows() const { return m_guildRows; }
  UIReuseableGrid* grid() const { return i_grid; }
  engine::ui::Label* myNameLabel() const { return i_labelName; }
  engine::ui::Label* myRankLabel() const { return i_labelRank; }
  engine::ui::Label* myPercentLabel() const { return i_labelPercent; }
  engine::GameObject* noGuildView() const { return i_objNoGuild; }
  engine::GameObject* myView() const { return i_objMy; }
  engine::ui::Sprite* ribbon() const { return i_spriteRibbon; }  // the own guild's ribbon

 protected:
  void LateUpdate() override;

 private:
  void SetOwnRank(std::int64_t score, int rank, int count, int threshold);

  std::vector<UserRankInfo> m_worldRows;
  std::vector<GuildRankInfo> m_guildRows;
  bool m_isChange = false;  // a fill waits for its scroll reset
  engine::GameObject* i_objMy = nullptr;
  engine::GameObject* i_objNoGuild = nullptr;
  UIReuseableGrid* i_grid = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelScore = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelPercent = nullptr;
  engine::ui::Sprite* i_spriteBadge = nullptr;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  RankHeroBlock m_hero;
};

}  // namespace modes
