// A member row of the guild lobby's member lists (the own guild's member tab and another
// guild's list): name, guild rank, level, time since last play and the representative hero.
// The hero opens the member's team view (on the member's world); the body opens the member
// action popup when the player outranks the member. Grid callback "SetGuildMemberData" with
// the row's index. MemberRowParts are the parts it shares with the honour cell.
#pragma once

#include <functional>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "guild/GuildMemberInfo.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildSubDetailPanel;

// The member parts of a row: labels, the hero icon with its stars and marks. The hero icon and
// the row's body are buttons whose taps the owner handles.
struct MemberRowParts {
  engine::GameObject* root = nullptr;
  engine::GameObject* hero = nullptr;  // the hero icon with its marks, hidden without a hero
  engine::ui::Label* name = nullptr;
  engine::ui::Label* rank = nullptr;
  engine::ui::Label* level = nullptr;
  engine::ui::Label* time = nullptr;
  engine::ui::Label* desc = nullptr;
  engine::ui::Label* skinCount = nullptr;  // null in the honour cell
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Sprite* unitType = nullptr;
  engine::ui::Sprite* potential = nullptr;
  engine::ui::Sprite* property = nullptr;
  std::vector<engine::ui::Sprite*> stars;

  // Builds the parts under `parent` in a box of `width`: the hero at the left, the texts right
  // of it; `onHero` runs on a tap of the hero.
  void Build(engine::GameObject& parent, int width, bool withSkinCount, int depth, std::function<void()> onHero);
  // Fills them from the member (the player's own row shows no time since last play).
  void Fill(const GuildMemberInfo& m);
};

// What both row kinds do on a tap: the hero opens the member's team view; the body opens the
// member popup of the panel at `worldPos` when the player outranks a member of their guild.
void OpenMemberTeam(const GuildMemberInfo& m);
bool OutranksMember(const GuildMemberInfo& m);
void OpenMemberPopup(const GuildMemberInfo& m, GuildSubDetailPanel* panel, engine::Vec3 worldPos);

class GuildMemberButton : public engine::Component {
  ENGINE_COMPONENT(GuildMemberButton, engine::Component)
 public:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 112;
  using Rows = std::function<const GuildMemberInfo*(int index)>;
  static void Bind(engine::ClassBinder<GuildMemberButton>& b);
  static GuildMemberButton* Make(engine::GameObject& parent, GuildSubDetailPanel* panel, Rows rows);

  void SetGuildMemberData(const engine::Value& index);
  void SetGuildMemberData(const GuildMemberInfo& member, GuildSubDetailPanel* panel);
  void SetBlank();
  void OnClickHero();
  void OnClickBody();
  const GuildMemberInfo& member() const { return m_guildMemberInfo; }
  const MemberRowParts& parts() const { return m_parts; }

 private:
  GuildMemberInfo m_guildMemberInfo;
  GuildSubDetailPanel* m_guildPanel = nullptr;
  Rows m_rows;
  engine::GameObject* i_objBody = nullptr;
  MemberRowParts m_parts;
};

}  // namespace guild
