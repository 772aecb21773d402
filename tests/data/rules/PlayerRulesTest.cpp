// Packages and card days, VIP readings, gacha and booster rules, training status and the
// quiz, switch and stage rules, against a small account and hand-made table rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "engine/application/Engine.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "support/GlobalState.h"

using engine::DateTime;
using engine::WallClock;

namespace {

struct PlayerRulesTest : ::testing::Test {
  void SetUp() override {
    // The reset comes first, so it cannot undo the zone, clock and seed set after it, and a test
    // does not depend on what ran before.
    testsupport::ResetGlobalState();
    WallClock::SetZoneOffset(0);
    // 2024-06-01 12:00 UTC, 21:00 event time.
    WallClock::SetDeviceTime(static_cast<double>(T0));
    // The gacha and quiz rules draw random numbers; a fixed seed makes every run draw the same
    // ones.
    engine::Random::Seed(7);
  }
  void TearDown() override { testsupport::ResetGlobalState(); }
  // An offer of a package, active for the whole of June (event time).
  static EventInfo Offer(int no, const char* package, const char* limit) {
    EventInfo e;
    e.nId = no;
    e.nEventType = GameEventType::PURCHASE_PACK;
    // Dates are packed as year, month, day and hour: 2024060100 is 1 June at hour 0, and the end
    // is hour 0 of 1 July.
    e.nSDate = 2024060100;
    e.nEDate = 2024070100;
    e.nDays = 7;
    e.strValue1 = package;
    e.strValue2 = limit;
    return e;
  }
  static PurchasedPackageInfo Bought(const char* key, int eventNo, int etc) {
    PurchasedPackageInfo p;
    p.strKey = key;
    // A purchase counts against an offer only if this number equals the offer's nId. nEtc is how
    // many may still be bought.
    p.nEventNo = eventNo;
    p.nEtc = etc;
    return p;
  }
  CGameData& D() { return CGameManager::Instance().GameData(); }

