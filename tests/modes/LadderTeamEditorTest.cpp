// The ladders' team editor on the arena's policy row, on the virtual clock in the lobby: the
// teams read from the player model, the edits by taps on the slots and the hero list, the
// hero card's messages, paging, the sort and the save text the arena sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "core/ui/PopupUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/arena/ArenaTeamEditor.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/ladder/TeamStrip.h"
#include "net/CWWWConnect.h"
#include "support/LogCapture.h"

using modes::ArenaTeamContext;
using modes::ArenaTeamEditor;
using modes::LadderTeamEditor;

namespace {

constexpr const char* kSave = "inven.change.team.php?current_team=";

class LadderTeamEditorTest : public lobbytest::LobbyTest {
 protected:
  LadderTeamEditorTest() : LobbyTest(false, [] { heroes::InstallStageHeroCells(); }) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 60;
    for (int id = 1; id <= 10; ++id) Hero(id, 100 + id, 10);
    u.nHeroArenaTeamList = {1, 2, 0, 0, 0, 0};
    u.nHeroArenaTeamList_2 = {3, 0, 0, 0, 0, 0};
    u.nHeroArenaTeamList_3 = {4, 5, 0, 0, 0, 0};
    u.nCurrentArenaTeam = 6;
    Screens().calls.clear();
  }

  // An owned hero (inventory id) of a design of its own with that base hero and cost.
  static void Hero(int id, int base, int cost) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 2000 + id;
    row->nBaseHeroId = base;
    row->nCost = cost;
    row->nRarity = 1 + id % 5;
    row->nMaxEvolutionRarirty = 6;
    row->nBaseAttack = row->nMaxAttack = 100 + 10 * id;
    row->nBaseHP = row->nMaxHP = 1000;
    row->nBaseDefense = row->nMaxDefense = 50;
    row->fBaseAttackSpeed = 1.0f;
    CGameManager::Instance().GameData().dicHeroDesc.Set(row->nHeroId, row);
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 2000 + id;
    mine.nExp = id * 50;
    CUserData::Instance().userInfoData.heroList.Set(id, mine);
  }
  static HeroInfo Owned(int id) {
    return CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(id));
  }
  static std::vector<int>& Arena(int n) {
    UserInfo& u = CUserData::Instance().userInfoData;
    return n == 1 ? u.nHeroArenaTeamList : n == 2 ? u.nHeroArenaTeamList_2 : u.nHeroArenaTeamList_3;
  }
  static lobby::RecordingHeroCellScreens& Screens() { return *LobbyHooks::Current().neighbours.heroCellStandIn; }

  LadderTeamEditor& Editor(ArenaTeamContext context = {}) {
    engine::GameObject* panel = OpenMenu(LobbyMenu::ARENA_INFO);
    EXPECT_NE(panel, nullptr);
    LadderTeamEditor* e = ArenaTeamEditor::Open(*panel, std::move(context));
    client_.Steps(2, 1.0 / 60.0);
    return *e;
  }
  // The list cell showing the hero of this inventory id.
  engine::GameObject* Cell(LadderTeamEditor& e, int id) {
    for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
      engine::GameObject* cell = ref.Get();
      auto* c = cell ? cell->GetComponent<heroes::HeroButtonScript>() : nullptr;
      if (c && c->hero() && c->hero()->nId == id) return cell;
    }
    return nullptr;
  }
  bool TapSlot(LadderTeamEditor& e, int slot) { return client_.Tap(e.slot(e.currentTeam(), slot)->gameObject()); }
};

