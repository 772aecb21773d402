// The defence war's lobby commands (answered by the sandbox's DefenceCommands.cpp): the main
// answer (also the answer of a war-shop purchase and of a war-gacha draw), the play bonus, the
// war shop and the start with its opponent; the roster text the start and the save send, and
// the roster save.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::awar {

// The roster's three teams: 201 (slots 0-4), 202 (5-9) and 203 (10-14).
inline constexpr int kRosterTeams[3] = {201, 202, 203};
inline constexpr int kRosterSlots = 15;

// "201,a,b,c,d,e,|202,f,g,h,i,j,|203,k,l,m,n,o": each team's id, a comma, its five slot ids each
// followed by a comma except the last slot's; missing slots are sent as 0.
std::string RosterText(const std::vector<int>& ids);

// "defense.main.php?".
std::string MainText();
// The reward to show with a main answer ("reward_data").
struct RewardData {
  std::optional<int> rtype;  // 0 cycle, 1 season; absent when not sent
  int oLevel = 0, rcnt = 0, rse = 0;
};
struct MainAnswer {
  std::optional<int> point;  // "d_point"
  std::optional<int> level;  // "d_level" (absent, or sent as an empty text: none)
  int up = 0, rank = 0, apoint = 0;
  std::int64_t history = 0;
  // Tower levels: "t_power", "t_defense", "t_skill", then fire, water, tree, dark, light.
  int power = 0, defense = 0, skill = 0;
  std::array<int, 5> attributes{};
  int slot = 0;                                 // "t_slot": extra hero slots bought
  int ticket = 0, maxTicket = 0;                // "play_cnt", "mplay_cnt"
  int reset = 0, maxReset = 0, resetPrice = 0;  // "re_cnt", "mre_cnt", "re_price"
  int endTime = 0;                              // "end_time": seconds left in the season
  std::int64_t playTime = 0;                    // "play_time": server time of the next ticket
  int coolTime = 0;                             // "mplay_cool"
  std::int64_t now = 0;                         // "now"
  int gachaPrice = 0;                           // "gacha_price"
  std::optional<RewardData> reward;
  // Shop answers: "s_detail", the purchase made.
  std::optional<int> shopDetail;
  // Gacha answers: "gacha_list", "gacha_bonus".
  std::vector<std::string> gachaList;
  int gachaBonus = 0;
};
// A JSON object; every number missing reads 0 (a text that is no number too).
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// "defense.bonus.php?": the play bonus; its answer's "bonus" and "mbonus".
std::string BonusText();
struct BonusAnswer {
  int bonus = 0, maxBonus = 0;
};
engine::Result<BonusAnswer> ReadBonus(const std::string& answer);

// "defense.shop.php?s_type=0&s_detail=N" (0 refill, 1 slot, 2-9 an upgrade) and the gacha
// "s_type=1&s_detail=0"; both answer a main answer.
std::string ShopText(int detail);
std::string GachaText();

// "defense.start.php?&herolist_id=" with the roster text when the roster changed.
std::string StartText(const std::string& rosterText);
struct StartAnswer {
  int power = 0, defense = 0, skill = 0;           // "mt_power", "mt_defense", "mt_skill"
  std::array<int, 5> attributes{};                 // "mt_fattribute" ... "mt_lattribute"
  std::int64_t userId = 0;                         // "muid"
  std::string name;                                // "mname", unescaped
  int color = 0, level = 0, point = 0, grade = 0;  // "mcolor", "mlevel", "md_point", "md_level"
  std::string team;                                // "md_team"
};
// "md_team" must be there.
engine::Result<StartAnswer> ReadStart(const std::string& answer);

// The roster save: "inven.change.team.php?team_power=&inven_guide=&current_team=0&herolist_id="
// and the roster text when it changed.
std::string SaveText(const std::string& rosterText);

}  // namespace net::awar