  const std::int64_t T0 = DateTime::FromCivil(2024, 6, 1, 12).UnixSeconds();
  engine::Engine engine;
  UserInfo& u = CUserData::Instance().userInfoData;
};

TEST_F(PlayerRulesTest, CardDays) {
  const auto now = CUtils::GetLocalServerTime();
  // A day and a half left counts as two: part of a day is rounded up, so even 300 seconds show as
  // one.
  EXPECT_EQ(CUtils::CardDaysLeftAt(T0 + 36 * 3600, now), 2);
  EXPECT_EQ(CUtils::CardDaysLeftAt(T0 + 300, now), 1);
  // An end that has just passed gives 0, not a negative number, and a time of 0 means no card at
  // all.
  EXPECT_EQ(CUtils::CardDaysLeftAt(T0 - 1, now), 0);
  EXPECT_EQ(CUtils::CardDaysLeftAt(0, now), 0);
  // An end the clock cannot hold is no card.
  EXPECT_EQ(CUtils::CardDaysLeftAt(10000000000000, now), 0);
  EXPECT_EQ(CUtils::CardDaysLeftAt(std::numeric_limits<std::int64_t>::max(), now), 0);
  u.nMonthlyCardTime = T0 + 2 * 86400 + 10;
  u.nMonthlyPlusCardTime = T0 + 9 * 86400 + 10;
  // The longer card wins. Two days and ten seconds round up to 3, nine days and ten seconds to 10.
  EXPECT_EQ(CUtils::GetRemindMonthlyCardDay(), 10);
}

TEST_F(PlayerRulesTest, PackagesOnOffer) {
  using G = GuerillaEvent;
  // Level 12 is the lowest at which TRAINING is offered; the same offer is refused at 11 further
  // down.
  u.nLevel = 12;
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::MONTHLY));  // no card running
  u.nMonthlyCardTime = T0 + 4 * 86400 + 10;
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::MONTHLY));  // card running, nothing else on offer
  u.eventList = {Offer(5, "TRAINING", "3")};
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::TRAINING));
  // With another package on offer, a running monthly card is no longer shown as an offer, unlike
  // two checks before.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::MONTHLY));

  u.eventPurchasedList = {Bought("TRAINING", 5, 0)};
  // The purchase carries the offer's number, 5, and has nothing left, which closes the offer. With
  // 2 left, below, it stays open.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::TRAINING));
  u.eventPurchasedList = {Bought("TRAINING", 5, 2)};
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::TRAINING));
  u.eventPurchasedList = {Bought("TRAINING", 6, 0)};  // another offer number: no effect
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::TRAINING));
  u.eventList = {Offer(5, "TRAINING", "0")};
  u.eventPurchasedList = {Bought("TRAINING", 5, 2)};
  // A limit of 0 in the offer closes it, even though the purchase row still has 2 left.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::TRAINING));
  u.nLevel = 11;
  u.eventPurchasedList.clear();
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::TRAINING));  // level gate

  u.eventList = {Offer(8, "MASTER", "1")};
  u.nLevel = 39;
  // The gate for MASTER is 40: refused at 39, offered at 40.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::MASTER));
  u.nLevel = 40;
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::MASTER));
  u.eventList.clear();
  u.nLevel = 10;
  u.eventPurchasedList = {Bought("MASTER", 1, 0)};
  // There is no offer, the level is 10 and nothing is left on the purchase, yet a bought MASTER
  // stays active: owning it outweighs the level gate.
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::MASTER));
  u.nLevel = 81;
  u.eventPurchasedList = {Bought("BEGINNER", 1, 1)};
  // The reverse for BEGINNER: at level 81 one left on the purchase does not keep it active.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::BEGINNER));

  // Relay: the level gate comes first; then the running relay alone puts it on offer.
  u.eventPurchasedList.clear();
  u.strEventRelayPackage = "relay_grand_open";
  // The relay ends ten minutes after the fixed clock, so it is running during these checks.
  u.dateEventRelayTime = DateTime::FromUnixSeconds(T0 + 600);
  u.nLevel = 4;
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::GRAND_OPEN));
  u.nLevel = 5;
  EXPECT_TRUE(CUtils::IsEventActiveByEventInfo(G::GRAND_OPEN));
  // A relay package has no offer row, so its purchase is filed under event number 0; with none
  // left it goes off although the relay is still running.
  u.eventPurchasedList = {Bought("GRAND_OPEN", 0, 0)};
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::GRAND_OPEN));

  u.eventList = {Offer(1, "NOT_USE_1", "5")};
  // An entry marked as unused stays off even with a valid offer and a limit of 5.
  EXPECT_FALSE(CUtils::IsEventActiveByEventInfo(G::NOT_USE_1));
}

TEST_F(PlayerRulesTest, PackageCounts) {
  // No offer is loaded yet, so the maximum comes from the package itself; MONTHLY and an unknown
  // name both give 0.
  EXPECT_EQ(CUtils::GetEventPackageMaxCount("DEFENCE"), 2);
  EXPECT_EQ(CUtils::GetEventPackageMaxCount("MONTHLY"), 0);
  EXPECT_EQ(CUtils::GetEventPackageMaxCount("NO_SUCH"), 0);
  EXPECT_EQ(CUtils::GetEventPackageMaxCount("35"), 5);  // a collaboration package without a name
  EXPECT_EQ(CUtils::GetGuerillaEventName(35), "35");
  u.eventList = {Offer(3, "ARTHUR", "4")};
  // Once an offer exists, its strValue2 sets the maximum.
  EXPECT_EQ(CUtils::GetEventPackageMaxCount("ARTHUR"), 4);
  u.eventPurchasedList = {Bought("ARTHUR", 3, 1)};
  // What remains is read from the purchase row, 1, and not worked out from the maximum of 4.
  EXPECT_EQ(CUtils::GetEventPackageRemainCount("ARTHUR", true), 1);
  u.eventList.clear();
  u.eventPurchasedList = {Bought("GRAND_OPEN", 0, 1)};
  EXPECT_EQ(CUtils::GetEventPackageRemainCount("GRAND_OPEN", false), 1);
  // The flag asks for a package that is also on offer. The same purchase gives 1 without it and 0
  // with it, since level 0 fails the relay's level gate.
  EXPECT_EQ(CUtils::GetEventPackageRemainCount("GRAND_OPEN", true), 0);  // not on offer at level 0
}

