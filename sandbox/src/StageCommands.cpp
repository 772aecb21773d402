// Stage results: "stage.clear.php" checks what the client reports against the sample stage
// rules (a known stage, a star value of 1 to 3, no more kills than the stage fields) and pays
// the clear from the sandbox's own rule, never from the client's word: coins by the stage's
// waves, experience by its stamina and region (StageExp), each under the stage events the
// client marks on the stage (StageBonus.h: experience or coins doubled, drops half again), the
// stage noted among the account's cleared stages. A report that
// fails the checks changes nothing and answers result 2 with its reason.
// Around it: the helper list and the stage start (stamina charged by the quick pass's rule:
// the stage table's, under the account's stamina events; the client's figure is not read; its
// answer names the experience and coins a clear pays under the stage's events),
// the failure, the paid retry (priced from the sandbox's own price table, paid in gems), the
// video reward of a retry, the quest progress post and the tower's
// clear (the tower level and a run's points checked).
// The stage road: the quick pass "stage.auto.php" (a three-star stage only; tickets and
// stamina from the sandbox's own stage table and the account's stamina events, rewards
// computed here, the stage's drops paid as a clear's picking pays them), the player's opened special chapters
// "stage.get.open.list.php" and their opening with keys "stage.use.open.key.php" (the price of the account's own
// OPEN_STAGE or VIP_OPEN_STAGE event; any other price is refused with a reason).
#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Holdings.h"
#include "StageBonus.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kCoinsPerWave = 100;
// A stage off the map (a daily, special, lost, trial, event or memory stage, the opening
// battle) pays 10 experience a wave.
constexpr std::int64_t kExpPerWave = 10;
constexpr int kLastStoryChapter = 100000;  // the chapters above it are memory stages
constexpr int kAllMemoryQuests = 7;
// The battle's reward popup has six tokens and wins at most four rewards; the codes after the
// stage's own drops are bombs, so the picking ends where the drops do.
constexpr std::size_t kRewardTokens = 6;
constexpr std::size_t kMostRewardsWon = 4;
constexpr const char* kBomb = "BOMB";
// The story's normal stages are those of chapters 101 to 5000; the daily, special, lost, trial
// and event chapters (5001 on) and the hard, hell and memory ones lie above them.
constexpr int kFirstModeStage = 50011;
// The hard twins of the story chapters are chapters 10001 to 20000, the hell ones 20001 to
// 100000 (the memory chapters follow).
constexpr int kLastNormalChapter = 10000;
constexpr int kLastHardChapter = 20000;
constexpr int kLastHellChapter = kLastStoryChapter;
// The card pack a hell region's last chapter pays on its first clear.
constexpr const char* kHellRegionPack = "OP_102";

// A whole non-negative decimal number of at most 9 digits; a bad one is a parameter error.
int ReadCount(const std::string& text, const char* key) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a count"};
  return std::stoi(text);
}

// --- The memory lobby and the trial and lost lobbies ---
// "story.main.php": the memory clears that already earned the clear reward ("STORY_CLEAR_CNT",
// raised by each memory clear up to the five that earn it) and the story booster's seconds
// left ("STORY_BOOSTER_END" on the server clock; -1 while "STORY_BOOSTER_CLOSED" is set).
// The trial and lost areas: three entries a day ("ORDEAL_CNT", "FORGOTTEN_CNT", counted by
// each start of their stages and refused past the three) and three entry resets a day (sold
// by ShopCommands.cpp's "itemshop.buy.item.php"); the lost team is the account's first four
// owned heroes under the sandbox's lost team id 1 (LostTeam, below).
constexpr std::int64_t kMemoryClearRewards = 5;
constexpr std::int64_t kAreaEntriesADay = 3;
constexpr std::int64_t kAreaResetsADay = 3;

bool IsMemoryStage(const State& state, int stageId) {
  const auto cost = state.stageCosts.find(stageId);
  return cost != state.stageCosts.end() && cost->second.chapter > kLastStoryChapter;
}

// The rewards of the memory quests a clear does for the first time (`done`, a mask of quest
// 1 to 3 in bits 0 to 2), as the result screen shows them beside each newly done quest: coins
// "C_n", gems "G_n", account experience "EXP_n", items "P<id>_n" and hero pieces "J<hero>_n".
void PayNewMemoryQuests(CommandContext& c, int stageId, std::int64_t done, json& changes) {
  const auto stage = c.state.stageQuestRewards.find(stageId);
  if (stage == c.state.stageQuestRewards.end()) return;
  for (const auto& [quest, rewards] : stage->second) {
    if (quest < 1 || quest > 3 || (done & (1 << (quest - 1))) == 0) continue;
    for (const std::string& code : rewards) PayRewardCode(c.account, c.state, code, 1, c.state.clock.Now(), changes);
  }
}

// A memory stage's perfect clear is all three quests (7); the other stages' is three stars.
int PerfectStars(const State& state, int stageId) { return IsMemoryStage(state, stageId) ? kAllMemoryQuests : 3; }

// A memory clear: the stage's quests done so far (the kept mask joined with this one) in the
// clear list the client reads its stars from, and one more clear towards the clear reward. The
// quests done for the first time come back as a mask (none for another stage).
std::int64_t NoteMemoryClear(CommandContext& c, int stageId, int star, json& changes) {
  if (!IsMemoryStage(c.state, stageId)) return 0;
  json& data = c.account.userData;
  json& list = data["clearList"];
  if (!list.is_array()) list = json::array();
  bool kept = false;
  std::int64_t before = 0;
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "STAGE_ID") == stageId) {
      before = HeldNumber(e, "STAR");
      e["STAR"] = HeldNumber(e, "STAR") | star;
      e["CNT"] = HeldNumber(e, "CNT") + 1;
      kept = true;
    }
  if (!kept) list.push_back({{"STAGE_ID", stageId}, {"STAR", star}, {"CNT", 1}});
  changes["clearList"] = list;
  data["STORY_CLEAR_CNT"] = std::min(kMemoryClearRewards, HeldNumber(data, "STORY_CLEAR_CNT") + 1);
  return star & ~before;
}

