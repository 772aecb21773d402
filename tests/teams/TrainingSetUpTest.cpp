// The training set-up panel: the materials, cost and duration of each kind, the status-sorted
// grid and its count, the base-hero checks in their order, the prism picker's press-and-hold,
// the start texts and what follows a start, the kind chooser's statuses and room choice, and
// the whole road against the sandbox.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "TrainingFixture.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/QuestType.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gameui/TapReach.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/LobbyHooks.h"
#include "net/services/ServiceLog.h"
#include "support/SourceTree.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingFodder.h"
#include "teams/training/TrainingRoomSetPanel.h"
#include "teams/training/TrainingSelectPopup.h"

namespace trainingtest {
namespace {

using S = TRAINING_HERO_STATUS;

// Design rows, owned heroes and items put in the player model by hand.
class SetUpData {
 public:
  // Fills only the design fields the training rules look at here. Hero and base hero share one id,
  // and each row tops out at rarity 6 and level 60. Tests add the row before the panel opens,
  // because owned heroes name their design by this id.
  static void Design(int id, int rarity, Properties element = Properties::F, UnitType unit = UnitType::A,
                     UnitSType sub = UnitSType::NONE, int evolutionTarget = 0) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nBaseHeroId = id;
    row->nRarity = rarity;
    row->nProperty = element;
    row->nUnitType = unit;
    row->nUnitSType = sub;
    row->nMaxEvolutionRarirty = 6;
    row->nMaxLevel = 60;
    row->nEvolutionTargetHero = evolutionTarget;
    row->strName = "Hero " + std::to_string(id);
    CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
  }
  // The first id is the inventory key and the second names the design row, so Own(5, 401) is owned
  // hero 5 of design 401. The reference leads to the entry held in the hero list, not to the local
  // copy, so a caller can go on setting fields: Own(5, 401).nSkinCount = 194 changes the player
  // model itself.
  static MyHeroInfo& Own(int inventoryId, int heroId, int fusion = 0) {
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    h.nFusionCount = fusion;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
    return *CUserData::Instance().userInfoData.heroList.Find(inventoryId);
  }
  // Sets each count outright rather than adding to it, so passing P47 with 3 and later with 2
  // leaves 2. Keys are P and an item id; the pieces of a hero go under J and the hero id instead,
  // as with J700 below.
  static void Items(std::initializer_list<std::pair<const char*, int>> items) {
    for (const auto& [key, n] : items) CUserData::Instance().userInfoData.itemList.Set(key, n);
  }
  // The price code is a letter and an amount, and the row's count field carries the duration in
  // seconds. With "C1000" for one prism, a choice of four shows "x 4000".
  static void Price(const std::string& id, const std::string& code, int seconds) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = code;
    row->nCount = seconds;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  // Item ids count from 1 and the list from 0, so item 2 with a need of 3 is written to index 1.
  // An id of 0 must not be passed: the cast would turn -1 into a huge index. As the position holds
  // the id, the order of the pairs given here is lost.
  static void CostRow(const std::string& key, int coins, int seconds,
                      std::initializer_list<std::pair<int, int>> items) {
    auto row = std::make_shared<FusionTrainingInfo>();
    row->nCoins = coins;
    row->nTime = seconds;
    for (const auto& [item, n] : items) row->nItemList[static_cast<std::size_t>(item - 1)] = n;
    CGameManager::Instance().GameData().dicFusionTrainingData.Set(key, row);
  }
};

// A hero record built directly, without touching the hero list or the design table, for calling
// the rules on their own. The default element and unit type supply the letters LE at the end of
// the cost row keys, such as "53LE".
HeroInfo Hero(int rarity, Properties element = Properties::L, UnitType unit = UnitType::E,
              UnitSType sub = UnitSType::NONE) {
  HeroInfo h;
  h.nId = 11001;
  h.nHeroId = 700;
  h.nBaseHeroId = 700;
  h.nRarity = rarity;
  h.nProperty = element;
  h.nUnitType = unit;
  h.nUnitSType = sub;
  return h;
}

class TrainingSetUp : public TrainingTest, protected SetUpData {
 protected:
  // The prism limit of 200 gives the caps in the prism tests, for example 200 - 194 = 6, and the
  // 20 places give the "4/20" of the inventory count. The served flag goes on to the base fixture,
  // and the served tests pass true.
  explicit TrainingSetUp(bool served = false) : TrainingTest(served) {
    CGameManager::Instance().GameData().dicZLSetting.Set("MAX_PRIZM", 200);
    CUserData::Instance().userInfoData.nMaxInven = 20;
  }
  // The menu over rooms 1 (level 3) and 100, then the set-up panel of room 1 for a kind.
  TrainingRoomSetPanel& SetUp(TrainingType kind, int roomLv = 3) {
    TrainingPanel& p = Open();
    // The rooms are replaced after the menu is opened and before it is redrawn, so the slots hold
    // exactly these two. The next call but one takes a slot index and not a room id: slot 0 is
    // room 1.
    CUserData::Instance().userInfoData.trainingList = {Room(1, roomLv), Room(100, 1)};
    p.SetTrainingRoom("");
    p.ShowTrainingSetPanel(0, kind);
    // Kept so a test can switch the same panel to another slot, or hand the menu back to the
    // panel. It is null until SetUp has run.
    menu_ = &p;
    return *p.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>();
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  TrainingPanel* menu_ = nullptr;
};

// Runs the material rule on bare hero records, one per kind and level, and compares the single
// slot it gives. The slot names either an item or, with the piece flag, the hero's own pieces,
// where the id is the hero's 700.
TEST_F(TrainingSetUp, EachKindsMaterialsAndDurationAndTheTablesBounds) {
  // The two stocks decide which cases are complete. 150 of item 7 covers the need of 100 at leader
  // level 2 but not the 200 at level 7, and 300 pieces cover even the largest piece need, 250.
  // Items 58 and 57 are left out, so both ticket-like single needs stay short.
  CUserData::Instance().userInfoData.itemList.Set("P7", 150);
  CUserData::Instance().userInfoData.itemList.Set("J700", 300);
  struct Case {
    TrainingType kind;
    int skill, leader, skins;
    int item;
    bool piece;
    int need, seconds;
    bool complete;
  };
  const Case cases[] = {
      {TrainingType::SKILL, 5, 0, 0, 700, true, 8, 3000, true},
      {TrainingType::SKILL, 3, 0, 0, 700, true, 4, 2400, true},
      {TrainingType::LEADER, 0, 7, 0, 7, false, 200, 7200, false},  // 150 of 200
      {TrainingType::LEADER, 0, 2, 0, 7, false, 100, 4200, true},
      {TrainingType::LIMIT_BREAK, 0, 0, 4, 700, true, 250, 720 * 60, true},
      {TrainingType::LIMIT_BREAK, 0, 0, 2, 700, true, 150, 240 * 60, true},
      {TrainingType::MAX_EXP, 0, 0, 0, 58, false, 1, 1800, false},
      {TrainingType::MAX_FUSION, 0, 0, 0, 57, false, 1, 1800, false},
  };
  for (const Case& c : cases) {
    // A new record for each case, so a level or skin count set for one kind cannot reach the next.
    HeroInfo h = Hero(6);
    h.nActiveSkillLevel = c.skill;
    h.nLeaderSkillLevel = c.leader;
    h.nSkinCount = c.skins;
    const training::Fodder f = training::FodderOf(h, c.kind);
    ASSERT_EQ(f.slots.size(), 1u) << static_cast<int>(c.kind);
    EXPECT_EQ(f.slots[0].itemId, c.item);
    EXPECT_EQ(f.slots[0].isPiece, c.piece);
    EXPECT_EQ(f.slots[0].need, c.need) << static_cast<int>(c.kind);
    EXPECT_EQ(f.seconds, c.seconds) << static_cast<int>(c.kind);
    EXPECT_EQ(f.complete, c.complete) << static_cast<int>(c.kind);
    // The set-up page shows the skill's or leader skill's level before and after.
    if (c.kind == TrainingType::SKILL || c.kind == TrainingType::LEADER) {
      EXPECT_EQ(f.prevLevel, c.kind == TrainingType::SKILL ? c.skill : c.leader) << static_cast<int>(c.kind);
    }
  }
  // Past the tables: short material and no slot, never a read past the end.
  HeroInfo h = Hero(7);
  h.nActiveSkillLevel = 20;
  h.nSkinCount = 6;
  for (TrainingType kind : {TrainingType::SKILL, TrainingType::LIMIT_BREAK}) {
    const training::Fodder f = training::FodderOf(h, kind);
    EXPECT_FALSE(f.complete);
    EXPECT_TRUE(f.slots.empty());
  }
  // The flag picks between two layouts: with it, 150 held of 200 gives spaces round the slash and
  // the red mark in front; without it, 3 held of 2 needed gives the plain "3/2".
  EXPECT_EQ(training::CountText({7, false, 150, 200}, true), "[FF0000]150 / 200");
  EXPECT_EQ(training::CountText({7, false, 3, 2}, false), "3/2");
}

// An evolution costs the hero's own pieces first when its design asks for one or more.
TEST_F(TrainingSetUp, AnEvolutionCostsTheDesignsPiecesFirst) {
  HeroInfo h = Hero(5);
  Design(700, 5);
  SetUpData::CostRow("56LE", 9000, 5400, {{2, 3}});
  // Zero and one stand on either side of the rule: 0 leaves only the row's item, 1 already puts a
  // piece slot in front of it, and 3 shows that the need is the design's own number.
  for (int pieces : {0, 1, 3}) {
    (*CGameManager::Instance().GameData().dicHeroDesc.Find(700))->nEvolutionPiece = pieces;
    const training::Fodder f = training::FodderOf(h, TrainingType::EVOLUTION);
    ASSERT_EQ(f.slots.size(), pieces >= 1 ? 2u : 1u) << pieces;
    if (pieces >= 1) {
      EXPECT_TRUE(f.slots[0].isPiece);
      EXPECT_EQ(f.slots[0].itemId, 700);
      EXPECT_EQ(f.slots[0].need, pieces);
    }
    // Read from the back because the row's item moves from first to second place when a piece slot
    // comes before it.
    EXPECT_EQ(f.slots.back().itemId, 2) << pieces;
  }
}

TEST_F(TrainingSetUp, TheCostRowKeyAndTheSubKindsSubstitutions) {
  HeroInfo h = Hero(5);
  h.nFusionCount = 2;
  // A fusion key is the rarity, the fusion count being trained to, and the element and unit
  // letters: rarity 5 with 2 fusions done gives 5, 3, L, E. The evolution key of the same hero has
  // a 6 in the second place, whatever its 2 fusions.
  EXPECT_EQ(training::CostRowKey(h, TrainingType::FUSION), "53LE");
  EXPECT_EQ(training::CostRowKey(h, TrainingType::EVOLUTION), "56LE");
  SetUpData::CostRow("53LE", 9000, 5400, {{2, 3}, {7, 4}, {52, 5}});
  SetUpData::Items({{"P2", 10}, {"P7", 10}, {"P52", 10}, {"P65", 4}, {"P60", 10}});
  struct Case {
    UnitSType sub;
    std::vector<std::pair<int, int>> shown;  // item and need, in slot order
    bool complete;
  };
  // With a sub kind, item 2 loses its slot, item 7 is replaced by the sub kind's item with the
  // same need of 4, and item 52 stays and adds that item again with its own need of 5. So the row
  // {2:3, 7:4, 52:5} becomes needs of 4, 5 and 5. A hero of no sub kind keeps the row as written.
  const Case cases[] = {
      {UnitSType::DEMONOID, {{65, 4}, {52, 5}, {65, 5}}, false},  // 4 of item 65, 5 needed beside 52
      {UnitSType::BEASTKIN, {{60, 4}, {52, 5}, {60, 5}}, true},
      {UnitSType::NONE, {{2, 3}, {7, 4}, {52, 5}}, true},
  };
  for (const Case& c : cases) {
    h.nUnitSType = c.sub;
    const training::Fodder f = training::FodderOf(h, TrainingType::FUSION);
    std::vector<std::pair<int, int>> shown;
    for (const auto& s : f.slots) shown.emplace_back(s.itemId, s.need);
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.sub);
    EXPECT_EQ(f.complete, c.complete);
    EXPECT_EQ(f.coins, 9000);
    EXPECT_EQ(f.seconds, 5400);
  }
  // No evolution row: short material.
  const training::Fodder none = training::FodderOf(h, TrainingType::EVOLUTION);
  EXPECT_FALSE(none.rowFound);
  EXPECT_FALSE(none.complete);
}

TEST_F(TrainingSetUp, TheGridSortsByStatusFirstLeavesRentalsOutAndCountsInRedAboveCapacity) {
  engine::StoredSettings::Current().SetString("training_sort", "LEVEL");
  Design(401, 4);
  Design(501, 5);
  Design(901, 3, Properties::Z);
  Own(1, 501);                         // rarity 5 in a level-3 room: 06
  Own(2, 901);                         // element Z: 07
  Own(3, 401).nSubStat3 = 2099010100;  // rented: never listed
  Own(4, 401).isTraining = true;       // 04
  Own(5, 401);                         // 01
  TrainingRoomSetPanel& s = SetUp(TrainingType::EXP);
  // Five heroes are owned but four statuses are expected, since the rental is dropped before the
  // list is built. Hero 5 is added last and must still come first, which shows that status
  // outranks the order of the inventory.
  std::vector<S> statuses = s.statusList();
  EXPECT_EQ(statuses, (std::vector<S>{S::TRAINING_ENOUGH_MATERIAL, S::TRAINING_ING, S::TRAINING_ROOM_LV,
                                      S::TRAINING_PROPERTY_Z}));
  EXPECT_EQ(s.invenList().front()->nId, 5);
  EXPECT_EQ(s.i_labelInvenCount->text(), engine::ui::Localization::Get("TRAINING_INVEN_COUNT") + " 4/20");
  // Four listed heroes against three places takes the count over capacity. ShowInven redraws the
  // label, and the closing [-] ends the colour after the 4, so the capacity itself stays
  // uncoloured.
  CUserData::Instance().userInfoData.nMaxInven = 3;
  s.ShowInven(false);
  EXPECT_EQ(s.i_labelInvenCount->text(), engine::ui::Localization::Get("TRAINING_INVEN_COUNT") + " [FF0000]4[-] / 3");
  // The special room always shows its own gate.
  TrainingPanel& p = *menu_;
  // The menu has one set-up panel for all slots, so the reference taken for room 1 now shows the
  // special room.
  p.ShowTrainingSetPanel(training::kSpecialSlot, TrainingType::LEADER);
  EXPECT_EQ(s.i_spriteTrainingGate->spriteName(), "training_gate_g");
}

// Sorted by class, heroes of one status come in the order of their class ranks: A, P, B, C.
TEST_F(TrainingSetUp, TheGridSortsOneStatusByClassRank) {
  // The heroes share rarity and element and none is training, so they have one status and the
  // class alone can order them. They are owned in the order B, C, P, A, which matches neither
  // expected result, so a grid that left them unsorted would fail both ways.
  const struct {
    int id;
    UnitType type;
  } heroes[] = {{401, UnitType::B}, {402, UnitType::C}, {403, UnitType::P}, {404, UnitType::A}};
  for (const auto& h : heroes) {
    Design(h.id, 4, Properties::F, h.type);
    Own(h.id - 400, h.id);
  }
  TrainingRoomSetPanel& s = SetUp(TrainingType::EXP);
  const struct {
    tavrik::SortingOrderTypes order;
    std::vector<UnitType> shown;
  } orders[] = {{tavrik::SortingOrderTypes::DESCENDING, {UnitType::A, UnitType::P, UnitType::B, UnitType::C}},
                {tavrik::SortingOrderTypes::ASCENDING, {UnitType::C, UnitType::B, UnitType::P, UnitType::A}}};
  for (const auto& o : orders) {
    // The sort popup's answer: the key and order the player picked.
    SharedSortFilter::Filter().sortingKey = "UNITTYPE";
    // The filter is shared state: key and order are written into it first, and the same object is
    // then passed to the panel as the popup's answer.
    SharedSortFilter::Filter().orderType = o.order;
    s.OnChangeSortValue(SharedSortFilter::Filter());
    std::vector<UnitType> shown;
    for (const auto& h : s.invenList()) shown.push_back(h->nUnitType);
    EXPECT_EQ(shown, o.shown) << static_cast<int>(o.order);
  }
}

// Sends one panel a valid hero and then four that must be refused, each for its own reason, and
// checks both the toast and that the valid choice is still there.
TEST_F(TrainingSetUp, SelectBaseRefusesInItsOrderAndKeepsThePreviousChoice) {
  Design(401, 4);
  Design(501, 5);
  Design(901, 3, Properties::Z);
  TrainingRoomSetPanel& s = SetUp(TrainingType::SKILL);
  // Generates the record from a design row without adding the hero to the inventory. Inventory id
  // 77 is not owned, so on this panel the check works from the record it is given.
  auto hero = [](int heroId) {
    MyHeroInfo m;
    m.nId = 77;
    m.nHeroId = heroId;
    return CGameManager::Instance().GenerateHeroInfoData(m);
  };
  HeroInfo ok = hero(401);
  // Level 19 is one below the refused 20, so the hero passes. The number also serves as a mark:
  // finding it again after each refusal shows that the earlier choice was not replaced.
  ok.nActiveSkillLevel = 19;
  s.SelectBase(ok);
  ASSERT_NE(s.BaseHeroInfo(), nullptr);
  EXPECT_TRUE(s.i_objSkillMode->activeSelf());
  EXPECT_FALSE(s.i_labelInfo->gameObject().activeSelf());
  struct Case {
    HeroInfo h;
    const char* toast;
  };
  // In a level-3 room, hero 501 fails by its rarity of 5 while the rarity-4 heroes fit. The Z hero
  // is also marked as training, so it would give the busy toast if the two checks changed places.
  HeroInfo z = hero(901), high = hero(501), busy = hero(401), top = hero(401);
  z.isTraining = true;  // Z is tested first
  busy.isTraining = true;
  top.nActiveSkillLevel = 20;
  for (const Case& c : {Case{z, "SPECIAL_HERO_USE_ERROR"}, Case{high, "TRAINING_ROOM_LV_ERROR"},
                        Case{busy, "TRAINING_ALREADY_ERROR"}, Case{top, "TRAINING_SKILL_MAX_ERROR"}}) {
    s.SelectBase(c.h);
    EXPECT_EQ(LastToast(), engine::ui::Localization::Get(c.toast)) << c.toast;
    EXPECT_EQ(s.BaseHeroInfo()->nActiveSkillLevel, 19);
  }
  // A hero without a leader skill is refused before its level is looked at.
  TrainingRoomSetPanel& l = SetUp(TrainingType::LEADER);
  HeroInfo none = hero(401);
  none.nLeaderSkillLevel = 20;
  l.SelectBase(none);
  EXPECT_EQ(LastToast(), engine::ui::Localization::Get("TRAINING_BUFF_NO_ERROR"));
  EXPECT_EQ(l.BaseHeroInfo(), nullptr);
}

// A cost row may name more materials than the panel has slots. The display is cut at six, but
// completeness is still judged on the whole row, so a start cannot slip through on the six that
// are visible.
TEST_F(TrainingSetUp, AFusionRowPastTheSlotsShowsSixAndStillCountsTheRest) {
  Design(401, 4, Properties::F, UnitType::A);
  // One fusion done means training to the second, so rarity 4, element F and unit A look up the
  // row "42FA" below.
  Own(5, 401, 1);
  // Eight materials for six slots: the two past the slots are short, so the start is refused.
  CostRow("42FA", 4000, 3600, {{1, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}});
  Items({{"P1", 1}, {"P3", 1}, {"P4", 1}, {"P5", 1}, {"P6", 1}, {"P8", 1}});
  TrainingRoomSetPanel& s = SetUp(TrainingType::FUSION);
  // Must exist before the hero is chosen, because the message about too many materials is logged
  // while the slots are being filled.
  testsupport::LogCapture log;
  // Chooses a base hero without being told which. Each test that calls this owns a single hero, so
  // there is no doubt which one it takes.
  s.SelectBaseForce();
  ASSERT_NE(s.BaseHeroInfo(), nullptr);
  EXPECT_TRUE(s.i_objFusionMode->activeSelf());
  std::vector<int> shown;
  for (const TrainingItemThumb& t : s.i_itemThumbs) shown.push_back(t.shownId);
  EXPECT_EQ(shown, (std::vector<int>{1, 3, 4, 5, 6, 8}));
  EXPECT_EQ(s.i_itemThumbs[0].count->text(), "1/1");
  EXPECT_FALSE(s.isItemComplete());
  EXPECT_TRUE(log.Has("names more materials than the 6 slots"));
  EXPECT_EQ(s.i_labelFusionCoins->text(), "x 4000");
  // The base hero's stars: one red by fusion, gold to its rarity, clear to its highest rarity.
  std::vector<std::string> stars;
  for (auto* star : s.i_spriteRarity) stars.push_back(star->gameObject().activeSelf() ? star->spriteName() : "-");
  EXPECT_EQ(stars,
            (std::vector<std::string>{"team_thumb_star_red", "team_thumb_star_gold", "team_thumb_star_gold",
                                      "team_thumb_star_gold", "team_thumb_star_clear", "team_thumb_star_clear", "-"}));
  s.OnClickFusionStart();
  EXPECT_EQ(LastToast(), engine::ui::Localization::Get("TRAINING_FUSION_ITEM_ERROR"));
}

// Covers the two limits on the count, the room left under the cap and the prisms owned, and then
// the speed at which a held button climbs.
TEST_F(TrainingSetUp, PrismMaxAndPressAndHoldFollowTheirFrames) {
  Design(401, 4);
  // 200 - 194 leaves room for 6 prisms, but only 4 are owned, so the highest choice is 4. The next
  // button goes dead there and the price reads 4 x 1000.
  Own(5, 401).nSkinCount = 194;  // cap 6
  Items({{"P47", 4}});
  Price("TRAINING_PRIZM", "C1000", 3600);
  TrainingRoomSetPanel& s = SetUp(TrainingType::PRISM);
  s.SelectBaseForce();
  ASSERT_NE(s.BaseHeroInfo(), nullptr);
  EXPECT_EQ(s.curPrizmCount(), 1);
  s.OnClickPrizmMax();
  EXPECT_EQ(s.curPrizmCount(), 4);
  EXPECT_FALSE(s.i_buttonPrizmNext->isEnabled());
  EXPECT_EQ(s.i_labelPrizmCoins->text(), "x 4000");

  CUserData::Instance().userInfoData.heroList.Find(5)->nSkinCount = 0;  // cap 200
  Items({{"P47", 30}});
  // Choosing again is what makes the panel read the new limit count and stock. It also puts the
  // count back to 1, the starting point of the hold below.
  s.SelectBaseForce();
  ASSERT_EQ(s.curPrizmCount(), 1);
  // Acts as the press, not as a whole click: it raises the count to 2 at once and starts a hold
  // that runs until OnRelease.
  s.OnClickPrizmNext();
  std::vector<std::pair<int, int>> changes{{0, s.curPrizmCount()}};
  for (int frame = 1; frame <= 70; ++frame) {
    // One frame per step, so each change is recorded with the exact frame it came in.
    client_.Steps(1, 1.0 / 60.0);
    if (s.curPrizmCount() != changes.back().second) changes.emplace_back(frame, s.curPrizmCount());
  }
  // The waits between steps are 30, 15, 7, 3 and 1 frames, each half of the one before, rounded
  // down. From frame 56 the count grows by 4 a frame: 6, 10, 14 and so on to 30 at frame 61. There
  // the stock is used up, and the last nine frames add nothing though the cap is 200.
  EXPECT_EQ(
      changes,
      (std::vector<std::pair<int, int>>{
          {0, 2}, {30, 3}, {45, 4}, {52, 5}, {55, 6}, {56, 10}, {57, 14}, {58, 18}, {59, 22}, {60, 26}, {61, 30}}));
  s.OnRelease();
}

// Prisms raise the owned hero's limit count past its rarity, where the battle record's count is
// cut: the status, the cell, the panel and the picker read the owned count, so a hero holding
// "MAX_PRIZM" prisms is told so and refused at the tap, before any start is sent, and one short
// of it by two can take two.
TEST_F(TrainingSetUp, PrismsCountOnTheOwnedHeroPastItsRarity) {
  Design(401, 4);
  Own(5, 401).nSkinCount = 200;
  Own(6, 401).nSkinCount = 198;
  Items({{"P47", 5}});
  Price("TRAINING_PRIZM", "C1000", 3600);
  TrainingRoomSetPanel& s = SetUp(TrainingType::PRISM);
  // Gives the grid time to build its cells before they are searched.
  client_.Frames(2);
  // Finds a cell by inventory id. A cell may hold no hero, so that is tested before its id is
  // read, and null means the hero is not shown.
  auto cellOf = [&](int id) -> heroes::HeroButtonScript* {
    for (auto* c : s.i_objInvenGrid->gameObject().GetComponentsInChildren<heroes::HeroButtonScript>())
      if (c->hero() && c->hero()->nId == id) return c;
    return nullptr;
  };
  heroes::HeroButtonScript* full = cellOf(5);
  heroes::HeroButtonScript* open = cellOf(6);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(CUtils::GetTrainingStatus(*full->hero(), TrainingType::PRISM, 3), TRAINING_HERO_STATUS::TRAINING_MAX);
  EXPECT_EQ(full->useText(), "MAX_PRIZM_HERO");
  EXPECT_EQ(open->useText(), "");
  // A real tap on the cell, so the refusal is tested along the player's path and not by calling
  // SelectBase. No hero may be chosen afterwards.
  ASSERT_TRUE(client_.Tap(full->gameObject()));
  EXPECT_EQ(LastToast(), engine::ui::Localization::Get("TRAINING_PRIZM_MAX_ERROR"));
  EXPECT_EQ(s.BaseHeroInfo(), nullptr);
  ASSERT_TRUE(client_.Tap(open->gameObject()));
  ASSERT_NE(s.BaseHeroInfo(), nullptr);
  EXPECT_EQ(s.BaseHeroInfo()->nId, 6);
  // Room for 200 - 198 = 2, with 5 prisms owned: here the cap is the lower limit, the reverse of
  // the case with 4 prisms and room for 6.
  s.OnClickPrizmMax();
  EXPECT_EQ(s.curPrizmCount(), 2);
  EXPECT_EQ(s.i_labelPrizmCoins->text(), "x 2000");
}

TEST_F(TrainingSetUp, SettingTheRoomAgainStopsAPrismHoldStillRunning) {
  Design(401, 4);
  Own(5, 401);
  Items({{"P47", 30}});
  Price("TRAINING_PRIZM", "C1000", 3600);
  TrainingRoomSetPanel& s = SetUp(TrainingType::PRISM);
  s.SelectBaseForce();
  s.OnClickPrizmNext();  // held, never released
  ASSERT_EQ(s.curPrizmCount(), 2);
  // Sets the same room and kind again while the hold is running. If the hold outlived this, it
  // would go on raising the count of the newly chosen hero, and with it the price.
  s.SetTrainingRoomInfo(Room(1, 3), TrainingType::PRISM, menu_);
  s.SelectBaseForce();
  ASSERT_EQ(s.curPrizmCount(), 1);
  client_.Steps(70, 1.0 / 60.0);  // the old hold would have climbed to 30 by now
  EXPECT_EQ(s.curPrizmCount(), 1);
  EXPECT_EQ(s.i_labelPrizmCount->text(), "1");
}

class TrainingSetUpServed : public TrainingSetUp {
 protected:
  // Both commands are replaced by stubs that always answer success. A start that fails in these
  // tests was therefore stopped by the client before sending. The second stub counts its calls, so
  // a test can wait for an exact number of quest saves.
  TrainingSetUpServed() : TrainingSetUp(true) {
    world_->server().AddCommand("training.set.room.php", [](sandbox::CommandContext&) {
      return nlohmann::json{{"result", 1}};
    });
    world_->server().AddCommand("profile.update.quest.php", [this](sandbox::CommandContext&) {
      ++questSaves_;
      return nlohmann::json{{"result", 1}};
    });
  }
  // The queries of the start requests in order of arrival, cut before the user id so that only the
  // start's own values are left. A query without that parameter is kept whole, since substr then
  // gets npos as its length.
  std::vector<std::string> Starts() {
    std::vector<std::string> q;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == "training.set.room.php") q.push_back(a.query.substr(0, a.query.find("&user_id")));
    return q;
  }
  int questSaves_ = 0;
};