TEST_F(PlayerRulesTest, VipReadings) {
  engine::ui::Localization::Clear();
  CVIPManager& vip = CVIPManager::Instance();
  EXPECT_EQ(vip.GetMaxLevel(), 20);
  EXPECT_EQ(vip.GetRequirePointByLevel(1), 10);
  EXPECT_EQ(vip.GetPointByLevel(20), 250000);
  EXPECT_EQ(vip.GetLevel(), 0);
  EXPECT_EQ(vip.m_dicValue.size(), 31u);
  // The keys start at 1, so position 22 holds key 23; code that mixes up position and key reads
  // the neighbouring row.
  EXPECT_EQ(vip.m_dicValue.EntryAt(22).first, 23);
  EXPECT_EQ((*vip.m_dicValue.Find(23))[1], 1);
  EXPECT_EQ((*vip.m_dicValue.Find(5))[12], 1);
  // Index 11 is -1 and index 12 is 1, which fixes the exact place where this bonus begins.
  EXPECT_EQ((*vip.m_dicValue.Find(5))[11], -1);

  // The words are read by key, as the code under test reads them, so the checks compare how the
  // text is put together and not its language.
  const std::string free = engine::ui::Localization::Get("BASIC_FREE");
  const std::string vipText = engine::ui::Localization::Get("BASIC_VIP");
  u.vipInfo.nLevel = 1;
  u.vipInfo.nFreeBooster_2 = 3;
  // At level 1 the free boosters are counted and the number is shown. At level 2, with the same 3
  // still stored, the text is just the word for free.
  EXPECT_EQ(vip.GetBonusByString(VIPBonusType::TRAINING_BOOSTER_2), free + " x3");
  u.vipInfo.nLevel = 2;
  EXPECT_EQ(vip.GetBonusByString(VIPBonusType::TRAINING_BOOSTER_2), free);
  u.vipInfo.fStageExp = 0.1f;
  // The stored value is the extra share, so 0.1 is shown as a factor of 1.1.
  EXPECT_EQ(vip.GetBonusByString(VIPBonusType::DUNGEON_EXP), vipText + " x1.1");
  EXPECT_TRUE(vip.IsFree(VIPBonusType::DUNGEON_EXP));
  EXPECT_FALSE(vip.IsFree(VIPBonusType::STAMINA));
  // Clears the level and the other bonuses, so the lobby booster alone decides the two checks
  // below.
  u.vipInfo = VIPInfoData{};
  u.vipInfo.nFreeBooster_10 = 1;
  EXPECT_EQ(vip.GetBonusByString(VIPBonusType::TRAINING_BOOSTER_LOBBY), free);
  EXPECT_EQ(vip.GetBonus(VIPBonusType::TRAINING_BOOSTER_LOBBY), 1.0f);
}

