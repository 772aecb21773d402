// The forum commands the sandbox's ForumCommands.cpp and HeroCommands.cpp answer: a forum's
// comment list by page ("board.get.list.php"), the batched likes, withdrawals and reports
// ("board.set.recommend.php"), deleting and writing a comment and a hero's grade. The list
// answer is read here once, for the forum view and its bench.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::forum {

// "board.get.list.php": one page of a forum from entry `boardIndex` (0 the first page), in the
// stored sort order `listType`.
std::string ListText(int forumId, int boardIndex, const std::string& listType);
// "board.set.recommend.php": the pending likes, like withdrawals and reports of one forum, each
// list sent only when it is not empty, its board numbers joined by "|".
std::string RecommendText(int forumId, const std::vector<int>& likes, const std::vector<int>& cancels,
                          const std::vector<int>& reports);
// "board.del.message.php": the player's own comment.
std::string DeleteText(int boardNo);
// "board.set.message.php": a new comment, the text as cleaned by the write page (escaped once).
std::string WriteText(int forumId, const std::string& message);
// "board.set.message.php" as the forum view's own write sends it: no message, the list keys.
std::string WriteBareText(int forumId, const std::string& listType);
// "grade.set.php": the player's grade (1 to 5) of a base hero.
std::string GradeText(int heroBaseId, int point);

// One comment of "recommTop_list" or "board_list".
struct CommentRow {
  int boardNo = 0;          // "BOARD_NO"
  int level = 0;            // "LEVEL"
  std::string name;         // "NAME", as sent
  int color = 0;            // "COLOR"
  int recommCount = 0;      // "RECOMM_COUNT"
  int notifyCount = 0;      // "NOTIFY_COUNT"
  std::string message;      // "MESSAGE"
  std::int64_t userId = 0;  // "USER_ID"
};
struct ListAnswer {
  std::vector<CommentRow> best;   // "recommTop_list", in order
  std::vector<CommentRow> board;  // "board_list", in order
  // How many entries "board_list" held, the skipped ones too: the next page starts after them.
  int boardCount = 0;
  std::vector<int> userLikes;  // "userRecomm_list": the board numbers the player likes
  float grade = 0.0f;          // "grade" (0 when absent)
  int userGrade = 0;           // "G_POINT" of the first "user_grade" entry (0 when none)
  int total = 0;               // "board_total"
};
// An error when the answer is no JSON object. Missing lists read as empty and missing numbers
// as 0; a comment that is no object or lacks its "BOARD_NO" is skipped (and still counted in
// boardCount when it came in "board_list").
engine::Result<ListAnswer> ReadList(const std::string& answer);

}  // namespace net::forum