TEST_F(TrainingSetUpServed, StartTextsAndTheLevelCheckOfATier) {
  Design(401, 4);
  Own(5, 401);
  Items({{"P47", 3}, {"P58", 1}});
  Price("TRAINING_PRIZM", "C1000", 3600);
  CUserData::Instance().userInfoData.nCoins = 100000;
  TrainingRoomSetPanel& prism = SetUp(TrainingType::PRISM);
  prism.SelectBaseForce();
  // Up to all 3 owned, down by one, then released: the previous button starts a hold too, and
  // without the release the count could keep falling before the start.
  prism.OnClickPrizmMax();
  prism.OnClickPrizmPrev();
  prism.OnRelease();
  ASSERT_EQ(prism.curPrizmCount(), 2);
  prism.OnClickPrizmStart();
  TrainingRoomSetPanel& max = SetUp(TrainingType::MAX_EXP);
  max.SelectBaseForce();
  max.OnClickBuffStart();
  ASSERT_TRUE(RunUntil([&] { return Starts().size() == 2; }));
  const std::vector<std::string> sent = Starts();
  // rfind with position 0 asks whether the text begins with this prefix, so later parameters may
  // change freely. The coins are 2 prisms at 1000 each.
  EXPECT_EQ(sent[0].rfind("room_no=1&training_type=prism&inven_id=5&prism_cnt=2&coins=2000", 0), 0u) << sent[0];
  EXPECT_EQ(sent[1].rfind("room_no=1&training_type=max_level&inven_id=5&coins=0", 0), 0u) << sent[1];

  // At level 8 the second exp tier is still closed, so the tap must end in a toast with nothing
  // sent. The panel's kind stays EXP, where an accepted start of this tier turns it into EXP_2.
  CUserData::Instance().userInfoData.nLevel = 8;
  TrainingRoomSetPanel& exp = SetUp(TrainingType::EXP);
  exp.SelectBaseForce();
  exp.OnClickExpStart("exp_2");
  EXPECT_EQ(LastToast().empty(), false);
  // The condition is never true, so this simply runs 0.3 seconds: long enough for a wrongly sent
  // start to arrive before the count is checked again.
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.3);
  EXPECT_EQ(Starts().size(), 2u);
  EXPECT_EQ(exp.TrainingTypeInfo(), TrainingType::EXP);
}

