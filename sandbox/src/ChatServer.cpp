/*
 * Answers both the reading and the posting of chat lines for guild rooms and open channels, with
 * one function serving the two. The request fields are checked and the posted text decoded first;
 * then, under the state's mutex, a post is judged by LineRefusal, appended to its room and
 * committed. Reading and posting end in the same place: the room's lines newer than the client's
 * index. The helpers above AnswerChat take guild and mentor ties from the accounts' user data, so
 * they rely on the lock it holds.
 */
#include "ChatServer.h"

#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::size_t kMaxChatAnswer = 50;

// The notice keys the client posts.
bool NoticeKey(std::string_view key) {
  static constexpr std::string_view keys[] = {"GUILD_CHAT_1",  "GUILD_CHAT_2", "GUILD_CHAT_3", "GUILD_CHAT_4",
                                              "GUILD_CHAT_5",  "GUILD_CHAT_6", "GUILD_CHAT_9", "GUILD_CHAT_11",
                                              "GUILD_CHAT_18", "GUILD_CHAT_22"};
  for (std::string_view k : keys)
    if (k == key) return true;
  return false;
}

// Empty fields are kept, so "a##b" gives three parts, and a text without the separator comes back
// as one part. The result therefore has at least one element, which LineRefusal needs for
// parts[0].
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t cut = s.find(sep); cut != std::string::npos; cut = s.find(sep, start)) {
    parts.push_back(s.substr(start, cut - start));
    start = cut + 1;
  }
  parts.push_back(s.substr(start));
  return parts;
}

// The whole text must be a number: "12x" stops after two characters and fails, as do an empty text
// and an overflow. On a false return out may already be changed.
bool ReadInt(const std::string& text, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The guild an account belongs to: its "GUILD_ID", or its guild record's; 0 for none.
long long GuildOf(const Account& a) {
  const json& u = a.userData;
  // An integer here decides the answer even when it is 0; the guild record is read only when this
  // key is absent or not an integer.
  if (u.contains("GUILD_ID") && u["GUILD_ID"].is_number_integer()) return u["GUILD_ID"].get<long long>();
  if (u.contains("guildData") && u["guildData"].is_object()) {
    const json& g = u["guildData"];
    if (g.contains("GUILD_ID") && g["GUILD_ID"].is_number_integer()) return g["GUILD_ID"].get<long long>();
  }
  return 0;
}

// The mentor side of an account's player data: its type and partner (MentorCommands.cpp).
std::pair<long long, long long> MentorSide(const Account& a) {
  const auto m = a.userData.find("mentor");
  if (m == a.userData.end() || !m->is_object()) return {0, 0};
  const auto num = [&m](const char* key) {
    const auto v = m->find(key);
    return v != m->end() && v->is_number_integer() ? v->get<long long>() : 0LL;
  };
  return {num("type"), num("partner")};
}

// The room of a mentor and its mentee: the greater member number's digits, then the other's.
std::string MentorRoom(long long a, long long b) {
  // Both partners reach the same room whichever way round they are passed: 12 and 345 give
  // "34512".
  return a > b ? std::to_string(a) + std::to_string(b) : std::to_string(b) + std::to_string(a);
}

// The two partners whose room the channel is; none when it is no partnership's room.
std::optional<std::pair<long long, long long>> MentorPair(const State& state, const std::string& channel) {
  for (const auto& [no, a] : state.accounts) {
    const auto [type, partner] = MentorSide(a);
    // Only the side with type 1 is matched, so first is that account's number and second its
    // partner's.
    if (type == 1 && partner != 0 && MentorRoom(no, partner) == channel) return std::make_pair(no, partner);
  }
  return std::nullopt;
}

// Why a line may not be posted to the room; empty when it may.
std::string LineRefusal(const State& state, const std::string& line, bool guildRoom, long long guildNo,
                        const std::string& channel) {
  if (guildRoom && line.find("@....@") != std::string::npos) {
    const std::vector<std::string> parts = Split(line, '@');
    if (!NoticeKey(parts[0])) return "CHAT_NOTICE_UNKNOWN";
    return {};
  }
  // A bare text (no "#" at all) is no client's line but harms nobody: tools and old rooms post
  // them, and readers skip them.
  if (line.find('#') == std::string::npos) return {};
  const std::vector<std::string> fields = Split(line, '#');
  // Seven fields mean at least six "#"; the third one, fields[2], is the sender's member number.
  if (fields.size() < 7) return "CHAT_LINE_MALFORMED";
  long long sender = 0;
  if (!ReadInt(fields[2], sender)) return "CHAT_SENDER_UNKNOWN";
  const auto account = state.accounts.find(sender);
  if (account == state.accounts.end()) return "CHAT_SENDER_UNKNOWN";
  if (guildRoom && GuildOf(account->second) != guildNo) return "CHAT_NOT_GUILD_MEMBER";
  // A partnership's room takes the lines of its two partners only.
  if (!guildRoom)
    if (const auto pair = MentorPair(state, channel); pair && sender != pair->first && sender != pair->second)
      return "CHAT_NOT_MENTOR_PARTNER";
  return {};
}

}  // namespace

