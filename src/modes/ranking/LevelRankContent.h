// One row of the level-ranking event: badge and rank, the name, the player level and a small
// thumbnail of the representative hero. Grid callback "ShowRankList" with an index that `rows`
// turns into the record; SetRankContent fills the popup's own row.
#pragma once

#include <functional>
#include <string>

#include "data/game/HeroInfo.h"
#include "data/game/RaidUserRankInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"

class HeroThumbScript;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class LevelRankContent : public engine::Component {
  ENGINE_COMPONENT(LevelRankContent, engine::Component)
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 90;
  static void Bind(engine::ClassBinder<LevelRankContent>& b);
  static LevelRankContent* Make(engine::GameObject& parent, const char* name = "LevelRankContent");
  std::function<const RaidUserRankInfo*(int)> rows;
  // The battle hero record of a ranking hero text; nothing under four fields or for a hero
  // the tables do not hold.
  static std::optional<HeroInfo> HeroOf(const std::string& heroText);

  void ShowRankList(const engine::Value& index);
  void SetRow(const RaidUserRankInfo& info);
  // The own row: the record, its hero and the rank as the server sent it (the number when
  // the text is empty).
  void SetRankContent(const RaidUserRankInfo& info, const std::optional<HeroInfo>& hero, const std::string& rankText);
  void SetBlank();

  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* levelLabel() const { return i_labelLevel; }
  engine::ui::Sprite* badge() const { return i_spriteBadge; }
  bool heroShown() const { return m_heroShown; }

 private:
  void Common(const RaidUserRankInfo& info);
  void ShowHero(const std::optional<HeroInfo>& hero);

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBadge = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  HeroThumbScript* i_heroThumb = nullptr;
  bool m_heroShown = false;
};

}  // namespace modes