TEST_F(PlayerRulesTest, GachaRows) {
  // The first three fields are the tint: 255 becomes 1.0, and the unreadable "x" counts as 0. The
  // rest are heroes, where "_1" marks a raised chance.
  D().dicGachaHeroData.Set(7, {"255", "0", "x", "17_1", "20", "33_1"});
  // Marked heroes come first in row order, then the plain ones, and hero 1 fills the list up to
  // five: 17, 33, 20, 1, 1.
  EXPECT_EQ(CUtils::GetGachaHeroList(7), (std::vector<int>{17, 33, 20, 1, 1}));
  EXPECT_TRUE(CUtils::IsChanceUpHero(7, 17));
  EXPECT_FALSE(CUtils::IsChanceUpHero(7, 20));
  EXPECT_EQ(CUtils::GetGachaTintColor(7), engine::Color(1, 0, 0, 1));
  // An unknown gacha still gives five entries, all hero 1, and a white tint, so a screen has
  // something to show.
  EXPECT_EQ(CUtils::GetGachaHeroList(8), (std::vector<int>(5, 1)));
  EXPECT_EQ(CUtils::GetGachaTintColor(8), engine::Color::White());

  D().dicGachaHeroData.Set(9, {"0", "0", "0", "1_1", "2_1", "3_1", "4_1", "5_1", "6_1", "7_1", "8", "9", "10"});
  auto seven = CUtils::GetGachaHeroList(9);
  // The order among the heroes is drawn at random, so the list is sorted before comparing. Seven
  // marked heroes fill all seven places and leave none for 8, 9 and 10.
  std::sort(seven.begin(), seven.end());
  EXPECT_EQ(seven, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  D().dicGachaHeroData.Set(10, {"0", "0", "0", "1_1", "2_1", "3", "4", "5", "6", "7"});
  const auto mixed = CUtils::GetGachaHeroList(10);
  ASSERT_EQ(mixed.size(), 7u);
  // The two marked heroes lead the list in either order; taking the smaller and the larger checks
  // both without fixing the draw.
  EXPECT_EQ(std::min(mixed[0], mixed[1]), 1);
  EXPECT_EQ(std::max(mixed[0], mixed[1]), 2);

  // The type follows from the id alone, and ranges have exceptions: 261 and 299 are plain boxes
  // while 262 between them has its own type. A negative id counts as a collaboration, like 1300.
  struct Case {
    int id;
    GachaType type;
  } cases[] = {{262, GachaType::GACHA_SP_TESSAR_BOX}, {261, GachaType::GACHA_BOX},
               {299, GachaType::GACHA_BOX},           {1000, GachaType::GACHA_USER_SELECT},
               {1300, GachaType::GACHA_COLLAB},       {0, GachaType::GACHA_TEMPLE},
               {-4, GachaType::GACHA_COLLAB},         {105, GachaType::GACHA_OP_BOX},
               {999991, GachaType::GACHA_INFINITY},   {1250, GachaType::GACHA_MINI}};
  for (const auto& c : cases) EXPECT_EQ(CUtils::GetGachaType(c.id), c.type) << c.id;
}

TEST_F(PlayerRulesTest, RandomShopSlotAndBooster) {
  // The id is month, day and one slot digit. At 14:00 with nine hours added it is 23:00 on 31 May,
  // and the id already names 1 June, slot 0.
  EXPECT_EQ(CUtils::RandomShopIdAt(DateTime::FromCivil(2024, 5, 31, 14), 9 * 3600), "06010");
  EXPECT_EQ(CUtils::RandomShopIdAt(DateTime::FromCivil(2024, 5, 31, 2), 9 * 3600), "05311");
  EXPECT_EQ(CUtils::RandomShopIdAt(DateTime::FromCivil(2024, 5, 31, 10), 0), "05313");

  EXPECT_EQ(CUtils::GetTrainingBoosterMultiply(), 1);
  u.trainingBooster = std::make_shared<TrainingBooster>();
  u.trainingBooster->nBoosterType = 3;
  // Ended one second ago: the booster object is still there, but it must multiply by 1 and have no
  // time left.
  u.trainingBooster->nEndTime = DateTime::FromUnixSeconds(T0 - 1);
  EXPECT_EQ(CUtils::GetTrainingBoosterMultiply(), 1);
  EXPECT_EQ(CUtils::GetTrainingBoosterLeftTime(), 0);
  u.trainingBooster->nEndTime = DateTime::FromUnixSeconds(T0 + 100);
  EXPECT_EQ(CUtils::GetTrainingBoosterMultiply(), 3);
  // Allows one second of difference, in case the clock moves on between setting the end and
  // reading it.
  EXPECT_NEAR(CUtils::GetTrainingBoosterLeftTime(), 100, 1);
}

TEST_F(PlayerRulesTest, TrainingStatus) {
  using S = TRAINING_HERO_STATUS;
  HeroInfo h;
  h.nHeroId = h.nBaseHeroId = 181;
  h.nRarity = 3;
  h.nProperty = Properties::F;
  h.nUnitType = UnitType::A;
  h.nUnitSType = UnitSType::BEASTKIN;  // sub-type 0
  h.isTraining = true;
  h.nProperty = Properties::Z;
  // The hero is both in training and of property Z. Being in training is tested first, so that
  // status wins; the next check clears it to reach the other.
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::FUSION, 5), S::TRAINING_ING);
  h.isTraining = false;
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::FUSION, 5), S::TRAINING_PROPERTY_Z);
  h.nProperty = Properties::F;
  h.nRarity = 5;
  // Full fusion of a rarity 5 hero needs the training room at level 4; level 3 is refused before
  // any material counts.
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::MAX_FUSION, 3), S::TRAINING_ROOM_LV);
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::MAX_FUSION, 4), S::TRAINING_ENOUGH_MATERIAL);
  h.nRarity = 3;

  // Fusion step 2 of a rarity-3 F/A hero of sub-type 0: item 2 is skipped, item 7 counts as 60.
  auto row = std::make_shared<FusionTrainingInfo>();
  row->nItemList[1] = 5;  // item 2
  row->nItemList[6] = 3;  // item 7
  // The key is rarity, step, property and unit type: "32FA" is rarity 3, step 2, F, A. The step is
  // the one to be reached, so the hero's nFusionCount is 1.
  D().dicFusionTrainingData.Set("32FA", row);
  h.nFusionCount = 1;
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::FUSION, 5), S::TRAINING_NOT_ENOUGH_MATERIAL);
  // Three of item 60 pay for the row's three of item 7. The five of item 2 are not held, which
  // shows that this cost is left out for the sub-type.
  u.itemList.Set("P60", 3);
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::FUSION, 5), S::TRAINING_ENOUGH_MATERIAL);
  h.nFusionCount = 3;
  // Three fusions at rarity 3 are the most, so the hero is at its maximum whatever is held.
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::FUSION, 5), S::TRAINING_MAX);

  // Skill pieces: level 1 needs 1, level 19 needs 36; level 20 is the top.
  h.nActiveSkillLevel = 1;
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::SKILL, 5), S::TRAINING_NOT_ENOUGH_MATERIAL);
  // Pieces belong to the base hero, 181. Thirty-six are plenty for level 1 and exactly enough for
  // level 19.
  u.itemList.Set("J181", 36);
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::SKILL, 5), S::TRAINING_ENOUGH_MATERIAL);
  h.nActiveSkillLevel = 19;
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::SKILL, 5), S::TRAINING_ENOUGH_MATERIAL);
  h.nActiveSkillLevel = 20;
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::SKILL, 5), S::TRAINING_MAX);

  h.nLeaderSkillLevel = 3;  // needs 120 of item 7
  // One short of 120. This costs item 7 itself, not the substitute item 60 that fusion took from
  // the same hero.
  u.itemList.Set("P7", 119);
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::LEADER, 5), S::TRAINING_NOT_ENOUGH_MATERIAL);
  u.itemList.Set("P7", 120);
  EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::LEADER, 5), S::TRAINING_ENOUGH_MATERIAL);
}

