/*
 * Builds the texts for the offer banners, the level-up rewards and the claim of one reward, and
 * reads the first two answers. The readers differ in strictness: a bad banner is dropped and
 * counted, while a bad reward row fails the whole answer.
 */
#include "net/commands/EventBoardCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::board {

std::string MainText() { return CommandText("epopup.main.php"); }

engine::Result<MainReading> ReadMain(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedObject(*doc, "popuplist", error);
  if (!list) return engine::Error{error};
  MainReading out;
  static const char* const kGroups[3] = {"1", "2", "3"};
  // The keys count from 1 and the array from 0, so group "1" lands in groups[0].
  for (int g = 0; g < 3; ++g) {
    const nlohmann::json* group = answer::Field(*list, kGroups[g]);
    // A group that is absent or no list stays empty and does not add to the skipped count.
    if (!group || !group->is_array()) continue;
    for (const nlohmann::json& item : *group) {
      const nlohmann::json* key = answer::Field(item, "ekey");
      if (!key || !key->is_string()) {
        ++out.skipped;
        continue;
      }
      Banner b;
      b.ekey = key->get<std::string>();
      b.mark = answer::IntOr(item, "mark", 0) == 1;
      b.retime = answer::Int(item, "retime").value_or(-1);
      out.answer.groups[g].push_back(std::move(b));
    }
  }
  return out;
}

std::string LevelQuestText() { return CommandText("event.get.lquest.php"); }

engine::Result<LevelQuestAnswer> ReadLevelQuest(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  answer::Reading r;
  LevelQuestAnswer out;
  out.epoint = r.Need(*doc, "epoint");
  // Checked before the list is looked up, so that a missing point total is the error reported.
  if (!r.ok()) return engine::Error{r.error()};
  std::string error;
  const nlohmann::json* rows = answer::NeedArray(*doc, "qevent_list", error);
  if (!rows) return engine::Error{error};
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const std::string where = "qevent_list " + std::to_string(i) + ": ";
    LevelQuestRow row;
    row.rkey = r.NeedText((*rows)[i], "rkey", where);
    row.rval = r.NeedText((*rows)[i], "rval", where);
    // Checked for each row before it is stored; the prefix tells which row failed, as in
    // "qevent_list 2: ".
    if (!r.ok()) return engine::Error{r.error()};
    out.rows.push_back(std::move(row));
  }
  return out;
}

std::string EventQuestText(const std::string& rowKey) {
  return CommandText("profile.event.quest.php").Add("quest_data", rowKey);
}

}  // namespace net::board
