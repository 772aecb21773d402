// Gacha and random-shop rules and the running training booster: the heroes a draw features,
// its tint and kind, the current random-shop stock slot, and the booster's speed and time.
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"

namespace {

struct GachaCell {
  int heroId = 0;
  bool chanceUp = false;
};

// The hero cells of a gacha row (from the fourth cell on): "id" or "id_flag".
std::vector<GachaCell> HeroCells(const std::vector<std::string>& row) {
  std::vector<GachaCell> cells;
  // The first three cells are the tint that GetGachaTintColor reads, so a row with three cells or
  // fewer has no heroes.
  for (std::size_t i = 3; i < row.size(); ++i) {
    const std::string& text = row[i];
    const std::size_t at = text.find('_');
    GachaCell c;
    c.heroId = CUtils::ParseInt(text.substr(0, at));
    // The flag is the piece between the first and second underscore and must read as 1: "1023_1"
    // and "1023_1_5" are both raised, "1023_0" and plain "1023" are not.
    if (at != std::string::npos)
      c.chanceUp = CUtils::ParseInt(text.substr(at + 1, text.find('_', at + 1) - at - 1)) == 1;
    cells.push_back(c);
  }
  return cells;
}

const std::vector<std::string>* GachaRow(int gachaId) {
  return CGameManager::Instance().GameData().dicGachaHeroData.Find(gachaId);
}

}  // namespace

std::size_t CUtils::RandomBelow(std::size_t m) {
  // Range works on int, so m is narrowed and must fit in one.
  return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m)));
}

// Returns either six or more ids or exactly five. Six raised heroes fill the list alone;
// otherwise, if all cells together reach six, the raised ones come first and each group is
// shuffled by itself. A smaller row keeps its order and is padded with id 1: two raised and one
// other give {up, up, other, 1, 1}. An unknown gacha gives five times 1.
std::vector<int> CUtils::GetGachaHeroList(int gachaId) {
  std::vector<int> result(5, 1);
  const auto* row = GachaRow(gachaId);
  if (!row) return result;
  std::vector<int> up, others;
  for (const auto& c : HeroCells(*row)) (c.chanceUp ? up : others).push_back(c.heroId);
  if (up.size() >= 6) return ShuffleArray(up);
  if (up.size() + others.size() >= 6) {
    ShuffleArray(up);
    ShuffleArray(others);
    up.insert(up.end(), others.begin(), others.end());
    return up;
  }
  // At most five heroes are left at this point, so k cannot run past the five slots of result.
  std::size_t k = 0;
  for (int id : up) result[k++] = id;
  for (int id : others) result[k++] = id;
  return result;
}

bool CUtils::IsChanceUpHero(int gachaId, int heroId) {
  const auto* row = GachaRow(gachaId);
  if (!row) return false;
  // A hero may stand in several cells, so a cell without the flag does not end the search.
  for (const auto& c : HeroCells(*row)) {
    if (c.heroId == heroId && c.chanceUp) return true;
  }
  return false;
}

// The first three cells are red, green and blue from 0 to 255, scaled to 0 to 1: 255, 128, 0 gives
// 1, 0.502, 0. A missing cell counts as 0, a missing row as white.
engine::Color CUtils::GetGachaTintColor(int gachaId) {
  const auto* row = GachaRow(gachaId);
  if (!row) return engine::Color::White();
  auto part = [row](std::size_t i) {
    return i < row->size() ? static_cast<float>(ParseInt((*row)[i])) / 255.0f : 0.0f;
  };
  return engine::Color(part(0), part(1), part(2), 1.0f);
}

// Each test relies on the ones before it having returned, so their order is part of the rule. Ids
// in the gaps, such as 600 to 999 or 1300 to 999990, reach the last line.
GachaType CUtils::GetGachaType(int id) {
  if (id == 0) return GachaType::GACHA_TEMPLE;
  if (id == 2) return GachaType::GACHA_PREMIUM;
  if (id == 3) return GachaType::GACHA_PREMIUM_EVENT;
  if (id == 4) return GachaType::GACHA_FRIENDSHIP;
  if (id < 100) return GachaType::GACHA_COLLAB;  // 1, 5 to 99 and negative ids
  if (id <= 109) return GachaType::GACHA_OP_BOX;
  if (id <= 199) return GachaType::GACHA_EVENT;
  // Must stay ahead of the test for 299, which would otherwise claim these ids as plain boxes.
  if (id == 262 || (id >= 280 && id <= 284) || (id >= 290 && id <= 298)) return GachaType::GACHA_SP_TESSAR_BOX;
  if (id <= 299) return GachaType::GACHA_BOX;
  if (id <= 399) return GachaType::GACHA_BOX_EVENT;
  if (id <= 499) return GachaType::GACHA_SUPER_RARE;
  if (id <= 599) return GachaType::GACHA_TICKET_EVENT;
  if (id == 1000) return GachaType::GACHA_USER_SELECT;
  if (id >= 1201 && id <= 1299) return GachaType::GACHA_MINI;
  if (id >= 999991) return GachaType::GACHA_INFINITY;
  return GachaType::GACHA_COLLAB;
}

// The slot follows the server's hour, but the date is the local one. Hours 0 to 2 are slot 1, 3 to
// 8 slot 2, 9 to 11 slot 3. With no offset, 5 March at 04:00 gives "03052".
std::string CUtils::RandomShopIdAt(engine::DateTime serverTime, int localOffsetSeconds) {
  const int h = serverTime.Hour();
  engine::DateTime local = serverTime.AddWholeSeconds(localOffsetSeconds);
  int slot = 0;
  if (h <= 2) {
    slot = 1;
  } else if (h <= 8) {
    slot = 2;
  } else if (h <= 11) {
    slot = 3;
  } else {
    // From 12:00 on, the stock is already slot 0 of the next day: 5 March at 13:00 gives "03060".
    local = local.AddDays(1);
  }
  return engine::ui::Format("{0:D2}{1:D2}{2}", local.Month(), local.Day(), slot);
}

std::string CUtils::GetCurrentRandomShopId() {
  const engine::DateTime server = GetServerTime();
  // The offset is asked for the moment of the server time itself, and both arguments come from one
  // reading of the clock.
  return RandomShopIdAt(server, engine::WallClock::LocalOffsetSeconds(server.UnixSecondsExact()));
}

int CUtils::GetTrainingBoosterMultiply() {
  const auto& booster = CUserData::Instance().userInfoData.trainingBooster;
  // Without a booster, or from its end time on, the factor is 1, so callers can multiply by it
  // unconditionally.
  return (booster && GetServerTime() < booster->nEndTime) ? booster->nBoosterType : 1;
}

int CUtils::GetTrainingBoosterLeftTime() {
  const auto& booster = CUserData::Instance().userInfoData.trainingBooster;
  // One reading of the clock serves both the test and the subtraction, so the result cannot turn
  // negative. Fractions of a second are dropped: with 0.6 seconds left this gives 0 while the
  // multiplier still applies.
  const auto now = GetServerTime();
  if (!booster || !(now < booster->nEndTime)) return 0;
  return static_cast<int>(booster->nEndTime.SecondsSince(now));
}
