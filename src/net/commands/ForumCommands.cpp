/*
 * Builds the texts that list, write, delete, recommend and grade forum comments, and reads the
 * list answer. The reader needs nothing but a JSON object: each part of the answer is looked up by
 * itself, and a missing or ill-typed part leaves its field at the default. Both comment lists go
 * through one row reader, which decides whether an element counts as a comment.
 */
#include "net/commands/ForumCommands.h"

#include <charconv>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::forum {

std::string ListText(int forumId, int boardIndex, const std::string& listType) {
  return CommandText("board.get.list.php")
      .Add("forum_id", forumId)
      .Add("board_index", boardIndex)
      .Add("list_type", listType);
}

namespace {
// The separator goes before each number but the first, so {3, 7} gives "3|7" with no bar at either
// end.
std::string Joined(const std::vector<int>& numbers) {
  std::string out;
  for (int n : numbers) {
    if (!out.empty()) out += '|';
    out += std::to_string(n);
  }
  return out;
}
}  // namespace

std::string RecommendText(int forumId, const std::vector<int>& likes, const std::vector<int>& cancels,
                          const std::vector<int>& reports) {
  CommandText t("board.set.recommend.php");
  t.Add("forum_id", forumId);
  // Plain numbers joined by "|": nothing in them needs escaping.
  if (!likes.empty()) t.AddRaw("recomm_list", Joined(likes));
  // An empty list leaves its key out of the request altogether instead of sending an empty value.
  if (!cancels.empty()) t.AddRaw("cancel_list", Joined(cancels));
  if (!reports.empty()) t.AddRaw("notify_list", Joined(reports));
  return t;
}

std::string DeleteText(int boardNo) { return CommandText("board.del.message.php").Add("board_no", boardNo); }

std::string WriteText(int forumId, const std::string& message) {
  return CommandText("board.set.message.php").Add("forum_id", forumId).Add("message", message);
}

// Posts to the same command as a written comment but sends no message key; the board index is
// fixed at 0.
std::string WriteBareText(int forumId, const std::string& listType) {
  return CommandText("board.set.message.php").Add("forum_id", forumId).Add("board_index", 0).Add("list_type", listType);
}

std::string GradeText(int heroBaseId, int point) {
  return CommandText("grade.set.php").Add("heroes_no", heroBaseId).Add("point", point);
}

namespace {
using nlohmann::json;

// The board number is the one required value. On false the row is untouched and the caller drops
// it; the other fields fall back to defaults.
bool ReadRow(const json& o, CommentRow& r) {
  if (!o.is_object()) return false;
  const json* no = answer::Field(o, "BOARD_NO");
  const auto number = no ? answer::WholeAs<int>(*no) : std::nullopt;
  if (!number) return false;
  r.boardNo = *number;
  r.level = answer::IntOr(o, "LEVEL", 0);
  r.name = answer::TextOr(o, "NAME");
  r.color = answer::IntOr(o, "COLOR", 0);
  r.recommCount = answer::IntOr(o, "RECOMM_COUNT", 0);
  r.notifyCount = answer::IntOr(o, "NOTIFY_COUNT", 0);
  r.message = answer::TextOr(o, "MESSAGE");
  r.userId = answer::Int(o, "USER_ID").value_or(0);
  return true;
}

// Null stands for both an absent key and a value that is no list, so one test in the caller covers
// the two.
const json* List(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  return v && v->is_array() ? v : nullptr;
}
}  // namespace

engine::Result<ListAnswer> ReadList(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  const json& a = *parsed;
  ListAnswer out;
  if (const json* best = List(a, "recommTop_list")) {
    out.best.reserve(best->size());
    for (const json& e : *best) {
      CommentRow r;
      if (ReadRow(e, r)) out.best.push_back(std::move(r));
    }
  }
  if (const json* board = List(a, "board_list")) {
    // Counts the elements as they came, before bad rows are dropped: ten elements with one lacking
    // its number give a count of 10 and nine rows.
    out.boardCount = static_cast<int>(board->size());
    out.board.reserve(board->size());
    for (const json& e : *board) {
      CommentRow r;
      if (ReadRow(e, r)) out.board.push_back(std::move(r));
    }
  }
  if (const json* likes = List(a, "userRecomm_list")) {
    for (const json& e : *likes)
      if (const auto v = answer::WholeAs<int>(e)) out.userLikes.push_back(*v);
  }
  // The grade may come as a number or as text, and any other kind leaves the default.
  if (const json* g = answer::Field(a, "grade")) {
    if (g->is_number()) out.grade = g->get<float>();
    else if (g->is_string()) {
      const std::string& t = g->get_ref<const std::string&>();
      float v = 0.0f;
      // Just the error code is tested, so text after the number is ignored: "4.5x" reads as 4.5.
      // Parsing into a separate value leaves the grade alone when the text does not start with a
      // number. The decimal point does not depend on the locale.
      if (std::from_chars(t.data(), t.data() + t.size(), v).ec == std::errc()) out.grade = v;
    }
  }
  // The list must be known to hold an element before the first is indexed, as reading past the end
  // of a constant JSON array is undefined.
  if (const json* grades = List(a, "user_grade"); grades && !grades->empty())
    out.userGrade = answer::IntOr((*grades)[0], "G_POINT", 0);
  // The total is the answer's own figure and is not checked against the number of rows read above.
  out.total = answer::IntOr(a, "board_total", 0);
  return out;
}

}  // namespace net::forum