// Opening reads the player's teams: a second hero of a base hero already in the team leaves
// it and the team counts as changed; a hero the account does not own is drawn empty, costs
// nothing and keeps its id; the stored team id picks the shown team.
TEST_F(LadderTeamEditorTest, OpeningCleansDuplicatesAndKeepsUnownedIds) {
  Hero(11, 101, 12);  // shares hero 1's base hero
  Arena(1) = {1, 11, 2, 0, 0, 0};
  Arena(3) = {4, 999, 0, 0, 0, 0};
  CUserData::Instance().userInfoData.nCurrentArenaTeam = 13;
  LadderTeamEditor& e = Editor();
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 0, 2, 0, 0, 0}));
  EXPECT_TRUE(e.isChanged(1));
  EXPECT_FALSE(e.isChanged(2));
  EXPECT_FALSE(e.isChanged(3));
  EXPECT_EQ(e.currentTeam(), 3);
  EXPECT_EQ(Arena(3)[1], 999);
  EXPECT_EQ(e.teamCost(3), 10);
  EXPECT_TRUE(e.slot(3, 1)->emptyShown());
  EXPECT_EQ(e.costText(), "10 / 60");
  EXPECT_EQ(e.SaveCommand(),
            std::string(kSave) + "13&team_type=ARENA&team_power=&inven_guide=&herolist_id=6,1,0,2,0,0,0");
}

TEST_F(LadderTeamEditorTest, AnUnknownStoredTeamShowsTheFirstAndStoresItsId) {
  CUserData::Instance().userInfoData.nCurrentArenaTeam = 7;
  LadderTeamEditor& e = Editor();
  EXPECT_EQ(e.currentTeam(), 1);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentArenaTeam, 6);
  EXPECT_EQ(e.slot(1, 0)->gameObject().activeSelf(), true);
  EXPECT_EQ(e.slot(2, 0)->gameObject().activeSelf(), false);
}

// The save names the current team's id and every edited team, in team order, each as its id
// and six slots; with no team edited it is still sent, with an empty list.
TEST_F(LadderTeamEditorTest, SaveTextNamesTheCurrentTeamAndEveryEditedTeam) {
  LadderTeamEditor& e = Editor();
  EXPECT_EQ(e.SaveCommand(), std::string(kSave) + "6&team_type=ARENA&team_power=&inven_guide=&herolist_id=");
  e.SetTeam(2);
  e.ReleaseTeam(Owned(3));
  e.SetTeam(1);
  e.ReleaseTeam(Owned(2));
  e.SetTeam(2);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentArenaTeam, 12);
  EXPECT_EQ(e.SaveCommand(),
            std::string(kSave) +
                "12&team_type=ARENA&team_power=&inven_guide=&herolist_id=6,1,0,0,0,0,0|12,0,0,0,0,0,0");
  EXPECT_EQ(e.ChangedTeamsText(), "6,1,0,0,0,0,0|12,0,0,0,0,0,0");
}

// Leaving the panel sends the save once, edited or not; a second leave sends nothing more.
TEST_F(LadderTeamEditorTest, LeavingWithoutAnEditStillSendsTheSave) {
  LadderTeamEditor& e = Editor();
  CWWWConnect::m_currentServer.nKey = 1;
  CWWWConnect::m_currentServer.strURL = "http://127.0.0.1:9/world/";  // nothing answers: the save stays queued
  const std::size_t before = CWWWConnect::Instance().QueueSize();
  const std::string text = e.SaveCommand();
  e.gameObject().SetActive(false);
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), before + 1);
  EXPECT_EQ(text, std::string(kSave) + "6&team_type=ARENA&team_power=&inven_guide=&herolist_id=");
  e.gameObject().SetActive(true);
  e.gameObject().SetActive(false);
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), before + 1);
  CWWWConnect::m_currentServer = {};
}

// By taps: an empty slot opens the list for it, a hero cell fills it; a filled slot opens the
// hero card; an empty slot and then the leader's slot exchange the two and mark the team.
TEST_F(LadderTeamEditorTest, TapsPlaceAHeroOpenTheCardAndSwapSlots) {
  LadderTeamEditor& e = Editor();
  ASSERT_TRUE(TapSlot(e, 3));
  EXPECT_TRUE(e.isInvenShown());
  EXPECT_EQ(e.selectMode(), LadderTeamEditor::SelectMode::SELECT_INVEN);
  EXPECT_EQ(e.targetPosition(), 3);
  EXPECT_TRUE(e.topDimShown());
  client_.Steps(2, 1.0 / 60.0);
  engine::GameObject* cell = Cell(e, 7);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 2, 0, 7, 0, 0}));
  EXPECT_TRUE(e.isChanged(1));
  EXPECT_EQ(e.selectMode(), LadderTeamEditor::SelectMode::NONE);
  EXPECT_EQ(e.teamCost(1), 30);

  ASSERT_TRUE(TapSlot(e, 1));
  EXPECT_EQ(Screens().calls, (std::vector<std::string>{"HeroDetailUI.ShowArenaMode 2"}));
  EXPECT_TRUE(e.IsSelectMode());
}

