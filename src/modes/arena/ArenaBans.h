// The league arena's season ban rule: one small code the main answer sends. A hero rule bars
// single heroes (element, unit type, sub-type, gender, rarity), a team rule whole line-ups.
// The arena panel, its team editor, the start checks and the event arena call these.
#pragma once

#include <array>
#include <string>

class HeroInfo;

namespace modes {

// The highest hero-rule code the league arena knows; the event arena passes its own (69).
constexpr int kLeagueBanUpperCode = 78;

// True when the season's code bans this hero. Codes above `upperCode` ban no hero.
bool IsBanHero(int code, const HeroInfo& hero, int upperCode = kLeagueBanUpperCode);

// True when the code bans the team: slot 0 is the leader, empty slots are null.
bool IsBanTeam(int code, const std::array<const HeroInfo*, 6>& team);

// The rule's shown name: "BAN_NAME_{code}"; in the champion league (3) joined with the two
// champion rules; a negative code names nothing.
std::string GetBanName(int code, int arenaType, int championBan1, int championBan2);

}  // namespace modes
