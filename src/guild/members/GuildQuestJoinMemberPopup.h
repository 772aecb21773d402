// The guild quest's contribution ranking, a page of the common popup (GUILD_QUEST_JOIN_MEMBER):
// the members of the running guild quest by their points, numbered with equal points sharing
// a place, each row with its place, representative hero, name, guild rank and a bar of its
// points against the quest goal. The guild lobby opens it (GuildSubDetailPanel::
// ShowQuestJoinMembers); the close button and the back key close it.
#pragma once

#include <functional>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "guild/GuildMemberInfo.h"

class UIReuseableGrid;
namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace guild {

// One row of the ranking. Grid callback "SetMembersInfo" with the row's index.
class GuildQuestJoinMemberInfo : public engine::Component {
  ENGINE_COMPONENT(GuildQuestJoinMemberInfo, engine::Component)
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 120;
  using Rows = std::function<const GuildMemberInfo*(int index)>;
  static void Bind(engine::ClassBinder<GuildQuestJoinMemberInfo>& b);
  static GuildQuestJoinMemberInfo* Make(engine::GameObject& parent, Rows rows);

  void SetMembersInfo(const engine::Value& index);
  void SetMembersInfo(const GuildMemberInfo& member);
  void SetBlank();

  engine::ui::Label* placeLabel() const { return i_labelPlace; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* rankLabel() const { return i_labelRank; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  float barValue() const;
  const std::vector<engine::ui::Sprite*>& stars() const { return i_spriteStars; }

 private:
  // Draws the representative hero (thumbnail, icons, stars, level); hidden for a hero the
  // tables do not hold.
  void SetHeroInfo(const GuildMemberInfo& m);

  Rows m_rows;
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Sprite* i_spriteProperty = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteStars;
  engine::ui::Label* i_labelHeroLevel = nullptr;
  engine::ui::Label* i_labelPlace = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::ui::Sprite* i_spriteBar = nullptr;  // the bar's fill, its fill amount the share
  engine::ui::Label* i_labelPoint = nullptr;
  float m_fBar = 0;
};

class GuildQuestJoinMemberPopup : public engine::Component {
  ENGINE_COMPONENT(GuildQuestJoinMemberPopup, engine::Component)
 public:
  static constexpr const char* kRowTemplate = "UI/GuildQuestJoinMemberPrefab";
  static void Bind(engine::ClassBinder<GuildQuestJoinMemberPopup>& b);
  // Registers the page with the common popup.
  static void RegisterPopupMenu();
  // Opens the common popup on this page with the members; false when the popup refused (one
  // is shown already).
  static bool Open(const std::vector<GuildMemberInfo>& members);

  void SetList(const std::vector<GuildMemberInfo>& members);
  void OnClickClose();
  const std::vector<GuildMemberInfo>& rows() const { return m_rows; }
  UIReuseableGrid* grid() const { return i_grid; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<GuildMemberInfo> m_rows;  // sorted and numbered
  UIReuseableGrid* i_grid = nullptr;
};

}  // namespace guild
