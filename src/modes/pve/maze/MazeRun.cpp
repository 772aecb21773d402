/*
 * Turns the text of the server's maze answers into hero records and writes the squad back as text.
 * ReadSquad fills the slots that ClearSquad laid out and the shared table of lives by hero id;
 * ReadEncounter then builds the enemy and the battle team, whose heroes take their lives from that
 * table, so the squad has to be read first. Squad and enemy records are cached, and both caches
 * are dropped when the game tables change. The remaining methods serve the team choice: the sorted
 * battle list, the stored team, and the squad's ids and lives as text.
 */
#include "modes/pve/maze/MazeRun.h"

#include <algorithm>
#include <charconv>

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {

constexpr const char* kArea = "maze";

UserInfo& Account() { return CUserData::Instance().userInfoData; }

// Every field of an owned hero a battle record is built from.
bool SameOwnedHero(const MyHeroInfo& a, const MyHeroInfo& b) {
  // A cached squad record is reused while this comparison holds, so a field that affects the
  // record but is missing here would leave an outdated hero on show.
  return a.nId == b.nId && a.nExp == b.nExp && a.nFusionCount == b.nFusionCount && a.nHeroId == b.nHeroId &&
         a.nType == b.nType && a.nSkinCount == b.nSkinCount && a.nOption1 == b.nOption1 && a.nOption2 == b.nOption2 &&
         a.nOption3 == b.nOption3 && a.nOption4 == b.nOption4 && a.isLock == b.isLock &&
         a.nActiveSkillLevel == b.nActiveSkillLevel && a.nLeaderSkillLevel == b.nLeaderSkillLevel &&
         a.nSubStat1 == b.nSubStat1 && a.strSubStat2 == b.strSubStat2 && a.nSubStat3 == b.nSubStat3 &&
         a.isTraining == b.isTraining;
}

}  // namespace

