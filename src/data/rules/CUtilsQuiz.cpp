// Quiz timing, game switches and small stage rules: when the hero quiz is due, the update
// and defence-war switches, the stage after a stage, chapter and option-card bans, sky-arena
// buff targets, coin cards, dungeon streaks, maze floor cells and a few fixed mappings.
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"

namespace {

CGameData& CUtilsQuizData() { return CGameManager::Instance().GameData(); }
UserInfo& CUtilsQuizU() { return CUserData::Instance().userInfoData; }
engine::StoredSettings& Settings() { return engine::StoredSettings::Current(); }

// The fallback applies only when the key is absent; a stored 0 is returned as 0.
int Setting(const char* key, int fallback) {
  const int* v = CUtilsQuizData().dicZLSetting.Find(key);
  return v ? *v : fallback;
}

bool OneOf(UnitType t, std::initializer_list<UnitType> allowed) {
  for (UnitType a : allowed) {
    if (a == t) return true;
  }
  return false;
}

// The device's date as the streak rule writes it.
std::string Today() {
  const double utc = engine::WallClock::UtcNow();
  // The offset is asked for the same instant it is added to, so the date is right around a clock
  // change. The text has a fixed layout, which lets SetDungeonHistory compare days as plain
  // strings.
  return engine::DateTime::FromUnixSeconds(utc + engine::WallClock::LocalOffsetSeconds(utc)).Format("yyyy-MM-dd");
}

}  // namespace

int CUtils::GetQuizMinuteStamp() {
  // Seconds since the start of 2015, with the account's nTimeGap added to the device clock.
  // Division then drops the part minute, so 90 seconds count as 1.
  const double seconds = engine::WallClock::UtcNow() + static_cast<double>(CUtilsQuizU().nTimeGap) -
                         static_cast<double>(engine::DateTime::FromCivil(2015, 1, 1).UnixSeconds());
  return static_cast<int>(seconds / 60.0);
}

// isForce lifts only the level limit of 40; the QUIZ_OPEN switch still applies.
bool CUtils::IsQuizActive(int nDegree, bool isForce) {
  if (Setting("QUIZ_OPEN", 0) == 0) return false;
  if (!isForce && CUtilsQuizU().nLevel < 40) return false;
  auto& s = Settings();
  for (const char* key : {"quiz_cool_count", "quiz_cool_time", "quiz_wrong_count"}) {
    // Missing counters start at 0, so the GetInt calls below, which name no fallback, find a
    // stored value.
    if (!s.HasKey(key)) s.SetInt(key, 0);
  }
  // The roll starts at 100, so a count of 100 or less can never win and a higher one wins more
  // often. Above 200 only the 30 minute wait is left to pass.
  const int r = engine::Random::Range(100, 200);
  const int count = s.GetInt("quiz_cool_count");
  if (r < count && GetQuizMinuteStamp() - s.GetInt("quiz_cool_time") >= 30) return true;
  // Each refusal raises the count by nDegree and so the chance next time, including a refusal by
  // the wait alone. A true answer leaves the stored counters untouched.
  s.SetInt("quiz_cool_count", count + nDegree);
  return false;
}

// A countdown of calls rather than minutes: after drawing 20, twenty calls return false and the
// next returns true. The counter then stays below 1, so further calls also return true until the
// stored value changes.
bool CUtils::IsQuizActive2() {
  if (Setting("QUIZ_OPEN", 0) == 0 || CUtilsQuizU().nLevel <= 39) return false;
  auto& s = Settings();
  // A stored value above 30 cannot come from this draw, so it is drawn afresh like a missing one.
  if (!s.HasKey("quiz_cool_count_time") || s.GetInt("quiz_cool_count_time") > 30)
    s.SetInt("quiz_cool_count_time", engine::Random::Range(20, 30));
  const int left = s.GetInt("quiz_cool_count_time");
  if (left < 1) return true;
  s.SetInt("quiz_cool_count_time", left - 1);
  return false;
}

bool CUtils::IsUpdateOpen() {
  const int* v = CUtilsQuizData().dicZLSetting.Find("UPDATE_OPEN");
  // A missing setting counts as open, the opposite of IsAWarOpen; when present, only 1 means open.
  return !v || *v == 1;
}

bool CUtils::IsAWarOpen() { return Setting("AWAR_OPEN", 0) != 0; }