// A clear of any other stage: its best stars in the clear list the client reads at sign-in
// (cleared marks, stars, the next stage's row opened), so a restart shows what the battle's end
// showed. A new entry's piece count is 3, which the client reads as "keep the chapter's pieces".
void NoteStageClear(CommandContext& c, int stageId, int star, json& changes) {
  if (IsMemoryStage(c.state, stageId)) return;
  json& list = c.account.userData["clearList"];
  if (!list.is_array()) list = json::array();
  bool kept = false;
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "STAGE_ID") == stageId) {
      e["STAR"] = std::max<std::int64_t>(HeldNumber(e, "STAR"), star);
      kept = true;
    }
  if (!kept) list.push_back({{"STAGE_ID", stageId}, {"STAR", star}, {"CNT", 3}});
  changes["clearList"] = list;
}

// The kept entry count of a trial or lost stage's lobby, or none for another stage.
// (chapters 6001 to 7000 and 16001 to 17000 are lost areas, 7001 to 8000 and 17001 to 18000
// trial areas).
const char* AreaEntryKey(int stageId) {
  const int chapter = stageId / 10 > 10000 ? stageId / 10 - 10000 : stageId / 10;
  if (chapter > 6000 && chapter <= 7000) return "FORGOTTEN_CNT";
  if (chapter > 7000 && chapter <= 8000) return "ORDEAL_CNT";
  return nullptr;
}

// A start of a trial or lost stage takes one of the day's entries.
void TakeAreaEntry(CommandContext& c, int stageId) {
  const char* key = AreaEntryKey(stageId);
  if (!key) return;
  AreaEntryDay(c.account.userData, c.state.clock.Now());
  const std::int64_t used = HeldNumber(c.account.userData, key);
  if (used >= kAreaEntriesADay) Refuse("SERVERERROR_ENTER_COUNT");
  c.account.userData[key] = used + 1;
}

// A clear of a trial or lost stage gives back the entry its start took, as the client counts
// it: the lobby's entries are spent by the battles lost or given up.
void GiveBackAreaEntry(CommandContext& c, int stageId) {
  const char* key = AreaEntryKey(stageId);
  if (!key) return;
  AreaEntryDay(c.account.userData, c.state.clock.Now());
  const std::int64_t used = HeldNumber(c.account.userData, key);
  if (used > 0) c.account.userData[key] = used - 1;
}

json StoryMain(CommandContext& c) {
  const json& data = c.account.userData;
  const std::int64_t left = std::max<std::int64_t>(0, HeldNumber(data, "STORY_BOOSTER_END") - c.state.clock.Now());
  return {{"result", 1},
          {"scnt", HeldNumber(data, "STORY_CLEAR_CNT")},
          {"mscnt", kMemoryClearRewards},
          {"bbtime", Flag(data, "STORY_BOOSTER_CLOSED") ? -1 : left}};
}

json TrialStatus(CommandContext& c) {
  AreaEntryDay(c.account.userData, c.state.clock.Now());
  return {{"result", 1},
          {"max_count", kAreaEntriesADay},
          {"ordeal_cnt", HeldNumber(c.account.userData, "ORDEAL_CNT")},
          {"reset_max_count", kAreaResetsADay},
          {"reset_ordeal_cnt", HeldNumber(c.account.userData, "ORDEAL_RESET_CNT")}};
}
json LostStatus(CommandContext& c) {
  AreaEntryDay(c.account.userData, c.state.clock.Now());
  return {{"result", 1},
          {"max_count", kAreaEntriesADay},
          {"forgotten_cnt", HeldNumber(c.account.userData, "FORGOTTEN_CNT")},
          {"reset_max_count", kAreaResetsADay},
          {"reset_forgotten_cnt", HeldNumber(c.account.userData, "FORGOTTEN_RESET_CNT")}};
}
// The team's own heroes a clear names ("inven_id": inventory ids joined by "|"), each given
// the stage's experience up to the total of its highest level on the level table (a hero
// already past it keeps its own). Answers the changed hero records.
json PayHeroExperience(CommandContext& c, std::int64_t exp) {
  json changed = json::array();
  const std::string* ids = c.query.Find("inven_id");
  json& heroes = c.account.userData["invenList"];
  if (!ids || ids->empty() || !heroes.is_array()) return changed;
  std::set<std::int64_t> paid;
  for (std::size_t from = 0;;) {
    const std::size_t bar = ids->find('|', from);
    const std::int64_t id = ReadCount(ids->substr(from, bar == std::string::npos ? std::string::npos : bar - from),
                                      "inven_id");
    if (paid.insert(id).second) {
      for (json& hero : heroes) {
        if (!hero.is_object() || HeldNumber(hero, "INVEN_ID") != id) continue;
        const std::int64_t before = HeldNumber(hero, "EXP");
        const std::int64_t cap = HeroHighestLevelExp(c.state, static_cast<int>(HeldNumber(hero, "ITEM_ID")));
        const std::int64_t after = std::max(before, std::min(before + exp, cap));
        if (after != before) {
          hero["EXP"] = after;
          changed.push_back(hero);
        }
        break;
      }
    }
    if (bar == std::string::npos) return changed;
    from = bar + 1;
  }
}

std::int64_t ItemCount(const json& data, const std::string& item);
void SetItemCount(json& data, const std::string& item, std::int64_t count);

// The stage's drop codes under its bonus (piece rate, drop bonus).
json StageDrops(const State::StageCost& cost, const StageBonus& bonus) {
  json codes = json::array();
  for (const std::string& code : BonusDrops(bonus, cost.drops)) codes.push_back(code);
  return codes;
}

// The reward tokens of a clear: the stage's drop codes, then bombs, one code a token.
json RewardTokens(const State& state, int stageId, const StageBonus& bonus) {
  json codes = json::array();
  if (const auto cost = state.stageCosts.find(stageId); cost != state.stageCosts.end())
    for (const json& code : StageDrops(cost->second, bonus))
      if (codes.size() < kRewardTokens) codes.push_back(code);
  while (codes.size() < kRewardTokens) codes.push_back(kBomb);
  return codes;
}

