/*
 * Supplies the sky arena's line-up to the ladders' team editor and holds two tests on it. The
 * functions work on plain vectors of hero ids in which 0 marks an empty slot. Policy gives the
 * editor a reference to the stored vector through Slots, so an edit lands in the player model
 * directly.
 */
#include "modes/arena/sky/SkyArenaLineUp.h"

#include <algorithm>
#include <utility>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SortingExtension.h"
#include "net/commands/SkyArenaCommands.h"

namespace modes {

std::vector<int>& SkyArenaLineUp::Slots() {
  std::vector<int>& slots = CUserData::Instance().userInfoData.nHeroSkyArenaTeamList;
  // A shorter list is padded with zeros and a longer one is left alone, so indexes 0 to 8 exist
  // either way.
  if (slots.size() < kSlots) slots.resize(kSlots);
  return slots;
}

bool SkyArenaLineUp::Dedupe(std::vector<int>& slots) {
  bool changed = false;
  std::vector<int> seen;
  // The earliest slot wins: owned heroes with bases 5, 7, 5 become 5, 7 and an empty slot, and the
  // result is true.
  for (int& id : slots) {
    if (id == 0) continue;
    const int base = CUtils::GetOwnedBaseHeroId(id);
    if (base == 0) continue;  // not owned: kept in place
    if (std::find(seen.begin(), seen.end(), base) != seen.end()) {
      id = 0;
      changed = true;
    } else {
      seen.push_back(base);
    }
  }
  return changed;
}

bool SkyArenaLineUp::CheckLeaderHero(const std::vector<int>& slots) {
  // These are the first slots of the three teams; a short list fails instead of being read past
  // its end.
  for (std::size_t s : {0u, 3u, 6u})
    if (s >= slots.size() || slots[s] == 0 || CUtils::GetOwnedBaseHeroId(slots[s]) == 0) return false;
  return true;
}

LadderPolicy SkyArenaLineUp::Policy(std::function<int()> costCap, std::function<const HeroInfo*(int)> opponentHero) {
  LadderPolicy p;
  p.name = "sky arena";
  p.teamIds = {net::sky::kTeamIds[0]};
  p.slots = kSlots;
  p.teamArray = [](int) -> std::vector<int>& { return Slots(); };
  p.editInPlace = true;
  p.costCap = std::move(costCap);
  p.rentals = true;
  p.opponentHero = std::move(opponentHero);
  p.sortSetting = "sky_arena_sort";
  p.sortOrderSetting = "sky_arena_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonSkyArenaMode";
  p.cellRefresh = "RefreshSkyArenaHeroData";
  p.storage = TeamStorage::SERVER;
  p.teamType = "SKY_ARENA";
  p.saveNamesNoCurrentTeam = true;
  p.saveMember = [](int, const std::vector<int>& slots) { return net::sky::LineUpText(slots); };
  p.slotRowStep = 125.0f;
  return p;
}

}  // namespace modes
