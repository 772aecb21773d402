#include "modes/popups/ArenaTeamText.h"

#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"

namespace modes {

std::vector<std::string> TeamEntries(const std::string& team) {
  if (team.substr(0, team.find('#')).empty()) return {};
  const std::vector<std::string_view> entries = OpponentTeamText::Entries(team);
  return {entries.begin(), entries.end()};
}

std::optional<HeroInfo> TeamHero(const std::string& entry) {
  // The opponent reader's hero; an entry without a hero id is an empty slot, never read.
  const std::vector<std::string_view> fields = OpponentTeamText::Cut(entry, ',');
  if (fields.empty() || CUtils::ParseInt(std::string(fields[0])) < 1) return std::nullopt;
  return OpponentTeamText::ReadHero(entry);
}

}  // namespace modes
