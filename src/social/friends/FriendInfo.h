// One player of the friend list, the friend search or the mentor candidates: who the player
// is, when last connected and the representative hero the cell shows. A plain record; the
// list and search answers are read into it by FriendInfo::From.
#pragma once

#include <cstdint>
#include <string>

#include "net/commands/FriendCommands.h"

namespace social {

struct FriendInfo {
  int nRelationId = 0;
  std::int64_t nFriendUserId = 0;
  std::string strFriendName;  // the name, marks made inert, wrapped in its colour
  int nFriendLevel = 0;
  int nHeroId = 0;
  int nHeroExp = 0;
  int nPlayTime = 0;  // seconds since the player was last connected
  int nFriendStatus = 0;
  int nFusionCount = 0;
  int nSkinCount = 0;
  int nType = 0;
  int nActiveSkillLevel = 0;
  int nLeaderSkillLevel = 0;
  int nOption1 = 0, nOption2 = 0, nOption3 = 0, nOption4 = 0;
  int nSubStat1 = 0;
  std::string strSubStat2;
  int nSubStat3 = 0;

  // The record of one answer row; the name's own marks are shown as typed, inside the colour
  // of its colour id.
  static FriendInfo From(const net::friends::FriendRow& row);
};

}  // namespace social