TEST_F(TrainingSetUpServed, APrismStartNeedsAsManyPrismsAsTheCountAtTheTimeOfTheTap) {
  Design(401, 4);
  Own(5, 401);
  Price("TRAINING_PRIZM", "C1000", 3600);
  CUserData::Instance().userInfoData.nCoins = 100000;
  // Each case sets the stock, chooses the highest count, changes the stock behind the panel's back
  // and then taps start. What counts is the stock at the tap: 3 chosen with 2 left is refused, 3
  // with 3 left is sent.
  const struct {
    int ownedAtChoice, chosen, ownedAtTap;
    bool sent;
  } cases[] = {
      {0, 0, 0, false},  // none owned: the highest count is none
      {3, 3, 2, false},  // one spent since the count was chosen
      {3, 3, 3, true},
      {1, 1, 1, true},
  };
  std::size_t starts = 0;
  for (const auto& c : cases) {
    Items({{"P47", c.ownedAtChoice}});
    TrainingRoomSetPanel& s = SetUp(TrainingType::PRISM);
    s.SelectBaseForce();
    s.OnClickPrizmMax();
    ASSERT_EQ(s.curPrizmCount(), c.chosen) << c.ownedAtChoice;
    Items({{"P47", c.ownedAtTap}});
    // Emptied so that the toast of an earlier case cannot pass for this one's refusal.
    ToastUI::Instance().descLabel()->SetText("");
    s.OnClickPrizmStart();
    if (c.sent) {
      // The server's arrivals add up over the cases, so the expected total is carried along and
      // grows only for a case that should send.
      ++starts;
      ASSERT_TRUE(RunUntil([&] { return Starts().size() == starts; })) << c.ownedAtTap;
    } else {
      EXPECT_EQ(LastToast(), engine::ui::Localization::Get("TRAINING_PRIZM_ITEM_ERROR")) << c.ownedAtTap;
      world_->RunUntil(
          client_.engine(), [] { return false; }, 0.3);
      EXPECT_EQ(Starts().size(), starts) << c.ownedAtTap;
    }
  }
}

