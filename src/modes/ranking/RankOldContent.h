// One row of the past-season list: "RANKING" of the rank, the name ("Lv.n name" for players)
// and the score. Grid callbacks "SetInfoWorld" and "SetInfoGuild" take an index that the
// view's row sources turn into the record.
#pragma once

#include <functional>

#include "data/game/GuildRankInfo.h"
#include "data/player/AccountRecords.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

namespace modes {

class RankOldContent : public engine::Component {
  ENGINE_COMPONENT(RankOldContent, engine::Component)
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 60;
  static void Bind(engine::ClassBinder<RankOldContent>& b);
  static RankOldContent* Make(engine::GameObject& parent);
  std::function<const UserRankInfo*(int)> worldRows;
  std::function<const GuildRankInfo*(int)> guildRows;

  void SetInfoWorld(const engine::Value& index);
  void SetInfoGuild(const engine::Value& index);
  void SetWorld(const UserRankInfo& info);
  void SetGuild(const GuildRankInfo& info);
  void SetBlank();

  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* scoreLabel() const { return i_labelScore; }

 private:
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelScore = nullptr;
};

}  // namespace modes