// Pays what the picking wins: the codes before the first bomb, at most four, whichever tokens
// the player taps (the popup reveals the codes in order and reports no pick), each paid by
// PayRewardCode.
void PayRewardTokens(CommandContext& c, const json& codes, json& changes) {
  std::size_t won = 0;
  for (const json& entry : codes) {
    const std::string code = entry.is_string() ? entry.get<std::string>() : std::string();
    if (won == kMostRewardsWon || code.empty() || std::string_view("HCGPJWO").find(code[0]) == std::string_view::npos)
      return;
    ++won;
    PayRewardCode(c.account, c.state, code, 1, c.state.clock.Now(), changes);
  }
}

// A stage of the story, hard or hell map: chapters 1 to 10 of a region (chapter 100 is the
// opening battle's, and the mode chapters lie off the map).
bool OnTheMap(int stageId) {
  const int chapter = stageId / 10;
  if (chapter > kLastHellChapter || (chapter <= kLastNormalChapter && stageId >= kFirstModeStage)) return false;
  return chapter % 100 >= 1 && chapter % 100 <= 10;
}

// The chapter-clear reward code of a clear of `stageId`: paid when it is the last stage of a
// story chapter of the map (no stage after it in the chapter); empty for any other stage. A
// chapter that ends its region (the next chapter has no first stage) pays "G10" at normal and
// hard, and the other chapters "G5"; hell chapters pay gems by their place in the world (60
// past chapter 899 of the difficulty, 50 past 699, 30 below 400, else 40), and a hell region's
// last chapter the card pack its map node shows ("OP_102").
std::string ChapterClearReward(const State& state, int stageId) {
  const int chapter = stageId / 10;
  if (!OnTheMap(stageId)) return {};
  if (!state.stageCosts.contains(stageId) || state.stageCosts.contains(stageId + 1)) return {};
  const bool regionEnds = !state.stageCosts.contains(chapter * 10 + 11);
  if (chapter <= kLastHardChapter) return regionEnds ? "G10" : "G5";
  if (regionEnds) return kHellRegionPack;
  const int place = chapter % 10000;
  return "G" + std::to_string(place > 899 ? 60 : place > 699 ? 50 : place < 400 ? 30 : 40);
}

// The experience a clear or a quick pass of `stageId` pays the account and, for a clear, each
// hero of its team: on a chapter of the story, hard or hell map, the stage's stamina times a
// rate that rises by 3 a region (6 in region 1, 24 in region 7), so the later stages carry a
// player up the steeper steps of the level table; on any other stage 10 a wave. An experience
// bonus doubles it.
std::int64_t StageExp(const State& state, int stageId, int waves, const StageBonus& bonus) {
  const auto cost = state.stageCosts.find(stageId);
  const std::int64_t factor = bonus.exp ? 2 : 1;
  if (!OnTheMap(stageId) || cost == state.stageCosts.end()) return factor * kExpPerWave * waves;
  const std::int64_t region = stageId / 10 % 10000 / 100;
  return factor * cost->second.stamina * (3 * region + 3);
}

// The coins a start answers and a clear or quick pass pays: 100 a wave, doubled by a coin bonus.
std::int64_t StageCoins(int waves, const StageBonus& bonus) { return (bonus.coin ? 2 : 1) * kCoinsPerWave * waves; }

// The story progress a clear of `stageId` is measured against: the normal, hard or hell stage
// the account has reached (every stage up to it counts as cleared).
std::int64_t ReachedStage(const json& data, int stageId) {
  const int chapter = stageId / 10;
  const char* key = chapter <= kLastNormalChapter ? "NORMAL_STAGE"
                    : chapter <= kLastHardChapter ? "HARD_STAGE"
                                                  : "HELL_STAGE";
  return HeldNumber(data, key);
}

json StageClear(CommandContext& c) {
  const int stageId = ReadCount(c.Require("stage_id"), "stage_id");
  const int star = ReadCount(c.Require("star"), "star");
  const int soldiers = ReadCount(c.Require("kill_soldier_count"), "kill_soldier_count");
  const int heroes = ReadCount(c.Require("kill_hero_count"), "kill_hero_count");
  const auto rule = c.state.stages.find(stageId);
  if (rule == c.state.stages.end()) Refuse("STAGE_UNKNOWN");
  // A memory stage reports its three quests as a mask (0 to 7); the others 1 to 3 stars.
  const auto cost = c.state.stageCosts.find(stageId);
  const bool memory = cost != c.state.stageCosts.end() && cost->second.chapter > kLastStoryChapter;
  if (memory ? star > kAllMemoryQuests : star < 1 || star > 3) Refuse("STAGE_BAD_STAR");
  if (soldiers + heroes > rule->second.maxEnemies) Refuse("STAGE_BAD_KILLS");

  json& data = c.account.userData;
  json changes = json::object();
  const StageBonus bonus = StageBonusOf(data, stageId, c.state.clock.Now());
  const std::int64_t exp = StageExp(c.state, stageId, rule->second.waves, bonus);
  changes["COINS"] = HeldNumber(data, "COINS") + StageCoins(rule->second.waves, bonus);
  changes["EXP"] = HeldNumber(data, "EXP") + exp;
  // The level the new total reaches, when above the stored one (samples may sit above their
  // total: a level never falls).
  const std::int64_t reached = UserLevelByExp(c.state, changes["EXP"].get<std::int64_t>());
  if (reached > HeldNumber(data, "LEVEL")) changes["LEVEL"] = reached;
  json cleared = data.contains("CLEAR_STAGES") && data["CLEAR_STAGES"].is_array() ? data["CLEAR_STAGES"]
                                                                                  : json::array();
  bool known = false;
  for (const json& s : cleared) known = known || (s.is_number_integer() && s.get<int>() == stageId);
  const bool firstClear = !known && stageId > ReachedStage(data, stageId);
  if (!known) cleared.push_back(stageId);
  changes["CLEAR_STAGES"] = cleared;
  const std::int64_t questsDone = NoteMemoryClear(c, stageId, star, changes);
  NoteStageClear(c, stageId, star, changes);
  GiveBackAreaEntry(c, stageId);
  // A normal story stage moves the account's story progress on to it (the client counts every
  // normal stage up to NORMAL_STAGE as cleared and plays the next one); a mode stage does not.
  if (stageId < kFirstModeStage && stageId > HeldNumber(data, "NORMAL_STAGE")) changes["NORMAL_STAGE"] = stageId;
  // A hard or hell stage moves its own progress the same way.
  const int chapter = stageId / 10;
  if (chapter > kLastNormalChapter && chapter <= kLastHardChapter && stageId > HeldNumber(data, "HARD_STAGE"))
    changes["HARD_STAGE"] = stageId;
  if (chapter > kLastHardChapter && chapter <= kLastHellChapter && stageId > HeldNumber(data, "HELL_STAGE"))
    changes["HELL_STAGE"] = stageId;
  for (auto& [k, v] : changes.items()) data[k] = v;
  PayNewMemoryQuests(c, stageId, questsDone, changes);
  // A chapter's last stage pays the chapter-clear reward on its first clear only; a card pack
  // opens at once into its card.
  if (const std::string reward = ChapterClearReward(c.state, stageId); firstClear && !reward.empty()) {
    PayRewardCode(c.account, c.state, reward, 1, c.state.clock.Now(), changes);
  }
  const json tokens = RewardTokens(c.state, stageId, bonus);
  PayRewardTokens(c, tokens, changes);
  if (json paid = PayHeroExperience(c, exp); !paid.empty()) changes["invenList"] = std::move(paid);
  // A stage with a boss wave joins the account's beaten bosses on its first clear; the answer
  // names it for the client's own list.
  json bosses = json::array();
  if (rule->second.boss) {
    json& beaten = data["bossList"];
    if (!beaten.is_array()) beaten = json::array();
    if (std::find(beaten.begin(), beaten.end(), json(stageId)) == beaten.end()) {
      beaten.push_back(stageId);
      bosses.push_back(stageId);
    }
  }
  return {{"result", 1},        {"sbonus", 0},         {"bbonus", 0}, {"bossList", bosses}, {"reward_factor", tokens},
          {"ranking_point", 0}, {"user_data", changes}};
}

