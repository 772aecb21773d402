// The orders of the guild's member lists: the honour sort key and its order (the honour board,
// the honour ranking and the lobby figures' titles), the holders of each honour, competition
// places, and the guild quest's contribution order. Plain functions over member records, used
// by GuildSubDetailPanel and GuildQuestJoinMemberPopup.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "guild/GuildMemberInfo.h"

namespace guild::honor {

constexpr int kFirstHonor = 1;
constexpr int kLastHonor = 6;
// The statistic the key subtracts from; a statistic above it still sorts by its size.
constexpr int kKeyCeiling = 9999999;

// The statistic of honour 1..6 (battles, quests, guild-war power, crowns, arena, purchases);
// 0 for any other honour id.
int Statistic(const GuildMemberInfo& m, int honorId);
bool IsHonor(int honorId);

// The text key of a member for an honour: "9999999" for no member; for honours 1..6 the
// statistic subtracted from 9999999 in at least seven digits, "0" for the player and "1" for
// anyone else, "_", and the play time in at least nine digits; for any other honour only the
// part from "0" or "1" on.
std::string SortValue(const GuildMemberInfo* m, int honorId, std::int64_t playerId);
// The order that key encodes, compared by number so that it holds for every statistic: the
// higher statistic first, the player first among equals, then the more recently active. An
// absent member sorts where its key does (among the statistics of 0, before the members).
bool SortsBefore(const GuildMemberInfo* a, const GuildMemberInfo* b, int honorId, std::int64_t playerId);
// Sorts the members by that order (stable).
void SortByHonor(std::vector<GuildMemberInfo>& members, int honorId, std::int64_t playerId);
// The lowest rank number first; equal ranks keep their order.
void SortByRank(std::vector<GuildMemberInfo>& members);

// The holders of an honour in members already sorted for it: the leading members while their
// statistic is above 0 and equal to the first one's.
std::vector<std::int64_t> Holders(const std::vector<GuildMemberInfo>& sorted, int honorId);
// Every honour's holders, honours 1..6.
std::map<int, std::vector<std::int64_t>> HonorList(std::vector<GuildMemberInfo> members, std::int64_t playerId);

// Standard competition places of values already in ranking order: the first 1; a value equal
// to the one before takes its place; any other the position counted from 1.
std::vector<int> CompetitionPlaces(const std::vector<int>& values);

// One cell of the honour board: the honour (0 for the filler) and the member shown (the holder
// that sorts first), or none.
struct HonorCell {
  int honorId = 0;
  const GuildMemberInfo* member = nullptr;
};
// The board of the given honours in `members` (kept in the order they were last sorted in):
// each honour's first holder; a filler cell (honour 0) makes an odd count even.
std::vector<HonorCell> HonorBoard(const std::vector<GuildMemberInfo>& members,
                                  const std::map<int, std::vector<std::int64_t>>& holders,
                                  const std::vector<int>& honours);

// One row of the honour ranking: the member, its place and the statistic.
struct RankRow {
  const GuildMemberInfo* member = nullptr;
  int place = 0;
  int value = 0;
};
// The ranking of an honour over members sorted for it, up to the first statistic of 0.
std::vector<RankRow> HonorRanking(const std::vector<GuildMemberInfo>& sorted, int honorId);

// The guild quest's contribution key "{0:D10}_{1}_{2:D3}" of (goal - points), rank and
// (200 - level).
std::string QuestSortValue(const GuildMemberInfo& m);
// The order it encodes, by number: the most points first, then the lower rank number, then the
// higher level.
bool QuestSortsBefore(const GuildMemberInfo& a, const GuildMemberInfo& b);
// Sorts the members by it and numbers them (nQuestRank) by competition numbering of points.
void RankQuestMembers(std::vector<GuildMemberInfo>& members);

}  // namespace guild::honor
