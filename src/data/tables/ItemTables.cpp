// Loaders of the price, item, option-card, tower, player-level and game-constant tables.
#include <algorithm>
#include <memory>
#include <string>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableRun.h"

namespace tables {

using detail::BadEnum;
using detail::ForEachRow;
using detail::OnFault;
using detail::Repeated;
using detail::Row;

namespace {

constexpr std::int32_t kOptionTopLevel = 20;  // a card of this level brings its upgrade steps
constexpr std::int32_t kOptionUpgradeSteps = 6;
constexpr std::int32_t kTowerKinds = 8;         // upgrade kinds 2 to 9
constexpr std::int32_t kTowerLevelCap = 10000;  // guards the count lists against a wild header

}  // namespace

bool ItemPriceLoad(CGameData& data, std::string_view body) {
  return ForEachRow("itemPriceData", OnFault::Abort, body, 5, [&](const Row& row) {
    const Cells& c = row.cells;
    auto p = std::make_shared<ItemPriceInfo>();
    p->strId = ReadText(c[0]);
    p->strPrice = ReadText(c[1]);
    p->nCount = ReadInt(c[2]);
    p->nBonusCount = ReadInt(c[3]);
    p->strServerCode = ReadText(c[4]);
    std::string key = p->strId;
    if (!data.dicItemPriceData.Add(key, std::move(p))) return Repeated(key);
    return std::string();
  });
}

bool ItemInfoDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("ItemInfoData", OnFault::SkipRow, body, 2, [&](const Row& row) {
    const Cells& c = row.cells;
    auto item = std::make_shared<ItemInfoData>();
    item->nId = ReadInt(c[0]);
    item->nSortValue = ReadInt(c[1]);
    // Every cell after the second becomes a drop place, empty ones included; a row of two cells
    // gives an empty list.
    for (std::size_t i = 2; i < c.size(); ++i) item->dropInfoList.emplace_back(c[i]);
    const std::int32_t id = item->nId;
    if (!data.dicItemInfoData.Add(id, std::move(item))) return Repeated(id);
    return std::string();
  });
}

bool OptionDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("optionData", OnFault::Abort, body, 10, [&](const Row& row) {
    const Cells& c = row.cells;
    auto o = std::make_shared<OptionInfo>();
    o->nId = ReadInt(c[0]);
    o->nRarity = ReadInt(c[1]);
    o->nLevel = ReadInt(c[2]);
    o->fPowers = o->fRealPowers = ReadFloat(c[3]);
    o->fSubPowers = o->fRealSubPowers = ReadFloat(c[4]);
    for (std::size_t i = 0; i < 4; ++i) o->strGetInfos[i] = ReadText(c[5 + i]);
    o->isCollection = ReadFlagNumber(c[9], 2);

    // The card and, at the top level, its upgrade steps go in together or not at all.
    const std::int32_t steps = o->nLevel == kOptionTopLevel ? kOptionUpgradeSteps : 0;
    // A top-level card also takes the six ids after its own, so its id may be at most 2147483641;
    // the test keeps the sums below from overflowing.
    if (o->nId > INT32_MAX - steps) return "card id " + std::to_string(o->nId) + " too large";
    // Card 100 at level 20 claims ids 100 to 106, and one taken id refuses the whole row before
    // anything is added. A card of any other level checks only its own id.
    for (std::int32_t i = 0; i <= steps; ++i) {
      if (data.dicOptionData.Contains(o->nId + i)) return Repeated(o->nId + i);
    }
    // The copy is needed because o is moved into the dictionary while the steps still take their
    // values from the card.
    const OptionInfo card = *o;
    data.dicOptionData.Add(card.nId, std::move(o));
    for (std::int32_t i = 1; i <= steps; ++i) {
      auto step = std::make_shared<OptionInfo>();
      step->nId = card.nId + i;
      step->nRarity = 6;
      // The steps get levels 21 to 26 and a fixed rarity of 6 whatever the card's own; the powers
      // are the card's, unchanged at every step.
      step->nLevel = kOptionTopLevel + i;
      step->fPowers = card.fPowers;
      step->fRealPowers = card.fRealPowers;
      step->fSubPowers = card.fSubPowers;
      step->fRealSubPowers = card.fRealSubPowers;
      step->isCollection = false;
      step->strGetInfos = {"OPTION_UPGRADE", "", "", ""};
      const std::int32_t stepId = step->nId;
      data.dicOptionData.Add(stepId, std::move(step));
    }
    return std::string();
  });
}