constexpr int kMaxTowerLevel = 15;       // the sample "INFINITY_OPEN"
constexpr int kMaxTowerPoints = 100000;  // more than five floors of the sample tower give
constexpr std::int64_t kTowerCoinsPerLevel = 50;
constexpr std::int64_t kTowerPointsPerLevel = 100;  // a floor's points, played or passed quickly

const State::StageRule* KnownStage(CommandContext& c, int* id) {
  *id = ReadCount(c.Require("stage_id"), "stage_id");
  const auto rule = c.state.stages.find(*id);
  return rule == c.state.stages.end() ? nullptr : &rule->second;
}

// The gems of a price code "G<amount>" of the sandbox's price table; -1 when the key has no
// such price.
std::int64_t GemPrice(const State& state, const std::string& key) {
  const auto it = state.prices.find(key);
  if (it == state.prices.end() || it->second.size() < 2 || it->second[0] != 'G') return -1;
  const std::string amount = it->second.substr(1);
  if (amount.size() > 9 || amount.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(amount);
}

// Takes the gems when the account has them; the changed keys go into `changes`.
bool PayGems(CommandContext& c, std::int64_t gems, json& changes) {
  const std::int64_t have = HeldNumber(c.account.userData, "GEMS");
  if (gems < 0 || have < gems) return false;
  c.account.userData["GEMS"] = have - gems;
  changes["GEMS"] = have - gems;
  return true;
}

// One lender of the story helper list: the lender's level, the lent hero's experience and the
// seconds since the lender last played (never 0: the friend-request page after the battle
// shows them as "Last seen: ...").
json Lender(std::int64_t user, const char* name, int level, int hero, std::int64_t exp, int type, int seen) {
  return {{"FRIEND_USER_ID", user},
          {"FRIEND_NAME", name},
          {"FRIEND_COLOR", 0},
          {"FRIEND_LEVEL", level},
          {"HERO_ID", hero},
          {"HERO_EXP", exp},
          {"HERO_IMAGE", 0},
          {"HERO_ACTIVE_SKILL", 1},
          {"HERO_LEADER_SKILL", 1},
          {"FUSION_COUNT", 0},
          {"HERO_SKIN", 0},
          {"HERO_OP_1", 0},
          {"HERO_OP_2", 0},
          {"HERO_OP_3", 0},
          {"HERO_OP_4", 0},
          {"PLAY_TIME", seen},
          {"TYPE", type}};
}

// The experience at which a hero reaches `level`, kept to the hero's highest level.
std::int64_t LentHeroExp(const State& s, int hero, int level) {
  if (const auto rule = s.heroRules.find(hero); rule != s.heroRules.end() && rule->second.maxLevel > 0)
    level = std::min(level, rule->second.maxLevel);
  if (level <= 1 || s.heroLevelExp.empty()) return 0;
  return s.heroLevelExp[std::min<std::size_t>(static_cast<std::size_t>(level - 1), s.heroLevelExp.size() - 1)];
}

// The story helpers' lenders by user id, in the helper list's order.
constexpr std::int64_t kStoryLenders[] = {9001, 9002, 9003, 9004};

json StageHelper(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) Refuse("STAGE_UNKNOWN");
  // The lenders are players a little ahead of the one who asks (its own level and a lead each,
  // up to the game's highest level), and they lend heroes at the levels the stage's chapter
  // fields its enemies: the friends theirs at the chapter's highest, the others at its lowest.
  const State& s = c.state;
  const std::int64_t own = std::max<std::int64_t>(1, HeldNumber(c.account.userData, "LEVEL", 1));
  const auto lead = [&](int ahead) {
    const std::int64_t level = own + ahead;
    return static_cast<int>(s.maxUserLevel > 0 ? std::min<std::int64_t>(level, s.maxUserLevel) : level);
  };
  const auto cost = s.stageCosts.find(id);
  const int chapter = cost != s.stageCosts.end() && cost->second.chapter > 0 ? cost->second.chapter : id / 10;
  const auto levels = s.chapterEnemyLevels.find(chapter);
  const auto [low, high] = levels != s.chapterEnemyLevels.end() ? levels->second : std::pair<int, int>{1, 1};
  // The sample lenders: a friend, a player who is not a friend, a recommended player, and a
  // second friend whose hero the account already took today (its history entry holds 1, so
  // the client does not offer it). The history names a lender as "<kind>_<user id>".
  const auto* lender = kStoryLenders;
  json lenders = json::array({Lender(lender[0], "Sandbox Friend", lead(2), 101, LentHeroExp(s, 101, high), 1, 300),
                              Lender(lender[1], "Passer-by", lead(0), 664, LentHeroExp(s, 664, low), 0, 7200),
                              Lender(lender[2], "Guide", lead(4), 531, LentHeroExp(s, 531, low), 3, 60),
                              Lender(lender[3], "Old Friend", lead(3), 671, LentHeroExp(s, 671, high), 1, 172800)});
  json history = json::array({json{{"helper", "friend_9004"}, {"date", 1}}});
  return {{"result", 1}, {"helper_list", lenders}, {"point_history", history}};
}

