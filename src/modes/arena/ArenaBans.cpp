/*
 * Decides from a season code whether a hero or a whole line-up is barred, and builds the rule's
 * shown text. Two switches share one code space without overlap: IsBanHero answers codes that
 * judge a hero alone, IsBanTeam those that compare members, and each returns false for a code it
 * does not handle. A caller has to ask both to cover every code.
 */
#include "modes/arena/ArenaBans.h"

#include <initializer_list>

#include "data/game/HeroInfo.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

using P = Properties;
using U = UnitType;
using S = UnitSType;

bool IsProperty(const HeroInfo& h, std::initializer_list<P> list) {
  for (P p : list)
    if (h.nProperty == p) return true;
  return false;
}
bool IsUnit(const HeroInfo& h, std::initializer_list<U> list) {
  for (U u : list)
    if (h.nUnitType == u) return true;
  return false;
}

}  // namespace

bool IsBanHero(int code, const HeroInfo& h, int upperCode) {
  // With a bound of 69, codes 70 to 78 bar nobody although the switch lists them.
  if (code > upperCode) return false;
  switch (code) {
    case 1: return h.nProperty == P::W;
    case 2: return h.nProperty == P::T;
    case 3: return h.nProperty == P::F;
    case 4: return h.nProperty == P::K;
    case 6: return h.nUnitType == U::A;
    case 7: return h.nUnitType == U::B;
    case 8: return h.nUnitType == U::C;
    case 9: return h.nUnitType == U::D;
    case 10: return h.nUnitType == U::E;
    // Both limits are exclusive: rarity 4 is barred by code 11 but allowed by code 12.
    case 11: return h.nRarity > 3;
    case 12: return h.nRarity > 4;
    case 13: return h.nGender == GENDER::FEMALE;
    case 14: return h.nGender == GENDER::MALE;
    case 18: return h.nProperty != P::F;
    case 19: return h.nProperty != P::W;
    case 20: return h.nProperty != P::T;
    case 22: return h.nProperty != P::K;
    case 23: return h.nProperty != P::L;
    case 24: return h.nProperty == P::L;
    // The "every ... but" rows bar special and unknown values too.
    case 25: return !IsUnit(h, {U::C, U::D, U::E});
    case 26: return !IsUnit(h, {U::A, U::B, U::P});
    case 36: return !IsProperty(h, {P::K, P::L});
    case 37: return !IsProperty(h, {P::F, P::W, P::T});
    case 64: return IsUnit(h, {U::A, U::B});
    case 65: return IsUnit(h, {U::A, U::P});
    case 66: return IsUnit(h, {U::B, U::P});
    case 67: return IsUnit(h, {U::C, U::E});
    case 68: return IsUnit(h, {U::C, U::D});
    case 69: return IsUnit(h, {U::D, U::E});
    case 70: return h.nUnitSType == S::NONE;
    case 71: return h.nUnitSType == S::BEASTKIN;
    case 72: return h.nUnitSType == S::DEMONOID;
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    // The spared rarity is the code minus 72: code 73 bars all but rarity 1, code 78 all but 6.
    case 78: return h.nRarity != code - 72;
    default: return false;
  }
}

bool IsBanTeam(int code, const std::array<const HeroInfo*, 6>& team) {
  const HeroInfo* leader = team[0];
  switch (code) {
    // Bars a team that shares its leader's property; one differing member clears it. The flag
    // keeps a leader standing alone from being barred.
    case 5: {
      if (!leader) return false;
      bool any = false;
      for (int i = 1; i < 6; ++i) {
        if (!team[i]) continue;
        if (team[i]->nProperty != leader->nProperty) return false;
        any = true;
      }
      return any;
    }
    // The reverse of code 5: one member unlike the leader bars the team, by property for 21 and by
    // gender for 38.
    case 21:
    case 38:
      if (!leader) return false;
      for (int i = 1; i < 6; ++i) {
        if (!team[i]) continue;
        if (code == 21 ? team[i]->nProperty != leader->nProperty : team[i]->nGender != leader->nGender) return true;
      }
      return false;
    // Bars a second hero of the same property. The range check keeps values outside 0 to 4 from
    // indexing past the tally, so repeats among those do not count.
    case 33: {
      int count[5] = {};
      for (const HeroInfo* h : team) {
        if (!h) continue;
        const int p = static_cast<int>(h->nProperty);
        if (p >= 0 && p < 5 && ++count[p] > 1) return true;
      }
      return false;
    }
    // Only the six listed types are tallied; a repeat of another type bars nothing.
    case 41: {
      int count[8] = {};
      for (const HeroInfo* h : team) {
        if (!h) continue;
        const U u = h->nUnitType;
        if (!IsUnit(*h, {U::A, U::B, U::C, U::D, U::E, U::P})) continue;
        if (++count[static_cast<int>(u)] > 1) return true;
      }
      return false;
    }
    default: return false;
  }
}

std::string GetBanName(int code, int arenaType, int championBan1, int championBan2) {
  if (code < 0) return {};
  const std::string name = Localization::Get(Format("BAN_NAME_{0}", code));
  if (arenaType != 3) return name;
  const std::string champion = Format(Localization::Get("ARENA_BAN_TYPE_CHAMPION"),
                                      Localization::Get(Format("CHAMPION_ARENA_BAN_{0}", championBan1)),
                                      Localization::Get(Format("CHAMPION_ARENA_BAN_{0}", championBan2)));
  return Format("{0}, {1}", name, champion);
}

}  // namespace modes
