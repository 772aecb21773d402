/*
 * Builds the request texts of two arenas and turns their answers into plain structs. A reader that
 * parses here passes on the parser's error first; past that point a missing value takes a default
 * and a setup entry without a number is left out, so odd content alone is no failure. The start
 * answer and the video reward go to the mode and arena commands, which keeps those formats in one
 * place. The functions share no state and depend on no order of calls.
 */
#include "net/commands/EventArenaCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/CommandText.h"

namespace net::eventarena {

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  out.nArenaCost = IntOr(a, "arenaCost", 0);
  out.nEndTime = IntOr(a, "end_time", 0);
  // Each element is wrapped in a one-key object so that the keyed reader can take it. An element
  // it cannot read becomes 0 instead of being dropped, because the positions have meanings and
  // must not shift.
  if (const nlohmann::json* v = Field(a, "ban_list"); v && v->is_array())
    for (const auto& e : *v) out.banList.push_back(IntOr(nlohmann::json{{"v", e}}, "v", 0));
  if (const nlohmann::json* d = Field(a, "arena_data"); d && d->is_object()) {
    out.nArenaLevel = IntOr(*d, "ARENA_LEVEL", 10);
    out.nArenaStar = IntOr(*d, "ARENA_STAR", 0);
    // Without a rank both fields keep their defaults, -1 and 0, even when the answer carries a
    // count.
    if (Field(*d, "ARENA_RANK")) {
      out.nArenaRank = IntOr(*d, "ARENA_RANK", -1);
      out.nArenaCount = IntOr(*d, "ARENA_CNT", 0);
    }
    out.nArenaTarget = IntOr(*d, "ARENA_TARGET", 0);
    out.nPlayTime = IntOr(*d, "PLAY_TIME", 0);
    out.nDailyPoint = IntOr(*d, "DAILY_POINT", 0);
    out.nMaxPoint = IntOr(*d, "MAX_POINT", 0);
  }
  // The optional stays empty when there is no reward object, which a caller can tell apart from an
  // object without a rank, read as 0.
  if (const nlohmann::json* r = Field(a, "arena_reward"); r && r->is_object())
    out.rewardRank = IntOr(*r, "ARENA_RANK", 0);
  // Each element gives one entry since the index is the slot number: ["a", 5, null] becomes "a",
  // "5" and an empty text.
  if (const nlohmann::json* s = Field(a, "slot"); s && s->is_array())
    for (const auto& e : *s) out.slots.push_back(e.is_string() ? e.get<std::string>() : e.is_number() ? e.dump() : "");
  out.strRent = TextOr(a, "rent");
  return out;
}

std::string MainText() { return CommandText("event.arena.main.php"); }
std::string StartText() { return CommandText("event.arena.start.php"); }

engine::Result<net::mode::TestTeamAnswer> ReadStart(const std::string& answer) {
  return net::mode::ReadTestTeam(answer);
}

std::string VideoSlotText() { return net::arena::VideoSlotText(kEventVideoSlot); }

std::string TestMainText() { return CommandText("Rts/rts.main.php"); }

engine::Result<std::vector<TestSetup>> ReadTestMain(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::vector<TestSetup> out;
  if (const nlohmann::json* list = Field(*answer, "rts_list"); list && list->is_array())
    for (const auto& e : *list) {
      // The number is tested before it is read, so an entry lacking it is not mistaken for setup
      // 0.
      if (!e.is_object() || !Int(e, "no")) continue;
      out.push_back({IntOr(e, "no", 0), TextOr(e, "comm")});
    }
  return out;
}

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // A byte grows to three characters at most, so the loop does not have to reallocate.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Plain char may be signed; without the cast a byte such as 0xC3 could be negative and index
    // outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      // The high half comes first: 0xC3 gives 12 and 3, written "%C3".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The comment is added raw because it is already encoded; a second escaping could alter its
// percent signs.
std::string ScheduleText(int no, const std::string& team, const std::string& comment) {
  return CommandText("Rts/rts.schedule.php").Add("no", no).Add("team", team).AddRaw("comm", PercentEncode(comment));
}

engine::Result<int> ReadSchedule(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  return net::answer::IntOr(*answer, "idx", 0);
}

}  // namespace net::eventarena
