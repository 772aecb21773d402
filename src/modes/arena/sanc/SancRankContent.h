// One row of the Sanc top-ranking list: rank badge ("rank_tessar_01" to "04"), rank, grade
// icon, "Lv.{level} {name}", score and the team's five thumbnails; a tap opens the team view.
#pragma once

#include <optional>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/SancCommands.h"

class HeroThumbScript;

namespace modes {

class SancPopup;

class SancRankContent : public engine::Component {
  ENGINE_COMPONENT(SancRankContent, engine::Component)
 public:
  static constexpr int kThumbs = 5;
  static constexpr float kWidth = 640;
  static constexpr float kHeight = 112;
  static void Bind(engine::ClassBinder<SancRankContent>& b);
  static SancRankContent* Make(engine::GameObject& parent, int index);
  // The badge of a rank.
  static const char* BadgeOf(int rank);
  void ShowRankList(SancPopup* parent, const net::sanc::RankInfo& info);
  // The grid's set method: the index of the row's record in the popup's list.
  void ShowRankRow(const engine::Value& index);
  void OnClickContent();

  engine::ui::Sprite* badge() const { return i_spriteGrade; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* rankLabel() const { return i_labelRank; }
  const std::vector<std::optional<HeroInfo>>& heroes() const { return m_strHeroInfoList; }

 private:
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelScore = nullptr;
  engine::ui::Sprite* i_spriteSancGrade = nullptr;
  std::vector<HeroThumbScript*> i_scriptTeamHeroThumb;
  SancPopup* m_scriptParent = nullptr;
  net::sanc::RankInfo m_arenaRankInfo;
  std::vector<std::optional<HeroInfo>> m_strHeroInfoList;
};

}  // namespace modes
