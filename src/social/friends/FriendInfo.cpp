/*
 * Turns one row of a friend answer into the record that the lists sort and the cells draw; the
 * values go over as they come, except the name, which is wrapped in its colour on the way.
 */
#include "social/friends/FriendInfo.h"

#include "data/rules/CUtils.h"

namespace social {

FriendInfo FriendInfo::From(const net::friends::FriendRow& r) {
  FriendInfo f;
  f.nRelationId = r.relationId;
  f.nFriendUserId = r.friendUserId;
  // The name's own marks are made inert before its colour goes round it.
  f.strFriendName = CUtils::GetColoredName(r.name, r.color);
  f.nFriendLevel = r.level;
  f.nHeroId = r.heroId;
  f.nHeroExp = r.heroExp;
  f.nPlayTime = r.playTime;
  f.nFriendStatus = r.status;
  f.nFusionCount = r.fusionCount;
  f.nSkinCount = r.skinCount;
  f.nType = r.type;
  f.nActiveSkillLevel = r.activeSkill;
  f.nLeaderSkillLevel = r.leaderSkill;
  f.nOption1 = r.option1;
  f.nOption2 = r.option2;
  f.nOption3 = r.option3;
  f.nOption4 = r.option4;
  f.nSubStat1 = r.subStat1;
  // The second sub stat is a text, between two whole numbers.
  f.strSubStat2 = r.subStat2;
  f.nSubStat3 = r.subStat3;
  return f;
}

}  // namespace social