TEST_F(TrainingSetUpServed, TheExpRoadRouteAsksOneStartAndEndsWhenTheAnswerClosesTheSetUp) {
  Design(401, 4);
  Own(5, 401);
  // The price key ends in the room's level and the tier: a level-3 room and tier 1, which is sent
  // as exp_1.
  Price("TRAINING_EXP_3_1", "C500", 3600);
  CUserData::Instance().userInfoData.nCoins = 100000;
  TrainingRoomSetPanel& s = SetUp(TrainingType::EXP);
  // The route has to open the set-up by itself, so the one left open by the helper is closed
  // first.
  s.OnClickClose();
  LobbyHooks::Current().routes.at("training-road")(CLobbyUIManager::Find()->gameObject());
  ASSERT_TRUE(RunUntil([&] { return Starts().size() == 1; }));
  EXPECT_EQ(Starts()[0].rfind("room_no=1&training_type=exp_1&inven_id=5", 0), 0u) << Starts()[0];
  // The route lives on a game object of this name, and its disappearance marks the end. The half
  // second that follows shows that it does not ask for a second start on the way out.
  ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("TrainingRoadRoute") == nullptr; }));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  EXPECT_EQ(Starts().size(), 1u);
}

TEST_F(TrainingSetUpServed, AnExpStartAdvancesItsQuestsAndClosesOnlyWhenTheQuestSaveAnswers) {
  Design(401, 4, Properties::F);
  Own(5, 401);
  Price("TRAINING_EXP_3_2", "C1500", 10800);
  CUserData::Instance().userInfoData.nCoins = 100000;
  auto& quests = CUserData::Instance().userInfoData.questList;
  quests.clear();
  // The hero has element F and trains at tier 2, so the general quest, the tier-2 quest and the F
  // quest should each gain one, and the tier-3 quest none: 1, 1, 1, 0. The goal of 5 keeps one
  // start from completing any of them.
  for (QuestType kind : {QuestType::TRAINING_EXP, QuestType::TRAINING_EXP_2, QuestType::PRO_F_HERO_TRAINING_EXP,
                         QuestType::TRAINING_EXP_3}) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = "M" + std::to_string(static_cast<int>(kind));
    q.questInfo->nQuestType = kind;
    q.questInfo->nMissionGoal = 5;
    q.nStatus = QuestStatus::PROGRESS;
    quests.push_back(q);
  }
  TrainingRoomSetPanel& s = SetUp(TrainingType::EXP);
  s.SelectBaseForce();
  s.OnClickExpStart("exp_2");
  ASSERT_TRUE(RunUntil([&] { return Starts().size() == 1; }));
  EXPECT_EQ(Starts()[0].rfind("room_no=1&training_type=exp_2&inven_id=5&coins=1500&prism_cnt=0", 0), 0u);
  EXPECT_EQ(s.TrainingTypeInfo(), TrainingType::EXP_2);
  // Until the quest save answers the panel stays.
  ASSERT_TRUE(RunUntil([&] { return quests[0].nData == 1; }));
  EXPECT_TRUE(s.gameObject().activeSelf());
  // The panel may close only after the save has been answered, so both conditions are awaited
  // together, and exactly one save must cover all three advanced quests.
  ASSERT_TRUE(RunUntil([&] { return questSaves_ == 1 && !s.gameObject().activeSelf(); }));
  std::vector<int> data;
  for (const UserQuest& q : quests) data.push_back(q.nData);
  EXPECT_EQ(data, (std::vector<int>{1, 1, 1, 0}));
  const auto calls = services::ServiceLog::Current().Of("offerwall");
  EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& c) { return c.find("USE_COIN, TRAINING_EXP_2") != std::string::npos; }),
            calls.end());
}