// Returns 0 both when no stage follows and when the next one is locked by level, so callers cannot
// tell the two apart.
int CUtils::GetNextStage(int nStageId) {
  auto& stages = CUtilsQuizData().dicStageData;
  const auto* row = stages.Find(nStageId);
  if (!row) return 0;
  int candidate = nStageId + 1;
  const StageType type = (*row)->nStageType;
  // These stage types never jump to another block of ids; without a direct successor their run
  // ends.
  if (type == StageType::SPECIAL || type == StageType::DAILY || type == StageType::EVENT) {
    if (!stages.Contains(candidate)) return 0;
  } else if (!stages.Contains(candidate)) {
    // Jumps to the id ending in 1 in the next block of ten: after 107, with no 108, comes 111.
    candidate = nStageId + 11 - (nStageId % 10);
    if (!stages.Contains(candidate)) return 0;
  }
  // A level lock is optional per stage: without a setting for the candidate, any account level may
  // enter.
  const std::string lockKey = "STAGE_LV_LOCK_" + std::to_string(candidate);
  if (const int* need = CUtilsQuizData().dicZLSetting.Find(lockKey))
    return CUtilsQuizU().nLevel >= *need ? candidate : 0;
  return candidate;
}

// True means the hero is barred. Chapters 5001 to 5011 name who may enter and bar the rest, while
// those from 5201 on name who is barred, so the comparisons flip between the two groups.
bool CUtils::CheckBanStage(const HeroInfo& hero, int chapter) {
  const UnitType u = hero.nUnitType;
  const Properties p = hero.nProperty;
  switch (chapter) {
    case 5001:
    case 5002: return !OneOf(u, {UnitType::A, UnitType::B});
    case 5003:
    case 5004:
    case 5005: return !OneOf(u, {UnitType::C, UnitType::D, UnitType::E});
    case 5007: return p != Properties::F;
    case 5008: return p != Properties::W;
    case 5009: return p != Properties::T;
    case 5010: return p != Properties::K;
    case 5011: return p != Properties::L;
    case 5201: return p == Properties::F;
    case 5202: return p == Properties::T;
    case 5203: return hero.nGender == GENDER::FEMALE;
    case 5204:
    case 5213: return u == UnitType::C;
    case 5206: return p == Properties::W;
    case 5207: return hero.nGender == GENDER::MALE;
    case 5208: return p == Properties::L;
    case 5209: return u == UnitType::B;
    case 5211: return p == Properties::K;
    case 5212: return u == UnitType::P;
    default: return false;
  }
}

bool CUtils::IsBanOptionCard(int id, const HeroInfo& hero) {
  const UnitType u = hero.nUnitType;
  // These id blocks are barred for every hero, whatever the unit type.
  if ((id >= 19000 && id <= 19099) || (id >= 29000 && id <= 29099) || (id >= 39000 && id <= 39099)) return true;
  if (id >= 43800 && id <= 43899) return !OneOf(u, {UnitType::A, UnitType::B});
  if (id >= 44000 && id <= 44099) return !OneOf(u, {UnitType::C, UnitType::D});
  // The division groups ids by hundreds: 46217 falls under 462, which bars every unit type but D.
  switch (id / 100) {
    case 460: return hero.nGender == GENDER::FEMALE;
    case 461: return hero.nGender == GENDER::MALE;
    case 462:
    case 488: return u != UnitType::D;
    case 463: return u != UnitType::C;
    case 464:
    case 493: return u != UnitType::A;
    case 465:
    case 495: return u != UnitType::B;
    case 466:
    case 494: return u != UnitType::E;
    case 490: return true;
    case 491:
    case 492: return !OneOf(u, {UnitType::C, UnitType::D});
    default: return false;
  }
}

bool CUtils::IsSkyArenaBuff(const HeroInfo& hero, int type) {
  // The order of both arrays is part of the rule, since type is turned into an index: type 2 means
  // property W, and type 7 is kUnits[1], unit type B.
  static constexpr Properties kProps[] = {Properties::F, Properties::W, Properties::T, Properties::K, Properties::L};
  static constexpr UnitType kUnits[] = {UnitType::A, UnitType::B, UnitType::C, UnitType::D, UnitType::E};
  if (type >= 1 && type <= 5) return hero.nProperty == kProps[type - 1];
  if (type >= 6 && type <= 10) return hero.nUnitType == kUnits[type - 6];
  if (type == 11) return hero.nUnitType == UnitType::P;
  return false;
}

