// The hero and option-card forums: the comment list by page, likes and reports, deleting and
// writing comments, grades.
//
// Every account keeps its own part of the forums in its data, so a command changes only the
// asking account: "forumPosts" (its comments: "BOARD_NO", "FORUM_ID", "MESSAGE", "TIME"),
// "forumLikes" and "forumReports" (board numbers it liked and reported), "forumDeleted" (sample
// comments of its own it deleted) and "forumGrades" (its grade by base hero). A list gathers
// them from every account; the like and report counts are the sample's own plus one per
// account. Sample comments stand in the forum of hero 429 (three pages of ten, the most liked
// pinned), some written by the mentoring sample 2002.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "Server.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kPageSize = 10;
constexpr int kBestCount = 3;
constexpr int kMaxUnits = 100;
// The average grade of a forum nobody graded.
constexpr double kSampleGrade = 3.5;
constexpr int kSampleForum = 429;

struct Comment {
  int boardNo = 0;
  int forumId = 0;
  std::int64_t userId = 0;
  std::string name;
  int color = 0;
  int level = 0;
  std::string message;
  std::int64_t time = 0;
  int likes = 0;
  int reports = 0;
};

// The sample comments: board numbers 1 to 25, the older the smaller, by five sample authors.
const std::vector<Comment>& SampleComments() {
  static const std::vector<Comment> comments = [] {
    struct Author {
      std::int64_t id;
      const char* name;
      int color;
      int level;
    };
    const Author authors[] = {{1101, "Lobby Sample", 1, 30},
                              {2002, "Elder Rowan", 2, 85},
                              {1102, "Brisk Fern", 3, 41},
                              {1103, "Quiet Moss", 0, 18},
                              {1104, "Amber Wick", 4, 63}};
    const char* texts[] = {"Great tank for the early chapters.",  "Pair her with a healer and she never falls.",
                           "Worth every star of fusion.",         "Her skill clears the second wave at once.",
                           "Best leader for a fire team.",        "Still strong in the arena.",
                           "Slow at first, great once levelled.", "Take her to the guild raid.",
                           "Her look after the skin is lovely.",  "Needs the red option card."};
    std::vector<Comment> out;
    for (int i = 1; i <= 25; ++i) {
      const Author& a = authors[(i - 1) % 5];
      Comment c;
      c.boardNo = i;
      c.forumId = kSampleForum;
      c.userId = a.id;
      c.name = a.name;
      c.color = a.color;
      c.level = a.level;
      c.message = texts[(i - 1) % 10];
      c.time = 1700000000 + i * 3600;
      c.likes = (i * 7) % 11;  // 9, 10 and 8 on boards 11, 3 and 18 lead
      out.push_back(std::move(c));
    }
    return out;
  }();
  return comments;
}

bool Lists(const json& data, const char* key, std::int64_t n) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array()) return false;
  return std::any_of(it->begin(), it->end(), [n](const json& e) { return e.is_number_integer() && e == n; });
}

json& ListOf(Account& a, const char* key) {
  json& list = a.userData[key];
  if (!list.is_array()) list = json::array();
  return list;
}

std::int64_t NumberOf(CommandContext& c, const char* key) { return WholeNumber(c.Require(key), key); }

// Every comment of a forum with its counts, the deleted ones left out.
std::vector<Comment> Gather(const State& state, int forumId) {
  std::vector<Comment> out;
  for (const Comment& s : SampleComments())
    if (s.forumId == forumId) out.push_back(s);
  for (const auto& [id, account] : state.accounts) {
    const json& d = account.userData;
    const auto posts = d.find("forumPosts");
    if (posts == d.end() || !posts->is_array()) continue;
    for (const json& p : *posts) {
      if (!p.is_object() || HeldNumber(p, "FORUM_ID") != forumId) continue;
      Comment c;
      c.boardNo = static_cast<int>(HeldNumber(p, "BOARD_NO"));
      c.forumId = forumId;
      c.userId = id;
      c.name = d.value("NAME", "");
      c.color = static_cast<int>(HeldNumber(d, "COLOR"));
      c.level = static_cast<int>(HeldNumber(d, "LEVEL"));
      c.message = p.value("MESSAGE", "");
      c.time = HeldNumber(p, "TIME");
      out.push_back(std::move(c));
    }
  }
  for (const auto& [id, account] : state.accounts) {
    const json& d = account.userData;
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](const Comment& c) { return c.userId == id && Lists(d, "forumDeleted", c.boardNo); }),
              out.end());
    for (Comment& c : out) {
      c.likes += Lists(d, "forumLikes", c.boardNo);
      c.reports += Lists(d, "forumReports", c.boardNo);
    }
  }
  return out;
}

