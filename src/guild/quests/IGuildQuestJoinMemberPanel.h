// What the guild quest view needs of the members' contribution ranking: the page of the common
// popup (GUILD_QUEST_JOIN_MEMBER) carries a component with this interface and takes the member
// rows of the view's last fill. Until a ranking page registers itself the request is logged by
// the popup layer and nothing opens.
#pragma once

#include <vector>

#include "guild/GuildMemberInfo.h"

namespace guild {

class IGuildQuestJoinMemberPanel {
 public:
  virtual ~IGuildQuestJoinMemberPanel() = default;
  virtual void SetList(const std::vector<GuildMemberInfo>& members) = 0;
};

// Opens the ranking page with the members; false when the popup layer dropped the request.
bool ShowGuildQuestJoinMemberInfo(const std::vector<GuildMemberInfo>& members);

}  // namespace guild