void CUtils::SetOptionBuff(const MyHeroInfo& hero, int id, float& coinFactor) {
  // Ids 47000 to 47299 stand for one of the hero's own three options. The id is replaced once, and
  // the range test below then judges the option found there.
  if (id >= 47000 && id <= 47099) {
    id = hero.nOption1;
  } else if (id >= 47100 && id <= 47199) {
    id = hero.nOption2;
  } else if (id >= 47200 && id <= 47299) {
    id = hero.nOption3;
  }
  // Only ids 30500 to 30599 change the coin factor; an option slot holding 0 ends here too. The
  // value is added to what the caller passed in, so several cards add up.
  if (id == 0 || id < 30500 || id > 30599) return;
  if (const auto* row = CUtilsQuizData().dicOptionData.Find(id)) coinFactor += (*row)->fRealPowers;
}

void CUtils::SetDungeonHistory(bool isSuccess) {
  auto& s = Settings();
  if (isSuccess) {
    const std::string today = Today();
    // The success streak counts within one local day: the first success on a new date restarts it
    // at 1. The failure count carries no date and ends only with a success.
    if (s.HasKey("D_H") && s.GetString("D_H") == today) {
      s.SetInt("D_S", s.GetInt("D_S", 0) + 1);
    } else {
      s.SetString("D_H", today);
      s.SetInt("D_S", 1);
    }
    s.SetInt("D_F", 0);
  } else {
    s.SetInt("D_F", s.GetInt("D_F", 0) + 1);
    // The stored date stays, so a later success on the same day continues from 0 and gives 1.
    s.SetInt("D_S", 0);
  }
}

std::string CUtils::GetUserPatternData() {
  const auto& cells = CUtilsQuizU().mazePatternInfo.nMapData;
  std::string text;
  // At most 16 cells are written, with the separator only between them: cells 1, 0, 3 become
  // "1|0|3", and an empty map gives an empty text.
  for (std::size_t i = 0; i < cells.size() && i < 16; ++i) {
    if (i) text += '|';
    text += std::to_string(cells[i]);
  }
  return text;
}

// Returns the first cell of that type, counted from 0, or -1 when there is none; test for that
// before using it as an index.
int CUtils::GetPositionByPatternType(int type) {
  const auto& cells = CUtilsQuizU().mazePatternInfo.nMapData;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == type) return static_cast<int>(i);
  }
  return -1;
}

int CUtils::GetPatternTypeByPosition(int position) {
  const auto& cells = CUtilsQuizU().mazePatternInfo.nMapData;
  // The sign is tested first, because a negative position cast to size_t would turn into a huge
  // index.
  if (position < 0 || static_cast<std::size_t>(position) >= cells.size()) return static_cast<int>(MAZE_TYPE::NONE);
  return cells[static_cast<std::size_t>(position)];
}

void CUtils::SetUserPatternData(int index, int type) {
  auto& cells = CUtilsQuizU().mazePatternInfo.nMapData;
  // A write outside the map is ignored; it never grows the list.
  if (index >= 0 && static_cast<std::size_t>(index) < cells.size()) cells[static_cast<std::size_t>(index)] = type;
}

// Copies the values as they stand now, so a snapshot taken before a change can be compared with
// the account afterwards.
UserRankUpInfo CUtils::SnapshotUserRankUpInfo() {
  const UserInfo& u = CUtilsQuizU();
  UserRankUpInfo r;
  r.nLevel = u.nLevel;
  r.nExp = u.nExp;
  r.nCost = u.nCost;
  r.nMaxStamina = u.nMaxStamina;
  r.nFriendCount = u.nFriendCount;
  r.nCoins = u.nCoins;
  r.nGems = u.nGems;
  r.nMana = u.nMana;
  r.nFriendshipPoint = u.nFriendshipPoint;
  return r;
}

// Types come in tens: 1 to 10 give level 1, 11 to 20 level 2 and everything above level 3; below 1
// there is none.
int CUtils::GetGuildQuestLevel(int type) {
  if (type < 1) return 0;
  if (type <= 10) return 1;
  if (type <= 20) return 2;
  return 3;
}

int CUtils::GetPackageName(int box) {
  static constexpr int kPackages[] = {15, 17, 19, 20, 21, 23, 24, 25, 26, 27, 29, 30, 31, 32, 40};
  // The range must match the table's 15 entries: box 201 reads the first, 15, and box 215 the
  // last, 40. A new entry needs a higher upper limit as well.
  return (box >= 201 && box <= 215) ? kPackages[box - 201] : 0;
}

std::vector<std::string> CUtils::GetItemDropInfos(int itemId) {
  // Looked up by id: an id is no position, so the table's size says nothing about it.
  const auto* row = CUtilsQuizData().dicItemInfoData.Find(itemId);
  // The caller gets its own copy of the list, and an empty one when the item has no row.
  return row && *row ? (*row)->dropInfoList : std::vector<std::string>{};
}
