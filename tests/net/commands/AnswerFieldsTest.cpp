// The answers' field reader on numbers no 64-bit integer holds (huge or fractional JSON numbers,
// long digit texts), and the battle status readers built on it: such a value reads as absent, so
// each reader refuses or defaults exactly as it does for a missing key.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/commands/AnswerFields.h"
#include "net/commands/DuelResultCommands.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/RaidMazeCommands.h"

namespace {

// Values beyond +-9.2e18 as a server (or a fuzzer) may write them.
const char* const kBeyondInt64[] = {
    "1e300",
    "-1e300",
    "9.3e18",
    "-9.3e18",
    "\"1234567890123456789012345\"",
    "1234567890123456789012345",
    "\"9300000000000000000\"",
    "9300000000000000000",
    "18446744073709551615",
};

// Builds a JSON object around one key. The value goes in unescaped, so a JSON text has to bring
// its own quotes, and `rest` has to start with its own comma: With("d_status", "9.3e18",
// ",\"d_level\":1") gives {"d_status":9.3e18,"d_level":1}.
std::string With(const char* key, const std::string& value, const std::string& rest = {}) {
  return std::string("{\"") + key + "\":" + value + rest + "}";
}

// Runs each value through the four ways of reading a key, which report absence differently: Int
// gives an empty result, IntOr its default, NeedInt a failure, and Reading::May its fallback plus
// a failed state. The defaults 7 and 3 are small on purpose, so a clamped value could not pass for
// them.
TEST(AnswerFields, NumbersBeyondTheInt64RangeReadAsAbsent) {
  for (const char* v : kBeyondInt64) {
    SCOPED_TRACE(v);
    const auto j = net::answer::Parse(With("d_status", v));
    // The answer itself must parse, because these are well-formed JSON values and only the field
    // read may turn them down. The assert also guards the dereferences of `j` below.
    ASSERT_TRUE(j);
    EXPECT_FALSE(net::answer::Int(*j, "d_status"));
    EXPECT_EQ(net::answer::IntOr(*j, "d_status", 7), 7);
    EXPECT_FALSE(net::answer::NeedInt(*j, "d_status"));
    // A new Reading for each value, since ok() reports on the object's earlier reads and a failure
    // from one value would otherwise hide a pass on the next.
    net::answer::Reading read;
    EXPECT_EQ(read.May(*j, "d_status", 3), 3);
    // May still returned its fallback above, so ok() is the only sign that the key held something
    // unusable. A caller that skips this check would take the 3 for a real number.
    EXPECT_FALSE(read.ok());
  }
}

// First pins down what each reader does when the key is missing, then feeds it the same key with
// an unusable number and expects the same outcome. The defence reader accepts the answer and
// leaves its optional fields empty, while the guild war, maze and raid time readers refuse it.
TEST(AnswerFields, BattleStatusReadersTreatSuchNumbersAsAMissingKey) {
  // What each reader makes of the answer without the key.
  const auto defenceMissing = net::duelresult::ReadDefenceStatus("{}");
  // The loop reads nGradeStatus through this result for every value, so the test has to stop here
  // if the empty object was refused.
  ASSERT_TRUE(defenceMissing);
  ASSERT_FALSE(defenceMissing->status);
  EXPECT_FALSE(net::guildwar::ReadStatus("{}"));
  // maze_point is present, so the refusal of this answer shows the baseline for a missing
  // prev_point.
  EXPECT_FALSE(net::raidmaze::ReadMazeStatus(R"({"maze_point":5})", true));
  EXPECT_FALSE(net::raidmaze::ReadRaidTime("{}"));

  for (const char* v : kBeyondInt64) {
    SCOPED_TRACE(v);
    // Both keys carry the same unusable number. The second one is passed as `rest` with its
    // leading comma and without a closing brace, which With adds.
    const auto defence = net::duelresult::ReadDefenceStatus(With("d_status", v, R"(,"d_level":)" + std::string(v)));
    // One unusable number must not cost the whole answer here: the reader still succeeds, and only
    // the affected fields stay empty.
    ASSERT_TRUE(defence) << defence.error();
    EXPECT_FALSE(defence->status);
    EXPECT_FALSE(defence->level);
    // Compared with the baseline answer and not with a literal, so the check follows the reader's
    // own default if that ever changes.
    EXPECT_EQ(defence->nGradeStatus, defenceMissing->nGradeStatus);

    EXPECT_FALSE(net::guildwar::ReadStatus(With("battle_status", v)));
    // battle_status is a plain 1 this time, which moves the unusable number to ranking_point and
    // checks that this key is refused as well.
    const auto ranking = net::guildwar::ReadStatus(With("battle_status", "1", R"(,"ranking_point":)" + std::string(v)));
    EXPECT_FALSE(ranking);

    // The two maze keys take turns: here prev_point is unusable beside a good maze_point, and the
    // next line swaps them, so neither key can slip through behind the other.
    EXPECT_FALSE(net::raidmaze::ReadMazeStatus(With("prev_point", v, R"(,"maze_point":5)"), true));
    EXPECT_FALSE(net::raidmaze::ReadMazeStatus(With("prev_point", "1", R"(,"maze_point":)" + std::string(v)), true));

    EXPECT_FALSE(net::raidmaze::ReadRaidTime(With("step_time", v)));
  }
}

}  // namespace

