/*
 * Compares hour stamps to tell whether a hero's rental has run out.
 */
#include "data/player/MyHeroInfo.h"

#include "data/rules/CUtils.h"

bool MyHeroInfo::IsRentTimeover() const {
  if (nSubStat3 == 0) return false;
  return CUtils::GetDateStamp() >= nSubStat3;
}