json Row(const Comment& c) {
  return {{"BOARD_NO", c.boardNo},   {"LEVEL", c.level},          {"NAME", c.name},       {"COLOR", c.color},
          {"RECOMM_COUNT", c.likes}, {"NOTIFY_COUNT", c.reports}, {"MESSAGE", c.message}, {"USER_ID", c.userId}};
}

double AverageGrade(const State& state, int forumId) {
  double sum = 0;
  int n = 0;
  const std::string key = std::to_string(forumId);
  for (const auto& [id, account] : state.accounts) {
    const json& grades = account.userData.value("forumGrades", json::object());
    if (const auto it = grades.find(key); it != grades.end() && it->is_number_integer()) {
      sum += it->get<int>();
      ++n;
    }
  }
  return n == 0 ? kSampleGrade : sum / n;
}

// "board.get.list.php": ten comments from "board_index" in the "list_type" order (0 newest
// first, 1 most liked first); the first page also pins the three most liked.
json ForumList(CommandContext& c) {
  const int forum = static_cast<int>(NumberOf(c, "forum_id"));
  const std::int64_t from = c.query.Find("board_index") ? NumberOf(c, "board_index") : 0;
  const std::string* type = c.query.Find("list_type");
  std::vector<Comment> all = Gather(c.state, forum);
  const auto newest = [](const Comment& a, const Comment& b) {
    return a.time != b.time ? a.time > b.time : a.boardNo > b.boardNo;
  };
  const auto liked = [&](const Comment& a, const Comment& b) {
    return a.likes != b.likes ? a.likes > b.likes : newest(a, b);
  };
  std::vector<Comment> best = all;
  std::sort(best.begin(), best.end(), liked);
  best.erase(std::remove_if(best.begin(), best.end(), [](const Comment& k) { return k.likes < 1; }), best.end());
  if (best.size() > kBestCount) best.resize(kBestCount);
  std::sort(all.begin(), all.end(),
            type && *type == "1" ? std::function<bool(const Comment&, const Comment&)>(liked)
                                 : std::function<bool(const Comment&, const Comment&)>(newest));
  json board = json::array();
  for (std::int64_t i = std::max<std::int64_t>(from, 0);
       i < static_cast<std::int64_t>(all.size()) && i < from + kPageSize; ++i)
    board.push_back(Row(all[static_cast<std::size_t>(i)]));
  json top = json::array();
  if (from == 0)
    for (const Comment& b : best) top.push_back(Row(b));
  json likes = json::array();
  for (const Comment& k : all)
    if (Lists(c.account.userData, "forumLikes", k.boardNo)) likes.push_back(k.boardNo);
  json grades = json::array();
  const json& mine = c.account.userData.value("forumGrades", json::object());
  if (const auto it = mine.find(std::to_string(forum)); it != mine.end() && it->is_number_integer())
    grades.push_back({{"G_POINT", it->get<int>()}});
  return {{"result", 1},
          {"grade", AverageGrade(c.state, forum)},
          {"user_grade", grades},
          {"recommTop_list", top},
          {"board_list", board},
          {"userRecomm_list", likes},
          {"board_total", all.size()}};
}

// The board numbers of a "|" list; a list that is no such list is a parameter error.
std::vector<int> Numbers(CommandContext& c, const char* key) {
  std::vector<int> out;
  const std::string* text = c.query.Find(key);
  if (!text) return out;
  for (const std::string& part : SplitText(*text, '|')) out.push_back(static_cast<int>(WholeNumber(part, key)));
  return out;
}

bool Exists(const std::vector<Comment>& all, int boardNo) {
  return std::any_of(all.begin(), all.end(), [boardNo](const Comment& k) { return k.boardNo == boardNo; });
}

// "board.set.recommend.php": a like and a report count once per player and comment; a batch
// that changes nothing (every like and report already counted, nothing withdrawn) is refused.
json Recommend(CommandContext& c) {
  const int forum = static_cast<int>(NumberOf(c, "forum_id"));
  const std::vector<Comment> all = Gather(c.state, forum);
  bool changed = false;
  json& likes = ListOf(c.account, "forumLikes");
  json& reports = ListOf(c.account, "forumReports");
  for (int n : Numbers(c, "recomm_list"))
    if (Exists(all, n) && !Lists(c.account.userData, "forumLikes", n)) likes.push_back(n), changed = true;
  for (int n : Numbers(c, "cancel_list"))
    for (auto it = likes.begin(); it != likes.end(); ++it)
      if (it->is_number_integer() && *it == n) {
        likes.erase(it);
        changed = true;
        break;
      }
  for (int n : Numbers(c, "notify_list"))
    if (Exists(all, n) && !Lists(c.account.userData, "forumReports", n)) reports.push_back(n), changed = true;
  if (!changed) Refuse("SERVERERROR_FORUM_ALREADY", "every like and report of the batch is already counted");
  return {{"result", 1}};
}