json AnswerChat(State& state, const std::function<const std::string*(const char*)>& field, bool post) {
  const std::string* world = field("world");
  const std::string* type = field("chat_type");
  const std::string* index = field("index");
  if (!world || !type || !index || (*type != "ch" && *type != "guild"))
    return Failure("SERVERERROR_PARAMS", "world, chat_type (ch or guild) and index are needed");
  const bool guildRoom = *type == "guild";
  const std::string* channel = field(guildRoom ? "guild_no" : "ch_no");
  if (!channel || channel->empty())
    return Failure("SERVERERROR_PARAMS", guildRoom ? "missing guild_no" : "missing ch_no");
  long long after = 0;
  if (!ReadInt(*index, after)) return Failure("SERVERERROR_PARAMS", "index is not a number");
  long long guildNo = 0;
  if (guildRoom && !ReadInt(*channel, guildNo)) return Refusal("SERVERERROR_PARAMS", "guild_no is not a number");

  std::string line;
  if (post) {
    const std::string* message = field("message");
    if (!message) return Failure("SERVERERROR_PARAMS", "missing message");
    auto decoded = engine::crypto::Base64Decode(*message);
    if (!decoded) return Failure("SERVERERROR_PARAMS", "message is not Base64");
    line = std::move(decoded).value();
  }
  // The type is part of the key, so guild 7 and channel 7 of world 1 stay apart as "1|guild|7" and
  // "1|ch|7".
  const std::string room = *world + "|" + *type + "|" + *channel;
  // Held until the return, so no other holder of the mutex can change the room between the check,
  // the append and the building of the list.
  std::lock_guard lock(state.mutex);
  if (post) {
    if (const std::string why = LineRefusal(state, line, guildRoom, guildNo, *channel); !why.empty())
      return Refusal(why, "the line is not posted");
    auto& messages = state.chatRooms[room];
    // Indexes run from 1 without gaps: with three lines kept, the next gets 4. This holds only
    // while lines are never removed from the room.
    messages.push_back({static_cast<std::int64_t>(messages.size()) + 1, line, state.clock.Now()});
    state.pending.chat.emplace_back(room, messages.back());
    if (!state.Commit()) return Failure("SERVERERROR_DB", "the message could not be saved");
  }
  json list = json::array();
  const auto found = state.chatRooms.find(room);
  if (found != state.chatRooms.end()) {
    const auto& kept = found->second;
    std::size_t first = 0;
    if (after < 0) {
      first = kept.empty() ? 0 : kept.size() - 1;  // the newest alone
    } else {
      while (first < kept.size() && kept[first].index <= after) ++first;
      if (kept.size() - first > kMaxChatAnswer) first = kept.size() - kMaxChatAnswer;
    }
    for (std::size_t i = first; i < kept.size(); ++i)
      list.push_back({{"index", kept[i].index}, {"message", kept[i].message}, {"timestamp", kept[i].timestamp}});
  }
  return {{"result", 1}, {"messages", list}};
}

}  // namespace sandbox