TEST_F(TrainingSetUpServed, AStartAnswerThatAdvancesAQuestWaitsForTheQuestSaveBeforeClosing) {
  // Every kind but prism keeps its panel open until the quest save answers; prism has no
  // quest and closes at once.
  using Handler = void (TrainingRoomSetPanel::*)(const std::string&);
  // The answer handlers are called directly through member pointers with an empty reply, so no
  // start request is needed. Each case holds a single quest of its own kind, which makes a gain of
  // 1 belong to that handler alone.
  const struct {
    TrainingType kind;
    Handler answer;
    QuestType quest;
  } cases[] = {
      {TrainingType::FUSION, &TrainingRoomSetPanel::FusionTrainingStartResult, QuestType::TRAINING_FUSION},
      {TrainingType::SKILL, &TrainingRoomSetPanel::SkillTrainingStartResult, QuestType::TRAINING_SKILL},
      {TrainingType::LEADER, &TrainingRoomSetPanel::BuffTrainingStartResult, QuestType::TRAINING_BUFF},
  };
  int saves = 0;
  for (const auto& c : cases) {
    auto& quests = CUserData::Instance().userInfoData.questList;
    quests.clear();
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = "M" + std::to_string(static_cast<int>(c.quest));
    q.questInfo->nQuestType = c.quest;
    q.questInfo->nMissionGoal = 5;
    q.nStatus = QuestStatus::PROGRESS;
    quests.push_back(q);
    TrainingRoomSetPanel& s = SetUp(c.kind);
    (s.*c.answer)("");
    EXPECT_EQ(quests[0].nData, 1) << static_cast<int>(c.kind);
    EXPECT_TRUE(s.gameObject().activeSelf()) << static_cast<int>(c.kind);
    ++saves;
    ASSERT_TRUE(RunUntil([&] { return questSaves_ == saves && !s.gameObject().activeSelf(); }))
        << static_cast<int>(c.kind);
  }
  // The count of saves must not move here, so closing at once also means that no quest save was
  // sent.
  TrainingRoomSetPanel& prism = SetUp(TrainingType::PRISM);
  prism.PrizmTrainingStartResult("");
  EXPECT_FALSE(prism.gameObject().activeSelf());
  EXPECT_EQ(questSaves_, saves);
}

