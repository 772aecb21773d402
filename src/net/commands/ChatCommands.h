// The chat server's line list (answered by the sandbox's chat server in Server.cpp), as the
// main screen reads it to mark unread guild and mentor lines: a form post, not a world command.
#pragma once

#include <cstdint>
#include <string>

#include "engine/crypto/Result.h"
#include "engine/http/HttpTypes.h"

namespace net::chat {

// The address of the line list on the chat server whose address (ending in "/") is given.
std::string ChattingAddress(const std::string& chatServer);
// The form of the newest guild lines.
engine::http::FormFields GuildChattingForm(int world, std::int64_t guildNo);
// The form of the newest lines of a two-player channel.
engine::http::FormFields ChannelChattingForm(int world, const std::string& channel);

// The index of the answer's last line; an error when the answer has no lines to read.
engine::Result<int> ReadNewestIndex(const std::string& answer);

}  // namespace net::chat