// Evolution materials by the hero's sub-type: beastkin and demonoid heroes skip item 2 and pay
// item 7 as items 60 and 65; a hero of no sub-type pays items 2 and 7 themselves.
TEST_F(PlayerRulesTest, EvolutionMaterialsFollowTheSubType) {
  using S = TRAINING_HERO_STATUS;
  auto hero = std::make_shared<HeroBaseInfo>();
  hero->nHeroId = 181;
  hero->nEvolutionTargetHero = 182;
  D().dicHeroDesc.Set(181, hero);
  auto row = std::make_shared<FusionTrainingInfo>();
  row->nItemList[1] = 5;  // item 2
  row->nItemList[6] = 3;  // item 7
  // The key has 6 where a fusion step would stand; the rest is rarity, property and unit type as
  // before.
  D().dicFusionTrainingData.Set("36FA", row);
  HeroInfo h;
  h.nHeroId = h.nBaseHeroId = 181;
  // Fusion count equals rarity: the point where plain fusion is finished and evolution takes over.
  h.nRarity = h.nFusionCount = 3;
  h.nProperty = Properties::F;
  h.nUnitType = UnitType::A;
  // The failing rows rule out the wrong substitute: a beastkin with two P60 is refused even while
  // holding enough of items 2 and 7, a demonoid cannot pay with P60, and a hero of no sub-type is
  // refused with four P2 out of five.
  const struct {
    UnitSType sub;
    std::vector<std::pair<const char*, int>> held;
    S status;
  } cases[] = {
      {UnitSType::BEASTKIN, {{"P60", 3}}, S::TRAINING_ENOUGH_MATERIAL},
      {UnitSType::BEASTKIN, {{"P60", 2}, {"P7", 3}, {"P2", 5}}, S::TRAINING_NOT_ENOUGH_MATERIAL},
      {UnitSType::DEMONOID, {{"P65", 3}}, S::TRAINING_ENOUGH_MATERIAL},
      {UnitSType::DEMONOID, {{"P60", 3}}, S::TRAINING_NOT_ENOUGH_MATERIAL},
      {UnitSType::NONE, {{"P60", 3}, {"P65", 3}}, S::TRAINING_NOT_ENOUGH_MATERIAL},
      {UnitSType::NONE, {{"P7", 3}, {"P2", 4}}, S::TRAINING_NOT_ENOUGH_MATERIAL},
      {UnitSType::NONE, {{"P7", 3}, {"P2", 5}}, S::TRAINING_ENOUGH_MATERIAL},
  };
  for (const auto& c : cases) {
    // The account's list lasts through the loop, so all four items go back to 0 or the last case's
    // stock would pay for this one.
    for (const char* item : {"P2", "P7", "P60", "P65"}) u.itemList.Set(item, 0);
    for (const auto& [item, count] : c.held) u.itemList.Set(item, count);
    h.nUnitSType = c.sub;
    EXPECT_EQ(CUtils::GetTrainingStatus(h, TrainingType::EVOLUTION, 5), c.status)
        << static_cast<int>(c.sub) << " " << c.held.size();
  }
}