TEST_F(TrainingSetUp, TheChooserPicksItsRoomAndReadsStatusesAtLevelFive) {
  using P = TrainingSelectPopup;
  // Room 1 would fit by level but is busy, rooms 2 and 3 are free at levels 2 and 3, and the
  // special room is busy. A result of 0 means no room: for rarity 6, rooms 2 and 3 are too low and
  // room 1 is taken.
  const std::vector<TrainingRoom> rooms = {Room(1, 5, 1, 100.0f, 600), Room(2, 2), Room(3, 3), Room(100, 6, 1, 10.0f)};
  EXPECT_EQ(P::ChooseRoom(rooms, P::ButtonOf("FUSION"), 4), 3);  // level 2 is too low for rarity 4
  EXPECT_EQ(P::ChooseRoom(rooms, P::ButtonOf("EXP"), 2), 2);
  EXPECT_EQ(P::ChooseRoom(rooms, P::ButtonOf("EXP"), 6), 0);  // never the special room
  for (const char* special : {"LEADER", "MAX_EXP", "MAX_FUSION", "LIMIT_BREAK"})
    EXPECT_EQ(P::ChooseRoom(rooms, P::ButtonOf(special), 1), 0) << special;  // room 100 busy
  // UPGRADE is no kind of the chooser, and a name it does not know comes back as a button of type
  // NONE.
  EXPECT_EQ(P::ButtonOf("UPGRADE").type, TrainingType::NONE);
  // MAX_EXP is ready only with its ticket.
  Design(700, 6, Properties::L, UnitType::E);
  HeroInfo h = Hero(6);
  h.nLevel = 1;
  EXPECT_EQ(P::StatusOf(h, P::ButtonOf("MAX_EXP")), S::TRAINING_NOT_ENOUGH_MATERIAL);
  CUserData::Instance().userInfoData.itemList.Set("P58", 1);
  EXPECT_EQ(P::StatusOf(h, P::ButtonOf("MAX_EXP")), S::TRAINING_ENOUGH_MATERIAL);
  EXPECT_EQ(P::StatusOf(Hero(7), P::ButtonOf("EXP")), S::TRAINING_ROOM_LV);
}

