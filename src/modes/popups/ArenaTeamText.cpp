#include "modes/popups/ArenaTeamText.h"

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"

namespace modes {

std::vector<std::string> TeamEntries(const std::string& team) {
  const std::string heroes = team.substr(0, team.find('#'));
  if (heroes.empty()) return {};
  return tavrik::CommonExtension::Split(heroes, '|');
}

std::optional<HeroInfo> TeamHero(const std::string& entry) {
  const std::vector<std::string> f = tavrik::CommonExtension::Split(entry, ',');
  if (f.size() < 10) return std::nullopt;
  auto at = [&](std::size_t i) { return i < f.size() ? CUtils::ParseInt(f[i]) : 0; };
  if (at(0) < 1) return std::nullopt;
  const bool subs = f.size() >= 14;
  return CGameManager::Instance().GenerateHeroInfoData(at(0), at(1), at(2), f.size() > 10 ? at(10) : 0, at(3), at(4),
                                                       at(5), true, at(6), at(7), at(8), at(9), subs ? at(11) : 0,
                                                       subs ? f[12] : std::string(), subs ? at(13) : 0);
}

}  // namespace modes
