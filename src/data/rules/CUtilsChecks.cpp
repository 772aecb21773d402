// Team, inventory and capacity checks: the current base team, owned counts, free team cost,
// the stamina, friend, inventory and level checks that show their shortage themselves, the
// clean-up of gone heroes from every team, and the option-card sort text.
#include <algorithm>
#include <charconv>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/ShopHooks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PaddedInt.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {

// Hands out the live account record by reference, so what RefreshHeroList writes through it
// changes the player's data directly.
UserInfo& Account() { return CUserData::Instance().userInfoData; }

// Points into the account's own list and is null for any number outside 1 to 5; callers must test
// for null and use four empty slots instead.
const std::vector<int>* BaseTeam(int team) {
  const UserInfo& u = Account();
  switch (team) {
    case 1: return &u.nHeroTeamList_1;
    case 2: return &u.nHeroTeamList_2;
    case 3: return &u.nHeroTeamList_3;
    case 4: return &u.nHeroTeamList_4;
    case 5: return &u.nHeroTeamList_5;
    default: return nullptr;
  }
}

// Slot n (1-based) of a team array, 0 when the array is shorter.
int Slot(const std::vector<int>& team, std::size_t n) { return n >= 1 && n <= team.size() ? team[n - 1] : 0; }

}  // namespace

int CUtils::GetCurrentGameData() { return CGameManager::Instance().Setting("REPLAY_VERSION", 0); }

// A hero that is not owned reads as unlocked.
bool CUtils::IsHeroLock(int heroId) {
  const MyHeroInfo* h = Account().heroList.Find(heroId);
  return h && h->isLock;
}

// Gives back the id itself rather than a flag. A hero that is not owned, or whose rental has run
// out, gives 0, the empty-slot value, so RefreshHeroList can store the result straight into a
// slot.
int CUtils::IsExistHero(int heroId) {
  const MyHeroInfo* h = Account().heroList.Find(heroId);
  return h && !h->IsRentTimeover() ? heroId : 0;
}

// Returns a copy, so editing it does not change the stored team.
std::vector<int> CUtils::GetCurrentTeam() {
  if (const auto* team = BaseTeam(Account().nCurrentTeam)) return *team;
  return std::vector<int>(4, 0);
}

int CUtils::GetCurrentLeaderId() { return Slot(GetCurrentTeam(), 1); }

// Positions count from 1, and 0 means the hero is not in the team. Asking for hero 0 finds empty
// slots: with {5, 0, 7, 0} the answer is 4.
int CUtils::GetTeamPosition(int heroId, int team) {
  const std::vector<int> zeros(4, 0);
  const std::vector<int>& slots = BaseTeam(team) ? *BaseTeam(team) : zeros;
  int position = 0;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == heroId) position = static_cast<int>(i) + 1;  // the last matching slot
  return position;
}

int CUtils::GetCurrentPosition(int heroId) { return GetTeamPosition(heroId, Account().nCurrentTeam); }

int CUtils::GetOptionCardCount(const std::string& key) {
  // A card id ("10110") counts the owned cards of that id; a deck's item key ("OGA") counts
  // that item.
  int id = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
  // The whole key must read as a number. One with trailing letters or too large for an int is
  // looked up as an item key instead.
  if (!key.empty() && error == std::errc() && end == key.data() + key.size()) {
    const int* n = Account().optionList.Find(id);
    return n ? *n : 0;
  }
  const int* n = Account().itemList.Find(key);
  return n ? *n : 0;
}

int CUtils::GetInvenHeroCount() {
  int n = 0;
  // Heroes with a non-zero nSubStat3 take no inventory room, which also affects CheckInventory.
  for (const auto& [id, hero] : Account().heroList) n += hero.nSubStat3 == 0;
  return n;
}

int CUtils::GetInvenWeaponCount() { return static_cast<int>(Account().weaponList.size()); }

// Starts from the account's cost limit and subtracts each team member. Change mode gives back the
// dearest member's cost, as if that hero were the one swapped out: with a limit of 20 and members
// costing 5, 8 and 4, the result is 3, or 11 in change mode. It goes negative when the team
// exceeds the limit.
int CUtils::GetCurrentCost(bool isChangeMode) {
  const UserInfo& u = Account();
  int cost = u.nCost;
  int largest = 0;
  for (int id : GetCurrentTeam()) {
    if (id == 0) continue;
    const MyHeroInfo* hero = u.heroList.Find(id);
    if (!hero) continue;  // a hero no longer owned costs nothing
    const int c = CGameManager::Instance().GenerateHeroInfoData(*hero).nCost;
    cost -= c;
    largest = std::max(largest, c);
  }
  return isChangeMode ? cost + largest : cost;
}

// Only compares; no stamina is spent here. Having exactly the needed amount passes.
bool CUtils::CheckStamina(int need) {
  if (Account().nCurrentStamina >= need) return true;
  ShopHooks::staminaShop().ShowStaminaShop(nullptr, "", 1, need);
  return false;
}

bool CUtils::CheckFriendCount() {
  const UserInfo& u = Account();
  // Strictly less, because a list already at its limit has no room for another friend.
  if (u.nCurrentFriendsCount < u.nFriendCount) return true;
  ToastUI::Instance().Show(Format(Localization::Get("ERROR_FRIEND"), u.nCurrentFriendsCount, u.nFriendCount));
  return false;
}