json OpenList(CommandContext& c);

// A chapter opened with keys (the account has an OPEN_STAGE or VIP_OPEN_STAGE event naming it)
// can be started only while its opening runs.
bool KeyChapterClosed(CommandContext& c, int chapter) {
  bool forKeys = false;
  if (auto it = c.account.userData.find("eventList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it) {
      const std::string kind = e.is_object() ? HeldText(e, "OPTION_KEY") : "";
      if ((kind == "OPEN_STAGE" || kind == "VIP_OPEN_STAGE") && HeldText(e, "OPTION_VALUE2") == std::to_string(chapter))
        forKeys = true;
    }
  if (!forKeys) return false;
  for (const json& open : OpenList(c))
    if (HeldNumber(open, "CHAPTER_ID") == chapter) return false;
  return true;
}

// The teams a start carries ("k,ids|k,ids", or the lost team "teamId,ids"): only heroes the
// account owns, each once in its team, and at most one of each base hero, the rule of a team
// save. The reason of the first fault, or "" (an empty list sends no team).
std::string SentTeamsFault(CommandContext& c, const std::string& lists) {
  if (lists.empty()) return "";
  // Each owned hero with its base hero (its own design id when the table names none).
  const std::map<std::int64_t, std::int64_t> owned = OwnedHeroBases(c.account, c.state);
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = lists.find('|', start);
    const std::string team = lists.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    std::set<std::int64_t> seen, bases;
    std::size_t at = team.find(',');
    if (at == std::string::npos) return "SERVERERROR_HERO_NOT_FOUND";
    while (at != std::string::npos) {
      const std::size_t next = team.find(',', at + 1);
      const std::string field = team.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      const int hero = ReadCount(field, "herolist_id");
      if (hero != 0) {
        const auto base = owned.find(hero);
        if (base == owned.end() || !seen.insert(hero).second) return "SERVERERROR_HERO_NOT_FOUND";
        if (!bases.insert(base->second).second) return "SERVERERROR_TEAM_SAME_BASE_HERO";
      }
      at = next;
    }
    if (bar == std::string::npos) return "";
    start = bar + 1;
  }
}

json StageStart(CommandContext& c) {
  int id = 0;
  const State::StageRule* rule = KnownStage(c, &id);
  // The client's stamina is read for its form only: the charge is the stage table's under the
  // account's running stamina events, the quick pass's own rule.
  (void)ReadCount(c.Require("stage_stamina"), "stage_stamina");
  const auto cost = c.state.stageCosts.find(id);
  if (!rule || cost == c.state.stageCosts.end()) Refuse("STAGE_UNKNOWN");
  const StageBonus bonus = StageBonusOf(c.account.userData, id, c.state.clock.Now());
  const int stamina = BonusStamina(bonus, cost->second.stamina);
  // A key price opens a chapter for the special list's starts; a stage started from the lost
  // lobby ("LOST") is counted by the lobby's entries instead, even where the sample prices its
  // chapter for keys too.
  const std::string* kind = c.query.Find("stage_type");
  if ((!kind || *kind != "LOST") && KeyChapterClosed(c, id / 10)) Refuse("SERVERERROR_SPECIALSTAGENO");
  // The coins are the sandbox's own (waves); the client's leader_coin is not read.
  if (const std::string* lists = c.query.Find("herolist_id"))
    if (const std::string fault = SentTeamsFault(c, *lists); !fault.empty()) Refuse(fault);
  // The points charged on the server clock count first.
  ChargeStamina(c.account, c.state.clock.Now());
  const std::int64_t have = HeldNumber(c.account.userData, "CURRENT_STAMINA");
  const int charge = TutorialBattleStart(c, id) ? 0 : stamina;
  if (have < charge) Refuse("SERVERERROR_STAMINA");
  TakeAreaEntry(c, id);
  const json staminaLeft = TakeStamina(c.account, charge, c.state.clock.Now());
  json info = {{"stage_id", id},
               {"stage_coin", StageCoins(rule->waves, bonus)},
               {"stage_exp", StageExp(c.state, id, rule->waves, bonus)},
               {"luck_point", 0},
               {"drop_heroes", json::array()}};
  return {{"result", 1}, {"stage_info", info}, {"user_data", staminaLeft}};
}

json StageFail(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) Refuse("STAGE_UNKNOWN");
  (void)ReadCount(c.Require("skill_count"), "skill_count");
  return {{"result", 1}};
}

json StageRetry(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) Refuse("STAGE_UNKNOWN");
  // The retry's price comes from the sandbox's table by the tier the server code names.
  const std::string& item = c.Require("buy_item");
  static const std::string kPrefix = "stage_retry_";
  if (item.size() != kPrefix.size() + 1 || item.rfind(kPrefix, 0) != 0 || item.back() < '1' || item.back() > '5')
    Refuse("SHOP_UNKNOWN_ITEM");
  json changes = json::object();
  if (!PayGems(c, GemPrice(c.state, "RETRY_" + std::string(1, item.back())), changes)) Refuse("SERVERERROR_GEM");
  return {{"result", 1}, {"user_data", changes}};
}

// The reward token of a tower floor's reward price ("C_5000", "G_20", "P24_2"): coins, gems
// and items as the stage drops write them; none for a reward the tokens cannot carry.
std::string TowerRewardToken(const std::string& price) {
  const std::size_t bar = price.find('_');
  if (bar == 1 && (price[0] == 'C' || price[0] == 'G')) return price.substr(0, 1) + price.substr(2);
  if (price.size() > 1 && price[0] == 'P' && bar != std::string::npos && bar > 1) return price;
  return "";
}

