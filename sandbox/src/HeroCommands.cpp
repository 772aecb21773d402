// The hero commands: choosing the representative hero. The chosen hero must be one the
// account owns, not a rental, and not of element Z; the answer's "user_data" carries the new
// "LEADER", a refusal its reason.
#include <nlohmann/json.hpp>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

std::int64_t IntOf(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

json Refuse(const char* reason) { return {{"result", 2}, {"reason", reason}}; }

json SetLeader(CommandContext& c) {
  const std::string& text = c.Require("inven_id");
  std::int64_t id = 0;
  try {
    std::size_t used = 0;
    id = std::stoll(text, &used);
    if (used != text.size()) throw CommandError{"SERVERERROR_PARAMS", "inven_id is not a number"};
  } catch (const std::logic_error&) {
    throw CommandError{"SERVERERROR_PARAMS", "inven_id is not a number"};
  }
  const json* hero = nullptr;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object() && IntOf(e, "INVEN_ID") == id) hero = &e;
  if (!hero) return Refuse("SERVERERROR_HERO_NOT_FOUND");
  if (IntOf(*hero, "HERO_ETC_3") != 0) return Refuse("SERVERERROR_HERO_RENTED");
  const auto element = c.state.heroElements.find(static_cast<int>(IntOf(*hero, "ITEM_ID")));
  if (element != c.state.heroElements.end() && element->second == "Z") return Refuse("SERVERERROR_HERO_PROPERTY");
  c.account.userData["LEADER"] = id;
  return {{"result", 1}, {"user_data", {{"LEADER", id}}}};
}

}  // namespace

void AddHeroCommands(CommandTable& table) { table["profile.set.leader.php"] = SetLeader; }

}  // namespace sandbox
