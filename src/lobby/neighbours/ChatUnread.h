// The one-shot unread check of a chat room that screens outside the chat overlay make (the
// main screen's chat and mentor marks, later the guild lobby and the guild-war cards): once
// the request queue is idle, the room's newest line is asked of the chat server and compared
// with the index the device keeps for it. The guild-war room's kept value names its room and
// is reset to this room (index 0) when it names another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace lobby {

struct ChatUnreadRoom {
  enum class Kind { Guild, GuildWar, Mentor };
  Kind kind = Kind::Guild;
  std::string roomId;  // the guild-war room ("12_7") or the mentor channel; empty for the guild
};

// What a check found: the answer's newest index and the kept one. `answered` is false for a
// failed request or an answer with no lines (the mark then stays as it was).
struct ChatUnreadResult {
  bool reached = false;  // the chat server answered without an error status
  bool answered = false;
  int newest = 0;
  int kept = 0;
  bool newer() const { return answered && newest > kept; }
};

// The kept index of a room (the guild-war value reset to this room when it names another).
int KeptChatIndex(const ChatUnreadRoom& room);
// Starts the check on the owner's routines; done runs with the result (not when the owner is
// gone by then).
void CheckChatUnread(const ChatUnreadRoom& room, engine::Component& owner,
                     std::function<void(const ChatUnreadResult&)> done);

}  // namespace lobby
