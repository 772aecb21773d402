/*
 * Builds the quest save request, adding both parameters without checking either for being empty.
 */
#include "net/commands/QuestCommands.h"

#include "net/commands/CommandText.h"

namespace net::quest {

std::string SaveText(const std::string& completeQuestId, const std::string& questData) {
  return CommandText("profile.update.quest.php").Add("quest_complete", completeQuestId).Add("quest_data", questData);
}

}  // namespace net::quest
