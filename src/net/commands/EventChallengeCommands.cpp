/*
 * Builds the texts that list the challenges and claim one, and reads the list answer into rows.
 * Bad rows are skipped and counted, so one of them does not cost the player the rest of the board.
 */
#include "net/commands/EventChallengeCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::challenge {

std::string ListText() { return CommandText("challenge.list.php"); }

std::string SetStatusText(std::int64_t challengeNo) {
  return CommandText("challenge.set.status.php").Add("challenge_no", challengeNo);
}

namespace {

// An absent key and a value that is no whole number both give an empty result, so the caller needs
// one test for the two.
std::optional<int> Whole(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  return v ? answer::WholeAs<int>(*v) : std::nullopt;
}

}  // namespace

engine::Result<ChallengeListAnswer> ReadList(const std::string& text) {
  auto a = answer::Parse(text);
  if (!a) return engine::Error{"the challenge list answer is no JSON object"};
  ChallengeListAnswer out;
  const json* list = answer::Field(*a, "challenge_list");
  if (!list || !list->is_array()) return out;
  out.rows.reserve(list->size());
  for (const json& e : *list) {
    // For an element that is no object these stay empty, and the test below skips it like an
    // incomplete one. That test checks presence before it dereferences the group.
    std::optional<int> group, no, type, status;
    if (e.is_object()) {
      group = Whole(e, "GROUP");
      no = Whole(e, "NO");
      type = Whole(e, "CHALLENGE_TYPE");
      status = Whole(e, "STATUS");
    }
    if (!group || !no || !type || !status || *group < 1 || *group > 5) {
      ++out.skipped;
      continue;
    }
    ChallengeRow r;
    r.group = *group;
    r.no = *no;
    r.type = *type;
    r.status = *status;
    // From here on a missing value takes a default and does not drop the row.
    r.id = answer::TextOr(e, "CHALLENGE_ID");
    r.goal = answer::IntOr(e, "CHALLENGE_GOAL", 0);
    r.count = answer::IntOr(e, "CHALLENGE_COUNT", 0);
    r.reward = answer::TextOr(e, "REWARD");
    r.isPurchase = answer::IntOr(e, "IS_PURCHASE", 0) == 1;
    out.rows.push_back(std::move(r));
  }
  return out;
}

}  // namespace net::challenge
