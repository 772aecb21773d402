// The event arena's and the test arena's commands (answered by the sandbox's
// EventArenaCommands.cpp): the event arena's main answer "event.arena.main.php", its start
// "event.arena.start.php" (no team: the team stays on the device) and the video reward of its
// cool time (slot 7); the test arena's setup list "Rts/rts.main.php", the scheduling of a run
// "Rts/rts.schedule.php" and its answer's run index. Each answer has one reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ModeCommands.h"

namespace net::eventarena {

// The event arena's main answer, read leniently: a missing key takes its default.
struct MainAnswer {
  int nArenaCost = 0;    // "arenaCost": the team's cost cap
  int nArenaLevel = 10;  // "arena_data"."ARENA_LEVEL": the grade, 0 master
  int nArenaStar = 0;    // "ARENA_STAR"
  int nArenaRank = -1;   // "ARENA_RANK"; -1 when absent
  int nArenaCount = 0;   // "ARENA_CNT" (read with a rank only)
  int nArenaTarget = 0;  // "ARENA_TARGET": the rank the master line names; 0 the first place
  int nPlayTime = 0;     // "PLAY_TIME": seconds of cool time left
  int nDailyPoint = 0, nMaxPoint = 0;
  int nEndTime = 0;                // "end_time": seconds to the season's end
  std::vector<int> banList;        // "ban_list": code, champion hero, two champion rules
  std::optional<int> rewardRank;   // "arena_reward"."ARENA_RANK": the ended season's result
  std::vector<std::string> slots;  // "slot": a rule text per slot from slot 0
  std::string strRent;             // "rent": the rented heroes' text ("" keeps the held ones)
};
// An error only when the text is no JSON object.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// "event.arena.main.php?" and "event.arena.start.php?" (neither has parameters).
std::string MainText();
std::string StartText();
// The start answer's opponent: "match_data" as the league's start answer.
engine::Result<net::mode::TestTeamAnswer> ReadStart(const std::string& answer);
// "promotion.set.reward.php?slot=7": the event arena's cool time skipped after a video.
constexpr int kEventVideoSlot = 7;
std::string VideoSlotText();

// --- The test arena ---
struct TestSetup {
  int nNo = 0;       // "no": the setup number
  std::string comm;  // "comm": its comment
};
// "Rts/rts.main.php?" and its "rts_list" (entries without a number are skipped).
std::string TestMainText();
engine::Result<std::vector<TestSetup>> ReadTestMain(const std::string& answer);
// "Rts/rts.schedule.php?&no=N&team=TEXT&comm=COMMENT": the team text through the command
// escaper, the comment percent-encoded whole so that it stays one value whatever it holds.
std::string ScheduleText(int no, const std::string& team, const std::string& comment);
// The schedule answer's "idx" (0 when absent).
engine::Result<int> ReadSchedule(const std::string& answer);
// Every byte but letters, digits and "-_.~" as "%XX".
std::string PercentEncode(const std::string& text);

}  // namespace net::eventarena
