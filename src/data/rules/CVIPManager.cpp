/*
 * Builds the fixed tables for twenty VIP levels when the object wakes, and reads the player's own
 * VIP state from the user data. The two sources stay apart: level, points and bonuses come from
 * the player's record at each call, while the display rows, hero rewards and required points are
 * constants written by FillTables. GetBonus gives the raw amount, and GetBonusByString turns the
 * same record into label text, calling GetBonus for some kinds. Before Awake has run, the
 * dictionaries are empty and the required points are 0.
 */
#include "data/rules/CVIPManager.h"

#include "data/player/CUserData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace {

const VIPInfoData& Vip() { return CUserData::Instance().userInfoData.vipInfo; }

// A row that is -1 up to (and including) level `from - 1` and `value` from level `from` on.
std::array<int, 20> From(int from, int value) {
  std::array<int, 20> row{};
  // From(5, 1) gives -1 for levels 1 to 4 and 1 from 5 to 20. From(21, 0) gives -1 throughout,
  // since no level reaches 21.
  for (int l = 1; l <= 20; ++l) row[static_cast<std::size_t>(l - 1)] = l < from ? -1 : value;
  return row;
}

std::string CountText(const std::string& what, float value) {
  return engine::ui::Format("{0} x{1}", what, engine::ui::ShortestFloat(value));
}
std::string CountText(const std::string& what, int value) { return engine::ui::Format("{0} x{1}", what, value); }

}  // namespace

void CVIPManager::Awake() {
  CSingletonGameObj::Awake();
  FillTables();
}

void CVIPManager::FillTables() {
  // Index 0 is level 1, so level 7 needs 825 points. The array's size is also what GetMaxLevel
  // returns.
  m_nPoint = {10,   50,   150,   195,   275,   550,   825,    1375,   1925,   2750,
              4125, 5500, 11000, 22000, 41250, 70000, 100000, 150000, 200000, 250000};
  // Emptied first, so that filling again starts from nothing.
  m_dicValue.Clear();
  // The column is the VIP level minus one: row 1 at level 14 reads index 13, which is 75.
  m_dicValue.Set(1, {-1, 10, 10, 10, 20, 20, 20, 30, 30, 30, 50, 50, 50, 75, 100, 125, 150, 175, 200, 250});
  m_dicValue.Set(2, From(2, 999));
  m_dicValue.Set(3, From(5, 1));
  m_dicValue.Set(4, From(8, 1));
  m_dicValue.Set(5, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 2, 2, 2, 3, 3, 4});
  m_dicValue.Set(6, {5, 8, 8, 10, 10, 15, 15, 15, 20, 20, 20, 25, 25, 30, 40, 50, 60, 80, 100, 120});
  m_dicValue.Set(7, {1, 2, 2, 3, 3, 4, 4, 6, 6, 6, 8, 8, 11, 11, 15, 15, 20, 20, 25, 25});
  m_dicValue.Set(8,
                 {-1, 420, 420, 390, 390, 360, 360, 360, 300, 300, 240, 240, 210, 210, 180, 180, 150, 150, 135, 120});
  // This row has gaps: 10 at level 2, nothing at 3 and 4, then 10 again at 5. A reader has to look
  // at the level's own entry and cannot carry the last value forward.
  m_dicValue.Set(9, {5, 10, -1, -1, 10, -1, 10, -1, -1, 10, -1, 10, -1, 10, 15, 15, 20, 20, 20, 20});
  m_dicValue.Set(10, {-1, -1, -1, -1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 7});
  m_dicValue.Set(11, {-1, -1, 10, 10, 20, 20, 20, 30, 30, 30, 50, 50, 50, 75, 75, 100, 100, 150, 150, 200});
  m_dicValue.Set(12, {-1, 20, 20, 30, 30, 30, 50, 50, 70, 70, 70, 100, 100, 150, 150, 200, 200, 250, 250, 300});
  m_dicValue.Set(13, {-1, -1, -1, -1, -1, 20, 20, 30, 30, 50, 50, 50, 70, 70, 100, 100, 100, 120, 120, 150});
  m_dicValue.Set(14, {-1, -1, 5, 5, 5, 10, 10, 10, 20, 20, 30, 30, 50, 50, 50, 75, 75, 100, 100, 100});
  m_dicValue.Set(17, From(2, 2));
  m_dicValue.Set(18, From(6, 2));
  m_dicValue.Set(19, From(9, 2));
  m_dicValue.Set(20, From(13, 2));

  m_dicHeroValue.Clear();
  // The strings are reward codes as RewardCode::Parse reads them: J17_25 is 25 pieces of hero 17,
  // and H19_1 is hero 19.
  const std::pair<int, std::vector<std::string>> rewards[] = {
      {2, {"H19_1", "J17_25"}},    {6, {"H359_1", "J359_25"}},  {8, {"H400_1", "J400_25"}},
      {10, {"H184_1", "J184_50"}}, {12, {"H417_1", "J416_50"}}, {13, {"H188_1", "J187_50"}},
      {14, {"H365_1", "J364_50"}}, {15, {"H449_1", "J448_50"}}, {16, {"H374_1", "J373_50"}},
      {17, {"H414_1", "J413_50"}}, {18, {"H393_1", "J392_50"}}, {19, {"H410_1", "J409_50"}},
      {20, {"H377_1", "J376_50"}}};
  // Starts with nothing at each level and is set to 1 where the list has rewards, so row 23 and
  // m_dicHeroValue cannot disagree. Levels such as 3 and 7 stay at -1.
  std::array<int, 20> heroRow = From(21, 0);
  for (const auto& [level, codes] : rewards) {
    m_dicHeroValue.Set(level, codes);
    heroRow[static_cast<std::size_t>(level - 1)] = 1;
  }
  m_dicValue.Set(23, heroRow);
  // Rows 15, 16, 21, 22 and 24 to 31 grant nothing at any level.
  for (int row : {15, 16, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31}) m_dicValue.Set(row, From(21, 0));
  // Kept in row order, as the popup walks them.
  OrderedMap<int, std::array<int, 20>> ordered;
  // Find's result is dereferenced unchecked, so each row from 1 to 31 must have been set above.
  // Adding a row means setting it and raising this bound, or the rebuilt map drops it.
  for (int row = 1; row <= 31; ++row) ordered.Add(row, *m_dicValue.Find(row));
  m_dicValue = std::move(ordered);
}