// Walks through the chooser's two refusals: a kind closed by player level answers with a toast,
// and an open kind without a fitting room answers with the error popup.
TEST_F(TrainingSetUp, TheChooserLocksByLevelAndAnswersNoRoomWithItsPopup) {
  Design(401, 4);
  Own(5, 401);
  CUserData::Instance().userInfoData.nLevel = 12;
  TrainingPanel& p = Open();
  CUserData::Instance().userInfoData.trainingList = {Room(1, 2), Room(100, 6, 1, 10.0f)};
  p.SetTrainingRoom("");
  PopupUI::Instance().ShowTrainingSelectPopup(5);
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::TRAINING_SELECT);
  ASSERT_NE(page, nullptr);
  TrainingSelectPopup& c = *page->GetComponent<TrainingSelectPopup>();
  // At level 12 this kind is locked. It is drawn grey with its lock showing, but the tap still
  // gets an answer, so the player learns why it is closed.
  engine::ui::Button* leader = c.ButtonNamed("LEADER");
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->gameObject().GetComponent<engine::ui::Sprite>()->spriteName(), "00_button_silver_gray_s");
  EXPECT_TRUE(leader->gameObject().transform().Find("Lock")->gameObject().activeSelf());
  c.OnClickButtonNamed("LEADER");
  EXPECT_EQ(LastToast(), engine::ui::Localization::Get("ERROR_LEVEL"));
  // A rarity-4 hero and only a level-2 room: no room.
  c.OnClickButtonNamed("FUSION");
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("TRAINING_ROOM_NOT_READY"));
}

// The whole loop against the sandbox's own rules, as the training sample account: the chooser,
// the set-up with the hero validated, the start, the tile counting down, the collect, the
// result, and its retry reopening the set-up with the same hero chosen.
class TrainingLoop : public TrainingTest, protected SetUpData {
 protected:
  // Requests go out as the sandbox's sample account, so its own rooms and prices answer. The hero,
  // its design and the price row are also put in the local model, because the client reads those
  // for its screens and checks before it asks the server.
  TrainingLoop() : TrainingTest(true) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1102;
    u.strLoginToken = "sandbox-token-1102";
    u.nLevel = 75;
    u.nCoins = 200000;
    Design(187, 4, Properties::F, UnitType::G, UnitSType::NONE, 188);
    Own(11009, 187, 1);
    Price("TRAINING_EXP_3_1", "C1500", 3600);
    heroes::InstallHeroCard();  // the card the chooser closes as it opens the set-up
  }
  // The card is reached through a shared instance and would outlive this fixture, so it is reset
  // for the next test.
  ~TrainingLoop() override { heroes::HeroDetailUI::Reset(); }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
};

TEST_F(TrainingLoop, ChooserSetUpStartCountdownCollectResultAndRetry) {
  TrainingPanel& menu = Open();
  // The chooser picks from the room list, so the server's five rooms must have arrived before it
  // opens.
  ASSERT_TRUE(RunUntil([&] { return CUserData::Instance().userInfoData.trainingList.size() == 5; }));
  PopupUI::Instance().ShowTrainingSelectPopup(11009);
  auto* chooser =
      PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::TRAINING_SELECT)->GetComponent<TrainingSelectPopup>();
  ASSERT_NE(chooser, nullptr);
  chooser->OnClickButtonNamed("EXP");  // room 4, level 3: the first free room a rarity 4 fits
  TrainingRoomSetPanel* set = nullptr;
  // The panel is looked up anew on each pass, since its component may not be there until the
  // chooser has opened it. Waiting for the base hero as well makes sure that the hero has been
  // chosen before the start is tapped.
  ASSERT_TRUE(RunUntil([&] {
    set = menu.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>();
    return set && menu.i_objTrainingSetPanel->activeSelf() && set->BaseHeroInfo();
  }));
  EXPECT_EQ(set->TrainingRoomInfo().nRoomId, 4);
  EXPECT_EQ(set->BaseHeroInfo()->nId, 11009);
  const std::int64_t coins = CUserData::Instance().userInfoData.nCoins;
  set->OnClickExpStart("exp_1");
  ASSERT_TRUE(RunUntil([&] { return !menu.i_objTrainingSetPanel->activeSelf(); }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, coins - 1500);  // the sandbox's row
  // Slots count from 0 and rooms from 1, so room 4 sits in slot 3, as the next check confirms.
  const int slot = 3;
  ASSERT_EQ(menu.Slot(slot)->nRoomId, 4);
  EXPECT_NE(menu.Slot(slot)->nRoomStatus, 0);
  const float left = menu.Slot(slot)->fRemindTime;
  // The training lasts 3600 seconds; the lower bound leaves 100 of them for time passed since the
  // start.
  EXPECT_GT(left, 3500.0f);
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  EXPECT_LT(menu.Slot(slot)->fRemindTime, left);  // counting down
  // An hour later on both clocks the menu asks for its rooms again; the finished tile collects.
  world_->server().AdvanceClock(3601);
  // The client's offset moves by the same 3601 seconds as the server's clock, one past the hour.
  // If only one moved, the two would disagree on whether the training is over.
  CUserData::Instance().userInfoData.nTimeGap += 3601;
  menu.OnActive();
  ASSERT_TRUE(RunUntil([&] { return menu.Slot(slot)->fRemindTime <= 0.0f; }));
  // The same call opens the room information for a free room; on a finished one it collects and
  // leads to the result.
  menu.OnClickTrainingRoom(slot);
  ASSERT_TRUE(RunUntil([] { return EffectPopupUI::IsVisible(); }));
  EffectPopupUI::Instance().OnClickRetry();
  ASSERT_TRUE(RunUntil([&] { return menu.i_objTrainingSetPanel->activeSelf() && set->BaseHeroInfo(); }));
  EXPECT_EQ(set->BaseHeroInfo()->nId, 11009);
  EXPECT_EQ(set->TrainingRoomInfo().nRoomId, 4);
}

