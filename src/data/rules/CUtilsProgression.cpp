// Rule functions of hero and account progression: levels from the experience tables, the
// power figure, fusion experience, sale mileage and small progress checks. Single precision
// where the game computes in it.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableCells.h"
#include "engine/ui/Localization.h"

namespace {

// Power terms cut towards zero as the formula does; a term beyond the int range (a record with an
// avoid factor of 1 or more, huge stats) stops at the range's end, and one that is not a number
// counts 0, so a bad record never shows a wrapped power.
int PowerInt(float v) {
  // This test comes first because a NaN fails both comparisons below and would reach the cast,
  // which is undefined for it.
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31, so whatever passes this line and the next fits an
  // int.
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Indexed by 6 - gap, from the widest positive gap to the widest negative one; the clamp in
// GetExpByFusion depends on exactly 13 entries.
constexpr std::array<float, 13> kFusionFactors = {5.0f, 3.0f, 2.0f,  1.8f,   1.6f,   1.4f, 1.2f,
                                                  1.0f, 0.5f, 0.25f, 0.125f, 0.065f, 0.05f};
// Rows are nRarity - 1 and columns nMaxEvolutionRarirty - 1. Cells left of the diagonal, where the
// highest rarity lies below the current one, are 0.
constexpr int kNormalMileage[6][6] = {{1, 3, 5, 10, 15, 20},    {0, 10, 20, 30, 40, 50}, {0, 0, 40, 50, 75, 100},
                                      {0, 0, 0, 100, 150, 200}, {0, 0, 0, 0, 500, 1000}, {0, 0, 0, 0, 0, 5000}};
constexpr int kBlessingMileage[6][6] = {{1, 3, 5, 10, 15, 20},        {0, 10, 20, 30, 40, 50},
                                        {0, 0, 250, 500, 1000, 2000}, {0, 0, 0, 2000, 2500, 5000},
                                        {0, 0, 0, 0, 5000, 7500},     {0, 0, 0, 0, 0, 20000}};
constexpr int kNormalBonus[6] = {2, 5, 20, 100, 500, 1000};
constexpr int kBlessingBonus[6] = {2, 5, 250, 1000, 2500, 5000};
constexpr int kOptionMileage[6] = {1, 5, 10, 100, 500, 10000};
// Stored at a tenth of the value handed out; GetOptionMax multiplies by 10, so kind 7 yields 200.
constexpr int kOptionMax[20] = {25, 25, 25, 25, 50, 100, 100, 20, 30, 100, 60, 60, 60, 100, 40, 10, 100, 20, 25, 100};

// The level whose range [entry L-1, entry L) holds the exp; 0 outside the table.
int LevelFrom(const std::vector<std::int32_t>& table, int exp) {
  // With a table of 0, 100, 250, exp 99 is level 1 and exp 100 is level 2. Exp 250 already lies
  // past the last range and gives 0, as does a negative exp.
  for (std::size_t L = 1; L < table.size(); ++L)
    if (table[L - 1] <= exp && exp < table[L]) return static_cast<int>(L);
  return 0;
}

CGameData& Data() { return CGameManager::Instance().GameData(); }

// Folds a missing id and an empty entry into one null, so callers test once. The pointer is
// borrowed from the table and must not be deleted or kept beyond the row's life.
const HeroBaseInfo* HeroRow(int heroId) {
  const auto* row = Data().dicHeroDesc.Find(heroId);
  return (row && *row) ? row->get() : nullptr;
}

}  // namespace

int CUtils::ParseInt(std::string_view text) { return tables::ReadInt(text); }
// Text that does not read as a number becomes 0, so callers cannot tell it from a real 0.
std::int64_t CUtils::ParseLong(std::string_view text) { return tables::ParseInt64(text).value_or(0); }
float CUtils::ParseFloat(std::string_view text) { return tables::ReadFloat(text); }

int CUtils::GetUserLevelByExp(int exp) { return LevelFrom(Data().userRankUpdata, exp); }

// The reverse of GetUserLevelByExp: entry level - 1 is the exp at which that level begins. Levels
// outside the table give 0.
int CUtils::GetUserExpByLevel(int level) {
  const auto& t = Data().userRankUpdata;
  const int i = level - 1;
  return (i >= 0 && i < static_cast<int>(t.size())) ? t[static_cast<std::size_t>(i)] : 0;
}

int CUtils::GetHeroExpByLevel(int level) {
  const auto& t = Data().heroRankUpdata;
  // Level 0 and below read the first entry, where GetUserExpByLevel would return 0; levels past
  // the table give 0 in both.
  const int i = std::max(0, level - 1);
  return i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : 0;
}

int CUtils::GetHeroLevelByExp(int heroId, int exp) {
  const HeroBaseInfo* row = HeroRow(heroId);
  if (!row) return 0;
  // The cap is the hero's own nMaxLevel, while the exp table is shared by all heroes. An exp
  // outside the table still comes out as 0.
  return std::min(LevelFrom(Data().heroRankUpdata, exp), row->nMaxLevel);
}

std::string CUtils::GetHeroLevelText(int heroId, int level) {
  const HeroBaseInfo* row = HeroRow(heroId);
  // An unknown hero also shows the maximum text, since there is no cap to compare with.
  if (!row || level >= row->nMaxLevel) return engine::ui::Localization::Get("BASIC_SMALL_MAX");
  return std::to_string(level);
}

std::string CUtils::GetHeroLevelTextByExp(int heroId, int exp) {
  const HeroBaseInfo* row = HeroRow(heroId);
  // The uncapped level is needed here: GetHeroLevelByExp never exceeds nMaxLevel, so the test
  // below could not hold with it. A level equal to the cap, or an unknown hero, prints as a
  // number.
  const int level = LevelFrom(Data().heroRankUpdata, exp);
  if (row && level > row->nMaxLevel) return engine::ui::Localization::Get("BASIC_SMALL_MAX");
  return std::to_string(level);
}

int CUtils::GetExpByFusion(int gap, int fodderLevel) {
  // Gaps beyond 6 either way share the end factors. With gap 0 the index is 6 and the factor 1.2,
  // so a level 10 fodder gives 10 * 1.03 * 200 * 1.2 = 2472.
  const int index = std::clamp(6 - gap, 0, 12);
  const float v = static_cast<float>(fodderLevel) * 1.03f * 200.0f * kFusionFactors[static_cast<std::size_t>(index)];
  return static_cast<int>(std::nearbyint(v));
}

int CUtils::GetHeroPower(const HeroInfo& h) {
  float a = static_cast<float>(h.nAttack);
  // Area attackers count half their range on top of one target: a range of 2 doubles the attack.
  // The result is cut to a whole number before it goes further.
  if (h.isAOE) a = static_cast<float>(PowerInt((h.fAttackRange * 0.5f + 1.0f) * static_cast<float>(h.nAttack)));
  // A record without an attack speed (0 or less) has no hits per second to count.
  const float speed = h.fAttackSpeed * h.fOptionAttackSpeed;
  const float perSecond = speed > 0.0f ? 1.0f / speed : 0.0f;
  // 40 percent of the plain attack plus 60 percent of the damage per second: attack 100 at speed
  // 0.5 gives 40 + 120 = 160.
  const int rate = PowerInt(a * 0.4f + perSecond * a * 0.6f);
  const float r = static_cast<float>(rate);
  const int attackPower = PowerInt((h.fCriticalFactor + h.fOptionCriticalFactor) * r * h.fOptionCriticalPower + r);
  // The upper limit keeps the divisor 1 - defenseFactor at 0.3 or more, so this term raises
  // defence power by at most about 3.3 times and never divides by zero.
  const float defenseFactor = std::clamp(h.fOptionDefenseFactor, 0.0f, 0.7f);
  const int defensePower = PowerInt(static_cast<float>(h.nHP) * 0.09f * (static_cast<float>(h.nDefense) * 0.6f) *
                                    0.001515f * (1.0f / (1.0f - defenseFactor)) *
                                    ((1.0f / (1.0f - (h.fAvoidFactor + h.fOptionAvoidFactor)) - 1.0f) * 0.6f + 1.0f));
  const float s = h.fAttackDistance + h.fOptionAttackDistance;
  const float dp = static_cast<float>(defensePower);
  // Distance is weighed by defence power, with 2 as the border. At defence power 1000, a distance
  // of 4 adds about 240, exactly 2 adds nothing, and 1 takes away about 100.
  const float range = s > 2.0f ? dp * 0.2f + (s - 2.0f) * 0.2f * 0.1f * dp : (s - 2.0f) * 0.5f * dp * 0.2f;
  // Summed in 64 bits because PowerInt may return the int limits, and adding two of those as int
  // would overflow. The clamp then brings the sum back into range.
  const long long sum = static_cast<long long>(attackPower) + defensePower + PowerInt(range);
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool CUtils::GetHeroMaster(int heroId) {
  const HeroBaseInfo* row = HeroRow(heroId);
  return row && row->nGetStatus == 2 && row->nFusionStatus == 2;
}

bool CUtils::IsBlessingTessar(const HeroInfo& h) { return h.nType == 2 && !(h.nHeroId >= 201 && h.nHeroId <= 209); }

int CUtils::GetHeroSellMileage(const HeroInfo& h) {
  // Fixed amounts by hero id come first and return at once, so these heroes get neither the grid
  // value nor a bonus.
  if (h.nHeroId == 506) return 100;
  if (h.nHeroId >= 201 && h.nHeroId <= 203) return 5;
  if (h.nHeroId >= 204 && h.nHeroId <= 206) return 10;
  if (h.nHeroId >= 207 && h.nHeroId <= 209) return 20;
  // Guards every index below: both rarities must be 1 to 6, or the grid and bonus reads would
  // leave their arrays.
  if (h.nRarity < 1 || h.nRarity > 6 || h.nMaxEvolutionRarirty < 1 || h.nMaxEvolutionRarirty > 6) return 0;
  const bool blessing = h.nType == 2;
  const auto& grid = blessing ? kBlessingMileage : kNormalMileage;
  const int* bonus = blessing ? kBlessingBonus : kNormalBonus;
  int mileage = grid[h.nRarity - 1][h.nMaxEvolutionRarirty - 1];
  // The same bonus can be earned twice, for fusion count and for full level. A hero outside type 2
  // with rarity 3, highest rarity 5, 3 fusions and full level gets 75 + 20 + 20 = 115.
  if (h.nFusionCount >= h.nRarity) mileage += bonus[h.nRarity - 1];
  const HeroBaseInfo* row = HeroRow(h.nHeroId);
  if (row && h.nLevel >= row->nMaxLevel) mileage += bonus[h.nRarity - 1];
  return mileage;
}

int CUtils::GetOptionCardMileage(int rarity) { return (rarity >= 1 && rarity <= 6) ? kOptionMileage[rarity - 1] : 0; }

int CUtils::GetOptionMax(int kind) { return (kind >= 0 && kind < 20) ? kOptionMax[kind] * 10 : 0; }

int CUtils::GetHPBuff(StageType type, int hp) {
  switch (type) {
    case StageType::PVP:
    case StageType::PVP_REPLAY:
    case StageType::ARENA:
    case StageType::GUILD_WAR:
    case StageType::MAZE:
    case StageType::FMATCH:
    case StageType::SANC: return 2 * hp;
    case StageType::AWAR: return hp;
    // The factor comes from the settings at each call, unlike the fixed factors above; stage types
    // not listed give 0.
    case StageType::SKY_ARENA: return hp * CGameManager::Instance().Setting("SKY_ARENA_HP");
    default: return 0;
  }
}

bool CUtils::IsShowStory(int chapter, int storyId, int type) {
  const auto* row = Data().dicStoryData.Find(storyId);
  if (!row || !*row) return false;
  const int show = (*row)->nShowType;
  const int storyChapter = (*row)->nChapterId;
  // Type 1 asks for stories shown in exactly this chapter, type 2 for those shown once their
  // chapter is behind. Other types accept both kinds: at chapter 3, a chapter 3 story passes with
  // show type 1, but with show type 2 only from chapter 4.
  if (type == 1) return show == 1 && storyChapter == chapter;
  if (type == 2) return show == 2 && storyChapter < chapter;
  return (show == 1 && chapter >= storyChapter) || (show == 2 && storyChapter < chapter);
}

bool CUtils::IsDoneTutorial(int step) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const std::string& text = step > 50 ? u.strTutorialDone2 : u.strTutorialDone;
  // Two strings hold one character per step: steps 1 to 50 in the first, later ones in the second,
  // so step 51 is index 0 there. A step below 1 or past the end of the text counts as not done.
  const int i = step > 50 ? step - 51 : step - 1;
  return i >= 0 && i < static_cast<int>(text.size()) && text[static_cast<std::size_t>(i)] == '1';
}
