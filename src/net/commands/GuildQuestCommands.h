// The guild quests' commands (answered by the sandbox's GuildQuestCommands.cpp): the quests a
// guild's master or senior may start, starting one, and the running quest with the members'
// points. Each answer has one reader here; the guild lobby and the quest view turn them into
// their records (src/guild/quests/).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/GuildCommands.h"

namespace net::guild {

// "guild.get.quest.php?": the quests on offer.
std::string QuestListText();
// "guild.unlock.quest.php?quest_type=N": starts the quest of kind N for the whole guild.
std::string QuestUnlockText(int questType);
// "guild.open.quest.php?": the running quest and the members' points.
std::string QuestOpenText();

// One element of "guild_temp_quest", as sent.
struct QuestOffer {
  int nType = 0;                // "QUEST_TYPE"
  int nGoal = 0;                // "QUEST_GOAL"
  std::string strRewardNormal;  // "QUEST_REWARD_NORMAL"
  std::string strRewardPlay;    // "QUEST_REWARD_PLAY"
  int nRewardTop = 0;           // "QUEST_REWARD_TOP": gems for the top contributors
};
// An error when the text is no JSON object or has no "guild_temp_quest" array; an element that
// is no object or lacks one of its five keys is skipped.
engine::Result<std::vector<QuestOffer>> ReadQuestList(const std::string& answer);

// The quest object is net::guild::QuestObject (GuildCommands.h), which the guild answer carries too.
// The start answer: its "guild_selected_quest"; an error when it is no JSON object or has none.
engine::Result<QuestObject> ReadQuestUnlock(const std::string& answer);

// The open answer: "guild_data"."guildMemberList" and, when a quest runs, "guild_quest".
struct QuestOpenAnswer {
  std::vector<MemberRow> members;
  std::optional<QuestObject> quest;
};
// An error when the text is no JSON object or has no "guild_data" object.
engine::Result<QuestOpenAnswer> ReadQuestOpen(const std::string& answer);

}  // namespace net::guild
