// One comment of a hero or option-card forum as the forum view keeps it: the author, the like
// and report counts, the text and whether the player likes it or it is pinned. Filled by
// ForumHero from a list answer, drawn by ForumItem.
#pragma once

#include <cstdint>
#include <string>

namespace social {

struct ForumCommentInfo {
  int nBoardNo = 0;
  int nUserLevel = 0;
  std::string strUserName;  // already wrapped in the author's colour (the name itself made inert)
  std::int64_t nUserId = 0;
  int nRecommCount = 0;
  int nNotifyCount = 0;  // kept, not shown
  std::string strMessage;
  bool bIsLike = false;
  bool bIsBest = false;
};

}  // namespace social
