// One chat line ("#" fields: Base64 text, name, user id, hero exp, hero look, hero id, role, and
// on guild-war lines the sender's world and guild name) and one guild notice ("@" fields: key,
// "....", two Base64 names, and the shown guild's symbol appended by the reader): how the chat
// overlay and the mentor room read and compose them, and the name of a line object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MyHeroInfo;

namespace social {

struct ChatLine {
  std::string text;  // field 0 decoded (the field itself when it is no Base64)
  std::string name;  // field 1 as sent (shown with its marks disabled)
  std::int64_t userId = 0;
  int heroExp = 0;
  int fusionCount = 0;
  int skinCount = 0;  // 0 when the look has no second part
  int type = 1;       // 1 when the look has no third part
  int potential = 0;  // 0 when the look has no fourth part
  int heroId = 0;
  std::string role;            // "-1" (no role) or a localisation key
  std::optional<int> worldId;  // guild-war lines only
  std::string guildName;       // guild-war lines only
  int fieldCount = 0;
};

// The message is a guild notice (tested before the "#" count, in the guild room only).
bool IsChatNotice(std::string_view message);
// A line of 7 or more "#" fields whose user id (field 2) and hero id (field 5) are numbers;
// nothing for any other text (the caller skips it and moves its index).
std::optional<ChatLine> ReadChatLine(std::string_view message);
// The same read in two steps: the text cut into its fields and checked (nothing for a text the
// reader does not take), then the fields read into a line kept by the caller, whose texts keep
// their room from line to line (the overlay reads 50 lines an answer into its line objects).
// The cut views the message, which must outlive it.
class ChatLineCut {
 public:
  static std::optional<ChatLineCut> Of(std::string_view message);
  void ReadInto(ChatLine& line) const;

 private:
  static constexpr std::size_t kKept = 9;
  std::string_view f_[kKept];
  std::size_t count_ = 0;
  std::int64_t userId_ = 0;
  int heroId_ = 0;
};

struct ChatNotice {
  std::string key;
  std::string first, second;  // the decoded names
  int symbol = 0;             // of the guild being viewed
};
// The notice keys this system posts ("GUILD_CHAT_1" .. "GUILD_CHAT_22").
bool IsChatNoticeKey(std::string_view key);
// A notice with the viewed guild's symbol appended ("{key}@....@{a}@{b}@{symbol}").
std::optional<ChatNotice> ReadChatNotice(std::string_view noticeWithSymbol);

// What the sender composes: 7 fields with its role, or 9 on guild-war lines.
struct ChatSender {
  std::string name;
  std::int64_t userId = 0;
  std::string role = "-1";
  std::optional<int> worldId;  // set for guild-war lines, with the guild name
  std::string guildName;
};
std::string ComposeChatLine(const std::string& text, const ChatSender& sender, const MyHeroInfo& hero);
// "{key}@....@{Base64 first}@{Base64 second}".
std::string ComposeChatNotice(const std::string& key, const std::string& first, const std::string& second = "");

// The name of a line object: "{0:D10}" of 9999999999 minus the index, so that names in
// ascending order put the newest line first.
std::string ChatLineObjectName(std::int64_t index);

// A Base64 field decoded; the field itself when it does not decode.
std::string DecodeChatField(std::string_view field);
// The same decoding into a caller's text (its room kept).
void DecodeChatField(std::string_view field, std::string& out);

}  // namespace social
