// Packages and card days: whether a package is on offer for the player, how many more may be
// bought, and how many days the monthly and weekly cards still run.
#include <array>
#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/time/WallClock.h"

namespace {

using G = GuerillaEvent;

// Read both ways: GetGuerillaEventName goes from number to name, TryParseGuerillaEvent from name
// to number. The spelling matters, since names are compared with event texts, and a name
// containing "NOT_USE" switches its package off. Numbers without an entry, such as 34 to 39, are
// shown as digits.
constexpr std::pair<int, const char*> kNames[] = {{0, "NONE"},
                                                  {7, "MONTHLY"},
                                                  {8, "BEGINNER"},
                                                  {9, "NOT_USE_1"},
                                                  {10, "NOT_USE_2"},
                                                  {11, "NOT_USE_3"},
                                                  {12, "TRAINING"},
                                                  {13, "OPTION"},
                                                  {14, "BATTLE"},
                                                  {15, "ARTHUR"},
                                                  {16, "NOT_USE_4"},
                                                  {17, "YGG"},
                                                  {18, "POPTION"},
                                                  {19, "DEATH"},
                                                  {20, "ARTH"},
                                                  {21, "URD"},
                                                  {22, "MASTER"},
                                                  {23, "ISIS"},
                                                  {24, "HERCULES"},
                                                  {25, "HAYREDDIN"},
                                                  {26, "MORDRED"},
                                                  {27, "NIKE"},
                                                  {28, "WEEKLY"},
                                                  {29, "BASTET"},
                                                  {30, "DIANCECHT"},
                                                  {31, "HARALD"},
                                                  {32, "HANNIBAL"},
                                                  {33, "MASTER_2"},
                                                  {40, "RA"},
                                                  {41, "LISE"},
                                                  {42, "MARY"},
                                                  {43, "CHOICEBOX"},
                                                  {44, "MULAN"},
                                                  {45, "MICHAEL"},
                                                  {46, "DEFENCE"},
                                                  {47, "DEFENCE_11"},
                                                  {48, "DEFENCE_10"},
                                                  {49, "DEFENCE_9"},
                                                  {50, "DEFENCE_8"},
                                                  {51, "DEFENCE_7"},
                                                  {52, "DEFENCE_6"},
                                                  {53, "DEFENCE_5"},
                                                  {54, "DEFENCE_4"},
                                                  {55, "DEFENCE_3"},
                                                  {56, "DEFENCE_2"},
                                                  {57, "DEFENCE_1"},
                                                  {58, "MIRACLE"},
                                                  {59, "MIRACLE_PLUS"},
                                                  {60, "DAILY_PLUS"},
                                                  {61, "NY"},
                                                  {62, "IZANAMI"},
                                                  {63, "POSEIDON"},
                                                  {64, "PIECE_COUPON"},
                                                  {65, "LILITH"},
                                                  {66, "RAPHAEL"},
                                                  {67, "FIRST"},
                                                  {68, "DEFENCE_0"},
                                                  {69, "DEVIL"},
                                                  {70, "TRANSCEND"},
                                                  {71, "ANNH1"},
                                                  {72, "ANNH2"},
                                                  {73, "ANNH3"},
                                                  {74, "ANNH4"},
                                                  {75, "RHEA"},
                                                  {76, "ORWEN"},
                                                  {77, "ORWEN_EVENT"},
                                                  {78, "ULTRA_PREMIUM"},
                                                  {79, "RETURN_SUMMONER"},
                                                  {80, "GRAND_OPEN"},
                                                  {81, "FULL_MOON"},
                                                  {82, "MOON_BLESSING"},
                                                  {83, "PRE_CHRISTMAS"},
                                                  {84, "CHRISTMAS"},
                                                  {85, "CARNIVAL_PACKAGE"},
                                                  {86, "GHOST_MUSASHI"},
                                                  {87, "GHOST_MUSASHI_PACKAGE"},
                                                  {88, "SUPER_RARE_54"},
                                                  {89, "SUPER_RARE_55"},
                                                  {90, "SUPER_RARE_56"},
                                                  {91, "FIGHTER"},
                                                  {92, "SPRING_PICNIC"},
                                                  {93, "GREEN_LEAF"},
                                                  {94, "ULTRA_PREMIUM2"},
                                                  {95, "VACANCE"},
                                                  {96, "MASTER_3"},
                                                  {97, "BLUE_SKY"},
                                                  {98, "NEW_SERVER"},
                                                  {99, "GOLDEN"},
                                                  {103, "CHALLENGE_1"},
                                                  {104, "CHALLENGE_2"},
                                                  {105, "CHALLENGE_3"},
                                                  {106, "CHALLENGE_4"},
                                                  {107, "STARTER_1"},
                                                  {108, "STARTER_2"},
                                                  {109, "STARTER_3"},
                                                  {110, "STARTER_4"},
                                                  {200, "SUPER_CHOICE"},
                                                  {999, "FIRST_BONUS"},
                                                  {1000, "END"}};

// Gives a reference to the live user data, so a caller sees the present lists and not a copy.
const UserInfo& U() { return CUserData::Instance().userInfoData; }

// An offer of the package: a PURCHASE_PACK event whose first value reads as the package.
bool IsOfferOf(const EventInfo& e, GuerillaEvent id) {
  if (e.nEventType != GameEventType::PURCHASE_PACK) return false;
  GuerillaEvent offered;
  // Events may name the package by word or by number, so "BATTLE" and "14" are the same offer.
  // Parsing first and comparing ids treats both alike.
  return CUtils::TryParseGuerillaEvent(e.strValue1, offered) && offered == id;
}
// The second value of an offer is the number of purchases it allows; below 1 it sets no count, and
// GetEventPackageMaxCount looks further.
int OfferLimit(const EventInfo& e) { return CUtils::ParseInt(e.strValue2); }

// Ties a package that can be offered to one player for a limited time to the text that marks this
// offer in strEventRelayPackage and to the key of its purchase records.
struct Relay {
  GuerillaEvent id;
  const char* relayKey;
  const char* purchaseKey;
};
constexpr Relay kRelays[] = {{G::ORWEN_EVENT, "relay_hero_orwen", "ORWEN_EVENT"},
                             {G::RETURN_SUMMONER, "relay_return_summoner", "RETURN_SUMMONER"},
                             {G::GRAND_OPEN, "relay_grand_open", "GRAND_OPEN"}};

// Any record with this key counts, whatever its event number and however many purchases it has
// left.
bool HasPurchase(const char* key) {
  for (const auto& p : U().eventPurchasedList) {
    if (p.strKey == key) return true;
  }
  return false;
}

}  // namespace