TEST_F(PlayerRulesTest, QuizTiming) {
  auto& s = engine::StoredSettings::Current();
  D().dicZLSetting.Set("QUIZ_OPEN", 1);
  u.nLevel = 45;
  const int stamp = CUtils::GetQuizMinuteStamp();
  s.SetInt("quiz_cool_count", 250);
  // The wait is 30 minutes. At 29 the quiz stays shut, and the refused call adds its argument, 10,
  // to the counter: 250 becomes 260.
  s.SetInt("quiz_cool_time", stamp - 29);
  EXPECT_FALSE(CUtils::IsQuizActive(10, false));
  EXPECT_EQ(s.GetInt("quiz_cool_count"), 260);
  s.SetInt("quiz_cool_time", stamp - 30);
  EXPECT_TRUE(CUtils::IsQuizActive(10, false));
  // A call that opens the quiz leaves the counter alone; only the refused one raised it.
  EXPECT_EQ(s.GetInt("quiz_cool_count"), 260);
  u.nLevel = 10;
  EXPECT_FALSE(CUtils::IsQuizActive(10, false));
  // The flag lifts the level gate: level 10 is refused without it and accepted with it, at the
  // same time stamp.
  EXPECT_TRUE(CUtils::IsQuizActive(10, true));

  u.nLevel = 40;
  // A refused call lowers this countdown by a random step. From 35 it must land between 19 and 28,
  // a step of 7 to 16, so the checks give a range and not one number.
  s.SetInt("quiz_cool_count_time", 35);
  EXPECT_FALSE(CUtils::IsQuizActive2());
  const int left = s.GetInt("quiz_cool_count_time");
  EXPECT_GE(left, 19);
  EXPECT_LE(left, 28);
  s.SetInt("quiz_cool_count_time", 0);
  EXPECT_TRUE(CUtils::IsQuizActive2());
  // The countdown stops at 0 and does not go negative when the quiz opens.
  EXPECT_EQ(s.GetInt("quiz_cool_count_time"), 0);
}