// "board.del.message.php": the player's own comments only.
json Delete(CommandContext& c) {
  const std::int64_t board = NumberOf(c, "board_no");
  json& posts = ListOf(c.account, "forumPosts");
  for (auto it = posts.begin(); it != posts.end(); ++it)
    if (it->is_object() && HeldNumber(*it, "BOARD_NO") == board) {
      posts.erase(it);
      return {{"result", 1}};
    }
  for (const Comment& s : SampleComments())
    if (s.boardNo == board && s.userId == c.account.memberno && !Lists(c.account.userData, "forumDeleted", board)) {
      ListOf(c.account, "forumDeleted").push_back(board);
      return {{"result", 1}};
    }
  Refuse("SERVERERROR_FORUM_NOT_MINE", "comment " + std::to_string(board) + " is not the player's");
}

std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char ch : text) {
    if ((ch & 0xC0) == 0x80) continue;
    units += ch >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string Folded(std::string t) {
  for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return t;
}

// The banned words of the client's lists (sandbox/data/words/), letter case folded; read once.
const std::vector<std::string>& BannedWords() {
  static std::vector<std::string> words;
  static std::once_flag once;
  std::call_once(once, [] {
    for (const char* file : {"BAD_WORD_EN_US.txt", "BAD_WORD_KO_KR.txt"}) {
      std::ifstream in(DefaultDataDir() / "words" / file);
      for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) words.push_back(Folded(line));
      }
    }
  });
  return words;
}

// Every banned word masked with "*", one a byte of the word (the client masks a character a
// character; this is the server's second look, for what a client let through).
std::string Masked(std::string text) {
  for (const std::string& w : BannedWords())
    for (std::size_t at = Folded(text).find(w); at != std::string::npos; at = Folded(text).find(w, at + w.size()))
      text.replace(at, w.size(), std::string(w.size(), '*'));
  return text;
}

std::string Trimmed(const std::string& t) {
  const char* blanks = " \t\r\n\v\f";
  const auto first = t.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return t.substr(first, t.find_last_not_of(blanks) - first + 1);
}

// "board.set.message.php": the decoded text with banned words masked, 1 to 100
// UTF-16 units.
json Write(CommandContext& c) {
  const int forum = static_cast<int>(NumberOf(c, "forum_id"));
  const std::string* message = c.query.Find("message");
  if (!message) Refuse("FORUM_WRITE_LENGTH_ERROR", "no message");
  const std::string text = Trimmed(*message);
  const std::size_t units = Utf16Units(text);
  if (units == 0 || units > static_cast<std::size_t>(kMaxUnits)) Refuse("FORUM_WRITE_LENGTH_ERROR", "1 to 100 units");
  const std::int64_t seq = HeldNumber(c.account.userData, "forumPostSeq") + 1;
  c.account.userData["forumPostSeq"] = seq;
  const std::int64_t board = c.account.memberno * 1000 + seq % 1000;
  ListOf(c.account, "forumPosts")
      .push_back({{"BOARD_NO", board}, {"FORUM_ID", forum}, {"MESSAGE", Masked(text)}, {"TIME", c.state.clock.Now()}});
  return {{"result", 1}};
}

// "grade.set.php": 1 to 5, one grade per player and hero (a new grade replaces the old).
json Grade(CommandContext& c) {
  const std::int64_t hero = NumberOf(c, "heroes_no");
  const std::int64_t point = NumberOf(c, "point");
  if (point < 1 || point > 5) Refuse("GPA_SELECT_POINT_ERROR", "a grade is 1 to 5");
  json& grades = c.account.userData["forumGrades"];
  if (!grades.is_object()) grades = json::object();
  grades[std::to_string(hero)] = point;
  return {{"result", 1}};
}

}  // namespace

void AddForumCommands(CommandTable& table) {
  table["board.get.list.php"] = ForumList;
  table["board.set.recommend.php"] = Recommend;
  table["board.del.message.php"] = Delete;
  table["board.set.message.php"] = Write;
  table["grade.set.php"] = Grade;
}

}  // namespace sandbox
