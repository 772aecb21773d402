// Whether a sample rival can cast: the heroes of an opponent team text ("records|...#mana")
// whose active skill costs more than the team's mana pool, read from the sample tables (the
// hero row's active skill in column 11, the skill row's cost in column 39).
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Server.h"
#include "WorldCommands.h"

namespace sandbox_test {

// One line per hero the pool cannot pay for ("hero 671 costs 130 of 120"), or per hero the
// tables do not know; a text without "#" gives one line saying so.
inline std::vector<std::string> UnpaidSkills(const std::string& team) {
  auto column = [](const std::string& table, std::size_t at) {
    std::map<int, int> values;
    std::ifstream in(sandbox::DefaultDataDir() / "tables" / (table + ".tsv"));
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = sandbox::TsvCells(line);
      if (cells.size() > at) values[std::stoi(cells[0])] = std::stoi(cells[at]);
    }
    return values;
  };
  static const std::map<int, int> skill = column("heroData", 11), cost = column("heroNewASkillData", 39);
  const std::size_t hash = team.find('#');
  if (hash == std::string::npos) return {"no mana in " + team};
  const int mana = std::stoi(team.substr(hash + 1));
  std::vector<std::string> out;
  for (std::size_t at = 0; at < hash; at = team.find('|', at) + 1) {
    const int hero = std::stoi(team.substr(at));
    const auto s = skill.find(hero);
    const auto c = s == skill.end() ? cost.end() : cost.find(s->second);
    if (c == cost.end()) out.push_back("hero " + std::to_string(hero) + " has no skill row");
    else if (c->second > mana)
      out.push_back("hero " + std::to_string(hero) + " costs " + std::to_string(c->second) + " of " +
                    std::to_string(mana));
    if (team.find('|', at) == std::string::npos) break;
  }
  return out;
}

}  // namespace sandbox_test