// A number without a name comes back as its digits, which TryParseGuerillaEvent can read again: 35
// gives "35" and then 35.
std::string CUtils::GetGuerillaEventName(int id) {
  for (const auto& [n, name] : kNames) {
    if (n == id) return name;
  }
  return std::to_string(id);
}

// Tries the names first, exactly as spelled, then a whole number with an optional sign. The number
// need not be in the table. On failure id is left untouched, so callers must test the result
// before using it.
bool CUtils::TryParseGuerillaEvent(std::string_view text, GuerillaEvent& id) {
  for (const auto& [n, name] : kNames) {
    if (text == name) {
      id = static_cast<GuerillaEvent>(n);
      return true;
    }
  }
  if (text.empty()) return false;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // A lone sign has no digits and is refused.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    // Every character is checked before ParseLong is called, so "12abc" is refused instead of
    // resting on how that parser treats the tail.
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto v = CUtils::ParseLong(text);
  // The range is tested on the wide value, because narrowing first could turn a text like
  // "4294967308" into package 12.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  id = static_cast<GuerillaEvent>(static_cast<int>(v));
  return true;
}

// The lowest player level at which a package may be shown. Packages without a case have no limit
// here; the MASTER and BEGINNER limits are in IsEventActiveByEventInfo, because an earlier
// purchase can matter there.
bool CUtils::CheckLevelPackage(GuerillaEvent id) {
  const int level = U().nLevel;
  switch (id) {
    case G::RHEA:
    case G::ORWEN:
    case G::ORWEN_EVENT:
    case G::ULTRA_PREMIUM:
    case G::RETURN_SUMMONER:
    case G::GRAND_OPEN:
    case G::ULTRA_PREMIUM2: return level >= 5;
    case G::TRAINING:
    case G::BATTLE: return level >= 12;
    case G::OPTION:
    case G::POPTION: return level >= 40;
    default: return true;
  }
}

