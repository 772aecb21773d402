// The plays a world command reports and the counting they drive (PlayProgress.h). Battles are
// read from their command and its outcome; what a command changed in the player data (heroes,
// levels, evolutions, friends, guild, bought stamina) is read by comparing the data before
// and after it, so every command that grows a hero or gives one is counted alike.
#include "PlayProgress.h"

#include <algorithm>
#include <map>

#include "Holdings.h"
#include "State.h"

using nlohmann::json;

namespace sandbox {
namespace {

// The stage kinds of a chapter id, the client's rule for its stage tables.
enum class StageKind { Story, Hard, Hell, Daily, Special, Lost, Trial, Event, Memory };

StageKind KindOfChapter(std::int64_t c) {
  if (c > 100000) return StageKind::Memory;
  if (c > 20000) return StageKind::Hell;
  if (c >= 18001) return StageKind::Event;
  if (c >= 17001) return StageKind::Trial;
  if (c >= 16001) return StageKind::Lost;
  if (c >= 15101) return StageKind::Special;
  if (c >= 15001) return StageKind::Daily;
  if (c > 10000) return StageKind::Hard;
  if (c >= 8001) return StageKind::Event;
  if (c >= 7001) return StageKind::Trial;
  if (c >= 6001) return StageKind::Lost;
  if (c >= 5101) return StageKind::Special;
  if (c >= 5001) return StageKind::Daily;
  return StageKind::Story;
}

StageKind KindOfStage(const State& s, std::int64_t stageId) {
  const auto cost = s.stageCosts.find(static_cast<int>(stageId));
  return KindOfChapter(cost != s.stageCosts.end() && cost->second.chapter > 0 ? cost->second.chapter : stageId / 10);
}

std::int64_t Param(const CommandContext& c, const char* key) {
  const std::string* v = c.query.Find(key);
  return v ? WholeOrNone(*v).value_or(0) : 0;
}

bool Says(const CommandContext& c, const char* key, const char* value) {
  const std::string* v = c.query.Find(key);
  return v && *v == value;
}

// The outcome of a battle post: each mode names its win in its own way.
bool Won(const CommandContext& c) {
  for (const char* key : {"arena_status", "status", "battle_status", "d_status"})
    if (c.query.Find(key)) return Says(c, key, "1");
  return false;
}

const json& Heroes(const json& data) {
  static const json none = json::array();
  const auto it = data.find("invenList");
  return it != data.end() && it->is_array() ? *it : none;
}

// Levels, evolutions and skill levels the heroes gained, and heroes that joined.
void CountHeroChanges(const State& s, const json& before, const json& after, Plays& plays) {
  std::map<std::int64_t, const json*> old;
  for (const json& h : Heroes(before))
    if (h.is_object()) old[HeldNumber(h, "INVEN_ID")] = &h;
  for (const json& h : Heroes(after)) {
    if (!h.is_object()) continue;
    const auto it = old.find(HeldNumber(h, "INVEN_ID"));
    if (it == old.end()) {
      ++plays[Play::HeroesReceived];
      continue;
    }
    const json& was = *it->second;
    if (HeldNumber(h, "ITEM_ID") != HeldNumber(was, "ITEM_ID")) ++plays[Play::HeroEvolved];
    if (const std::int64_t up = HeroLevelByExp(s, HeldNumber(h, "EXP")) - HeroLevelByExp(s, HeldNumber(was, "EXP"));
        up > 0)
      plays[Play::HeroLevelled] += up;
    if (const std::int64_t up = HeldNumber(h, "ACTIVE_SKILL") - HeldNumber(was, "ACTIVE_SKILL"); up > 0)
      plays[Play::SkillTrained] += up;
    if (HeldNumber(h, "ITEM_LOCK") != 0 && HeldNumber(was, "ITEM_LOCK") == 0) ++plays[Play::HeroLiked];
  }
}

std::int64_t Listed(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_array() ? static_cast<std::int64_t>(it->size()) : 0;
}

void CountStage(const CommandContext& c, const std::string& path, Plays& plays) {
  const std::int64_t stage = Param(c, "stage_id");
  const StageKind kind = KindOfStage(c.state, stage);
  if (path == "stage.start.php") {
    if (kind == StageKind::Special || kind == StageKind::Daily) ++plays[Play::SpecialStart];
    return;
  }
  switch (kind) {
    case StageKind::Story: ++plays[Play::StoryClear]; break;
    case StageKind::Hard: ++plays[Play::HardClear]; break;
    case StageKind::Hell: ++plays[Play::HellClear]; break;
    case StageKind::Daily:
    case StageKind::Special: ++plays[Play::SpecialClear]; break;
    case StageKind::Event: ++plays[Play::EventClear]; break;
    case StageKind::Memory: ++plays[Play::MemoryClear]; break;
    case StageKind::Lost:
    case StageKind::Trial: ++plays[Play::SideClear]; break;
  }
  if (const std::string* helper = c.query.Find("helper_user_id"); helper && !helper->empty() && *helper != "0")
    ++plays[Play::HelperUsed];
  if (const std::int64_t blitz = Param(c, "blitz_count"); blitz > 0) plays[Play::Blitz] += blitz;
}

// A battle command: its plays, or none.
void CountBattle(const CommandContext& c, const std::string& path, Plays& plays) {
  const bool won = Won(c);
  const auto fought = [&](Play play, Play win) {
    ++plays[play];
    if (won) ++plays[win];
  };
  // A quick pass clears its stage without a battle and counts as a played clear of it.
  if (path == "stage.clear.php" || path == "stage.auto.php" || path == "stage.start.php") CountStage(c, path, plays);
  else if (path == "stage.fail.php") {
    if (const std::int64_t blitz = Param(c, "blitz_count"); blitz > 0) plays[Play::Blitz] += blitz;
  } else if (path == "infinitymode.start.php") ++plays[Play::TowerStart];
  // The tower's quick pass of a lower floor ends a run as a played one does.
  else if (path == "infinitymode.clear.php" || path == "infinitymode.auto.php") ++plays[Play::TowerClear];
  // A revenge is a pillage battle against the player who raided: it starts and ends as one.
  else if (path == "battle.start.php" || path == "battle.start.revenge.php") ++plays[Play::PvpStart];
  else if (path == "battle.set.status.php" || path == "battle.set.revenge.php") fought(Play::PvpPlay, Play::PvpWin);
  else if (path == "arena.set.status.php" || path == "event.arena.set.status.php")
    fought(Play::ArenaPlay, Play::ArenaWin);
  else if (path == "sanc.set.status.php") fought(Play::SancPlay, Play::SancWin);
  else if (path == "sky.arena.set.status.php") ++plays[Play::SkyPlay];
  else if (path == "maze.set.status.php") fought(Play::MazePlay, Play::MazeWin);
  else if (path == "maze.set.reward.php") ++plays[Play::MazeReward];
  else if (path == "defense.set.status.php") ++plays[Play::DefencePlay];
  else if (path == "gbattle.set.status.php") ++plays[Play::GuildWarPlay];
  else if (path == "training.set.room.php") ++plays[Play::TrainingStarted];
  else if (path == "profile.pocket.php") ++plays[Play::LobbyArrival];
}

}  // namespace

Holdings HoldingsOf(const json& userData) {
  return {static_cast<std::int64_t>(Heroes(userData).size()), Listed(userData, "friendList"),
          HeldNumber(userData, "LEVEL")};
}

Plays PlaysOf(const CommandContext& c, const std::string& path, const json& before) {
  Plays plays;
  const json& after = c.account.userData;
  CountBattle(c, path, plays);
  CountHeroChanges(c.state, before, after, plays);
  const bool battle = path == "stage.clear.php" || path == "stage.auto.php" || path == "battle.set.status.php" ||
                      path == "battle.set.revenge.php" || path == "maze.set.status.php";
  if (const std::int64_t coins = HeldNumber(after, "COINS") - HeldNumber(before, "COINS"); battle && coins > 0)
    plays[Play::CoinsWon] += coins;
  if (const std::int64_t friends = Listed(after, "friendList") - Listed(before, "friendList"); friends > 0)
    plays[Play::FriendMade] += friends;
  if (HeldNumber(after, "GUILD_ID") > 0 && HeldNumber(before, "GUILD_ID") <= 0) ++plays[Play::GuildJoined];
  const bool shop = path.find("buy") != std::string::npos;
  if (shop && HeldNumber(after, "CURRENT_STAMINA") > HeldNumber(before, "CURRENT_STAMINA"))
    ++plays[Play::StaminaBought];
  std::erase_if(plays, [](const auto& p) { return p.second <= 0; });
  return plays;
}

namespace {

// A new player level refills the stamina to its maximum, as the level-up board tells the
// player; the refill joins the answer's changed player data, beside the new level.
void RefillOnLevelUp(CommandContext& c, const json& before, json& answer) {
  json& d = c.account.userData;
  if (HeldNumber(d, "LEVEL") <= HeldNumber(before, "LEVEL")) return;
  const std::int64_t max = HeldNumber(d, "MAX_STAMINA");
  if (HeldNumber(d, "CURRENT_STAMINA") >= max) return;
  d["CURRENT_STAMINA"] = max;
  // The whole stamina block, as the lobby's refresh sends it: the client reads the count only
  // with its refresh mark and restarts its refill clock from it.
  const json block = ChargeStamina(c.account, c.state.clock.Now());
  for (auto& [key, part] : answer.items())
    if (part.is_object() && part.contains("LEVEL"))
      for (const auto& [k, v] : block.items()) part[k] = v;
}

}  // namespace

void AddPlayProgress(CommandTable& table) {
  for (auto& [path, handler] : table) {
    handler = [inner = handler, path = path](CommandContext& c) {
      const json before = c.account.userData;
      json answer = inner(c);
      if (answer.value("result", 0) != 1) return answer;
      const Plays plays = PlaysOf(c, path, before);
      RefillOnLevelUp(c, before, answer);
      if (plays.empty()) return answer;
      CountMissions(c, plays, answer);
      CountGuildQuest(c, plays);
      CountChallenges(c, plays);
      CountGoldBoxPoints(c, plays, answer);
      return answer;
    };
  }
}

}  // namespace sandbox