bool CUtils::CheckInventory(int n) {
  const UserInfo& u = Account();
  // Players up to level 3 skip both the hero and the weapon limit.
  if (u.nLevel <= 3) return true;
  const int heroes = GetInvenHeroCount();
  // Summed in 64 bits so a large n cannot overflow. Filling the inventory exactly is allowed: with
  // a maximum of 50 and 48 heroes, adding 2 passes and adding 3 opens the popup.
  if (static_cast<std::int64_t>(u.nMaxInven) < static_cast<std::int64_t>(heroes) + n) {
    ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::INVENTORY, heroes, n);
    return false;
  }
  // Weapons are compared as they stand, since n counts heroes only; a count equal to the limit
  // still passes.
  if (u.nMaxWeapon < GetInvenWeaponCount()) {
    ToastUI::Instance().Show(Localization::Get("WARNING_WEAPON_INVEN"));
    return false;
  }
  return true;
}

bool CUtils::CheckUserLevel(int level, bool isAlert) {
  const int have = Account().nLevel;
  if (have >= level) return true;
  if (isAlert) ToastUI::Instance().Show(Format(Localization::Get("ERROR_LEVEL"), have, level));
  return false;
}

// The mirror of CheckUserLevel: passes while the player is at or below the given level. At exactly
// that level both checks pass.
bool CUtils::CheckUserUnderLevel(int level, bool isAlert) {
  const int have = Account().nLevel;
  if (level >= have) return true;
  if (isAlert) ToastUI::Instance().Show(Format(Localization::Get("ERROR_UNDERLEVEL"), have, level));
  return false;
}

// Writes 0 over gone heroes in place, without closing the gaps, so the remaining heroes keep their
// positions. Slots beyond the size given for each kind of team are left untouched.
void CUtils::RefreshHeroList() {
  UserInfo& u = Account();
  // Slots 1 to `last` of an array, as far as the array reaches.
  auto clean = [](std::vector<int>& team, std::size_t last) {
    for (std::size_t i = 0; i < last && i < team.size(); ++i) team[i] = IsExistHero(team[i]);
  };
  for (auto* t : {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5,
                  &u.nHeroLostTeamList})
    clean(*t, 4);
  for (auto* t : {&u.nHeroArenaTeamList, &u.nHeroArenaTeamList_2, &u.nHeroArenaTeamList_3}) clean(*t, 6);
  for (auto* t : {&u.nHeroGuildWarTeamList, &u.nHeroGuildWarTeamList_2, &u.nHeroGuildWarTeamList_3,
                  &u.nHeroInfinityTeamList, &u.nHeroPVPTeamList, &u.nHeroPVPTeamList_2, &u.nHeroPVPTeamList_3,
                  &u.nHeroSancTeamList, &u.nHeroSancTeamList_2, &u.nHeroSancTeamList_3})
    clean(*t, 5);
  clean(u.nHeroAWarTeamList, 15);
  clean(u.nHeroSkyArenaTeamList, 9);
}

std::string CUtils::OptionCardSortValue(const std::string& id, int count, std::string_view key, bool isSellMode,
                                        bool isAscending) {
  int r = 0, l = 0;
  // The row pointer itself may be null, hence the second test; without a row, rarity and level
  // stay 0.
  if (const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(ParseInt(id)); row && *row) {
    r = (*row)->nRarity;
    l = (*row)->nLevel;
  }
  std::string text;
  AppendOptionCardSortValue(text, id, count, r, l, key, isSellMode, isAscending);
  return text;
}

// Builds a text key: a prefix chosen by the sort key, then rarity, level and id. Descending order
// outside sell mode inverts the numbers, so higher values give smaller text. Card "10110" with
// rarity 3 and level 7 under "LEVEL" gives "073_07_10110" ascending and "937_93_10110" descending.
// An unknown key adds no prefix.
void CUtils::AppendOptionCardSortValue(std::string& text, std::string_view id, int count, int r, int l,
                                       std::string_view key, bool isSellMode, bool isAscending) {
  const bool asc = isAscending;
  const bool plain = asc || isSellMode;
  // The id's first digit is the card's colour, matched against the colour keys below. Under "GOLD"
  // descending, an id starting with 2 gets "0" and one starting with 3 gets "3", so the chosen
  // colour has the smallest prefix.
  const int d = !id.empty() && id[0] >= '0' && id[0] <= '9' ? id[0] - '0' : 0;
  int colourDigit = 0;
  if (key == "RED") colourDigit = 1;
  else if (key == "GOLD") colourDigit = 2;
  else if (key == "BLUE") colourDigit = 3;
  else if (key == "PRIZM") colourDigit = 4;
  // Padding to two digits keeps text order equal to number order: "07" comes before "10", where
  // "7" would not.
  if (key == "LEVEL") engine::ui::AppendPaddedInt(text, plain ? l : 100 - l, 2);
  else if (key == "RARITY") text += std::to_string(plain ? r : 10 - r);
  else if (colourDigit != 0) text += d == colourDigit ? (asc ? "9" : "0") : std::to_string(asc ? 9 - d : d);
  else if (key == "SORT_COUNT") text += std::to_string(asc ? count : 9999999 - count);
  // "{rarity}_{level:D2}_{id}", built in place: the card lists sort by it.
  const int rarity = plain ? r : 10 - r;
  if (rarity >= 0 && rarity <= 9) text += static_cast<char>('0' + rarity);  // the usual one digit
  else text += std::to_string(rarity);
  text += '_';
  engine::ui::AppendPaddedInt(text, plain ? l : 100 - l, 2);
  text += '_';
  text += id;
}