// The whole text must be one number: "0.5" gives 0.5, while "0.5x" and an empty text give nothing.
// The caller picks the fallback.
std::optional<float> MazeShare(std::string_view text) {
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// Same rule as MazeShare for whole numbers: "12" gives 12, but "12.0" stops at the point and gives
// nothing, as does a number too large for an int.
std::optional<int> MazeWhole(std::string_view text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

void MazeRun::ForgetRecords() {
  m_squadRecords.clear();
  m_enemyRecords.clear();
}

// An id of 0 marks an empty slot throughout this class. The slots must exist before ReadSquad,
// which fills no more than the squad's present size.
void MazeRun::ClearSquad() {
  squad.assign(kSquad, HeroInfo{});
  for (HeroInfo& h : squad) h.nId = 0;
}

// Ids and lives pair by position: "12|15|" with "1|0.5|" gives hero 12 full life and hero 15 half.
// A skipped entry leaves its slot as it was, so the squad is cleared beforehand.
void MazeRun::ReadSquad(const std::string& strTeamInfo, const std::string& strTeamLifeInfo) {
  remainHeroes = 0;
  const std::vector<std::string_view> ids = OpponentTeamText::Cut(strTeamInfo, '|');
  const std::vector<std::string_view> lives = OpponentTeamText::Cut(strTeamLifeInfo, '|');
  CGameManager& gm = CGameManager::Instance();
  gm.m_dicHPHero = {};
  // The piece after the last "|" is never read; a gauge text shorter than the ids gives the
  // heroes without a piece life 0.
  for (std::size_t i = 0; i + 1 < ids.size() && i < squad.size(); ++i) {
    const auto id = MazeWhole(ids[i]);
    if (!id) {
      engine::log::Info(kArea, "a squad entry is no hero id: \"" + std::string(ids[i]) + "\"");
      continue;
    }
    // A missing or unreadable life counts as 0, so a damaged text can't bring a hero back into
    // battle.
    float life = 0;
    if (i + 1 < lives.size()) {
      const auto v = MazeShare(lives[i]);
      if (!v) engine::log::Info(kArea, "a squad life is no number: \"" + std::string(lives[i]) + "\"");
      life = v ? std::clamp(*v, 0.0f, 1.0f) : 0.0f;
    }
    // A hero the account doesn't own gets life 0, which keeps it out of the remaining count and
    // out of the battle team.
    if (const MyHeroInfo* owned = Account().heroList.Find(*id)) squad[i] = SquadRecordOf(*owned);
    else life = 0;
    squad[i].fLifeRemind = life;
    gm.m_dicHPHero.Set(*id, life);
    if (life > 0) ++remainHeroes;
  }
}

// Runs before each cache lookup, because records built from earlier tables would carry their old
// values.
void MazeRun::FollowTables() {
  CGameManager& gm = CGameManager::Instance();
  if (m_recordTables != gm.m_gameData) {
    m_squadRecords.clear();
    m_enemyRecords.clear();
    m_recordTables = gm.m_gameData;
  }
}

// The result refers into the cache and lasts only until the entry is replaced or the cache
// cleared; callers copy it.
const HeroInfo& MazeRun::SquadRecordOf(const MyHeroInfo& owned) {
  FollowTables();
  // A rental's record carries its time-out, so it is built each time.
  const auto it = m_squadRecords.find(owned.nId);
  if (it != m_squadRecords.end() && owned.nSubStat3 == 0 && SameOwnedHero(it->second.owned, owned))
    return it->second.record;
  return m_squadRecords
      .insert_or_assign(owned.nId, SquadRecord{owned, CGameManager::Instance().GenerateHeroInfoData(owned)})
      .first->second.record;
}

void MazeRun::RebuildSquadRecords() {
  m_squadRecords.clear();
  CGameManager& gm = CGameManager::Instance();
  for (HeroInfo& h : squad) {
    if (h.nId == 0) continue;
    const MyHeroInfo* owned = Account().heroList.Find(h.nId);
    if (!owned) continue;
    // Saved before the slot is overwritten, since a newly built record doesn't know the run's
    // life. The shared table wins over this value when it holds the hero.
    const float life = h.fLifeRemind;
    h = SquadRecordOf(*owned);
    if (const float* kept = gm.m_dicHPHero.Find(h.nId)) h.fLifeRemind = *kept;
    else h.fLifeRemind = life;
  }
}

std::vector<HeroInfo> MazeRun::EnemyRecords(std::string_view part) {
  FollowTables();
  // The limit is checked only between calls, so one call may go past it but never loses entries it
  // is using.
  if (m_enemyRecords.size() > kEnemyRecordsKept) m_enemyRecords.clear();
  // An entry's record follows from its text and the tables alone: each entry is read as the
  // shared reader reads it (one entry and its "|"), once a visit.
  std::vector<std::string_view> entries = OpponentTeamText::Cut(part, '|');
  entries.pop_back();  // the piece after the last "|" is never a hero
  std::vector<HeroInfo> heroes;
  heroes.reserve(entries.size());
  for (std::string_view entry : entries) {
    auto it = m_enemyRecords.find(entry);
    if (it == m_enemyRecords.end()) {
      // An unreadable entry is cached as empty, so it isn't parsed again on the next visit.
      std::vector<HeroInfo> one = OpponentTeamText::ReadHeroEntries(std::string(entry) + "|");
      it = m_enemyRecords.emplace(std::string(entry), one.empty() ? std::nullopt : std::optional<HeroInfo>(one.front()))
               .first;
    }
    // Copied out, so the lives ReadEncounter sets don't reach the cached record.
    if (it->second) heroes.push_back(*it->second);
  }
  return heroes;
}

int MazeRun::ReadEncounter(const net::maze::StatusAnswer& status) {
  defender = DefenderInfo{};
  auto heroes = std::make_shared<std::vector<HeroInfo>>();
  const std::vector<std::string_view> parts = OpponentTeamText::Cut(status.strDefTeam, '#');
  // An empty gauge or "0" means the enemies carry no damage yet; their records' own life stands.
  const bool fullLife = status.strDefGauge.empty() || status.strDefGauge == "0";
  const std::vector<std::string_view> gauges = OpponentTeamText::Cut(status.strDefGauge, '|');
  CGameManager& gm = CGameManager::Instance();
  if (floor < kFloors) {
    *heroes = EnemyRecords(parts[0]);
  } else {
    // The last floor's enemies come from the enemy table.
    std::vector<std::string_view> entries = OpponentTeamText::Cut(parts[0], '|');
    entries.pop_back();
    for (std::string_view e : entries) {
      const std::vector<std::string_view> f = OpponentTeamText::Cut(e, ',');
      std::vector<int> v;
      // An unreadable field becomes -1, and any -1 or fewer than ten fields drops the entry.
      // Fields after the tenth are ignored.
      for (std::size_t i = 0; i < 10 && i < f.size(); ++i) v.push_back(MazeWhole(f[i]).value_or(-1));
      if (v.size() < 10 || std::find(v.begin(), v.end(), -1) != v.end()) {
        engine::log::Info(kArea, "an enemy entry is short or holds no number: \"" + std::string(e) + "\"");
        continue;
      }
      heroes->push_back(gm.GenerateHeroInfoData(v[0], v[1], v[2], 0, v[3], v[4], v[5], false, v[6], v[7], v[8], v[9], 0,
                                                "", 0));
    }
  }
  if (heroes->size() > 5) {
    engine::log::Info(kArea, "an enemy team of more than five: the rest is not read");
    heroes->resize(5);
  }
  int power = 0;
  for (std::size_t j = 0; j < heroes->size(); ++j) {
    HeroInfo& h = (*heroes)[j];
    // With gauge "0.25|1|" and three enemies, the first two get 0.25 and 1 and the third keeps its
    // record's life. Unlike the squad's, an unreadable enemy life counts as full.
    if (!fullLife && j + 1 < gauges.size()) h.fLifeRemind = std::clamp(MazeShare(gauges[j]).value_or(1.0f), 0.0f, 1.0f);
    power += CUtils::GetHeroPower(h);
  }
  defender.heroList = heroes;
  defender.nMana = parts.size() > 1 ? MazeWhole(parts[1]).value_or(0) : 0;
  defender.strName = Localization::Get(floor == kFloors ? "MAZE_FINAL_BOSS_TITLE" : "MAZE_ENEMY_TITLE");
  for (int s = 0; s < 5; ++s) CreateMyTeamHero(s, status.index[s]);
  return power;
}

// The slot is emptied first and stays empty when the hero has no entry in the table of lives,
// isn't owned or has fallen.
void MazeRun::CreateMyTeamHero(int nIdx, int nHeroId) {
  if (nIdx < 0 || nIdx >= 5) return;
  team[nIdx] = HeroInfo{};
  team[nIdx].nId = 0;
  CGameManager& gm = CGameManager::Instance();
  const float* life = gm.m_dicHPHero.Find(nHeroId);
  const MyHeroInfo* owned = Account().heroList.Find(nHeroId);
  if (life && owned && *life > 0) {
    // A squad hero's record was built from the same owned hero with this answer: it is taken
    // as it is rather than built again.
    const auto kept = std::find_if(squad.begin(), squad.end(),
                                   [nHeroId](const HeroInfo& h) { return h.nId == nHeroId; });
    team[nIdx] = kept != squad.end() ? *kept : gm.GenerateHeroInfoData(*owned);
    team[nIdx].fLifeRemind = *life;
  }
}

// Empty slots and heroes no longer owned are stored as 0, so the saved team names only owned
// heroes.
void MazeRun::WriteTeamList() const {
  for (int p = 0; p < 5; ++p) {
    const HeroInfo& h = team[p];
    CUserData::Instance().SetMazeTeamList(p, h.nId != 0 && Account().heroList.Find(h.nId) ? h.nId : 0);
  }
}

// Offers only living, owned heroes that pass the shared filter. The rows are copies, so sorting
// them leaves the squad's slot order alone.
std::vector<HeroInfo> MazeRun::BattleListRows() const {
  std::vector<HeroInfo> rows;
  for (const HeroInfo& h : squad) {
    if (h.nId == 0 || h.fLifeRemind <= 0.0f || !Account().heroList.Find(h.nId)) continue;
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), h)) continue;
    rows.push_back(h);
  }
  const std::string key = engine::StoredSettings::Current().GetString("maze_sort", "RARITY");
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(rows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  return rows;
}

// Gives the form ReadSquad takes, with a "|" after every id: heroes 12 and 15 give "12|15|".
std::string MazeRun::SelectedHeroData() const {
  std::string text;
  for (const HeroInfo& h : squad)
    if (h.nId != 0) text += std::to_string(h.nId) + "|";
  return text;
}

// Skips the same empty slots as SelectedHeroData, so lives and ids match by position. Three
// decimals are kept: 0.5 becomes "0.500|".
std::string MazeRun::SelectedHeroHP() const {
  std::string text;
  for (const HeroInfo& h : squad)
    if (h.nId != 0) text += Format("{0:F3}|", h.fLifeRemind);
  return text;
}

}  // namespace modes
