// The guild records' builders from the rows of the guild answers (net::guild), the cleaning of
// guild texts and the guild notice text the guild screens post into a guild's chat room.
#pragma once

#include <string>
#include <string_view>

#include "data/game/HeroInfo.h"
#include "guild/GuildInfo.h"
#include "guild/GuildMemberInfo.h"

namespace net::guild {
struct GuildRow;
struct MemberRow;
}  // namespace net::guild

namespace guild {

// A name or description from an answer: every double quote removed, then backslash escapes
// turned into their characters ("\n" a line break, "\uXXXX" that character, surrogate pairs
// joined, "\\" one backslash, "\/", "\t", "\r"); a malformed escape stays as text.
std::string CleanGuildText(std::string_view raw);

// The guild's name as shown: its own marks made inert, wrapped in its colour id's mark.
std::string ShownGuildName(const GuildInfo& info);

// A guild object read into a record. `lobby`: from the guild lobby's answer, where the world
// is read and 0 stands for the player's world `playerWorld`; the list's rows keep 0.
GuildInfo MakeGuildInfo(const net::guild::GuildRow& row, bool lobby, int playerWorld);

// A member object read into a record with the guild's world and the quest goal.
GuildMemberInfo MakeGuildMember(const net::guild::MemberRow& row, int serverId, int questGoal);

// The battle record of the member's representative hero, built from the hero table (a member
// shows a player's own hero, never an enemy's): not one of the player's (id -1), its experience
// and level the member's.
HeroInfo MemberHeroInfo(const GuildMemberInfo& m);

// The notice "{key}@....@{first}@{second}", each name the Base64 of its UTF-8 bytes (an empty
// name an empty field).
std::string GuildNoticeText(const std::string& key, const std::string& first, const std::string& second = {});

}  // namespace guild
