// The commands of the beginner draw, the hero rental and the gold box events (answered by the
// sandbox's EventBoxCommands.cpp): their texts and the typed answers the event popups read.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/BoxDraws.h"

namespace net::eventbox {

// --- The gold box ---
std::string BoxMainText();    // "ebox.main.php"
std::string BoxRankText();    // "ebox.rank.php"
std::string BoxRewardText();  // "ebox.reward.php": opens one box

struct PointReward {
  int point = 0;         // the event total that earns it
  std::string strPoint;  // the same total as the answer wrote it
  std::string reward;    // its reward code
};
struct BoxMain {
  int sum = 0;                            // points earned over the whole event
  int point = 0;                          // points held now
  int boxPoint = 0;                       // points one box costs; 0 means the default price
  std::vector<std::string> boxRewards;    // what a box may hold, one code per cell
  std::vector<PointReward> pointRewards;  // the accumulation rewards
};
// An error names the first missing or ill-typed key.
engine::Result<BoxMain> ReadBoxMain(const std::string& answer);

struct RankRow {
  int rank = 0;
  std::int64_t id = 0;
  std::int64_t score = 0;
  int level = 0;
  int color = 0;
  // The name fit to show: quotes removed, escapes resolved, its own colour marks escaped, then
  // wrapped in the colour of `color`.
  std::string name;
  std::string hero;  // the representative-hero text
};
struct BoxRank {
  int rank = 0;
  std::int64_t score = 0;
  std::vector<RankRow> rows;
};
engine::Result<BoxRank> ReadBoxRank(const std::string& answer);

struct BoxReward {
  // The box's item, when the answer carries one.
  std::optional<std::string> rewardKey;
  int rewardValue = 0;
  // What the box drew (the answer's list of the reward key's kind; none without a key).
  net::box::BoxDraw draw;
};
engine::Result<BoxReward> ReadBoxReward(const std::string& answer);

// --- The hero rental ---
std::string RentalMainText();  // "rental.main.php"
std::string RentText();        // "rental.rent.hero.php"
std::string KeepText();        // "rental.set.hero.php"

struct RentalInfo {
  int heroId = 0;                 // the featured hero (first of "rhero")
  int rent = 0;                   // non-zero once rented
  int reward = 0;                 // non-zero once kept
  std::array<int, 3> goal{};      // "mslot_1".."mslot_3"
  std::array<int, 3> progress{};  // "cslot_1".."cslot_3"
};
engine::Result<RentalInfo> ReadRentalMain(const std::string& answer);
// The rented hero's inventory id (first of "rinven").
engine::Result<int> ReadRent(const std::string& answer);

// --- The beginner draw ---
std::string BeginnerMainText();  // "beginner.main.php"
std::string BeginnerDrawText();  // "beginner.set.status.php"
// "beginner.reward.php?status=N": 0 draws again, 1 keeps the drawn heroes.
std::string BeginnerRewardText(int status);

struct BeginnerSet {
  int idx = 0;              // the set's number, for its name
  std::vector<int> heroes;  // its featured hero ids
};
struct BeginnerInfo {
  std::int64_t totalTime = 0;  // the length of the beginner period in seconds
  std::vector<BeginnerSet> sets;
};
engine::Result<BeginnerInfo> ReadBeginnerMain(const std::string& answer);

struct BeginnerDraw {
  std::vector<int> heroes;  // "gacha_list": the drawn hero ids (may be empty)
  int specialHeroId = 0;    // "is_get"
};
engine::Result<BeginnerDraw> ReadBeginnerDraw(const std::string& answer);

}  // namespace net::eventbox
