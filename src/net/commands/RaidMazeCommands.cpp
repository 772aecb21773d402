/*
 * Builds the raid requests and the maze status request, and reads their answers into structs.
 * Every reader first parses the text to a JSON object and returns an error when that fails. After
 * that reading is mostly lenient: a few keys are demanded, while other numbers fall back to 0 and
 * a missing inner object is replaced by an empty one. The helpers in the unnamed namespaces serve
 * the later blocks too, so a change to how they convert a number reaches nearly all the raid
 * answers.
 */
#include "net/commands/RaidMazeCommands.h"

#include <algorithm>

#include "data/rules/CUtils.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/MazeCommands.h"

namespace net::raidmaze {

// --- The raid start, the raid main list and the raid helpers ---

namespace {

using nlohmann::json;

// Splits at each comma and keeps empty fields, because the callers address fields by position:
// "a,,b" gives three fields, "a," gives two and an empty text gives one.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(',', start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// The hero part of a raid lender's "HELPER" text; false when it has fewer than twelve fields.
bool ReadHelperText(const std::string& text, HelperHeroInfo& h) {
  const std::vector<std::string> f = Fields(text);
  // Checked before any indexing, since f[i] has no range check and the reads below go up to f[11].
  // A short text leaves `h` untouched. Field 0 is not used here.
  if (f.size() < 12) return false;
  auto n = [&f](std::size_t i) { return CUtils::ParseInt(f[i]); };
  h.nHeroId = n(1);
  h.nHeroExp = n(2);
  h.nFusionCount = n(3);
  h.nSkinCount = n(4);
  h.nType = n(5);
  h.nActiveSkillLevel = n(6);
  h.nLeaderSkillLevel = n(7);
  h.nOption1 = n(8);
  h.nOption2 = n(9);
  h.nOption3 = n(10);
  h.nOption4 = n(11);
  // The three sub stats are taken together or not at all: a text of 12, 13 or 14 fields leaves
  // them at their defaults. The middle one stays text.
  if (f.size() >= 15) {
    h.nSubStat1 = n(12);
    h.strSubStat2 = f[13];
    h.nSubStat3 = n(14);
  }
  return true;
}

// The raid's numbers: a whole number, a float cut toward zero or a text holding one; 0 when
// absent or out of range (of 64 bits for ids and times, of an int for the rest).
std::int64_t Whole(const json& o, const char* key) {
  // With the cut, 3.9 reads as 3 and -3.9 as -3.
  return answer::WholeOr<std::int64_t>(o, key, 0, answer::Fraction::Cut);
}
// For values that fit an int: 3000000000 reads as 0 here, while Whole keeps it. Use Whole for ids,
// times and other values that may grow past an int.
int Small(const json& o, const char* key) { return answer::WholeOr<int>(o, key, 0, answer::Fraction::Cut); }

}  // namespace

std::string RaidMainText() { return CommandText("annh.main.php"); }

std::string RaidHelpersText() { return CommandText("annh.get.helper.php"); }

engine::Result<RaidHelpersAnswer> ReadRaidHelpers(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  std::string error;
  // The list is demanded here, while ReadRaidMain treats its own "helper_list" as optional.
  const json* list = answer::NeedArray(*a, "helper_list", error);
  if (!list) return engine::Error{error};
  RaidHelpersAnswer out;
  for (const json& e : *list) {
    // An entry that is no object is dropped silently; only an object whose "HELPER" text is too
    // short counts as skipped.
    if (!e.is_object()) continue;
    HelperHeroInfo h;
    if (!ReadHelperText(answer::TextOr(e, "HELPER"), h)) {
      ++out.skipped;
      continue;
    }
    h.nHelperUserId = Whole(e, "ANNH_MEMBER_NO");
    const std::string name = answer::TextOr(e, "USER_NAME");
    const json* color = answer::Field(e, "USER_COLOR");
    // The colour may come as text or as a number, and each form has its own GetColoredName
    // overload. An absent colour takes the number form with 0.
    h.nHelperUserName = color && color->is_string() ? CUtils::GetColoredName(name, color->get<std::string>())
                                                    : CUtils::GetColoredName(name, Small(e, "USER_COLOR"));
    h.nPlayTime = Small(e, "PLAY_TIME");
    h.nHelperType = 2;
    // 2 - "REWARD_TYPE", worked out in 64 bits: a kind no int holds reads as an absent one.
    const std::int64_t rewardType = std::int64_t{2} - Small(e, "REWARD_TYPE");
    // A "REWARD_TYPE" of 0 gives 2 and one of 2 gives 0. The lowest int, -2147483648, gives
    // 2147483650, which no int holds, so it becomes 2. The lower end needs no check, as 2 -
    // 2147483647 still fits.
    h.nRewardType = rewardType <= INT32_MAX ? static_cast<int>(rewardType) : 2;
    out.helpers.push_back(std::move(h));
  }
  return out;
}

std::string RaidStartText(int stepId, std::optional<std::int64_t> memberNo, int priceType) {
  // Without a member number the parameter is still added, with an empty value.
  return CommandText("annh.start.php")
      .Add("annh_step_no", stepId)
      .Add("annh_member_no", memberNo ? std::to_string(*memberNo) : std::string())
      .Add("price_type", priceType);
}

engine::Result<RaidStartAnswer> ReadRaidStart(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  std::string error;
  const json* info = answer::NeedObject(*a, "annh_step_info", error);
  if (!info) return engine::Error{error};
  RaidStartAnswer out;
  // Only a JSON number is taken. A "COMBO" sent as text is passed over and leaves the field at its
  // default, unlike the numbers read through Small.
  if (const json* combo = answer::Field(*info, "COMBO"); combo && combo->is_number())
    out.combo = answer::WholeAs<int>(*combo, answer::Fraction::Cut);
  // A text is taken as it is and any other value as its JSON text, so the number 500 becomes
  // "500".
  if (const json* hp = answer::Field(*info, "DEFENSE_DATA"))
    out.hp = hp->is_string() ? hp->get<std::string>() : hp->dump();
  return out;
}

}  // namespace net::raidmaze