namespace {

using Read = std::optional<std::int64_t>;

// Whole returns a value only if it lies within lo and hi, both included, as the rows at INT64_MAX
// and INT64_MIN show. Texts may have a minus and leading zeros ("0012" reads as 12) but no blank
// and no fraction, not even under Fraction::Cut. A 19-character text is read and a 20-character
// one is not, so "-9223372036854775807" is absent although the number would fit.
TEST(AnswerFields, TheBoundedReaderTakesWhatFitsItsRangeAndNothingElse) {
  using net::answer::Fraction;
  const struct {
    // JSON source, not the bare value: 7 is a number, while a 7 inside escaped quotes is a JSON
    // text and takes the reader's text path.
    const char* value;
    std::int64_t lo, hi;
    // Decides what a JSON number with a fraction becomes: Absent drops 2.9 altogether, Cut
    // shortens it towards zero, so 2.9 gives 2 and -2.9 gives -2. The range still applies under
    // Cut, which is why 3e9 is absent for 32-bit bounds.
    Fraction fraction;
    Read read;
  } kCases[] = {
      {"7", 0, 10, Fraction::Absent, 7},
      {"\"-7\"", -10, 10, Fraction::Absent, -7},
      {"\"0012\"", 0, 100, Fraction::Absent, 12},
      {"11", 0, 10, Fraction::Absent, std::nullopt},
      {"-1", 0, 10, Fraction::Absent, std::nullopt},
      {"3000000000", INT32_MIN, INT32_MAX, Fraction::Absent, std::nullopt},
      {"-2147483649", INT32_MIN, INT32_MAX, Fraction::Absent, std::nullopt},
      {"9223372036854775807", INT64_MIN, INT64_MAX, Fraction::Absent, INT64_MAX},
      {"\"9223372036854775807\"", INT64_MIN, INT64_MAX, Fraction::Absent, INT64_MAX},
      {"\"9223372036854775808\"", INT64_MIN, INT64_MAX, Fraction::Absent, std::nullopt},
      {"\"-9223372036854775807\"", INT64_MIN, INT64_MAX, Fraction::Absent, std::nullopt},  // 20 characters
      {"\"12345678901234567890\"", INT64_MIN, INT64_MAX, Fraction::Absent, std::nullopt},
      {"18446744073709551615", INT64_MIN, INT64_MAX, Fraction::Absent, std::nullopt},
      {"2.9", -10, 10, Fraction::Absent, std::nullopt},
      {"2.9", -10, 10, Fraction::Cut, 2},
      {"-2.9", -10, 10, Fraction::Cut, -2},
      {"1e300", INT64_MIN, INT64_MAX, Fraction::Cut, std::nullopt},
      {"-1e300", INT64_MIN, INT64_MAX, Fraction::Cut, std::nullopt},
      {"9.3e18", INT64_MIN, INT64_MAX, Fraction::Cut, std::nullopt},
      {"-9223372036854775808.0", INT64_MIN, INT64_MAX, Fraction::Cut, INT64_MIN},
      {"3e9", INT32_MIN, INT32_MAX, Fraction::Cut, std::nullopt},
      {"\"2.5\"", -10, 10, Fraction::Cut, std::nullopt},
      {"\"\"", -10, 10, Fraction::Absent, std::nullopt},
      {"\"-\"", -10, 10, Fraction::Absent, std::nullopt},
      {"\" 5\"", -10, 10, Fraction::Absent, std::nullopt},
      {"true", -10, 10, Fraction::Absent, std::nullopt},
      {"null", -10, 10, Fraction::Absent, std::nullopt},
      {"[1]", -10, 10, Fraction::Absent, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    // The JSON library keeps whole numbers as signed or unsigned 64-bit integers and numbers with
    // a fraction or exponent as doubles, so the rows reach all three kinds besides texts and
    // non-numbers. Keep the = form: initialising with braces can wrap the value in a one-element
    // array. A malformed row would throw here.
    const nlohmann::json v = nlohmann::json::parse(c.value);
    // Both sides are optionals, so an expected nullopt matches only an absent result and a
    // returned 0 would fail the row.
    EXPECT_EQ(net::answer::Whole(v, c.lo, c.hi, c.fraction), c.read);
  }
  // The clamping form keeps a count's side; what is no number stays absent.
  const struct {
    const char* value;
    Read read;
  } kClamped[] = {{"1e300", INT32_MAX},       {"-1e300", INT32_MIN}, {"18446744073709551615", INT32_MAX},
                  {"-3000000000", INT32_MIN}, {"12.7", 12},          {"\"99999999999999999999\"", std::nullopt},
                  {"\"x\"", std::nullopt}};
  for (const auto& c : kClamped) {
    SCOPED_TRACE(c.value);
    // Clamped differs from Whole only in what it does with a number outside the range:
    // 18446744073709551615 becomes INT32_MAX where Whole gives nothing. A text of twenty nines is
    // not clamped but absent, because it is not read as a number in the first place.
    EXPECT_EQ(net::answer::Clamped(nlohmann::json::parse(c.value), INT32_MIN, INT32_MAX, Fraction::Cut), c.read);
  }
  // A number read as a text keeps its digits, never a wrapped sign.
  const auto id = net::answer::Parse(R"({"id":18446744073709551615,"small":-7})");
  ASSERT_TRUE(id);
  // This is 2^64 - 1, which would print as -1 if it passed through a signed 64-bit integer. The
  // next line checks that a truly negative number still keeps its minus.
  EXPECT_EQ(net::answer::TextOr(*id, "id"), "18446744073709551615");
  EXPECT_EQ(net::answer::TextOr(*id, "small"), "-7");
}

// Every number key of the raid's helper, main, end, start and log readers and of the guild
// war's log, result and reward readers, one row each: "@" in the answer is the key's value, and
// `read` gives the field it fills. A value in range reads as itself; every value no field of
// that width holds reads as the key's absent value (0, or `absent`), never as a cut or wrapped
// number.
struct KeyRow {
  // Shown by SCOPED_TRACE when a check fails, which is the only way to tell the rows apart in the
  // output.
  const char* name;
  // A template with exactly one "@", which Put replaces. The rest must be valid JSON and must
  // contain whatever else the reader needs to get as far as the key.
  const char* answer;
  // Runs the reader on the whole answer and picks out the field. It gives nullopt if the answer is
  // refused or the list or object holding the field is not there, which is a different result from
  // `absent`.
  std::function<Read(const std::string&)> read;
  // What the getter returns when the key holds nothing usable. The rows all leave this at 0, and a
  // getter whose field has another default has to map that default to 0.
  std::int64_t absent = 0;
  bool wide = false;  // a 64-bit field: 3000000000 is a good value there
  // Only the raid start COMBO row clears this. It skips just the check that "1" as a text reads as
  // 1; the out-of-range texts are still tried and must give the absent value.
  bool texts = true;  // the key may also hold its number as a text
};

// Joins a reader and a getter into one function from answer text to number. A is deduced from the
// reader's return type and then disappears behind std::function, which lets readers with different
// answer types share one table.
template <class A, class F>
std::function<Read(const std::string&)> Field(engine::Result<A> (*reader)(const std::string&), F field) {
  return [reader, field](const std::string& text) -> Read {
    const auto a = reader(text);
    // A refused answer must stay distinct from a field that reads as 0. Otherwise a reader that
    // rejects everything because of one bad number would pass the out-of-range checks.
    if (!a) return std::nullopt;
    return field(*a);
  };
}

// The lambdas at the top each know one place where a key can sit: the answer itself, the first
// entry of a list, or an optional part. A row then names only the field. To add a key, pick the
// lambda for its place and set `wide` if the field has 64 bits.
std::vector<KeyRow> NumberKeyRows() {
  using namespace net::raidmaze;
  using namespace net::guildwar;
  const auto helper = [](auto get) {
    return Field(&ReadRaidHelpers, [get](const RaidHelpersAnswer& a) -> Read {
      // The list must still have its entry when the tested number is unusable. If the reader
      // dropped the entry, this nullopt would fail the row, so the check covers the entry's
      // survival as well as the field.
      if (a.helpers.empty()) return std::nullopt;
      return get(a.helpers[0]);
    });
  };
  // For keys whose field lies directly in the answer, so no list or optional has to be checked
  // before the getter runs.
  const auto main = [](auto get) { return Field(&ReadRaidMain, get); };
  const auto step = [](auto get) {
    return Field(&ReadRaidMain, [get](const RaidMainAnswer& a) -> Read {
      if (a.steps.empty()) return std::nullopt;
      return get(a.steps[0]);
    });
  };
  const auto attacker = [](auto get) {
    return Field(&ReadRaidMain, [get](const RaidMainAnswer& a) -> Read {
      // The attacker is optional in the answer, so it is tested before the dereference; an
      // attacker lost over one bad number shows up as a failed row.
      if (!a.attacker) return std::nullopt;
      return get(*a.attacker);
    });
  };
  const auto end = [](auto get) { return Field(&ReadRaidEnd, get); };
  const auto log = [](auto get) { return Field(&ReadRaidLog, get); };
  // Takes a pointer to the list member as well as the getter, so one lambda serves the helpers,
  // logs and ranking of the raid log although their element types differ. Helper entries are
  // pairs, hence `first` and `second` in those getters.
  const auto first = [](auto list, auto get) {
    return Field(&ReadRaidLog, [list, get](const RaidLogAnswer& a) -> Read {
      const auto& l = a.*list;
      if (l.empty()) return std::nullopt;
      return get(l[0]);
    });
  };
  const auto warLog = [](auto get) { return Field(&net::guildwar::ReadLog, get); };
  const auto member = [](auto get) {
    return Field(&net::guildwar::ReadLog, [get](const LogAnswer& a) -> Read {
      if (a.members.empty()) return std::nullopt;
      return get(a.members[0]);
    });
  };
  const auto battle = [](auto get) {
    return Field(&net::guildwar::ReadLog, [get](const LogAnswer& a) -> Read {
      if (a.battles.empty()) return std::nullopt;
      return get(a.battles[0]);
    });
  };
  // The result is an optional part of the main answer, and its getters choose between the `own`
  // and `enemy` sides, which the M-prefixed keys such as MCROWN fill separately from GCROWN.
  const auto result = [](auto get) {
    return Field(&ReadMain, [get](const MainAnswer& a) -> Read {
      if (!a.result) return std::nullopt;
      return get(*a.result);
    });
  };
  const auto detail = [](auto get) { return Field(&ReadResultDetail, get); };
  const auto reward = [](auto get) {
    return Field(&ReadResultDetail, [get](const ResultDetail& d) -> Read {
      // Two steps, in this order: the reward list itself may be absent, and a list that is there
      // may be empty. front() on an empty list would be undefined behaviour.
      if (!d.success || d.success->empty()) return std::nullopt;
      return get(d.success->front());
    });
  };
  // Some getters translate. Flags become 1 or 0, and set_reward and set_endtime both feed
  // seasonOver. REWARD_TYPE is stored as 2 minus the value, so its getter subtracts again: a 1 is
  // stored as 1 and gives 1, a missing key is stored as 2 and gives 0. The ranking detail row
  // needs the id 5 in both lists, because the level comes from the detail entry for the ranked id.
  return {
      {"raid helper ANNH_MEMBER_NO", R"({"helper_list":[{"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0","ANNH_MEMBER_NO":@}]})",
       helper([](const HelperHeroInfo& h) { return h.nHelperUserId; }), 0, true},
      {"raid helper PLAY_TIME", R"({"helper_list":[{"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0","PLAY_TIME":@}]})",
       helper([](const HelperHeroInfo& h) { return h.nPlayTime; })},
      {"raid helper REWARD_TYPE (2 - the value)",
       R"({"helper_list":[{"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0","REWARD_TYPE":@}]})",
       helper([](const HelperHeroInfo& h) { return 2 - h.nRewardType; })},
      {"raid main set_team", R"({"set_team":@})", main([](const RaidMainAnswer& a) { return a.setTeam ? 1 : 0; })},
      {"raid main set_reward", R"({"set_reward":@})",
       main([](const RaidMainAnswer& a) { return a.seasonOver ? 1 : 0; })},
      {"raid main set_endtime", R"({"set_endtime":@})",
       main([](const RaidMainAnswer& a) { return a.seasonOver ? 1 : 0; })},
      {"raid main ANNH_LEVEL", R"({"annh_info":{"ANNH_LEVEL":@}})",
       main([](const RaidMainAnswer& a) { return a.level; })},
      {"raid main ANNH_CNT", R"({"guild_info":{"ANNH_CNT":@}})",
       main([](const RaidMainAnswer& a) { return a.usedCount; })},
      {"raid main INSDATE", R"({"guild_info":{"INSDATE":@}})",
       main([](const RaidMainAnswer& a) { return a.memberInsDate; }), 0, true},
      {"raid main annh_max_cnt", R"({"annh_max_cnt":@})", main([](const RaidMainAnswer& a) { return a.maxCount; })},
      {"raid main end_time", R"({"end_time":@})", main([](const RaidMainAnswer& a) { return a.endTime; }), 0, true},
      {"raid main GEM", R"({"help_reward_list":{"GEM":@}})", main([](const RaidMainAnswer& a) { return a.gemReward; })},
      {"raid main COIN", R"({"help_reward_list":{"COIN":@}})",
       main([](const RaidMainAnswer& a) { return a.coinReward; })},
      {"raid step STEP", R"({"defense_list":[{"STEP":@}]})", step([](const RaidDefense& d) { return d.step; })},
      {"raid step ANNH_STEP_NO", R"({"defense_list":[{"ANNH_STEP_NO":@}]})",
       step([](const RaidDefense& d) { return d.stepNo; })},
      {"raid step DEFENSE_NO", R"({"defense_list":[{"DEFENSE_NO":@}]})",
       step([](const RaidDefense& d) { return d.defenseNo; })},
      {"raid step IS_LOCK", R"({"defense_list":[{"IS_LOCK":@}]})", step([](const RaidDefense& d) { return d.isLock; })},
      {"raid step CLEAR", R"({"defense_list":[{"CLEAR":@}]})", step([](const RaidDefense& d) { return d.clear; })},
      {"raid step COMBO", R"({"defense_list":[{"COMBO":@}]})", step([](const RaidDefense& d) { return d.combo; })},
      {"raid step STATUS", R"({"defense_list":[{"STATUS":@}]})", step([](const RaidDefense& d) { return d.status; })},
      {"raid step ATTR_1", R"({"defense_list":[{"ATTR_1":@}]})", step([](const RaidDefense& d) { return d.attr1; })},
      {"raid step ATTR_2", R"({"defense_list":[{"ATTR_2":@}]})", step([](const RaidDefense& d) { return d.attr2; })},
      {"raid step INSDATE", R"({"defense_list":[{"INSDATE":@}]})", step([](const RaidDefense& d) { return d.insDate; }),
       0, true},
      {"raid step REG_DATE", R"({"defense_list":[{"REG_DATE":@}]})",
       step([](const RaidDefense& d) { return d.regDate; }), 0, true},
      {"raid step LAST_USER_ID", R"({"defense_list":[{"LAST_USER_ID":@}]})",
       step([](const RaidDefense& d) { return d.lastUserId; }), 0, true},
      {"raid attacker user_id", R"({"ing_user_info":{"user_id":@}})",
       attacker([](const RaidAttacker& a) { return a.userId; }), 0, true},
      {"raid attacker level", R"({"ing_user_info":{"level":@}})",
       attacker([](const RaidAttacker& a) { return a.level; })},
      {"raid end GEM", R"({"help_reward_list":{"GEM":@}})", end([](const RaidEndAnswer& a) { return a.gem; })},
      {"raid end COIN", R"({"help_reward_list":{"COIN":@}})", end([](const RaidEndAnswer& a) { return a.coin; })},
      {"raid end myScore", R"({"guild_ranking":{"myScore":@}})", end([](const RaidEndAnswer& a) { return a.score; }), 0,
       true},
      {"raid end myRank", R"({"guild_ranking":{"myRank":@}})", end([](const RaidEndAnswer& a) { return a.rank; })},
      {"raid end DEFENSE_LEVEL", R"({"clear_log":{"DEFENSE_LEVEL":@}})",
       end([](const RaidEndAnswer& a) { return a.clearLevel; })},
      {"raid end DEFENSE_NO", R"({"clear_log":{"DEFENSE_NO":@}})",
       end([](const RaidEndAnswer& a) { return a.clearDefenseNo; })},
      {"raid end start_time", R"({"start_time":@})", end([](const RaidEndAnswer& a) { return a.startTime; }), 0, true},
      {"raid start COMBO", R"({"annh_step_info":{"COMBO":@}})",
       Field(&ReadRaidStart, [](const RaidStartAnswer& a) { return a.combo.value_or(0); }), 0, false, false},
      {"raid log SYMBOL", R"({"annh_info":{"SYMBOL":@}})", log([](const RaidLogAnswer& a) { return a.guildSymbol; })},
      {"raid log myScore", R"({"guild_ranking":{"myScore":@}})", log([](const RaidLogAnswer& a) { return a.score; }), 0,
       true},
      {"raid log myRank", R"({"guild_ranking":{"myRank":@}})", log([](const RaidLogAnswer& a) { return a.rank; })},
      {"raid log helper ANNH_HELP_NO", R"({"help_list":[{"ANNH_HELP_NO":@}]})",
       first(&RaidLogAnswer::helpers, [](const auto& h) { return h.first; }), 0, true},
      {"raid log helper USER_ID", R"({"help_list":[{"USER_ID":@}]})",
       first(&RaidLogAnswer::helpers, [](const auto& h) { return h.second.userId; }), 0, true},
      {"raid log helper level", R"({"help_list":[{"level":@}]})",
       first(&RaidLogAnswer::helpers, [](const auto& h) { return h.second.level; })},
      {"raid log line ANNH_HELP_NO", R"({"log_list":[{"ANNH_HELP_NO":@}]})",
       first(&RaidLogAnswer::logs, [](const RaidLogEntry& e) { return e.helpNo; }), 0, true},
      {"raid log line DEFENSE_NO", R"({"log_list":[{"DEFENSE_NO":@}]})",
       first(&RaidLogAnswer::logs, [](const RaidLogEntry& e) { return e.defenseNo; })},
      {"raid log line ANNH_POINT", R"({"log_list":[{"ANNH_POINT":@}]})",
       first(&RaidLogAnswer::logs, [](const RaidLogEntry& e) { return e.point; }), 0, true},
      {"raid log line REG_DATE", R"({"log_list":[{"REG_DATE":@}]})",
       first(&RaidLogAnswer::logs, [](const RaidLogEntry& e) { return e.regDate; }), 0, true},
      {"raid ranking rank", R"({"total_ranking":[{"rank":@}]})",
       first(&RaidLogAnswer::ranking, [](const RaidRankRow& r) { return r.rank; })},
      {"raid ranking id", R"({"total_ranking":[{"id":@}]})",
       first(&RaidLogAnswer::ranking, [](const RaidRankRow& r) { return r.id; }), 0, true},
      {"raid ranking point", R"({"total_ranking":[{"point":@}]})",
       first(&RaidLogAnswer::ranking, [](const RaidRankRow& r) { return r.point; }), 0, true},
      {"raid ranking detail level", R"({"total_ranking":[{"id":5}],"detail_ranking":[{"id":5,"detail":{"level":@}}]})",
       first(&RaidLogAnswer::ranking, [](const RaidRankRow& r) { return r.level; })},
      {"guild-war log revision", R"({"revision":@})", warLog([](const LogAnswer& a) { return a.revision; })},
      {"guild-war log USER_ID", R"({"gbattle_ulog_list":[{"USER_ID":@}]})",
       member([](const LogMember& m) { return m.userId; }), 0, true},
      {"guild-war log LEVEL", R"({"gbattle_ulog_list":[{"LEVEL":@}]})",
       member([](const LogMember& m) { return m.level; })},
      {"guild-war log RANK", R"({"gbattle_ulog_list":[{"RANK":@}]})",
       member([](const LogMember& m) { return m.rank; })},
      {"guild-war log ENTER_CNT", R"({"gbattle_ulog_list":[{"ENTER_CNT":@}]})",
       member([](const LogMember& m) { return m.enterCount; })},
      {"guild-war log STATUS", R"({"gbattle_blog_list":[{"STATUS":@}]})",
       battle([](const LogBattle& b) { return b.status; })},
      {"guild-war log CROWN", R"({"gbattle_blog_list":[{"CROWN":@}]})",
       battle([](const LogBattle& b) { return b.crown; })},
      {"guild-war log ETIME", R"({"gbattle_blog_list":[{"ETIME":@}]})",
       battle([](const LogBattle& b) { return b.endTime; }), 0, true},
      {"guild-war result GUILD_ID", R"({"greward_data":{"GUILD_ID":@}})",
       result([](const ResultAnswer& a) { return a.own.guildId; }), 0, true},
      {"guild-war result MGUILD_ID", R"({"greward_data":{"MGUILD_ID":@}})",
       result([](const ResultAnswer& a) { return a.enemy.guildId; }), 0, true},
      {"guild-war result GCROWN", R"({"greward_data":{"GCROWN":@}})",
       result([](const ResultAnswer& a) { return a.own.crown; })},
      {"guild-war result MCROWN", R"({"greward_data":{"MCROWN":@}})",
       result([](const ResultAnswer& a) { return a.enemy.crown; })},
      {"guild-war result SYMBOL", R"({"greward_data":{"SYMBOL":@}})",
       result([](const ResultAnswer& a) { return a.own.symbol; })},
      {"guild-war result MSYMBOL", R"({"greward_data":{"MSYMBOL":@}})",
       result([](const ResultAnswer& a) { return a.enemy.symbol; })},
      {"guild-war result WORLD", R"({"greward_data":{"WORLD":@}})",
       result([](const ResultAnswer& a) { return a.own.world; })},
      {"guild-war result MWORLD", R"({"greward_data":{"MWORLD":@}})",
       result([](const ResultAnswer& a) { return a.enemy.world; })},
      {"guild-war record ENTER_COUNT", R"({"old_guild_battle_data":{"ENTER_COUNT":@}})",
       detail([](const ResultDetail& d) { return d.enterCount; })},
      {"guild-war record ENTER_WIN", R"({"old_guild_battle_data":{"ENTER_WIN":@}})",
       detail([](const ResultDetail& d) { return d.enterWin; })},
      {"guild-war record ENTER_LOSE", R"({"old_guild_battle_data":{"ENTER_LOSE":@}})",
       detail([](const ResultDetail& d) { return d.enterLose; })},
      {"guild-war record DEFENSE_COUNT", R"({"old_guild_battle_data":{"DEFENSE_COUNT":@}})",
       detail([](const ResultDetail& d) { return d.defenseCount; })},
      {"guild-war record DEFENSE_WIN", R"({"old_guild_battle_data":{"DEFENSE_WIN":@}})",
       detail([](const ResultDetail& d) { return d.defenseWin; })},
      {"guild-war record DEFENSE_LOSE", R"({"old_guild_battle_data":{"DEFENSE_LOSE":@}})",
       detail([](const ResultDetail& d) { return d.defenseLose; })},
      {"guild-war record WIN_STAR", R"({"old_guild_battle_data":{"WIN_STAR":@}})",
       detail([](const ResultDetail& d) { return d.winStar; })},
      {"guild-war record LOSE_STAR", R"({"old_guild_battle_data":{"LOSE_STAR":@}})",
       detail([](const ResultDetail& d) { return d.loseStar; })},
      {"guild-war reward rewardVal", R"({"user_reward_data":{"battle_success_reward":[{"rewardVal":@}]}})",
       reward([](const RewardValue& v) { return v.value; }), 0, true},
      {"guild-war reward campType", R"({"user_reward_data":{"battle_success_reward":[{"campType":@}]}})",
       reward([](const RewardValue& v) { return v.campType; })},
      {"guild-war reward campStatus", R"({"user_reward_data":{"battle_success_reward":[{"campStatus":@}]}})",
       reward([](const RewardValue& v) { return v.campStatus; })},
  };
}

// Puts the value into the template as raw JSON: {"set_team":@} with 1.9 becomes {"set_team":1.9}.
// Quotes for a text belong in `value`.
std::string Put(const char* answer, const std::string& value) {
  std::string out = answer;
  // Replaces the first "@" only. A template without one makes find return npos, and replace then
  // throws std::out_of_range, so a faulty row cannot pass unnoticed.
  out.replace(out.find('@'), 1, value);
  return out;
}

// Each row gets good values first and then the out-of-range ones. Both halves are needed, since a
// field that is never filled reads as 0 and would satisfy the second half alone.
TEST(AnswerFields, EveryNumberKeyOfTheRaidAndGuildWarReadersReadsAnOutOfRangeValueAsAbsent) {
  for (const KeyRow& row : NumberKeyRows()) {
    SCOPED_TRACE(row.name);
    // Proves that the key name and the getter belong together. With a misspelt key this gives the
    // absent value and fails here.
    EXPECT_EQ(row.read(Put(row.answer, "1")), 1);
    if (row.texts) {
      EXPECT_EQ(row.read(Put(row.answer, "\"1\"")), 1);
    }
    // The expected 1 also shows that the fraction is cut and not rounded, which would give 2.
    EXPECT_EQ(row.read(Put(row.answer, "1.9")), 1);  // these servers may write a count as a float
    // Too large for a 64-bit field, and so for every row. The last one is a text of twenty digits,
    // to cover the text path too.
    std::vector<std::string> bad = {"1e300", "-1e300", "9.3e18", "18446744073709551615", "\"12345678901234567890\""};
    // These fit 64 bits but not 32, so they apply to the narrow fields only. They catch a plain
    // cast: 3000000000 would wrap to -1294967296, and -2147483649, one below the lowest int, would
    // wrap to 2147483647.
    if (!row.wide) bad.insert(bad.end(), {"3000000000", "-2147483649", "3e9", "\"3000000000\""});
    for (const std::string& v : bad) EXPECT_EQ(row.read(Put(row.answer, v)), row.absent) << v;
  }
}

// The reader stores 2 minus REWARD_TYPE, so a value can fit an int while its stored form does not:
// 2 - (-2147483648) is 2147483650, three above the largest int. Such a value has to count as a
// missing key, without the subtraction overflowing.
TEST(AnswerFields, ARewardTypeWhoseComplementNoIntHoldsReadsAsAbsent) {
  // Three helpers that differ only in REWARD_TYPE: the lowest int, the highest int and no key at
  // all. The third is the baseline for the first.
  const auto a = net::raidmaze::ReadRaidHelpers(
      R"({"helper_list":[{"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0","REWARD_TYPE":-2147483648},
                         {"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0","REWARD_TYPE":2147483647},
                         {"HELPER":"0,101,300,2,1,1,1,1,0,0,0,0"}]})");
  ASSERT_TRUE(a) << a.error();
  // The helper with the unusable value stays in the list, which also keeps the indexes below valid
  // and in the order of the answer.
  ASSERT_EQ(a->helpers.size(), 3u);
  EXPECT_EQ(a->helpers[0].nRewardType, a->helpers[2].nRewardType);
  // Fixes the stored default itself, since the comparison above would also hold if both entries
  // shared some other value.
  EXPECT_EQ(a->helpers[2].nRewardType, 2);
  // The opposite end does fit: the result is -2147483645, so the highest int is a normal value and
  // must not be turned into the default.
  EXPECT_EQ(a->helpers[1].nRewardType, 2 - 2147483647);
}

}  // namespace