// --- The infinity tower's lobby ---
// "infinitymode.main.php": the highest floor opened ("INFINITY_LEVEL", at least 1), the floor
// played last, the cool-down left, the day's plays and their limit, the day's points, the
// quick passes ("INFINITY_QPASS", kTowerQuickPasses when missing) and team 8.
// "infinitymode.start.php": a floor from 1 to the highest opened, the tower stage's stamina,
// no cool-down and a play left; the team it carries holds owned heroes only. It charges the
// stamina, counts the play, starts the cool-down and notes the floor for the clear.
// "infinitymode.auto.php": a quick pass of a floor below the highest, paid with a quick pass,
// paying that floor's coins and points; "infinitymode.clear.php" pays the floor played the same
// coins and points, with the points of the enemies killed. The day's plays and points start
// again on each server day.
constexpr int kTowerStamina = 5;        // the tower stage's stamina (stage 999999)
constexpr int kTowerCoolSeconds = 600;  // between two plays
constexpr int kTowerDailyPlays = 5;
constexpr int kTowerQuickPasses = 3;
constexpr int kTowerVideosPerDay = 3;  // cool-downs a video may end each day

// The day's counters of the tower, started again when the server day changed.
void TowerDay(json& data, std::int64_t now) {
  const std::int64_t day = ServerDay(now);
  if (HeldNumber(data, "INFINITY_DAY") == day) return;
  data["INFINITY_DAY"] = day;
  data["INFINITY_COUNT"] = 0;
  data["INFINITY_AD_COUNT"] = 0;
  data["INFINITY_DAILY_POINT"] = 0;
}

json InfinityClear(CommandContext& c) {
  const int floors = ReadCount(c.Require("infinity_floors"), "infinity_floors");
  const int sent = ReadCount(c.Require("infinity_point"), "infinity_point");
  (void)ReadCount(c.Require("skill_count"), "skill_count");
  if (c.Require("infinity_time") != "0") Refuse("INFINITY_BAD_TIME");
  json& data = c.account.userData;
  TowerDay(data, c.state.clock.Now());
  const std::int64_t level = std::clamp<std::int64_t>(HeldNumber(data, "INFINITY_LEVEL"), 1, kMaxTowerLevel);
  // The floor the last start chose (a lower floor than the highest may be played); one clear
  // a start.
  if (!data.contains("INFINITY_PLAY_FLOOR")) Refuse("INFINITY_NOT_STARTED");
  const std::int64_t played = HeldNumber(data, "INFINITY_PLAY_FLOOR");
  if (floors != played) Refuse("INFINITY_BAD_FLOORS");
  if (sent > kMaxTowerPoints) Refuse("INFINITY_BAD_POINTS");
  data.erase("INFINITY_PLAY_FLOOR");
  // The run earns its floor's points, as the quick pass of that floor does, beside the points
  // of the enemies it killed.
  const std::int64_t points = sent + kTowerPointsPerLevel * played;
  const std::int64_t daily = HeldNumber(data, "INFINITY_DAILY_POINT") + points;
  const std::int64_t before = HeldNumber(data, "COINS");
  data["INFINITY_DAILY_POINT"] = daily;
  data["COINS"] = before + kTowerCoinsPerLevel * played;
  json changes = {{"INFINITY_DAILY_POINT", daily}};
  // The clear of the highest opened floor opens the next one and pays the reward its floor cell
  // shows, as the run's one reward token.
  json tokens = json::array();
  if (played == level) {
    if (level < kMaxTowerLevel) data["INFINITY_LEVEL"] = level + 1;
    if (const auto reward = c.state.prices.find("INFINITY_REWARD_" + std::to_string(level));
        reward != c.state.prices.end())
      if (const std::string token = TowerRewardToken(reward->second); !token.empty()) tokens.push_back(token);
    PayRewardTokens(c, tokens, changes);
  }
  const std::int64_t coins = HeldNumber(data, "COINS");
  changes["COINS"] = coins;
  return {{"result", 1},
          {"reward_factor", tokens},
          {"infinitymode_data", {{"DAILY_POINT", daily}, {"INFINITY_POINT", points}}},
          {"reward_coin", coins - before},
          {"ranking_point", daily},
          {"user_data", changes}};
}

std::int64_t TowerLevel(const json& data) {
  return std::clamp<std::int64_t>(HeldNumber(data, "INFINITY_LEVEL"), 1, kMaxTowerLevel);
}

std::int64_t TowerQuickPasses(const json& data) {
  return data.contains("INFINITY_QPASS") ? HeldNumber(data, "INFINITY_QPASS") : kTowerQuickPasses;
}

json InfinityMain(CommandContext& c) {
  json& data = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  TowerDay(data, now);
  json team = json::object();
  if (const auto list = data.find("teamList"); list != data.end() && list->is_array())
    for (const json& t : *list)
      if (t.is_object() && HeldNumber(t, "TEAM_ID") == 8)
        for (int s = 1; s <= 5; ++s)
          team["index" + std::to_string(s)] = HeldNumber(t, ("INDEX_" + std::to_string(s)).c_str());
  return {{"result", 1},
          {"qpass", TowerQuickPasses(data)},
          {"infinitymode_data",
           {{"INFINITY_FLOORS", TowerLevel(data)},
            {"LAST_FLOOR", HeldNumber(data, "INFINITY_LAST_FLOOR")},
            {"INFINITY_TIME", std::max<std::int64_t>(HeldNumber(data, "INFINITY_COOL_END") - now, 0)},
            {"INFINITY_COUNT", HeldNumber(data, "INFINITY_COUNT")},
            {"INFINITY_LIMIT", kTowerDailyPlays},
            {"DAILY_POINT", HeldNumber(data, "INFINITY_DAILY_POINT")}}},
          {"team_info", team}};
}