// The raid status, the raid time and the maze status.
namespace net::raidmaze {

std::string RaidStatusText(const RaidStatusPost& p) {
  return CommandText("annh.set.status.php")
      .Add("point", p.point)
      .Add("annh_step_no", p.stepId)
      .Add("defense_data", p.defenseData)
      .Add("is_clear", p.isClear ? 1 : 0)
      .Add("log", p.log)
      .Add("annh_member_no", p.memberNo)
      .Add("team_data", p.teamData)
      .Add("team_power", p.teamPower)
      .Add("a_damage", p.damage)
      .AddFloat("a_multi", p.multi)
      .Add("a_hit", p.hits)
      .Add("a_critical", p.criticals);
}

std::string RaidTimeText(int stepId) { return CommandText("annh.get.time.php").Add("annh_step_no", stepId); }

engine::Result<RaidTimeAnswer> ReadRaidTime(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto time = net::answer::NeedInt(*answer, "step_time");
  if (!time) return engine::Error{time.error()};
  return RaidTimeAnswer{*time};
}

std::string MazeStatusText(const MazeStatusPost& p) {
  // The path and parameter names belong to the maze commands; this function only passes the fields
  // on in the order SetStatusText takes them.
  return net::maze::SetStatusText(p.battleStatus, p.userPattern, p.userGauge, p.defenderGauge, p.skillCount);
}

engine::Result<MazeStatusAnswer> ReadMazeStatus(const std::string& text, bool isVictory) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  MazeStatusAnswer out;
  out.nPrevPoint = read.Need(*answer, "prev_point");
  // The caller says whether the battle was won, not the answer. After a win "maze_point" must be
  // there; after a loss it isn't looked at and the field keeps its default.
  if (isVictory) out.nMazePoint = read.Need(*answer, "maze_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

}  // namespace net::raidmaze

namespace net::raidmaze {

namespace {

using nlohmann::json;

const json& ObjectOrEmpty(const json& o, const char* key) {
  // Static, so the returned reference stays valid after the call. Otherwise the reference points
  // into `o`, and the parsed answer must outlive it. A value of another type is treated like a
  // missing one.
  static const json empty = json::object();
  const json* v = answer::Field(o, key);
  return v && v->is_object() ? *v : empty;
}

}  // namespace

engine::Result<RaidMainAnswer> ReadRaidMain(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  RaidMainAnswer out;
  // Only 1 sets a flag; any other number reads as false.
  out.setTeam = Whole(*a, "set_team") == 1;
  out.seasonOver = Whole(*a, "set_reward") == 1 || Whole(*a, "set_endtime") == 1;
  if (const json* h = answer::Field(*a, "helper_list"); h && h->is_array())
    for (const json& e : *h) {
      // "ANNH_TYPE" is looked up only when "HELPER" was found, so a non-null `type` proves that
      // `helper` is non-null too. The next check relies on this when it uses `helper`.
      const json* helper = e.is_object() ? answer::Field(e, "HELPER") : nullptr;
      const json* type = helper ? answer::Field(e, "ANNH_TYPE") : nullptr;
      if (!type || !helper->is_string()) continue;
      // A number that can't be read as an int becomes -1, so the range check below drops the entry
      // instead of placing it in slot 0.
      const int slot = type->is_string() ? CUtils::ParseInt(type->get_ref<const std::string&>())
                                         : answer::WholeAs<int>(*type).value_or(-1);
      if (slot < 0 || slot >= kLentSlots) continue;
      // Two entries for the same slot are both kept, in the order sent.
      out.lentHeroes.push_back({slot, helper->get<std::string>()});
    }
  if (const json* h = answer::Field(*a, "help_cnt_list"); h && h->is_object())
    for (int t = 0; t < kLentSlots; ++t) {
      // The keys are built from the slots, "ANNH_TYPE0_CNT" for slot 0, so keys for other slots
      // are ignored and `t` stays below kLentSlots.
      const std::string key = "ANNH_TYPE" + std::to_string(t) + "_CNT";
      const json* n = answer::Field(*h, key.c_str());
      if (!n) continue;
      // A present number that doesn't read as an int counts as 0, while an absent key leaves the
      // count as it was.
      out.helpCounts[static_cast<std::size_t>(t)] = n->is_string() ? CUtils::ParseInt(n->get_ref<const std::string&>())
                                                                   : answer::WholeAs<int>(*n).value_or(0);
    }
  const json& info = ObjectOrEmpty(*a, "annh_info");
  out.level = Small(info, "ANNH_LEVEL");
  out.guildName = answer::TextOr(info, "NAME");
  const json& guild = ObjectOrEmpty(*a, "guild_info");
  out.usedCount = Small(guild, "ANNH_CNT");
  out.memberInsDate = Whole(guild, "INSDATE");
  out.maxCount = Small(*a, "annh_max_cnt");
  out.endTime = Whole(*a, "end_time");
  const json& reward = ObjectOrEmpty(*a, "help_reward_list");
  out.gemReward = Small(reward, "GEM");
  out.coinReward = Small(reward, "COIN");
  if (const json* list = answer::Field(*a, "defense_list"); list && list->is_array()) {
    for (const json& e : *list) {
      // Counted, unlike the bad entries of "helper_list" above, so the caller can see that the
      // list of steps is incomplete.
      if (!e.is_object()) {
        ++out.skipped;
        continue;
      }
      RaidDefense d;
      d.step = Small(e, "STEP");
      d.stepNo = Small(e, "ANNH_STEP_NO");
      d.defenseNo = Small(e, "DEFENSE_NO");
      d.isLock = Small(e, "IS_LOCK");
      d.clear = Small(e, "CLEAR");
      d.combo = Small(e, "COMBO");
      d.status = Small(e, "STATUS");
      d.attr1 = Small(e, "ATTR_1");
      d.attr2 = Small(e, "ATTR_2");
      d.defenseData = answer::TextOr(e, "DEFENSE_DATA");
      d.insDate = Whole(e, "INSDATE");
      d.regDate = Whole(e, "REG_DATE");
      d.lastUserId = Whole(e, "LAST_USER_ID");
      out.steps.push_back(std::move(d));
    }
  }
  // An empty object means the same as none: no attacker is set.
  if (const json* ing = answer::Field(*a, "ing_user_info"); ing && ing->is_object() && !ing->empty()) {
    RaidAttacker at;
    // The keys of this object are lower case, unlike those of the steps, and JSON lookups tell the
    // cases apart.
    at.userId = Whole(*ing, "user_id");
    at.level = Small(*ing, "level");
    at.name = answer::TextOr(*ing, "name");
    at.color = answer::TextOr(*ing, "color");
    at.leader = answer::TextOr(*ing, "leader");
    out.attacker = std::move(at);
  }
  return out;
}

std::string RaidEndText(int level) { return CommandText("annh.get.end.php").Add("level", level); }

engine::Result<RaidEndAnswer> ReadRaidEnd(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  RaidEndAnswer out;
  // The inner objects are all optional, so an answer without them is no error and gives zeros.
  const json& reward = ObjectOrEmpty(*a, "help_reward_list");
  out.gem = Small(reward, "GEM");
  out.coin = Small(reward, "COIN");
  const json& rank = ObjectOrEmpty(*a, "guild_ranking");
  out.score = Whole(rank, "myScore");
  out.rank = Small(rank, "myRank");
  const json& clear = ObjectOrEmpty(*a, "clear_log");
  out.clearLevel = Small(clear, "DEFENSE_LEVEL");
  out.clearDefenseNo = Small(clear, "DEFENSE_NO");
  out.startTime = Whole(*a, "start_time");
  return out;
}

std::string RaidSetHelperText(const std::string& snapshot) {
  return CommandText("annh.set.helper.php").Add("helper_list", snapshot);
}

}  // namespace net::raidmaze

namespace net::raidmaze {

std::string RaidLogText() { return CommandText("annh.get.log.php"); }
std::string RaidContText(int level) { return CommandText("annh.get.cont.php").Add("level", level); }

engine::Result<RaidLogAnswer> ReadRaidLog(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  RaidLogAnswer out;
  const json& info = ObjectOrEmpty(*a, "annh_info");
  out.guildName = answer::TextOr(info, "NAME");
  out.guildColor = answer::TextOr(info, "COLOR");
  out.guildSymbol = Small(info, "SYMBOL");
  const json& rank = ObjectOrEmpty(*a, "guild_ranking");
  out.score = Whole(rank, "myScore");
  out.rank = Small(rank, "myRank");
  if (const json* list = answer::Field(*a, "help_list"); list && list->is_array())
    for (const json& e : *list) {
      if (!e.is_object()) continue;
      const std::int64_t no = Whole(e, "ANNH_HELP_NO");
      // Searched one by one in a vector, which keeps the helpers in the order sent. An entry
      // without "ANNH_HELP_NO" reads as number 0, so only the first of these is kept.
      const bool seen = std::any_of(out.helpers.begin(), out.helpers.end(),
                                    [no](const auto& h) { return h.first == no; });
      if (seen) continue;  // a repeated number keeps its first helper
      out.helpers.emplace_back(no, RaidLogHelper{answer::TextOr(e, "HELPER"), Whole(e, "USER_ID"), Small(e, "level"),
                                                 answer::TextOr(e, "H_USER_NAME")});
    }
  if (const json* list = answer::Field(*a, "log_list"); list && list->is_array())
    for (const json& e : *list) {
      if (!e.is_object()) continue;
      // Log rows aren't filtered by number, as one helper may appear in several. Nothing here
      // checks that the number is among the helpers.
      out.logs.push_back({Whole(e, "ANNH_HELP_NO"), answer::TextOr(e, "USER_NAME"), Small(e, "DEFENSE_NO"),
                          Whole(e, "ANNH_POINT"), Whole(e, "REG_DATE")});
    }
  // Gathered before the ranking, whose rows look up their details by id. The pointers lead into
  // the parsed answer `a`, which must stay unchanged until the rows are built.
  std::vector<std::pair<std::int64_t, const json*>> details;
  if (const json* list = answer::Field(*a, "detail_ranking"); list && list->is_array())
    for (const json& e : *list)
      if (e.is_object())
        if (const json* d = answer::Field(e, "detail"); d && d->is_object()) details.emplace_back(Whole(e, "id"), d);
  if (const json* list = answer::Field(*a, "total_ranking"); list && list->is_array())
    for (const json& e : *list) {
      if (!e.is_object()) continue;
      RaidRankRow r;
      r.rank = Small(e, "rank");
      r.id = Whole(e, "id");
      r.point = Whole(e, "point");
      // The first detail with the row's id wins: with details for 7, 9 and 7, row 7 takes the
      // first. A row with no match keeps hasDetail at its default.
      for (const auto& [id, d] : details)
        if (id == r.id) {
          r.hasDetail = true;
          r.name = answer::TextOr(*d, "name");
          r.color = answer::TextOr(*d, "color");
          r.level = Small(*d, "level");
          r.hero = answer::TextOr(*d, "hero");
          break;
        }
      // A row is added with or without a detail, in the order sent; nothing sorts by rank.
      out.ranking.push_back(std::move(r));
    }
  return out;
}

}  // namespace net::raidmaze