// Tells which packages have a purchase count. For the rest, GetEventPackageMaxCount and
// GetEventPackageRemainCount return 0, so a new package sold several times must be added here. The
// ranges also take in 34 to 39, which have no name in the table.
bool CUtils::IsMultiPackage(GuerillaEvent id) {
  const int n = static_cast<int>(id);
  return n == 12 || n == 14 || n == 15 || (n >= 17 && n <= 21) || (n >= 23 && n <= 27) || (n >= 29 && n <= 32) ||
         (n >= 34 && n <= 46) || n == 58 || n == 59 || (n >= 61 && n <= 67) || n == 69 || n == 70 ||
         (n >= 75 && n <= 95) || n == 97 || n == 98 || n == 99 || n == 200 || n == 999;
}

// Decides whether the package is on offer now. Unused names are ruled out first, the monthly cards
// have a rule of their own, and the others need the level, then a running event with purchases
// left. The result in base can still be changed by the MASTER and BEGINNER rules or by a personal
// relay offer.
bool CUtils::IsEventActiveByEventInfo(GuerillaEvent id) {
  const UserInfo& u = U();
  if (GetGuerillaEventName(static_cast<int>(id)).find("NOT_USE") != std::string::npos) return false;
  if (id == G::MONTHLY || id == G::DAILY_PLUS) {
    // With no day left on either monthly card, both can be bought at once, whatever else is on
    // sale.
    if (GetRemindMonthlyCardDay() < 1) return true;
    // While a card still runs, it is offered again only if no other package is active, so this
    // method calls itself for the ids from 12 to 999.
    for (int other = 12; other <= 999; ++other) {
      // By the table, 60 is DAILY_PLUS. Asking for it would enter this same branch again and never
      // end; MONTHLY, at 7, lies below the start of the loop.
      if (other == 60) continue;
      if (IsEventActiveByEventInfo(static_cast<GuerillaEvent>(other))) return false;
    }
    return true;
  }
  if (!CheckLevelPackage(id)) return false;

  bool base = false;
  for (const auto& e : u.eventList) {
    // The first running offer of the package decides; the break at the end keeps later ones from
    // being looked at.
    if (!IsOfferOf(e, id) || !IsEventActiveByEventInfo(e)) continue;
    base = true;
    for (const auto& p : u.eventPurchasedList) {
      // A purchase counts only if it has the same key and event number, so one from an earlier
      // event does not use up this offer. nEtc is the number of purchases left: with a limit of 3,
      // a record with nEtc 1 keeps the offer open and nEtc 0 closes it. With a limit below 1, a
      // single purchase closes it.
      if (p.strKey == e.strValue1 && p.nEventNo == e.nId) base = OfferLimit(e) >= 1 && p.nEtc != 0;
    }
    break;
  }

  switch (id) {
    // A MASTER package, once bought, stays active even when its event is over; the level counts
    // only for those who have not bought it.
    case G::MASTER: return (base && u.nLevel >= 40) || HasPurchase("MASTER");
    case G::MASTER_2: return (base && u.nLevel >= 75) || HasPurchase("MASTER_2");
    case G::MASTER_3: return (base && u.nLevel >= 95) || HasPurchase("MASTER_3");
    // Level 80 is a hard ceiling that a purchase does not lift. Below it, the offer needs level 3
    // or more, or an earlier purchase.
    case G::BEGINNER: return u.nLevel <= 80 && ((base && u.nLevel >= 3) || HasPurchase("BEGINNER"));
    default: break;
  }
  for (const auto& r : kRelays) {
    if (r.id != id) continue;
    const auto now = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow());
    // A relay offer applies only while its text matches and its time lies ahead; it then overrules
    // base, so the package can be active with no event at all. Otherwise base is returned
    // unchanged. The level check above holds for it as well.
    if (u.strEventRelayPackage == r.relayKey && u.dateEventRelayTime > now) {
      const PurchasedPackageInfo* last = nullptr;
      for (const auto& p : u.eventPurchasedList) {
        // There is no break, so the last record in the list is the one that counts.
        if (p.strKey == r.purchaseKey) last = &p;
      }
      // Not bought yet means available; after a purchase, nEtc must show that some are left.
      return !last || last->nEtc != 0;
    }
  }
  return base;
}