json InfinityStart(CommandContext& c) {
  json& data = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  TowerDay(data, now);
  const int floor = ReadCount(c.Require("infinity_floors"), "infinity_floors");
  if (ReadCount(c.Require("stage_stamina"), "stage_stamina") != kTowerStamina) Refuse("SERVERERROR_STAMINA");
  if (floor < 1 || floor > TowerLevel(data)) Refuse("INFINITY_BAD_FLOORS");
  if (HeldNumber(data, "INFINITY_COOL_END") > now) Refuse("INFINITY_COOL_TIME");
  if (HeldNumber(data, "INFINITY_COUNT") >= kTowerDailyPlays) Refuse("INFINITY_NO_PLAYS");
  if (const std::string* lists = c.query.Find("herolist_id"))
    if (const std::string fault = SentTeamsFault(c, *lists); !fault.empty()) Refuse(fault);
  ChargeStamina(c.account, now);
  const std::int64_t have = HeldNumber(data, "CURRENT_STAMINA");
  if (have < kTowerStamina) Refuse("SERVERERROR_STAMINA");
  const json staminaLeft = TakeStamina(c.account, kTowerStamina, now);
  data["INFINITY_COUNT"] = HeldNumber(data, "INFINITY_COUNT") + 1;
  data["INFINITY_COOL_END"] = now + kTowerCoolSeconds;
  data["INFINITY_LAST_FLOOR"] = floor;
  data["INFINITY_PLAY_FLOOR"] = floor;
  return {{"result", 1}, {"user_data", staminaLeft}};
}

json InfinityAuto(CommandContext& c) {
  json& data = c.account.userData;
  TowerDay(data, c.state.clock.Now());
  const int floor = ReadCount(c.Require("infinity_floors"), "infinity_floors");
  if (floor < 1 || floor >= TowerLevel(data)) Refuse("INFINITY_BAD_FLOORS");
  const std::int64_t passes = TowerQuickPasses(data);
  if (passes < 1) Refuse("INFINITY_NO_QUICK_PASS");
  const std::int64_t coins = kTowerCoinsPerLevel * floor;
  const std::int64_t points = kTowerPointsPerLevel * floor;
  const std::int64_t daily = HeldNumber(data, "INFINITY_DAILY_POINT") + points;
  data["INFINITY_QPASS"] = passes - 1;
  data["INFINITY_DAILY_POINT"] = daily;
  data["COINS"] = HeldNumber(data, "COINS") + coins;
  return {{"result", 1},          {"ranking_point", points},
          {"reward_coin", coins}, {"reward_factor", json::array()},
          {"floor", floor},       {"user_data", {{"COINS", data["COINS"]}, {"INFINITY_DAILY_POINT", daily}}}};
}

}  // namespace

void AreaEntryDay(json& data, std::int64_t now) {
  StartDayCounts(data, now, "AREA_ENTRY_DAY",
                 {"ORDEAL_CNT", "FORGOTTEN_CNT", "ORDEAL_RESET_CNT", "FORGOTTEN_RESET_CNT"});
}

// The tower's video reward (slot 5): the running cool-down ends, a few times a day.
json InfinityVideoReward(CommandContext& c) {
  json& data = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  TowerDay(data, now);
  if (HeldNumber(data, "INFINITY_COOL_END") <= now) Refuse("SERVERERROR_PROMOTION_NOT_READY");
  if (HeldNumber(data, "INFINITY_AD_COUNT") >= kTowerVideosPerDay) Refuse("SERVERERROR_PROMOTION_LIMIT");
  data["INFINITY_AD_COUNT"] = HeldNumber(data, "INFINITY_AD_COUNT") + 1;
  data["INFINITY_COOL_END"] = now;
  return {{"result", 1}};
}