TEST_F(LadderTeamEditorTest, TwoSlotTapsSwapAndMarkTheTeamChanged) {
  LadderTeamEditor& e = Editor();
  ASSERT_TRUE(TapSlot(e, 4));
  ASSERT_TRUE(TapSlot(e, 0));
  EXPECT_EQ(Arena(1), (std::vector<int>{0, 2, 0, 0, 1, 0}));
  EXPECT_TRUE(e.isChanged(1));
  EXPECT_EQ(e.ChangedTeamsText(), "6,0,2,0,0,1,0");
  EXPECT_EQ(e.leaderText(), "");
}

// The hero card's buttons: a position change then a pick of a team hero in the list swaps
// the two; a release empties the hero's slot; a card message for a hero not in the team
// changes nothing.
TEST_F(LadderTeamEditorTest, HeroCardMessagesMoveAndReleaseTeamHeroes) {
  LadderTeamEditor& e = Editor();
  ASSERT_TRUE(TapSlot(e, 2));  // the list open for slot 2
  client_.Steps(2, 1.0 / 60.0);
  engine::GameObject* one = Cell(e, 1);
  ASSERT_NE(one, nullptr);
  e.gameObject().SendMessage("ChangeHeroMode", engine::Value(Cell(e, 2)));
  EXPECT_EQ(e.targetPosition(), 1);
  ASSERT_TRUE(client_.Tap(*one));  // hero 1 is in the team: the pick swaps slots 0 and 1
  EXPECT_EQ(Arena(1), (std::vector<int>{2, 1, 0, 0, 0, 0}));
  e.ShowInven(true);
  client_.Steps(2, 1.0 / 60.0);
  e.gameObject().SendMessage("ReleaseTeam", engine::Value(Cell(e, 1)));
  EXPECT_EQ(Arena(1), (std::vector<int>{2, 0, 0, 0, 0, 0}));
  e.gameObject().SendMessage("ReleaseTeam", engine::Value(Cell(e, 9)));
  EXPECT_EQ(Arena(1), (std::vector<int>{2, 0, 0, 0, 0, 0}));
}

// The card's join offers slots by base hero and free cost; a slot not offered ignores taps,
// an offered one takes the hero.
TEST_F(LadderTeamEditorTest, JoinOffersSlotsByBaseHeroAndFreeCost) {
  Hero(11, 101, 12);  // hero 1's base hero, 2 dearer
  Hero(12, 112, 40);  // fits exactly: 60 - 20 = 40
  Hero(13, 113, 41);  // one over
  struct Case {
    int hero;
    int cap;
    std::vector<bool> offered;
  };
  const Case cases[] = {
      {11, 60, {true, false, false, false, false, false}},   // only its base hero's slot
      {11, 21, {false, false, false, false, false, false}},  // the exchange would pass the cap
      {12, 60, {true, true, true, true, true, true}},
      {13, 60, {true, true, false, false, false, false}},  // only by replacing a hero
  };
  int cap = 60;
  LadderTeamEditor& e = Editor({.costCap = [&cap] { return cap; }});
  for (const Case& c : cases) {
    cap = c.cap;
    e.SetTeamInfo();
    e.JoinTeam(Owned(c.hero));
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(e.slot(1, s)->selectShown(), c.offered[s]) << c.hero << " slot " << s;
      EXPECT_EQ(e.slot(1, s)->target() != nullptr, c.offered[s]) << c.hero << " slot " << s;
    }
  }
  cap = 60;
  e.SetTeamInfo();
  e.JoinTeam(Owned(12));
  ASSERT_TRUE(TapSlot(e, 5));
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 2, 0, 0, 0, 12}));
  EXPECT_EQ(e.costText(), "60 / 60");
  e.JoinTeam(Owned(13));
  EXPECT_FALSE(e.slot(1, 2)->selectShown());
  testsupport::LogCapture log;
  ASSERT_TRUE(TapSlot(e, 2));  // not offered: nothing but a logged line
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 2, 0, 0, 0, 12}));
  EXPECT_TRUE(log.Has("slot 2 is not offered"));
}

