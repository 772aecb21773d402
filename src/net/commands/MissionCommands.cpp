/*
 * Builds the three mission commands and turns a list or claim answer into typed rows. The builders
 * only join a script name with its pairs, while ReadList fails only when ParseObject refuses the
 * text. Anything wrong further in costs at most the row concerned, which is counted instead of
 * kept.
 */
#include "net/commands/MissionCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::mission {

std::string ListText(const std::string& description) {
  return CommandText("mission.list.php").Add("mission_description", description);
}

std::string DailyStatusText(int missionId, int missionType) {
  return CommandText("mission.set.daily.status.php").Add("mission_id", missionId).Add("mission_type", missionType);
}

std::string SubStatusText(int missionId, int missionType) {
  return CommandText("mission.set.sub.status.php").Add("mission_id", missionId).Add("mission_type", missionType);
}

namespace {

// No value comes back both for a key that is not found and for a value WholeAs refuses, so callers
// need one test for either case.
std::optional<int> Whole(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  return v ? answer::WholeAs<int>(*v) : std::nullopt;
}

}  // namespace

engine::Result<MissionListAnswer> ReadList(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  MissionListAnswer out;
  if (const auto clear = Whole(*a, "mission_clear")) out.cleared = clear;
  const json* list = answer::Field(*a, "mission_list");
  // Without a usable list the result is still a success, and a claimed id read just before is
  // kept.
  if (!list || !list->is_array()) return out;
  out.rows.reserve(list->size());
  for (const json& e : *list) {
    // These stay empty for an entry that is no object, so it falls into the same skip as an entry
    // lacking a number.
    std::optional<int> id, type, kind, status;
    if (e.is_object()) {
      id = Whole(e, "MISSION_ID");
      type = Whole(e, "TYPE");
      kind = Whole(e, "MISSION_TYPE");
      status = Whole(e, "MISSION_STATUS");
    }
    // With "TYPE" 3, for example, the entry raises skipped by one and adds no row.
    if (!id || !type || !kind || !status || (*type != 1 && *type != 2)) {
      ++out.skipped;
      continue;
    }
    MissionRow r;
    r.id = *id;
    r.type = *type;
    r.missionType = *kind;
    r.status = *status;
    r.name = answer::TextOr(e, "MISSION_NAME");
    r.count = answer::IntOr(e, "MISSION_COUNT", 0);
    r.goal = answer::IntOr(e, "MISSION_GOAL", 0);
    r.rewardType = answer::TextOr(e, "MISSION_REWARD_NAME");
    r.reward = answer::IntOr(e, "MISSION_REWARD", 0);
    r.exp = answer::IntOr(e, "MISSION_EXP", 0);
    r.point = answer::IntOr(e, "MISSION_POINT", 0);
    out.rows.push_back(std::move(r));
  }
  return out;
}

}  // namespace net::mission
