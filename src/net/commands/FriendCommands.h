// The commands the sandbox's FriendCommands.cpp answers: the friend list, the player search by
// name and the referral state; and the friend message ("message.send.php") sent from the
// message page. The friend list and the search share one answer shape, read here once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::friends {

// "friend.list.php": the player's friends.
std::string ListText();
// "friend.find.php": players whose name matches; the typed name goes Base64-encoded.
std::string FindText(const std::string& name);
// "recommend.get.php": the referral state the referral page shows.
std::string RecommendText();
// "message.send.php": a short message to another player, the text as given (escaped once).
std::string MessageSendText(std::int64_t targetId, const std::string& text);

// One player of a friend list or search answer ("friend_list" entries).
struct FriendRow {
  int relationId = 0;                                      // "RELATION_ID"
  std::int64_t friendUserId = 0;                           // "FRIEND_USER_ID"
  std::string name;                                        // "FRIEND_NAME", as sent
  int color = 0;                                           // "FRIEND_COLOR"
  int level = 0;                                           // "FRIEND_LEVEL"
  int heroId = 0;                                          // "FRIEND_HERO_ID"
  int heroExp = 0;                                         // "FRIEND_HERO_EXP"
  int playTime = 0;                                        // "FRIEND_PLAY_TIME": seconds since the last connection
  int status = 0;                                          // "FRIEND_STATUS"
  int fusionCount = 0;                                     // "FRIEND_FUSION_COUNT"
  int skinCount = 0;                                       // "FRIEND_HERO_SKIN"
  int type = 0;                                            // "FRIEND_HERO_IMAGE"
  int activeSkill = 0;                                     // "FRIEND_ACTIVE_SKILL"
  int leaderSkill = 0;                                     // "FRIEND_LEADER_SKILL"
  int option1 = 0, option2 = 0, option3 = 0, option4 = 0;  // "FRIEND_HERO_OP_1".."_4"
  // Read only when "HERO_ETC_1" is there; else 0, empty and 0.
  int subStat1 = 0;
  std::string subStat2;
  int subStat3 = 0;
};
// The "friend_list" of a list or search answer, in answer order; entries that are no object
// are skipped, integer keys that are missing (or no number) read as 0. An error when the answer
// is no JSON object or has no "friend_list" list.
engine::Result<std::vector<FriendRow>> ReadFriendList(const std::string& answer);

}  // namespace net::friends