// The ban check the arena lends locks a banned team hero in place with its mark, and the list
// row of a banned hero cannot be picked.
TEST_F(LadderTeamEditorTest, BannedHeroesAreLockedAndCannotBePicked) {
  LadderTeamEditor& e = Editor({.isBanHero = [](const HeroInfo& h) { return h.nId == 2 || h.nId == 8; }});
  EXPECT_TRUE(e.slot(1, 1)->IsLock());
  EXPECT_TRUE(e.slot(1, 1)->banShown());
  EXPECT_FALSE(e.slot(1, 0)->IsLock());
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 2, 0, 0, 0, 0}));
  ASSERT_TRUE(TapSlot(e, 3));
  client_.Steps(2, 1.0 / 60.0);
  ASSERT_NE(Cell(e, 8), nullptr);
  ASSERT_TRUE(client_.Tap(*Cell(e, 8)));
  EXPECT_EQ(Arena(1)[3], 0);
  ASSERT_TRUE(client_.Tap(*Cell(e, 9)));
  EXPECT_EQ(Arena(1)[3], 9);
}

// Paging by the arrows: the next page becomes the current team with its id stored, the dots
// follow, the arrows hide at the ends, and the power flashes when it changes (never on the
// first power shown).
TEST_F(LadderTeamEditorTest, ArrowsPageTheTeamsAndThePowerFlashes) {
  LadderTeamEditor& e = Editor();
  modes::TeamStrip& strip = *e.strip();
  EXPECT_FALSE(strip.leftArrow()->activeSelf());
  EXPECT_EQ(e.powerFlashes(), 0);
  ASSERT_TRUE(client_.Tap(*strip.rightArrow()));
  Seconds(1.0);
  EXPECT_EQ(e.currentTeam(), 2);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentArenaTeam, 12);
  EXPECT_EQ(strip.dotSprites(), (std::vector<std::string>{"00_indi_point_a", "00_indi_point_b", "00_indi_point_a"}));
  EXPECT_EQ(e.powerFlashes(), 1);
  EXPECT_TRUE(e.slot(2, 0)->gameObject().activeSelf());
  EXPECT_FALSE(e.slot(1, 0)->gameObject().activeSelf());
  ASSERT_TRUE(client_.Tap(*strip.rightArrow()));
  Seconds(1.0);
  EXPECT_EQ(e.currentTeam(), 3);
  EXPECT_FALSE(strip.rightArrow()->activeSelf());
  EXPECT_TRUE(strip.leftArrow()->activeSelf());
  e.OnClickRightArrow();
  EXPECT_EQ(e.currentTeam(), 3);
}

// The sort page: keeps the request it is handed.
class FakeSortPage : public engine::Component, public popupmenu::ISortPanel {
  ENGINE_COMPONENT(FakeSortPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeSortPage>&) {}
  inline static popupmenu::SortRequest last;
  void ShowSort(engine::GameObject*, const popupmenu::SortRequest& request) override { last = request; }
};

