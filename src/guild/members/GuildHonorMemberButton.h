// A cell of the guild lobby's honour board: the honour's title (in its colour) and subtitle,
// and the member who holds it drawn as a member row (no skin count); without a holder only
// the title and subtitle show. The info button opens the honour's ranking. Grid callback
// "SetGuildHonorMemberData" with the cell's index.
#pragma once

#include <functional>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "guild/members/GuildMemberButton.h"
#include "guild/members/HonorRules.h"

namespace guild {

class GuildHonorMemberButton : public engine::Component {
  ENGINE_COMPONENT(GuildHonorMemberButton, engine::Component)
 public:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 190;
  using Cells = std::function<const honor::HonorCell*(int index)>;
  static void Bind(engine::ClassBinder<GuildHonorMemberButton>& b);
  static GuildHonorMemberButton* Make(engine::GameObject& parent, GuildSubDetailPanel* panel, Cells cells);

  void SetGuildHonorMemberData(const engine::Value& index);
  void SetGuildHonorMemberData(const honor::HonorCell& cell);
  void SetBlank();
  void OnClickHero();
  void OnClickBody();
  void OnClickInfo();
  int honorId() const { return m_nHonorId; }
  bool hasMember() const;
  const GuildMemberInfo& member() const { return m_guildMemberInfo; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* subtitleLabel() const { return i_labelSubtitle; }
  const MemberRowParts& parts() const { return m_parts; }

 private:
  int m_nHonorId = 0;
  GuildMemberInfo m_guildMemberInfo;
  GuildSubDetailPanel* m_guildPanel = nullptr;
  Cells m_cells;
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelSubtitle = nullptr;
  MemberRowParts m_parts;
};

}  // namespace guild
