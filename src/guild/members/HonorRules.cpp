/*
 * Orders guild members by an honour's statistic, by rank or by quest points, and derives holders,
 * board cells and places from those orders. The functions keep no state, so a caller has to run
 * SortByHonor before Holders or HonorRanking, which both stop at the first member that no longer
 * qualifies. HonorBoard and HonorRanking return pointers into the caller's vector, which must not
 * be re-sorted, resized or destroyed while their results are in use.
 */
#include "guild/members/HonorRules.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/Format.h"

using engine::ui::Format;

namespace guild::honor {

bool IsHonor(int honorId) { return honorId >= kFirstHonor && honorId <= kLastHonor; }

// The 0 for an unknown id looks the same as a member without activity, so SortValue and KeyOf ask
// IsHonor as well.
int Statistic(const GuildMemberInfo& m, int honorId) {
  switch (honorId) {
    case 1: return m.nBattleCount;
    case 2: return m.nQuestCount;
    case 3: return m.nGuildBattlePower;
    case 4: return m.nCrownCount;
    case 5: return m.nArenaCount;
    case 6: return m.nPayCount;
    default: return 0;
  }
}

std::string SortValue(const GuildMemberInfo* m, int honorId, std::int64_t playerId) {
  if (!m) return "9999999";
  std::string tail = std::string(m->nUserId == playerId ? "0" : "1") + "_" + Format("{0:D9}", m->nPlayTime);
  if (!IsHonor(honorId)) return tail;
  // For the player with statistic 1500 and play time 3600 this gives "9998499" + "0_000003600";
  // subtracting turns a higher statistic into a smaller text.
  return Format("{0:D7}", static_cast<std::int64_t>(kKeyCeiling) - Statistic(*m, honorId)) + tail;
}

namespace {
// The key as numbers: (statistic, order among equals, play time) where the order is 0 for an
// absent member, 1 for the player, 2 for anyone else. Without an honour an absent member's
// key "9999999" sorts after every member's "0..." and "1...".
auto KeyOf(const GuildMemberInfo* m, int honorId, std::int64_t playerId) {
  if (!m) return std::make_tuple(std::int64_t{0}, IsHonor(honorId) ? 0 : 3, std::int64_t{0});
  // Negated so that the ascending tuple order puts the higher statistic first: -1500 comes before
  // -200.
  const std::int64_t stat = IsHonor(honorId) ? -static_cast<std::int64_t>(Statistic(*m, honorId)) : 0;
  return std::make_tuple(stat, m->nUserId == playerId ? 1 : 2, static_cast<std::int64_t>(m->nPlayTime));
}
}  // namespace

bool SortsBefore(const GuildMemberInfo* a, const GuildMemberInfo* b, int honorId, std::int64_t playerId) {
  return KeyOf(a, honorId, playerId) < KeyOf(b, honorId, playerId);
}

void SortByHonor(std::vector<GuildMemberInfo>& members, int honorId, std::int64_t playerId) {
  std::stable_sort(members.begin(), members.end(), [&](const GuildMemberInfo& a, const GuildMemberInfo& b) {
    return SortsBefore(&a, &b, honorId, playerId);
  });
}

void SortByRank(std::vector<GuildMemberInfo>& members) {
  std::stable_sort(members.begin(), members.end(),
                   [](const GuildMemberInfo& a, const GuildMemberInfo& b) { return a.nRank < b.nRank; });
}

std::vector<std::int64_t> Holders(const std::vector<GuildMemberInfo>& sorted, int honorId) {
  std::vector<std::int64_t> out;
  int first = 0;
  for (const GuildMemberInfo& m : sorted) {
    const int stat = Statistic(m, honorId);
    // Statistics 50, 50, 30 give two holders; if the first one is 0 the honour has none.
    if (stat <= 0 || (!out.empty() && stat != first)) break;
    first = stat;
    out.push_back(m.nUserId);
  }
  return out;
}

// Takes the members by value because it re-sorts them for each honour; the caller's order stays.
// An honour nobody holds still gets an entry, with an empty list.
std::map<int, std::vector<std::int64_t>> HonorList(std::vector<GuildMemberInfo> members, std::int64_t playerId) {
  std::map<int, std::vector<std::int64_t>> out;
  for (int h = kFirstHonor; h <= kLastHonor; ++h) {
    SortByHonor(members, h, playerId);
    out[h] = Holders(members, h);
  }
  return out;
}

// Values 90, 90, 70 give places 1, 1, 3. Equal values must be adjacent to share a place.
std::vector<int> CompetitionPlaces(const std::vector<int>& values) {
  std::vector<int> places(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    places[i] = i > 0 && values[i] == values[i - 1] ? places[i - 1] : static_cast<int>(i) + 1;
  return places;
}

std::vector<HonorCell> HonorBoard(const std::vector<GuildMemberInfo>& members,
                                  const std::map<int, std::vector<std::int64_t>>& holders,
                                  const std::vector<int>& honours) {
  std::vector<HonorCell> cells;
  for (int h : honours) {
    HonorCell cell{h, nullptr};
    const auto it = holders.find(h);
    if (it != holders.end() && !it->second.empty()) {
      const std::int64_t first = it->second.front();
      const auto m = std::find_if(members.begin(), members.end(),
                                  [first](const GuildMemberInfo& x) { return x.nUserId == first; });
      // A holder whose id is not among the members leaves the cell without a member, as does an
      // honour without holders.
      if (m != members.end()) cell.member = &*m;
    }
    cells.push_back(cell);
  }
  if (cells.size() % 2 == 1) cells.push_back({0, nullptr});
  return cells;
}

std::vector<RankRow> HonorRanking(const std::vector<GuildMemberInfo>& sorted, int honorId) {
  std::vector<RankRow> rows;
  std::vector<int> values;
  for (const GuildMemberInfo& m : sorted) {
    const int v = Statistic(m, honorId);
    if (v == 0) break;
    rows.push_back({&m, 0, v});
    values.push_back(v);
  }
  // Places need the complete value list, so the rows are first added with place 0 and filled in
  // here by the same index.
  const std::vector<int> places = CompetitionPlaces(values);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].place = places[i];
  return rows;
}

std::string QuestSortValue(const GuildMemberInfo& m) {
  // Goal 1000, points 250, rank 2 and level 35 give "0000000750_2_165".
  return Format("{0:D10}_{1}_{2:D3}", static_cast<std::int64_t>(m.nQuestGoal) - m.nPoint, m.nRank, 200 - m.nLevel);
}

bool QuestSortsBefore(const GuildMemberInfo& a, const GuildMemberInfo& b) {
  return std::make_tuple(-static_cast<std::int64_t>(a.nPoint), a.nRank, -a.nLevel) <
         std::make_tuple(-static_cast<std::int64_t>(b.nPoint), b.nRank, -b.nLevel);
}

// Rank and level decide the order only; members with equal points still share a number, so 300,
// 300, 250 become 1, 1, 3.
void RankQuestMembers(std::vector<GuildMemberInfo>& members) {
  std::stable_sort(members.begin(), members.end(), QuestSortsBefore);
  for (std::size_t i = 0; i < members.size(); ++i)
    members[i].nQuestRank = i > 0 && members[i].nPoint == members[i - 1].nPoint ? members[i - 1].nQuestRank
                                                                                : static_cast<int>(i) + 1;
}

}  // namespace guild::honor