// The sort button opens the popup with the fourteen keys and the stored key and order; its
// answer is stored under "arena_sort" and the list sorts by the stored key and order.
TEST_F(LadderTeamEditorTest, TheListSortsByTheStoredKeyAndOrder) {
  for (int id = 1; id <= 10; ++id) Hero(id, 100 + id, 5 + (id * 7) % 10);
  PopupUI::RegisterMenu(PopupUI::PopupMenu::SORT, PopupUI::PageBuilder<FakeSortPage>(PopupUI::PopupMenu::SORT));
  LadderTeamEditor& e = Editor();
  e.ShowInven(true);
  client_.Steps(2, 1.0 / 60.0);
  engine::Transform* inven = e.gameObject().transform().Find("Inven");
  engine::Transform* sort = inven ? inven->Find("Sort") : nullptr;
  ASSERT_NE(sort, nullptr);
  ASSERT_TRUE(client_.Tap(sort->gameObject()));
  const popupmenu::SortRequest& r = FakeSortPage::last;
  EXPECT_EQ(r.defaultKey, "RARITY");
  EXPECT_EQ(r.order, 0);
  EXPECT_EQ(r.keys, (std::vector<std::string>{"RARITY", "POWER", "ATTACK", "DEFENSE", "HP", "COST", "LEVEL", "PROPERTY",
                                              "UNITTYPE", "GET", "FUSION", "LOCK", "GENDER", "GPA"}));
  ASSERT_TRUE(r.apply);
  SharedSortFilter::Filter().sortingKey = "LEVEL";
  SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::ASCENDING;
  r.apply();
  PopupUI::Instance().Hide();
  EXPECT_EQ(engine::StoredSettings::Current().GetString("arena_sort"), "LEVEL");
  e.OnChangeSortValue("COST", 1);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("arena_sort"), "COST");
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("arena_sort_order"), 1);
  ASSERT_EQ(e.invenRows().size(), 10u);
  for (std::size_t i = 1; i < e.invenRows().size(); ++i)
    EXPECT_LE(e.invenRows()[i - 1].nCost, e.invenRows()[i].nCost) << i;
  e.OnChangeSortValue("COST", 0);
  for (std::size_t i = 1; i < e.invenRows().size(); ++i)
    EXPECT_GE(e.invenRows()[i - 1].nCost, e.invenRows()[i].nCost) << i;
}

}  // namespace

namespace {

// The list's buttons by taps: the toggle opens and closes the list, its "X" closes it and
// ends the choice; a tap on the dim ends a slot choice and redraws.
TEST_F(LadderTeamEditorTest, TheListButtonsAndTheDimWorkByTaps) {
  LadderTeamEditor& e = Editor();
  // The toggle shows "Heroes", as does the lobby's own menu button: tapped by its object.
  engine::GameObject& toggle = *engine::GameObject::Find("TeamSelect");
  ASSERT_TRUE(client_.Tap(toggle));
  EXPECT_TRUE(e.isInvenShown());
  EXPECT_EQ(e.invenRows().size(), 10u);
  EXPECT_EQ(e.invenCostText(), "20 / 60");
  ASSERT_TRUE(client_.Tap(toggle));
  EXPECT_FALSE(e.isInvenShown());
  ASSERT_TRUE(TapSlot(e, 2));
  ASSERT_TRUE(client_.Tap("X"));
  EXPECT_FALSE(e.isInvenShown());
  EXPECT_FALSE(e.IsSelectMode());
  EXPECT_EQ(e.selectMode(), LadderTeamEditor::SelectMode::NONE);
  ASSERT_TRUE(TapSlot(e, 2));
  ASSERT_TRUE(e.topDimShown());
  ASSERT_TRUE(client_.Tap(*engine::GameObject::Find("TopDim")));
  EXPECT_FALSE(e.topDimShown());
  EXPECT_FALSE(e.isInvenShown());
  EXPECT_FALSE(e.IsSelectMode());
}

// A slot tap of 90 and up opens the last opponent's hero of that index on the hero card;
// without that hero nothing opens.
TEST_F(LadderTeamEditorTest, OpponentPositionsOpenTheOpponentsHero) {
  HeroInfo enemy;
  enemy.nId = 77;
  LadderTeamEditor& e = Editor({.opponentHero = [&enemy](int i) { return i == 2 ? &enemy : nullptr; }});
  e.OnSelectHero(92);
  e.OnSelectHero(93);
  EXPECT_EQ(Screens().calls, (std::vector<std::string>{"HeroDetailUI.ShowMode 77"}));
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 2, 0, 0, 0, 0}));
}

// A team holding a rented hero whose rental has run out cannot start; others can.
TEST_F(LadderTeamEditorTest, AnExpiredRentalMakesItsTeamImpossible) {
  CUserData::Instance().userInfoData.heroList.Find(3)->nSubStat3 = 2000010100;
  CUserData::Instance().userInfoData.heroList.Find(4)->nSubStat3 = 2099010100;
  LadderTeamEditor& e = Editor();
  EXPECT_TRUE(e.isPossible(1));
  EXPECT_FALSE(e.isPossible(2));
  EXPECT_TRUE(e.isPossible(3));
}

}  // namespace

