// The chat server's two form posts (answered by the sandbox's chat server, ChatServer.cpp): the
// lines of one room after an index, and a line posted to a room, which answers like a read.
// The main screen's unread marks and the chat overlay build their forms and read the answers
// here; the guild tab's notice goes through the guild's commands (GuildCommands.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Result.h"
#include "engine/http/HttpTypes.h"

namespace net::chat {

// The address of the line list on the chat server whose address (ending in "/") is given.
std::string ChattingAddress(const std::string& chatServer);
// The address of the line post.
std::string PostChattingAddress(const std::string& chatServer);
// The form of the newest guild lines.
engine::http::FormFields GuildChattingForm(int world, std::int64_t guildNo);
// The form of the newest lines of a two-player channel.
engine::http::FormFields ChannelChattingForm(int world, const std::string& channel);

// One room of the chat server: a channel ("ch", with its number or room id) or a guild's room.
struct ChatRoom {
  std::string world;  // the world id as text ("0" for the guild-war rooms)
  bool guild = false;
  std::string channel;       // "ch" rooms: the channel number or room id
  std::int64_t guildNo = 0;  // guild rooms: the guild id
};
// The read form after the index; with a message (the composed line, not yet Base64) the post
// form. Fields in the server's order: world, chat_type, ch_no ("ch" only), guild_no, message,
// index.
engine::http::FormFields RoomForm(const ChatRoom& room, std::int64_t index);
engine::http::FormFields RoomPostForm(const ChatRoom& room, const std::string& message, std::int64_t index);

// One element of an answer, in the server's order (the last is the newest).
struct ChatAnswerLine {
  std::int64_t index = 0;
  bool hasMessage = false;   // "message" is a text
  std::string_view message;  // the line or notice as its sender composed it (held by the answer)
  std::int64_t timestamp = 0;
};
// The elements of an answer; an error for an answer that is no JSON object or has no
// "messages" array. An element that is no object, or has no integer "index", ends the list
// there (the elements before it are kept, with `complete` false). The answer holds the
// messages' texts in one block of its own, so it is moved, not copied; the lines' messages
// stay valid as long as the answer does.
struct ChatAnswer {
  std::vector<ChatAnswerLine> lines;
  bool complete = true;

  ChatAnswer() = default;
  ChatAnswer(ChatAnswer&&) = default;
  ChatAnswer& operator=(ChatAnswer&&) = default;
  ChatAnswer(const ChatAnswer&) = delete;
  ChatAnswer& operator=(const ChatAnswer&) = delete;

  // Room for `bytes` of message text in one block; Keep copies a text into the answer's blocks
  // (a text past the room gets a block of its own, so the texts kept before stay where they are).
  void Reserve(std::size_t bytes);
  std::string_view Keep(std::string_view text);

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t used_ = 0, room_ = 0;  // of the last block
};
engine::Result<ChatAnswer> ReadChatAnswer(const std::string& answer);

// The index of the answer's last line; an error when the answer has no lines to read.
engine::Result<int> ReadNewestIndex(const std::string& answer);

}  // namespace net::chat