bool TowerUpgradeDataLoad(CGameData& data, std::string_view body) {
  // The k-th row (from 0) is tower level k + 1, under key k.
  return ForEachRow("towerUpgradeData", OnFault::SkipRow, body, 3, [&](const Row& row) {
    const Cells& c = row.cells;
    auto t = std::make_shared<TowerUpgradeInfo>();
    t->nAttack = ReadInt(c[0]);
    t->nHP = ReadInt(c[1]);
    t->nDefense = ReadInt(c[2]);
    t->nPropertiesPower = {0, 0, 0, 0, 0};
    data.dicTUInfoData.Add(static_cast<std::int32_t>(row.index), std::move(t));
    return std::string();
  });
}

bool TowerUpgradePriceDataLoad(CGameData& data, std::string_view body) {
  constexpr std::string_view table = "towerUpgradePriceData";
  // One unused column and a pair for each of the 8 kinds: 2 * 8 + 1 = 17. Kind m uses cells 2m + 1
  // and 2m + 2.
  constexpr std::size_t headerCells = 2 * kTowerKinds + 1;
  // The rows are fetched at once instead of through ForEachRow, because the two header rows decide
  // how many cells each later row needs.
  const std::vector<Row> rows = detail::RowsOf(body);
  if (rows.size() < 2) {
    detail::LogRowFault(table, rows.empty() ? 0 : rows[0].line, "two header rows needed (table skipped)");
    return false;
  }
  for (std::size_t h = 0; h < 2; ++h) {
    if (rows[h].cells.size() < headerCells) {
      detail::LogRowFault(table, rows[h].line,
                          std::to_string(rows[h].cells.size()) + " cells, header needs " + std::to_string(headerCells) +
                              " (table skipped)");
      return false;
    }
  }
  const Cells& maxRow = rows[0].cells;
  const Cells& itemRow = rows[1].cells;
  std::vector<std::shared_ptr<TowerUpgradePriceInfo>> kinds;
  for (std::int32_t m = 0; m < kTowerKinds; ++m) {
    auto p = std::make_shared<TowerUpgradePriceInfo>();
    // The maximum sits in the second cell of the pair. A negative value becomes 0, which gives
    // empty count lists and leaves the kind out of the row loop.
    p->nMaxLevel = std::clamp(ReadInt(maxRow[2 * m + 2]), 0, kTowerLevelCap);
    p->strItem1 = ReadText(itemRow[2 * m + 1]);
    p->strItem2 = ReadText(itemRow[2 * m + 2]);
    p->nItem1CountList.assign(static_cast<std::size_t>(p->nMaxLevel), 0);
    p->nItem2CountList.assign(static_cast<std::size_t>(p->nMaxLevel), 0);
    // This second reference lets the row loop fill the very records the dictionary already holds.
    // It must be stored before p is moved.
    kinds.push_back(p);
    data.dicTUPriceData.Set(m + 2, std::move(p));
  }
  bool allGood = true;
  for (std::size_t r = 2; r < rows.size(); ++r) {
    const Cells& c = rows[r].cells;
    const std::size_t k = r - 2;  // data row k fills level k + 1 (column 0 is not used)
    std::size_t needed = 1;
    for (std::int32_t m = 0; m < kTowerKinds; ++m) {
      // Since m rises, the last kind still active at this level sets the need. If only m = 0 and m
      // = 2 reach beyond k, the row needs 2 * 2 + 3 = 7 cells; if none does, 1 is enough.
      if (static_cast<std::size_t>(kinds[m]->nMaxLevel) > k) needed = 2 * m + 3;
    }
    if (c.size() < needed) {
      allGood = false;
      detail::LogRowFault(table, rows[r].line,
                          std::to_string(c.size()) + " cells, needs " + std::to_string(needed) + " (row skipped)");
      // The counts of a skipped row stay 0. As k follows the row's position, later rows still land
      // on their own levels.
      continue;
    }
    for (std::int32_t m = 0; m < kTowerKinds; ++m) {
      if (static_cast<std::size_t>(kinds[m]->nMaxLevel) <= k) continue;
      kinds[m]->nItem1CountList[k] = ReadInt(c[2 * m + 1]);
      kinds[m]->nItem2CountList[k] = ReadInt(c[2 * m + 2]);
    }
  }
  return allGood;
}

bool UserRankUpDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("userRankUpData", OnFault::SkipRow, body, 1, [&](const Row& row) {
    // Values are appended in table order, so a second load would lengthen the list rather than
    // replace it.
    data.userRankUpdata.push_back(ReadInt(row.cells[0]));
    return std::string();
  });
}

bool ZLInfoDataLoad(CGameData& data, std::string_view body) {
  return ForEachRow("ZLInfoData", OnFault::Abort, body, 2, [&](const Row& row) {
    const Cells& c = row.cells;
    // The cell is only a view into the table text, so the key is copied into a string of its own.
    std::string name(c[0]);
    if (!data.dicZLSetting.Add(name, ReadInt(c[1]))) return Repeated(name);
    return std::string();
  });
}

}  // namespace tables