namespace {

// Dragging the pages: while the drag lasts every team's slots are out; on release the page
// nearest the window's centre is centred and becomes the current team, alone on the strip.
TEST_F(LadderTeamEditorTest, DraggingThePagesChangesTheCurrentTeam) {
  LadderTeamEditor& e = Editor();
  const auto seen = engine::ui::FindOnScreen(e.slot(1, 1)->gameObject());
  ASSERT_TRUE(seen.has_value());
  const engine::Vec2 at = seen->centre();
  auto& d = client_.driver();
  d.Press(at);
  client_.Steps(1, 1.0 / 60.0);
  for (int k = 1; k <= 5; ++k) {
    d.Move({at.x - 100.0f * static_cast<float>(k), at.y});
    client_.Steps(1, 1.0 / 60.0);
  }
  EXPECT_TRUE(e.slot(2, 0)->gameObject().activeSelf());
  EXPECT_TRUE(e.slot(3, 0)->gameObject().activeSelf());
  d.Release({at.x - 500.0f, at.y});
  Seconds(1.5);
  EXPECT_EQ(e.currentTeam(), 2);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentArenaTeam, 12);
  EXPECT_TRUE(e.slot(2, 0)->gameObject().activeSelf());
  EXPECT_FALSE(e.slot(1, 0)->gameObject().activeSelf());
  EXPECT_FALSE(e.slot(3, 0)->gameObject().activeSelf());
}

}  // namespace

namespace {

// With the heroes library's hero card: its buttons hand the hero back to the editor.
class LadderTeamCardTest : public LadderTeamEditorTest {
 protected:
  LadderTeamCardTest() { heroes::InstallHeroes(); }
  ~LadderTeamCardTest() override {
    heroes::HeroDetailUI::Reset();
    heroes::HeroDetailUI::Panels() = {};
  }
  // The card's button of this caption (the tests run without the localisation table).
  bool TapCardButton(const char* name) {
    client_.Steps(40, 1.0 / 60.0);  // the card's opening
    return client_.Tap(name);
  }
};

// By taps through the card: a team hero's release empties its slot; its position change
// opens the list for its slot and a picked hero takes it.
TEST_F(LadderTeamCardTest, TheHeroCardReleasesAndMovesTeamHeroes) {
  LadderTeamEditor& e = Editor();
  ASSERT_TRUE(TapSlot(e, 1));
  ASSERT_TRUE(TapCardButton("HERO_DETAIL_RELEASE"));
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_EQ(Arena(1), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(e.isChanged(1));
  ASSERT_TRUE(TapSlot(e, 0));
  ASSERT_TRUE(TapCardButton("HERO_DETAIL_CHANGE"));
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_EQ(e.selectMode(), LadderTeamEditor::SelectMode::SELECT_INVEN);
  EXPECT_EQ(e.targetPosition(), 0);
  ASSERT_NE(Cell(e, 5), nullptr);
  ASSERT_TRUE(client_.Tap(*Cell(e, 5)));
  EXPECT_EQ(Arena(1), (std::vector<int>{5, 0, 0, 0, 0, 0}));
}

}  // namespace

namespace {

// A ladder that keeps its teams on the device stores them on leaving and sends no save.
TEST_F(LadderTeamEditorTest, DeviceTeamsAreStoredAndNotSent) {
  engine::GameObject* panel = OpenMenu(LobbyMenu::ARENA_INFO);
  modes::LadderPolicy policy = ArenaTeamEditor::Policy();
  policy.name = "device";
  int stores = 0;
  policy.storage = modes::TeamStorage::DEVICE;
  policy.storeOnDevice = [&stores] { ++stores; };
  LadderTeamEditor* e = LadderTeamEditor::Make(*panel, policy);
  e->Open();
  CWWWConnect::m_currentServer.nKey = 1;
  CWWWConnect::m_currentServer.strURL = "http://127.0.0.1:9/world/";
  const std::size_t before = CWWWConnect::Instance().QueueSize();
  e->gameObject().SetActive(false);
  EXPECT_EQ(stores, 1);
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), before);
  CWWWConnect::m_currentServer = {};
}

}  // namespace