namespace {

// --- The stage road ---

constexpr int kAutoTicket = 24;
constexpr std::int64_t kKeyOpenSeconds = 86400;

// The count of an item of the account's item list ("P24").
std::int64_t ItemCount(const json& data, const std::string& item) {
  const auto it = data.find("itemList");
  if (it == data.end() || !it->is_array()) return 0;
  for (const json& e : *it)
    if (e.is_object() && HeldText(e, "ITEM_ID") == item) return HeldNumber(e, "ITEM_CNT");
  return 0;
}

void SetItemCount(json& data, const std::string& item, std::int64_t count) {
  if (!data.contains("itemList") || !data["itemList"].is_array()) data["itemList"] = json::array();
  for (json& e : data["itemList"])
    if (e.is_object() && HeldText(e, "ITEM_ID") == item) {
      e["ITEM_CNT"] = count;
      return;
    }
  data["itemList"].push_back({{"ITEM_ID", item}, {"ITEM_CNT", count}});
}

int BestStars(const json& data, int stageId) {
  const auto it = data.find("clearList");
  if (it == data.end() || !it->is_array()) return 0;
  for (const json& e : *it)
    if (e.is_object() && HeldNumber(e, "STAGE_ID") == stageId) return static_cast<int>(HeldNumber(e, "STAR"));
  return 0;
}

json StageAuto(CommandContext& c) {
  const int stageId = ReadCount(c.Require("stage_id"), "stage_id");
  const int tickets = ReadCount(c.Require("ticket"), "ticket");
  const int stamina = ReadCount(c.Require("stage_stamina"), "stage_stamina");
  const auto cost = c.state.stageCosts.find(stageId);
  if (cost == c.state.stageCosts.end()) Refuse("STAGE_UNKNOWN");
  json& data = c.account.userData;
  if (BestStars(data, stageId) != PerfectStars(c.state, stageId)) Refuse("STAGE_NOT_PERFECT");
  if (cost->second.tickets <= 0 || tickets != cost->second.tickets) Refuse("STAGE_BAD_TICKET");
  const StageBonus bonus = StageBonusOf(data, stageId, c.state.clock.Now());
  const int own = BonusStamina(bonus, cost->second.stamina);
  if (stamina != own) Refuse("STAGE_BAD_STAMINA");
  const std::string ticket = "P" + std::to_string(kAutoTicket);
  const std::int64_t held = ItemCount(data, ticket);
  if (held < tickets) Refuse("SERVERERROR_TICKET");
  ChargeStamina(c.account, c.state.clock.Now());
  const std::int64_t have = HeldNumber(data, "CURRENT_STAMINA");
  if (have < own) Refuse("SERVERERROR_STAMINA");
  const std::int64_t coins = StageCoins(cost->second.waves, bonus);
  const std::int64_t exp = StageExp(c.state, stageId, cost->second.waves, bonus);
  // The whole stamina block: the header shows the count the pass left.
  json changes = TakeStamina(c.account, own, c.state.clock.Now());
  data["COINS"] = HeldNumber(data, "COINS") + coins;
  SetItemCount(data, ticket, held - tickets);
  // The pass pays the stage's drops as a clear's picking does: the tokens its result reveals.
  const json drops = StageDrops(cost->second, bonus);
  PayRewardTokens(c, drops, changes);
  // Its experience raises the level as a clear's does. It is the account's only: the pass
  // names no team and its result shows the player's level line alone, so no hero gains.
  AddAccountExp(data, c.state, exp, changes);
  changes["COINS"] = data["COINS"];
  changes["itemList"] = data["itemList"];
  return {{"result", 1},
          {"stage_info", {{"stage_id", stageId}, {"stage_coin", coins}, {"stage_exp", exp}}},
          {"reward_factor", drops},
          {"user_data", changes}};
}

// The account's opened special chapters with their seconds left; an opening kept with its
// seconds only (the sample data) is fixed to an end time at its first read, and ended ones go.
json OpenList(CommandContext& c) {
  json& data = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  json kept = json::array(), list = json::array();
  if (auto it = data.find("openStages"); it != data.end() && it->is_array())
    for (json e : *it) {
      if (!e.is_object() || !e.contains("CHAPTER_ID")) continue;
      if (!e.contains("END")) e["END"] = now + HeldNumber(e, "ETIME");
      const std::int64_t left = HeldNumber(e, "END") - now;
      if (left <= 0) continue;
      list.push_back({{"CHAPTER_ID", HeldNumber(e, "CHAPTER_ID")}, {"ETIME", left}});
      kept.push_back({{"CHAPTER_ID", HeldNumber(e, "CHAPTER_ID")}, {"END", HeldNumber(e, "END")}});
    }
  data["openStages"] = kept;
  return list;
}

json GetOpenList(CommandContext& c) { return {{"result", 1}, {"special_stage_list", OpenList(c)}}; }

json UseOpenKey(CommandContext& c) {
  const int chapter = ReadCount(c.Require("stage_id"), "stage_id");
  const std::string& key = c.Require("open_key");
  const int count = ReadCount(c.Require("key_cnt"), "key_cnt");
  // The price is the account's own running OPEN_STAGE or VIP_OPEN_STAGE event of the chapter.
  std::string price;
  if (auto it = c.account.userData.find("eventList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it) {
      const std::string kind = e.is_object() ? HeldText(e, "OPTION_KEY") : "";
      if ((kind == "OPEN_STAGE" || kind == "VIP_OPEN_STAGE") &&
          HeldText(e, "OPTION_VALUE2") == std::to_string(chapter) && EventRunning(e, c.state.clock.Now())) {
        price = HeldText(e, "OPTION_VALUE1");
        break;
      }
    }
  if (price.empty()) Refuse("STAGE_NOT_FOR_KEYS");
  if (price != key + "_" + std::to_string(count)) Refuse("STAGE_KEY_PRICE");
  json& data = c.account.userData;
  const std::int64_t held = ItemCount(data, key);
  if (held < count) Refuse("SERVERERROR_KEY");
  SetItemCount(data, key, held - count);
  OpenList(c);  // drops the ended openings first
  const std::int64_t end = c.state.clock.Now() + kKeyOpenSeconds;
  bool extended = false;
  for (json& e : data["openStages"])
    if (HeldNumber(e, "CHAPTER_ID") == chapter) {
      e["END"] = std::max(HeldNumber(e, "END"), end);
      extended = true;
    }
  if (!extended) data["openStages"].push_back({{"CHAPTER_ID", chapter}, {"END", end}});
  return {{"result", 1}, {"special_stage_list", OpenList(c)}, {"user_data", {{"itemList", data["itemList"]}}}};
}

}  // namespace

// The lost team is the account's first four owned heroes under the sandbox's lost team id 1.
json LostTeam(CommandContext& c) {
  int id = 0;
  if (!KnownStage(c, &id)) Refuse("STAGE_UNKNOWN");
  json answer = {{"result", 1}, {"team_id", 1}};
  std::vector<std::int64_t> owned;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object() && owned.size() < 4) owned.push_back(HeldNumber(e, "INVEN_ID"));
  for (std::size_t i = 0; i < 4; ++i) answer["index" + std::to_string(i + 1)] = i < owned.size() ? owned[i] : 0;
  return answer;
}

// The guild raid's lenders: one guild member lends a hero (fields of "HELPER" after a leading
// 0). The raid's state and its entries are RaidMazeCommands.cpp's.
json RaidHelpers(CommandContext&) {
  json helper = {{"ANNH_MEMBER_NO", 7001}, {"USER_NAME", "Guild Friend"},
                 {"USER_COLOR", 0},        {"HELPER", "0,101,0,0,0,1,1,1,0,0,0,0"},
                 {"REWARD_TYPE", 1},       {"PLAY_TIME", 0}};
  return {{"result", 1}, {"helper_list", json::array({helper})}};
}
bool IsStoryLender(std::int64_t userId) {
  return std::find(std::begin(kStoryLenders), std::end(kStoryLenders), userId) != std::end(kStoryLenders);
}

void AddStageCommands(CommandTable& table) {
  table["story.main.php"] = StoryMain;
  table["ordeal.get.status.php"] = TrialStatus;
  table["forgotten.get.status.php"] = LostStatus;
  table["forgotten.get.team.php"] = LostTeam;
  table["annh.get.helper.php"] = RaidHelpers;
  table["stage.auto.php"] = StageAuto;
  table["stage.get.open.list.php"] = GetOpenList;
  table["stage.use.open.key.php"] = UseOpenKey;
  table["stage.clear.php"] = StageClear;
  table["stage.helper.php"] = StageHelper;
  table["stage.start.php"] = StageStart;
  table["stage.fail.php"] = StageFail;
  table["stage.retry.php"] = StageRetry;
  table["infinitymode.clear.php"] = InfinityClear;
  table["infinitymode.main.php"] = InfinityMain;
  table["infinitymode.start.php"] = InfinityStart;
  table["infinitymode.auto.php"] = InfinityAuto;
}

}  // namespace sandbox
