/*
 * Feeds small tab-separated bodies to the item, option, tower, rank and constant table loaders and
 * checks the rows they leave in a CGameData. A loader returns false for a faulty table, and some
 * tests also read the logged message through a LogCatcher declared before the load. Find gives a
 * pointer that the tests dereference unchecked, so a load whose rows are read next is mostly
 * wrapped in ASSERT_TRUE, which stops the test before a missing row can crash it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableTestUtil.h"

using namespace tables;
using tabletest::BodyOf;
using tabletest::LogCatcher;
using tabletest::RowOf;

TEST(ItemPriceTable, Columns) {
  CGameData data;
  ASSERT_TRUE(ItemPriceLoad(data, BodyOf({"GEM_100\tW_1200\t100\t10\tcom.gem100", "STAMINA\tG_50\t60\t0\t"})));
  const ItemPriceInfo& p = **data.dicItemPriceData.Find("GEM_100");
  EXPECT_EQ(p.strPrice, "W_1200");
  EXPECT_EQ(p.nCount, 100);
  EXPECT_EQ(p.nBonusCount, 10);
  EXPECT_EQ(p.strServerCode, "com.gem100");
  // None of the row's five cells fills the currency, so it stays empty even for a price such as
  // W_1200.
  EXPECT_EQ(p.strCurrency, "");
  EXPECT_EQ(data.dicItemPriceData.EntryAt(1).first, "STAMINA");
  CGameData again;
  // A repeated key fails the load even though the two prices differ; the next body fails for
  // having three cells instead of five.
  EXPECT_FALSE(ItemPriceLoad(again, BodyOf({"A\tG_1\t1\t0\tx", "A\tG_2\t1\t0\tx"})));
  EXPECT_FALSE(ItemPriceLoad(again, "B\tG_1\t1"));
}

TEST(ItemInfoTable, DropPlacesKeepEmptyCells) {
  CGameData data;
  // Every cell from the third on is a drop place. The two tabs after SHOP make an empty cell,
  // which must keep its position, while a row of two cells is complete and gives an empty list.
  ASSERT_TRUE(ItemInfoDataLoad(data, BodyOf({"51\t3\tSHOP\t\tSTAGE", "52\t1"})));
  EXPECT_EQ((*data.dicItemInfoData.Find(51))->nSortValue, 3);
  EXPECT_EQ((*data.dicItemInfoData.Find(51))->dropInfoList, (std::vector<std::string>{"SHOP", "", "STAGE"}));
  EXPECT_TRUE((*data.dicItemInfoData.Find(52))->dropInfoList.empty());
}

TEST(OptionTable, TopLevelCardsBringTheirUpgradeSteps) {
  CGameData data;
  ASSERT_TRUE(OptionDataLoad(data, BodyOf({"30420\t5\t20\t0.12\t0.03\tg1\tg2\tg3\tg4\t2",
                                           "30419\t4\t19\t0.1\t0\t\t\t\t\t1", "30500\t5\t21\t0.2\t0\t\t\t\t\t0"})));
  // Three rows plus six generated steps: only 30420 is at level 20, so the cards at levels 19 and
  // 21 add nothing.
  ASSERT_EQ(data.dicOptionData.size(), 9u);
  const OptionInfo& card = **data.dicOptionData.Find(30420);
  EXPECT_EQ(card.nRarity, 5);
  EXPECT_EQ(card.nLevel, 20);
  EXPECT_EQ(card.fPowers, 0.12f);
  EXPECT_EQ(card.fRealPowers, 0.12f);
  EXPECT_EQ(card.fSubPowers, 0.03f);
  EXPECT_EQ(card.fRealSubPowers, 0.03f);
  EXPECT_TRUE(card.isCollection);  // column 9 is 2
  EXPECT_EQ(card.strGetInfos[3], "g4");
  // The steps take ids 30421 to 30426 and levels 21 to 26. They copy the card's powers but not its
  // collection flag or its get-infos, whose first slot holds a marker instead.
  for (int i = 1; i <= 6; ++i) {
    const OptionInfo& step = **data.dicOptionData.Find(30420 + i);
    EXPECT_EQ(step.nRarity, 6);
    EXPECT_EQ(step.nLevel, 20 + i);
    EXPECT_EQ(step.fPowers, 0.12f);
    EXPECT_EQ(step.fRealSubPowers, 0.03f);
    EXPECT_FALSE(step.isCollection);
    EXPECT_EQ(step.strGetInfos[0], "OPTION_UPGRADE");
    EXPECT_EQ(step.strGetInfos[1], "");
  }
  EXPECT_EQ(data.dicOptionData.EntryAt(6).first, 30426);          // steps follow their card
  EXPECT_FALSE((*data.dicOptionData.Find(30419))->isCollection);  // column 9 is 1
  EXPECT_FALSE(data.dicOptionData.Contains(30501));               // level 21 brings none
  // A row that repeats an upgrade step's id fails the table.
  CGameData clash;
  LogCatcher log;
  EXPECT_FALSE(OptionDataLoad(clash, BodyOf({"100\t5\t20\t1\t1\t\t\t\t\t0", "103\t5\t1\t1\t1\t\t\t\t\t0"})));
  EXPECT_TRUE(log.Has("table optionData line 2: repeated key 103"));
}

TEST(TowerTables, UpgradeLevelsFromZero) {
  CGameData data;
  // The rows carry no level cell: the key is the row's position, counted from 0.
  ASSERT_TRUE(TowerUpgradeDataLoad(data, BodyOf({"100\t1000\t50", "120\t1100\t55"})));
  const TowerUpgradeInfo& level1 = **data.dicTUInfoData.Find(0);
  EXPECT_EQ(level1.nAttack, 100);
  EXPECT_EQ(level1.nHP, 1000);
  EXPECT_EQ(level1.nDefense, 50);
  EXPECT_EQ(level1.nPropertiesPower, (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ((*data.dicTUInfoData.Find(1))->nDefense, 55);
}

TEST(TowerTables, PricesByKindWithHeaderRows) {
  // Kind m + 2 has its maximum level in column 2m + 2 of the first header, its items in
  // columns 2m + 1 and 2m + 2 of the second.
  std::vector<std::string> maxRow(17, "0"), itemRow(17, "");
  // For kind 2, m is 0 and the column is 2; for kind 9, m is 7 and the column is 16, the last of
  // the 17.
  maxRow[2] = "3";   // kind 2
  maxRow[4] = "5";   // kind 3
  maxRow[16] = "1";  // kind 9
  itemRow[1] = "P21";
  itemRow[2] = "P22";
  itemRow[15] = "P91";
  itemRow[16] = "P92";
  std::vector<std::string> rows{RowOf(maxRow), RowOf(itemRow)};
  for (int k = 0; k < 5; ++k) {
    std::vector<std::string> r(17);
    r[0] = std::to_string(k + 1);
    // Each count encodes its origin as row times 100 plus column, so an expected 203 can only come
    // from the second price row, column 3.
    for (int col = 1; col < 17; ++col) r[col] = std::to_string((k + 1) * 100 + col);
    rows.push_back(RowOf(r));
  }
  CGameData data;
  ASSERT_TRUE(TowerUpgradePriceDataLoad(data, BodyOf(rows)));
  // Column 0 aside, 16 columns make eight pairs, kinds 2 to 9; a kind gets its entry even when its
  // maximum level is 0.
  ASSERT_EQ(data.dicTUPriceData.size(), 8u);
  const TowerUpgradePriceInfo& k2 = **data.dicTUPriceData.Find(2);
  EXPECT_EQ(k2.nMaxLevel, 3);
  EXPECT_EQ(k2.strItem1, "P21");
  EXPECT_EQ(k2.strItem2, "P22");
  // The maximum level of 3 cuts the five price rows to the first three; kind 3 takes all five,
  // kind 9 one and kind 4 none.
  EXPECT_EQ(k2.nItem1CountList, (std::vector<std::int32_t>{101, 201, 301}));
  EXPECT_EQ(k2.nItem2CountList, (std::vector<std::int32_t>{102, 202, 302}));
  EXPECT_EQ((*data.dicTUPriceData.Find(3))->nItem1CountList, (std::vector<std::int32_t>{103, 203, 303, 403, 503}));
  EXPECT_EQ((*data.dicTUPriceData.Find(9))->nItem2CountList, (std::vector<std::int32_t>{116}));
  EXPECT_TRUE((*data.dicTUPriceData.Find(4))->nItem1CountList.empty());
  EXPECT_EQ((*data.dicTUPriceData.Find(9))->strItem1, "P91");
}

TEST(TowerTables, ShortPriceHeaderSkipsTheTable) {
  CGameData data;
  LogCatcher log;
  EXPECT_FALSE(TowerUpgradePriceDataLoad(data, BodyOf({"0\t0\t3", "x\ty"})));
  EXPECT_TRUE(data.dicTUPriceData.empty());
  EXPECT_TRUE(log.Has("towerUpgradePriceData"));
}

TEST(RankAndConstantTables, Columns) {
  CGameData data;
  // Only the first cell of a row is read, so the extra x is ignored, and the list keeps row order.
  UserRankUpDataLoad(data, BodyOf({"0\tx", "120", "300"}));
  EXPECT_EQ(data.userRankUpdata, (std::vector<std::int32_t>{0, 120, 300}));
  // Spaces around a number are dropped, and text that is no number reads as 0 without failing the
  // table.
  ASSERT_TRUE(ZLInfoDataLoad(data, BodyOf({"MAX_LEVEL\t80", "HELL_OPEN\t 45 ", "STAGE_LV_LOCK_3\tabc"})));
  EXPECT_EQ(*data.dicZLSetting.Find("MAX_LEVEL"), 80);
  EXPECT_EQ(*data.dicZLSetting.Find("HELL_OPEN"), 45);
  EXPECT_EQ(*data.dicZLSetting.Find("STAGE_LV_LOCK_3"), 0);
  EXPECT_EQ(data.dicZLSetting.EntryAt(0).first, "MAX_LEVEL");
  CGameData again;
  EXPECT_FALSE(ZLInfoDataLoad(again, BodyOf({"A\t1", "A\t2"})));
  EXPECT_FALSE(ZLInfoDataLoad(again, "LONELY"));
}
