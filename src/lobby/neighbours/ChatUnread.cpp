/*
 * Checks whether a chat room has lines newer than the index this device keeps for it.
 * CheckChatUnread starts a routine on the owner that waits for an idle request queue, then reads
 * the kept index, posts the room's form and hands one result to the callback. The kept indexes
 * live in the stored settings, and reading the guild-war one may also rewrite it.
 */
#include "lobby/neighbours/ChatUnread.h"

#include <memory>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/settings/StoredSettings.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/ChatCommands.h"

namespace lobby {

namespace {

constexpr double kTimeout = 10.0;

// Counts the fields between underscores from 0: for "12_7_35", n = 2 gives "35". Too few fields
// give an empty string.
std::string Part(const std::string& text, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    start = text.find('_', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // For the last field find returns npos, and substr cuts the huge length down to what is left.
  return text.substr(start, text.find('_', start) - start);
}

net::chat::ChatRoom Address(const ChatUnreadRoom& room) {
  const std::string world = std::to_string(MemberHandler::Instance().mServerID);
  switch (room.kind) {
    case ChatUnreadRoom::Kind::Guild: return {world, true, "", CUserData::Instance().userInfoData.nGuildId};
    case ChatUnreadRoom::Kind::GuildWar: return {"0", false, room.roomId, 0};
    case ChatUnreadRoom::Kind::Mentor: return {world, false, room.roomId, 0};
  }
  return {};
}

// Asks the chat server for the room's newest line; done gets what it found.
void Ask(const ChatUnreadRoom& room, std::function<void(const ChatUnreadResult&)> done) {
  // Read before the request goes out, so a guild-war reset is stored even when the request then
  // fails.
  const int kept = KeptChatIndex(room);
  const std::int64_t index = room.kind == ChatUnreadRoom::Kind::Guild ? -1 : 0;
  CWWWConnect::Instance().http().PostForm(
      net::chat::ChattingAddress(CWWWConnect::m_currentServer.strChatURL), net::chat::RoomForm(Address(room), index),
      [kept, done = std::move(done)](const engine::http::Response& r) {
        ChatUnreadResult result;
        result.kept = kept;
        if (r.ok() && r.status == 200) {
          result.reached = true;
          if (auto newest = net::chat::ReadNewestIndex(r.body)) {
            result.answered = true;
            result.newest = *newest;
          }
        }
        // Runs after a failed request too, with both flags still false and only the kept index
        // filled in.
        done(result);
      },
      kTimeout);
}

// Waits for the request queue to be idle, then asks.
engine::Routine WaitAndAsk(ChatUnreadRoom room, std::function<void(const ChatUnreadResult&)> done) {
  while (CWWWConnect::Instance().m_isStatus) co_await engine::NextFrame{};
  Ask(room, std::move(done));
}

}  // namespace

int KeptChatIndex(const ChatUnreadRoom& room) {
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  switch (room.kind) {
    case ChatUnreadRoom::Kind::Guild: return settings.GetInt("guild_chat_index", 0);
    case ChatUnreadRoom::Kind::Mentor: return CUtils::ParseInt(Part(settings.GetString("mentor_ch_index", ""), 1));
    case ChatUnreadRoom::Kind::GuildWar: {
      const std::string fresh = room.roomId + "_0";
      if (!settings.HasKey("guildwar_chat_index")) settings.SetString("guildwar_chat_index", fresh);
      const std::string kept = settings.GetString("guildwar_chat_index", fresh);
      // A kept "12_7_35" matches room "12_7" and gives 35; for room "12_8" it is replaced by
      // "12_8_0" and the result is 0. Only a room id of exactly two fields can match.
      if (Part(kept, 0) + "_" + Part(kept, 1) != room.roomId) {
        settings.SetString("guildwar_chat_index", fresh);
        return 0;
      }
      return CUtils::ParseInt(Part(kept, 2));
    }
  }
  return 0;
}

void CheckChatUnread(const ChatUnreadRoom& room, engine::Component& owner,
                     std::function<void(const ChatUnreadResult&)> done) {
  engine::Ref<engine::Component> self(&owner);
  // The reply may come after the owner is gone, so self is tested when it arrives; an empty done
  // is skipped.
  owner.StartRoutine(WaitAndAsk(room, [self, done = std::move(done)](const ChatUnreadResult& r) {
    if (self && done) done(r);
  }));
}

}  // namespace lobby
