// The infinity tower panel's commands (answered by the sandbox's StageCommands.cpp beside the
// tower's clear): the main request "infinitymode.main.php" and its one reader, the start
// "infinitymode.start.php" with the floor and the edited team, the quick pass
// "infinitymode.auto.php" (its answer is read by the quick-pass popup), the rewarded video's
// slot reward and the team save of team 8.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::infinity {

// The tower's own team id on the server.
constexpr int kTeamId = 8;
// The rewarded video's reward slot: the running cool-down ends.
constexpr int kVideoSlot = 5;

// The main answer, read leniently: a missing or ill-typed key reads 0.
struct MainAnswer {
  int nInfinityFloors = 0;    // "infinitymode_data"."INFINITY_FLOORS": highest floor opened
  int nLastFloor = 0;         // "LAST_FLOOR": floor played last
  int nInfinityTime = 0;      // "INFINITY_TIME": cool-down seconds left
  int nInfinityCount = 0;     // "INFINITY_COUNT": plays used today
  int nInfinityLimit = 0;     // "INFINITY_LIMIT": plays a day
  int nDailyPoint = 0;        // "DAILY_POINT"
  int nQPass = 0;             // "qpass": quick passes left
  std::array<int, 5> team{};  // "team_info"."index1" .. "index5"
};
// An error only when the text is no JSON object.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

std::string MainText();
// The team's text: "8,a,b,c,d,e" (the tower's team id, then the five slots); empty for no team.
std::string TeamText(const std::vector<int>& slots);
// "infinitymode.start.php?stage_stamina=S&infinity_floors=F&current_team=0&herolist_id=T";
// `team` is TeamText of an edited team, or empty.
std::string StartText(int stamina, int floor, const std::string& team);
// "infinitymode.auto.php?infinity_floors=F".
std::string QuickPassText(int floor);
// "promotion.set.reward.php?slot=5".
std::string VideoRewardText();
// The team save: "inven.change.team.php?team_power=&inven_guide=&current_team=N&herolist_id=T".
std::string SaveText(int currentTeam, const std::string& team);

}  // namespace net::infinity