int CVIPManager::GetLevel() const { return Vip().nLevel; }
int CVIPManager::GetPoint() const { return Vip().nPoint; }

int CVIPManager::GetRequirePointByLevel(int level) const {
  return (level >= 1 && level <= 20) ? m_nPoint[static_cast<std::size_t>(level - 1)] : 0;
}

float CVIPManager::GetBonus(VIPBonusType type) const {
  const VIPInfoData& v = Vip();
  switch (type) {
    case VIPBonusType::TRAINING_LEVEL_UP: return v.fTrainingExp;
    case VIPBonusType::TRAINING_BOOSTER_2: return static_cast<float>(v.nFreeBooster_2);
    case VIPBonusType::TRAINING_BOOSTER_3: return static_cast<float>(v.nFreeBooster_3);
    case VIPBonusType::TRAINING_BOOSTER_5: return static_cast<float>(v.nFreeBooster_5);
    case VIPBonusType::TRAINING_BOOSTER_10: return static_cast<float>(v.nFreeBooster_10);
    case VIPBonusType::BLACKMARKET_REFRESH: return static_cast<float>(v.nFreeBlackMarketRefresh);
    case VIPBonusType::DUNGEON_EXP: return v.fStageExp;
    case VIPBonusType::DUNGEON_COIN: return v.fStageCoin;
    case VIPBonusType::PVP: return v.fPVPBonus;
    case VIPBonusType::INFINITY_COIN: return v.fInfiniyBonus;
    case VIPBonusType::HERO_SELL: return v.fHeroSellBonus;
    case VIPBonusType::TRAINING_BOOSTER_LOBBY:
      // The four free booster counts are added up, so IsFree holds for the lobby once the total is
      // above 0.
      return static_cast<float>(v.nFreeBooster_2 + v.nFreeBooster_3 + v.nFreeBooster_5 + v.nFreeBooster_10);
    // Kinds without a case, such as QUICK_PASS or HERO_GIFT, give 0, and IsFree is false for them.
    default: return 0.0f;
  }
}

std::string CVIPManager::GetBonusByString(VIPBonusType type) const {
  using engine::ui::Localization;
  const VIPInfoData& v = Vip();
  const std::string free = Localization::Get("BASIC_FREE");
  const std::string vip = Localization::Get("BASIC_VIP");
  switch (type) {
    // The record holds the extra share, and the label shows the whole factor: 0.5 reads as x1.5.
    case VIPBonusType::TRAINING_LEVEL_UP: return CountText(vip, v.fTrainingExp + 1.0f);
    // From VIP level 2 on, the word stands without a count, whatever the record's number is.
    case VIPBonusType::TRAINING_BOOSTER_2: return v.nLevel >= 2 ? free : CountText(free, v.nFreeBooster_2);
    case VIPBonusType::TRAINING_BOOSTER_3: return CountText(free, v.nFreeBooster_3);
    // A count of 9 is shown as x9; from 10 on the word stands alone.
    case VIPBonusType::TRAINING_BOOSTER_5: return v.nFreeBooster_5 >= 10 ? free : CountText(free, v.nFreeBooster_5);
    case VIPBonusType::TRAINING_BOOSTER_10: return CountText(free, v.nFreeBooster_10);
    case VIPBonusType::BLACKMARKET_REFRESH: return CountText(free, v.nFreeBlackMarketRefresh);
    case VIPBonusType::DUNGEON_EXP:
    case VIPBonusType::DUNGEON_COIN:
    case VIPBonusType::PVP:
    case VIPBonusType::INFINITY_COIN:
    case VIPBonusType::HERO_SELL: return CountText(vip, GetBonus(type) + 1.0f);
    case VIPBonusType::TRAINING_BOOSTER_LOBBY:
      // One free booster of any of the four kinds is enough for the word; with none the label is
      // empty.
      return (v.nFreeBooster_2 >= 1 || v.nFreeBooster_3 >= 1 || v.nFreeBooster_5 >= 1 || v.nFreeBooster_10 >= 1) ? free
                                                                                                                 : "";
    default: return "";
  }
}
