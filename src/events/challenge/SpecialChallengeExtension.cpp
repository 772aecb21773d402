/*
 * Answers per-grade questions for the special challenge board from fixed switch tables, with the
 * player's purchase list as the one piece of live data. The functions keep no state, so they can
 * be called in any order. ToServerPurchaseKey decides which grades have a package at all, and
 * IsPurchased builds on it; Name likewise supplies the grade part of ShowCountKey. A new grade has
 * to be added to each table separately, because most of them quietly fall back to a default.
 */
#include "events/challenge/SpecialChallengeExtension.h"

#include <algorithm>

#include "data/player/CUserData.h"
#include "engine/ui/Format.h"

namespace tavrik {

int SpecialChallengeExtension::UnlockLevel(SpecialChallengeGrades grade) {
  switch (grade) {
    case SpecialChallengeGrades::MID: return 30;
    case SpecialChallengeGrades::HIGH: return 60;
    case SpecialChallengeGrades::MASTER: return 80;
    // BEGINNER takes this branch too, so its tab opens at level 1.
    default: return 1;
  }
}

std::optional<std::string> SpecialChallengeExtension::ToServerPurchaseKey(SpecialChallengeGrades grade) {
  switch (grade) {
    case SpecialChallengeGrades::BEGINNER: return "CHALLENGE_1";
    case SpecialChallengeGrades::MID: return "CHALLENGE_2";
    case SpecialChallengeGrades::HIGH: return "CHALLENGE_3";
    case SpecialChallengeGrades::MASTER: return "CHALLENGE_4";
    default: return std::nullopt;
  }
}

std::string SpecialChallengeExtension::IconSpriteName(SpecialChallengeGrades grade) {
  std::string name = "packagequest_icon_";
  switch (grade) {
    case SpecialChallengeGrades::BEGINNER: return name + "beginner";
    case SpecialChallengeGrades::MID: return name + "mid";
    case SpecialChallengeGrades::HIGH: return name + "high";
    case SpecialChallengeGrades::MASTER: return name + "master";
    default: return name;
  }
}

int SpecialChallengeExtension::Mileage(SpecialChallengeGrades grade) {
  switch (grade) {
    case SpecialChallengeGrades::BEGINNER: return 30;
    case SpecialChallengeGrades::MID: return 50;
    case SpecialChallengeGrades::HIGH: return 100;
    case SpecialChallengeGrades::MASTER: return 300;
    default: return 0;
  }
}

bool SpecialChallengeExtension::IsPurchased(SpecialChallengeGrades grade) {
  const auto key = ToServerPurchaseKey(grade);
  // A grade without a package, such as NONE or CHALLENGE_PROGRESS, counts as not purchased, and
  // the player's list is not searched.
  if (!key) return false;
  const auto& list = CUserData::Instance().userInfoData.eventPurchasedList;
  return std::any_of(list.begin(), list.end(), [&](const PurchasedPackageInfo& p) { return p.strKey == *key; });
}

const char* SpecialChallengeExtension::Name(SpecialChallengeGrades grade) {
  switch (grade) {
    case SpecialChallengeGrades::NONE: return "NONE";
    case SpecialChallengeGrades::BEGINNER: return "BEGINNER";
    case SpecialChallengeGrades::MID: return "MID";
    case SpecialChallengeGrades::HIGH: return "HIGH";
    case SpecialChallengeGrades::MASTER: return "MASTER";
    case SpecialChallengeGrades::CHALLENGE_PROGRESS: return "CHALLENGE_PROGRESS";
  }
  // Every enumerator returns inside the switch, so this line serves only a number cast to the enum
  // that matches none of them.
  return "NONE";
}

std::string SpecialChallengeExtension::ShowCountKey(SpecialChallengeGrades grade) {
  // MID gives "sp.challenge.contents.MID.show.count". The key contains the text from Name, so
  // changing a spelling there would leave counts stored under the old key unread.
  return engine::ui::Format("sp.challenge.contents.{0}.show.count", Name(grade));
}

}  // namespace tavrik