TEST_F(PlayerRulesTest, SwitchesStagesAndBans) {
  // With no setting at all the update counts as open; the value 2 closes it.
  EXPECT_TRUE(CUtils::IsUpdateOpen());
  D().dicZLSetting.Set("UPDATE_OPEN", 2);
  EXPECT_FALSE(CUtils::IsUpdateOpen());
  EXPECT_FALSE(CUtils::IsAWarOpen());

  // 10126 to 10130 are missing on purpose of the check below: after 10125 comes 10131, so the next
  // stage cannot be found by adding 1.
  for (int id : {10124, 10125, 10131}) {
    auto st = std::make_shared<StageInfo>();
    st->nId = id;
    D().dicStageData.Set(id, st);
  }
  auto special = std::make_shared<StageInfo>();
  special->nId = 50013;
  special->nStageType = StageType::SPECIAL;
  D().dicStageData.Set(50013, special);
  EXPECT_EQ(CUtils::GetNextStage(10124), 10125);
  EXPECT_EQ(CUtils::GetNextStage(10125), 10131);
  // Two reasons for 0: a special stage has no successor, and 4242 is not in the table.
  EXPECT_EQ(CUtils::GetNextStage(50013), 0);
  EXPECT_EQ(CUtils::GetNextStage(4242), 0);
  // The lock is filed under the stage to be entered, not the one just cleared. Level 29 gets 0,
  // level 30 gets through.
  D().dicZLSetting.Set("STAGE_LV_LOCK_10131", 30);
  u.nLevel = 29;
  EXPECT_EQ(CUtils::GetNextStage(10125), 0);
  u.nLevel = 30;
  EXPECT_EQ(CUtils::GetNextStage(10125), 10131);

  HeroInfo h;
  h.nUnitType = UnitType::C;
  h.nProperty = Properties::W;
  // The same hero, type C and property W, is used for all the bans below; only the stage, card or
  // day number changes the answer.
  EXPECT_TRUE(CUtils::CheckBanStage(h, 5001));
  EXPECT_FALSE(CUtils::CheckBanStage(h, 5003));
  EXPECT_TRUE(CUtils::CheckBanStage(h, 5206));
  EXPECT_TRUE(CUtils::IsBanOptionCard(49055, h));
  EXPECT_TRUE(CUtils::IsBanOptionCard(19050, h));
  EXPECT_FALSE(CUtils::IsBanOptionCard(46301, h));
  EXPECT_TRUE(CUtils::IsSkyArenaBuff(h, 2));
  EXPECT_TRUE(CUtils::IsSkyArenaBuff(h, 8));
  EXPECT_FALSE(CUtils::IsSkyArenaBuff(h, 12));

  // Ten is the last value of guild quest level 1, and eleven starts level 2.
  EXPECT_EQ(CUtils::GetGuildQuestLevel(10), 1);
  EXPECT_EQ(CUtils::GetGuildQuestLevel(11), 2);
  // The numbers 201 to 215 have a value; 200 and 216, just outside, give 0.
  EXPECT_EQ(CUtils::GetPackageName(200), 0);
  EXPECT_EQ(CUtils::GetPackageName(201), 15);
  EXPECT_EQ(CUtils::GetPackageName(208), 25);
  EXPECT_EQ(CUtils::GetPackageName(215), 40);
  EXPECT_EQ(CUtils::GetPackageName(216), 0);
}

