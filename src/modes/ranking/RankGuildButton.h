// One row of the guild-war and guild-raid rankings: badge and rank, the guild's name, ribbon
// and world, the score, the rank-change mark and the record text; a tap opens the guild menu on
// that guild (another world's, the player's own, or one of this world). Grid callback
// "SetRankGuildInfo".
#pragma once

#include <functional>
#include <string>

#include "data/game/GuildRankInfo.h"
#include "engine/messages/Value.h"
#include "gameui/ranking/RankCellBase.h"
#include "gameui/ranking/RankRowRules.h"

class RankGuildButton : public RankCellBase {
  ENGINE_COMPONENT(RankGuildButton, RankCellBase)
 public:
  static void Bind(engine::ClassBinder<RankGuildButton>& b);
  static RankGuildButton* Make(engine::GameObject& parent);
  // The record and its record text ("GUILD_WAR_MATCH_INFO", empty for the raid).
  struct Row {
    GuildRankInfo info;
    std::string text;
  };
  std::function<const Row*(int index)> rows;

  void SetRankGuildInfo(const engine::Value& index);
  void SetRankGuild(const GuildRankInfo& info, const std::string& recordText);
  void OnClick();
  // The rank-change mark on the given labels and arrow (the panel's own guild uses it too).
  static void SetChangeRank(const RankRowRules::ChangeMark& mark, engine::ui::Label* change, engine::ui::Label* diff,
                            engine::ui::Sprite* arrow);

  const GuildRankInfo& record() const { return m_guildRankInfo; }
  engine::ui::Label* changeLabel() const { return change_; }
  engine::ui::Label* diffLabel() const { return diff_; }
  engine::ui::Sprite* arrow() const { return arrow_; }
  engine::ui::Sprite* ribbon() const { return ribbon_; }

 protected:
  void OnTapBody() override { OnClick(); }

 private:
  GuildRankInfo m_guildRankInfo;
  engine::ui::Sprite* ribbon_ = nullptr;
  engine::ui::Sprite* world_ = nullptr;
  engine::ui::Label* change_ = nullptr;
  engine::ui::Label* diff_ = nullptr;
  engine::ui::Sprite* arrow_ = nullptr;
};
