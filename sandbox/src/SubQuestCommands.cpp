// The sub-quest chains: the lecture chain's list. The chains' steps themselves are saved and
// claimed by the quest save of LobbyCommands.cpp, which also keeps each chain's order.
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

namespace {

// The sub-quest steps the account holds (id and progress), in its quest list's order; the
// client draws the chain from its own player model, so the list is for information.
json SubQuestList(CommandContext& c) {
  json list = json::array();
  const json& d = c.account.userData;
  if (const auto q = d.find("questList"); q != d.end() && q->is_array())
    for (const json& e : *q) {
      if (!e.is_object()) continue;
      const auto id = e.find("QUEST_ID");
      const auto data = e.find("QUEST_DATA");
      if (id == e.end() || !id->is_string() || id->get<std::string>().rfind('S', 0) != 0) continue;
      list.push_back({{"QUEST_ID", *id},
                      {"QUEST_DATA", data != e.end() && data->is_number_integer() ? *data : json(0)}});
    }
  return {{"result", 1}, {"squest_list", list}};
}

}  // namespace

void AddSubQuestCommands(CommandTable& table) { table["event.get.squest.php"] = SubQuestList; }

}  // namespace sandbox