// The packages sold several times: each range's first and last number and the ones beside them.
TEST_F(PlayerRulesTest, MultiPackagesByNumber) {
  const struct {
    int number;
    bool multi;
  } cases[] = {{11, false},  {12, true},  {13, false},  {14, true},   {15, true},  {16, false}, {17, true},
               {21, true},   {22, false}, {23, true},   {27, true},   {28, false}, {29, true},  {32, true},
               {33, false},  {34, true},  {46, true},   {47, false},  {57, false}, {58, true},  {59, true},
               {60, false},  {61, true},  {67, true},   {68, false},  {69, true},  {70, true},  {71, false},
               {74, false},  {75, true},  {95, true},   {96, false},  {97, true},  {99, true},  {100, false},
               {199, false}, {200, true}, {201, false}, {998, false}, {999, true}};
  // One expectation serves the whole table, so the printed number tells which row failed.
  for (const auto& c : cases)
    EXPECT_EQ(CUtils::IsMultiPackage(static_cast<GuerillaEvent>(c.number)), c.multi) << c.number;
}

TEST_F(PlayerRulesTest, CoinCardsStreaksAndMazeCells) {
  auto coin = std::make_shared<OptionInfo>();
  coin->fRealPowers = 0.25f;
  D().dicOptionData.Set(30510, coin);
  MyHeroInfo hero;
  hero.nOption2 = 30510;
  float factor = 1.0f;
  CUtils::SetOptionBuff(hero, 47150, factor);
  CUtils::SetOptionBuff(hero, 30511, factor);  // not in the table
  CUtils::SetOptionBuff(hero, 0, factor);
  // The one option row, 30510 in the hero's second slot, adds its 0.25 a single time: 1.0 + 0.25.
  // The unknown card and id 0 leave the factor as it was.
  EXPECT_FLOAT_EQ(factor, 1.25f);

  auto& s = engine::StoredSettings::Current();
  CUtils::SetDungeonHistory(true);
  CUtils::SetDungeonHistory(true);
  EXPECT_EQ(s.GetInt("D_S"), 2);
  // One day later the run of successes starts again: the next success gives 1, not 3.
  WallClock::SetDeviceTime(static_cast<double>(T0 + 86400));
  CUtils::SetDungeonHistory(true);
  EXPECT_EQ(s.GetInt("D_S"), 1);
  CUtils::SetDungeonHistory(false);
  // A failure sets the success count to 0 and starts counting failures.
  EXPECT_EQ(s.GetInt("D_S"), 0);
  EXPECT_EQ(s.GetInt("D_F"), 1);

  u.mazePatternInfo.nMapData = {3, 4, 4, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  EXPECT_EQ(CUtils::GetUserPatternData(), "3|4|4|7|0|0|0|0|0|0|0|0|0|0|0|9");
  // Type 4 stands at positions 1 and 2; the first one is returned. A type that is not on the map
  // gives -1.
  EXPECT_EQ(CUtils::GetPositionByPatternType(4), 1);
  EXPECT_EQ(CUtils::GetPositionByPatternType(12), -1);
  // The map has 16 cells, 0 to 15. Reading outside it, at -1 or 16, gives type 13 instead of
  // failing.
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(-1), 13);
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(16), 13);
  // Writing to cell 16 is outside the map and must do nothing; the next call changes cell 0 from 3
  // to 5.
  CUtils::SetUserPatternData(16, 5);
  CUtils::SetUserPatternData(0, 5);
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(0), 5);
}

}  // namespace