// The sample English table, as the client reads it.
std::string SampleEnglish() {
  const std::filesystem::path source = testsupport::SourceTree();
  // If the file cannot be opened the stream yields an empty string, which the caller notices
  // because no text is loaded.
  std::ifstream in(source / "sandbox" / "data" / "localization" / "Localization_EN_US.csv");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A start the server refuses (for want of money, a hero or a price row), tapped on the set-up's exp tier: the toast
// reads the refusal in the player's words and the panel stays with its hero.
TEST_F(TrainingLoop, ARefusedStartTappedToastsItsReasonAndKeepsThePanel) {
  // The expected toasts are the English lines themselves, so the real table has to be loaded and
  // its locale set before the first refusal.
  ASSERT_GT(engine::ui::Localization::LoadCsv("EN_US", SampleEnglish()), 0u);
  engine::ui::Localization::SetLocale("EN_US");
  TrainingPanel& menu = Open();
  ASSERT_TRUE(RunUntil([&] { return CUserData::Instance().userInfoData.trainingList.size() == 5; }));
  const struct {
    const char* reason;
    const char* shown;
  } cases[] = {{"SERVERERROR_NOT_ENOUGH_COINS", "Not enough coins."},
               {"SERVERERROR_NOT_ENOUGH_GEMS", "Not enough gems."},
               {"SERVERERROR_TRAINING_HERO", "This hero cannot train."},
               {"SERVERERROR_TRAINING_PRICE", "This training is not available now."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    PopupUI::Instance().ShowTrainingSelectPopup(11009);
    // Half a second for the popup to settle, so that the tap lands on a button in its final place.
    world_->RunUntil(
        client_.engine(), [] { return false; }, 0.5);
    ASSERT_TRUE(client_.Tap(PopupUI::Instance()
                                .MenuPanel(PopupUI::PopupMenu::TRAINING_SELECT)
                                ->GetComponent<TrainingSelectPopup>()
                                ->ButtonNamed("EXP")
                                ->gameObject()));
    ASSERT_TRUE(RunUntil([&] {
      auto* set = menu.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>();
      return set && menu.i_objTrainingSetPanel->activeSelf() && set->BaseHeroInfo();
    }));
    world_->RunUntil(
        client_.engine(), [] { return false; }, 0.5);
    // Queued just before the tap, so this start gets the refusal in place of the sandbox's own
    // answer. The HTTP status is still 200: the refusal is carried by the result value and the
    // reason in the body.
    world_->server().ScriptReply("training.set.room.php",
                                 {200, std::string(R"({"result":2,"reason":")") + c.reason + R"("})"});
    ASSERT_TRUE(client_.Tap(menu.i_objTrainingSetPanel->transform().Find("ExpMode")->Find("Tier")->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return LastToast() == c.shown; })) << LastToast();
    EXPECT_TRUE(menu.i_objTrainingSetPanel->activeSelf());
    EXPECT_EQ(menu.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>()->BaseHeroInfo()->nId, 11009);
    // Puts the screen back for the next reason: the panel is hidden by hand because a refused
    // start leaves it open, and the toast must be gone before another one is read.
    menu.i_objTrainingSetPanel->SetActive(false);
    ASSERT_TRUE(AwaitToastClosed());
  }
}

// The same loop through a finger's taps: the chooser's kind, the set-up's first exp tier and the
// finished tile, which opens the result; every shown control of each step takes its tap.
TEST_F(TrainingLoop, TapsStartARoomWithAHeroAndCollectIt) {
  TrainingPanel& menu = Open();
  ASSERT_TRUE(RunUntil([&] { return CUserData::Instance().userInfoData.trainingList.size() == 5; }));
  // Reports whether the target could be tapped, then runs half a second so that what the tap set
  // off can play out before the next step.
  auto tap = [&](const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    world_->RunUntil(
        client_.engine(), [] { return false; }, 0.5);
    return found;
  };
  // Each control under the root that a tap fails to reach becomes a failure of its own. These are
  // not fatal, so one run lists them all and the loop still goes on.
  auto reached = [](const engine::GameObject& root) {
    for (const std::string& line : taptest::UnreachedReceivers(root)) ADD_FAILURE() << line;
  };
  reached(menu.gameObject());
  // The hero card as the TEAM inventory opens it: its training button opens the chooser for
  // the card's hero.
  heroes::HeroDetailUI::Instance().ShowTeamPanelMode(
      CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(11009)), nullptr,
      false);
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  ASSERT_TRUE(client_.Tap("Button_T"));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  ASSERT_NE(PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::TRAINING_SELECT), nullptr);
  auto* chooser =
      PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::TRAINING_SELECT)->GetComponent<TrainingSelectPopup>();
  ASSERT_NE(chooser, nullptr);
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  reached(chooser->gameObject());
  ASSERT_TRUE(tap(chooser->ButtonNamed("EXP")->gameObject()));
  TrainingRoomSetPanel* set = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    set = menu.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>();
    return set && menu.i_objTrainingSetPanel->activeSelf() && set->BaseHeroInfo();
  }));
  EXPECT_FALSE(heroes::HeroDetailUI::IsVisible());  // the choice closes the card
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  reached(*menu.i_objTrainingSetPanel);
  const engine::Transform* tiers = menu.i_objTrainingSetPanel->transform().Find("ExpMode");
  ASSERT_NE(tiers, nullptr);
  ASSERT_TRUE(tap(tiers->Find("Tier")->gameObject()));  // exp_1
  ASSERT_TRUE(RunUntil([&] { return !menu.i_objTrainingSetPanel->activeSelf(); }));
  const int slot = 3;
  ASSERT_EQ(menu.Slot(slot)->nRoomId, 4);
  EXPECT_EQ(menu.Slot(slot)->nHeroId, 11009);
  world_->server().AdvanceClock(3601);
  CUserData::Instance().userInfoData.nTimeGap += 3601;
  // Leaving and coming back asks for the rooms again; the finished tile then collects.
  for (LobbyMenu m : {LobbyMenu::MAIN, LobbyMenu::TRAINING}) {
    CLobbyUIManager::Find()->ShowPanel(m);
    ASSERT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
  }
  ASSERT_TRUE(RunUntil([&] { return menu.Slot(slot)->fRemindTime <= 0.0f; }));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 1.0);
  // Tiles are named by slot and not by room id, so room 4 is found as "Room3".
  const engine::Transform* tile = menu.gameObject().transform().Find("Room" + std::to_string(slot));
  ASSERT_NE(tile, nullptr);
  ASSERT_TRUE(tap(tile->gameObject()));
  ASSERT_TRUE(RunUntil([] { return EffectPopupUI::IsVisible(); }));
  // The sequence plays out with the retry up (the hero can train again), a tap on the card
  // moving a bonus banner on when the run earned one; the exit beside the retry then leaves the
  // result for the training screen, the room collected.
  EffectPopupUI& result = EffectPopupUI::Instance();
  // At most 40 rounds of half a second, so a sequence that never ends fails at the check below
  // after 20 seconds instead of hanging. Step 2 is the one that waits for a tap, and step 0 means
  // the sequence is over.
  for (int i = 0; i < 40 && result.step() != 0; ++i) {
    if (result.step() == 2) {
      ASSERT_TRUE(client_.Tap("Tap"));
    }
    world_->RunUntil(
        client_.engine(), [] { return false; }, 0.5);
  }
  ASSERT_EQ(result.step(), 0);
  const std::string exitText = engine::ui::Localization::Get("TRAINING_RESULT_EXIT");
  EXPECT_TRUE(EffectPopupUI::Instance().retryShown());
  ASSERT_TRUE(client_.Tap(exitText));
  ASSERT_TRUE(RunUntil([] { return !EffectPopupUI::IsVisible(); }));
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::TRAINING);
  // The slot has to be free again with the hero gone from it, which shows that leaving the result
  // kept the collection and did not start the training anew.
  EXPECT_EQ(menu.Slot(slot)->nRoomStatus, 0);
  EXPECT_NE(menu.Slot(slot)->nHeroId, 11009);
  reached(menu.gameObject());
}

}  // namespace
}  // namespace trainingtest