// Gives the total number of purchases, not what is left. It is 0 for a text that names no package
// and for one that IsMultiPackage rejects.
int CUtils::GetEventPackageMaxCount(std::string_view name) {
  GuerillaEvent id;
  if (!TryParseGuerillaEvent(name, id) || !IsMultiPackage(id)) return 0;
  for (const auto& e : U().eventList) {
    // The first running offer with a positive limit sets the number; offers without one are passed
    // over.
    if (IsOfferOf(e, id) && IsEventActiveByEventInfo(e) && OfferLimit(e) > 0) return OfferLimit(e);
  }
  // No running offer gives a limit, so these fixed numbers apply: 1, 2, or 5 for the other
  // packages.
  switch (id) {
    case G::ULTRA_PREMIUM:
    case G::RETURN_SUMMONER: return 1;
    case G::DEFENCE:
    case G::GRAND_OPEN: return 2;
    default: return 5;
  }
}

// A recorded purchase carries its own count of what is left; without one, the full maximum is
// returned. With bCheckEventActive off, a caller gets the count even for a package that is not on
// offer.
int CUtils::GetEventPackageRemainCount(std::string_view name, bool bCheckEventActive) {
  GuerillaEvent id;
  // A text that names no package has nothing left to buy.
  if (!TryParseGuerillaEvent(name, id)) return 0;
  if (bCheckEventActive && !IsEventActiveByEventInfo(id)) return 0;
  if (!IsMultiPackage(id)) return 0;
  const UserInfo& u = U();
  for (const auto& e : u.eventList) {
    if (!IsOfferOf(e, id) || !IsEventActiveByEventInfo(e)) continue;
    for (const auto& p : u.eventPurchasedList) {
      // The same match by key and event number as in IsEventActiveByEventInfo. An offer with a
      // limit below 1 is passed over even when a purchase exists.
      if (p.strKey == e.strValue1 && p.nEventNo == e.nId && OfferLimit(e) >= 1) return p.nEtc;
    }
  }
  // GRAND_OPEN can also be sold as a relay offer without a running event, so its record is looked
  // up by key alone. The first one found is used.
  if (id == G::GRAND_OPEN) {
    for (const auto& p : u.eventPurchasedList) {
      if (p.strKey == "GRAND_OPEN") return p.nEtc;
    }
  }
  return GetEventPackageMaxCount(name);
}

// Counts a started day as a whole one: an end 1 hour ahead gives 1, one 36 hours ahead gives 1.5,
// cut to 1, plus 1, so 2. Exactly 24 hours also gives 2. An end of 0 means no card, and an end
// that has been reached gives 0.
int CUtils::CardDaysLeftAt(std::int64_t end, engine::DateTime localServerTime) {
  if (end == 0) return 0;
  // An end the clock cannot hold is no card (the "user_data" reader refuses such a time).
  if (!engine::DateTime::TryFromUnixSeconds(end)) return 0;
  // The second argument is in local time, so the end is shifted by the local offset at that moment
  // before the two are compared; without it, the count could be off by a day.
  const auto localEnd = engine::DateTime::FromUnixSeconds(
      end + engine::WallClock::LocalOffsetSeconds(static_cast<double>(end)));
  if (localEnd <= localServerTime) return 0;
  return static_cast<int>(localEnd.SecondsSince(localServerTime) / 86400.0) + 1;
}

// The two monthly cards do not add up: the one that runs longer decides, so 3 and 10 days give 10.
// Both are measured against one reading of the clock.
int CUtils::GetRemindMonthlyCardDay() {
  const auto now = GetLocalServerTime();
  return std::max(CardDaysLeftAt(U().nMonthlyCardTime, now), CardDaysLeftAt(U().nMonthlyPlusCardTime, now));
}

int CUtils::GetRemindWeeklyCardDay() { return CardDaysLeftAt(U().nWeeklyCardTime, GetLocalServerTime()); }
