// The representative-hero popup against the sandbox's sample account 1101: rentals are not
// listed, a pick and OK send the choice and the header is told after the answer; the back key
// drops a pending pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/SharedSortFilter.h"
#include "engine/input/Input.h"
#include "engine/settings/StoredSettings.h"
#include "heroes/card/LeaderHeroPopupUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "support/HeadlessClient.h"
#include "support/sandbox/SandboxWorld.h"

using heroes::LeaderHeroPopupUI;

namespace herotest {
namespace {

// The header's side: counts the redraws it is asked for.
class FakeHeader : public engine::Component {
  ENGINE_COMPONENT(FakeHeader, engine::Component)
 public:
  // The popup is handed only the header's GameObject, so its calls have to find these methods by
  // name. A method left out of this binding would leave its counter at 0.
  static void Bind(engine::ClassBinder<FakeHeader>& b) {
    b.Method("SetRepresentativeHero", &FakeHeader::SetRepresentativeHero);
    b.Method("SetPlayerStat", &FakeHeader::SetPlayerStat);
  }
  int stats = 0;
  void SetPlayerStat() { ++stats; }
  int redraws = 0;
  void SetRepresentativeHero() { ++redraws; }
};

// The sort page: keeps the request it is handed.
class FakeSortPage : public engine::Component, public popupmenu::ISortPanel {
  ENGINE_COMPONENT(FakeSortPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeSortPage>&) {}
  // Static because the popup layer builds the page and the test holds no pointer to it. It is a
  // copy of the request, so it stays readable after the page closes, and it also carries over to
  // later tests in the same process.
  inline static popupmenu::SortRequest last;
  void ShowSort(engine::GameObject*, const popupmenu::SortRequest& request) override { last = request; }
};

// The name page: the popup layer stores the receiver and OK method of its request.
class FakeNamePage : public engine::Component, public popupmenu::INicknameEditPanel {
  ENGINE_COMPONENT(FakeNamePage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeNamePage>&) {}
  // Both methods stay empty: the test reads what PopupUI stored for the page and delivers the OK
  // message itself.
  void SetNicknameChange() override {}
  void SetGuildnameChange(const std::string&, int, bool) override {}
};

class LeaderHeroPopupTest : public ::testing::Test {
 protected:
  // Starts the server and signs in, then overwrites the user and fills the hero list by hand. Each
  // test calls Show itself, so it can still add heroes or change design rows first.
  LeaderHeroPopupTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 7, .silentClips = true}) {
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
    // allow that. After a failed start the rest of the setup still runs.
    EXPECT_TRUE(world_.Start()) << world_.server().error();
    world_.SignIn();
    UserInfo& u = CUserData::Instance().userInfoData;
    // Written after SignIn, so that this id, token and representative are the ones standing when a
    // test begins.
    u.nUserId = 1101;
    u.strLoginToken = "sandbox-token-1101";
    u.nRepresentativeHeroId = 11001;
    u.nLevel = 10;
    // The account's heroes as the sandbox seeds them; 11005 is rented.
    const int heroes[][2] = {{11001, 429}, {11002, 664}, {11003, 531}, {11004, 671}, {11005, 531}};
    for (const auto& [id, heroId] : heroes) {
      auto& design = CGameManager::Instance().GameData().dicHeroDesc;
      // Heroes 11003 and 11005 share design 531, so the second of them finds the row already there
      // and keeps it. Five heroes need only four rows.
      if (!design.Find(heroId)) {
        auto row = std::make_shared<HeroBaseInfo>();
        row->nHeroId = heroId;
        row->nBaseHeroId = heroId;
        design.Set(heroId, row);
      }
      MyHeroInfo mine;
      mine.nId = id;
      mine.nHeroId = heroId;
      mine.nType = 1;
      // Apart from its id, this field is all that separates 11005 from 11003, so its absence from
      // the list can only come from here.
      if (id == 11005) mine.nSubStat3 = 2099010100;
      u.heroList.Set(id, mine);
    }
    header_ = engine::GameObject::Create("Header")->AddComponent<FakeHeader>();
  }
  // Taps the listed cell of a hero.
  void Pick(LeaderHeroPopupUI& p, int inventoryId) {
    client_.Frames(1);  // the grid shows the cells of its window on its next frame
    // The cell is looked up by inventory id because its position depends on the current sort. The
    // hero must also lie inside the grid's window, or there is no cell to touch. A failed ASSERT
    // leaves only this helper; the calling test carries on.
    const auto ids = p.listedIds();
    const auto at = std::find(ids.begin(), ids.end(), inventoryId);
    ASSERT_NE(at, ids.end());
    heroes::HeroButtonScript* cell = p.cell(static_cast<int>(at - ids.begin()));
    ASSERT_NE(cell, nullptr);
    cell->ShortTouch();
  }

  // Declared before client_, so it is built first and destroyed last: the engine is gone before
  // the server it talks to.
  testsupport::SandboxWorld world_;
  testsupport::HeadlessClient client_;
  FakeHeader* header_ = nullptr;
};

TEST_F(LeaderHeroPopupTest, APickAndOkSaveTheChoiceAndTellTheHeader) {
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  ASSERT_TRUE(LeaderHeroPopupUI::IsVisible());
  auto ids = p.listedIds();
  // Sorted because only the membership matters here, not the order in which the popup lists the
  // heroes.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{11001, 11002, 11003, 11004}));
  // The representative's own cell is dimmed and takes no pick.
  Pick(p, 11001);
  EXPECT_FALSE(p.isChangeLeader());
  Pick(p, 11003);
  EXPECT_TRUE(p.isChangeLeader());
  EXPECT_EQ(p.heroId(), 11003);
  p.OnClickOK();
  // The answer arrives some frames after OnClickOK. Waiting for the redraw, which comes last, lets
  // the checks below read the settled state.
  ASSERT_TRUE(world_.RunUntil(client_.engine(), [&] { return header_->redraws == 1; }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nRepresentativeHeroId, 11003);
  EXPECT_FALSE(LeaderHeroPopupUI::IsVisible());
}

TEST_F(LeaderHeroPopupTest, TheBackKeyDropsAPendingPickAndSendsNothing) {
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  Pick(p, 11002);
  ASSERT_TRUE(p.isChangeLeader());
  client_.driver().BackKey();
  // 15 frames of 1/60 s give the popup a quarter of a second to take the key and close.
  client_.Frames(15);
  EXPECT_FALSE(LeaderHeroPopupUI::IsVisible());
  EXPECT_FALSE(p.isChangeLeader());
  // The condition is never true, so this runs for the full 0.3 s and its result is ignored. A
  // request sent by mistake would have that time to be answered and show up in the two checks
  // below.
  world_.RunUntil(
      client_.engine(), [] { return false; }, 0.3);
  EXPECT_EQ(header_->redraws, 0);
  EXPECT_EQ(CUserData::Instance().userInfoData.nRepresentativeHeroId, 11001);
  // Opening again starts with no pending choice.
  p.Show(&header_->gameObject());
  EXPECT_FALSE(p.isChangeLeader());
  // With no pick pending, heroId() falls back to the stored representative.
  EXPECT_EQ(p.heroId(), 11001);
}

TEST_F(LeaderHeroPopupTest, SortAndFilterRebuildTheListAndReopeningSetsEveryFilterFlagAgain) {
  // Registered before OnClickSort, so that the SORT menu opens the fake page and the request lands
  // in FakeSortPage::last.
  PopupUI::RegisterMenu(PopupUI::PopupMenu::SORT, PopupUI::PageBuilder<FakeSortPage>(PopupUI::PopupMenu::SORT));
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(664))->nUnitType = UnitType::B;
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  p.OnClickSort();
  const popupmenu::SortRequest& r = FakeSortPage::last;
  EXPECT_EQ(r.form, popupmenu::SortRequest::Form::WithFilter);
  EXPECT_EQ(r.defaultKey, "RARITY");
  EXPECT_EQ(r.order, 0);
  EXPECT_EQ(r.filterGroups, 7);
  EXPECT_EQ(r.keys, LeaderHeroPopupUI::SortKeys());
  EXPECT_EQ(r.keys.size(), 14u);
  ASSERT_TRUE(r.apply);

  // The page's apply: lancers only, by level, ascending.
  SortingFilter& f = SharedSortFilter::Filter();
  // apply takes no arguments: the choice travels through the shared filter, so all three fields
  // must be set before r.apply() runs.
  f.sortingKey = "LEVEL";
  f.orderType = tavrik::SortingOrderTypes::ASCENDING;
  // Design 664 was given UnitType::B above and belongs to 11002 alone, so one of the four listed
  // heroes passes.
  f.classFlag = B_LANCER;
  // Moves the list off its start, so that the offset check below has something to see undone.
  p.scroll()->MoveRelative({0, 200});
  r.apply();
  EXPECT_EQ(p.listedIds(), (std::vector<int>{11002}));
  auto& settings = engine::StoredSettings::Current();
  EXPECT_EQ(settings.GetString("main_hero_sort", ""), "LEVEL");
  // Ascending is stored as 1. The default of -1 makes a key that was never written fail the check.
  EXPECT_EQ(settings.GetInt("main_hero_sort_order", -1), 1);
  EXPECT_EQ(p.sortValueText(), "LEVEL");
  EXPECT_NEAR(p.scroll()->panel()->clipOffset().y, 0.0f, 5.0f) << "a rebuild scrolls back to the start";

  // Closed and opened again: every filter flag is set, the stored order is kept.
  p.Hide();
  p.Show(&header_->gameObject());
  // Four is the whole list without the rental, so the lancer filter no longer applies.
  EXPECT_EQ(p.listedIds().size(), 4u);
  EXPECT_EQ(SharedSortFilter::Filter().classFlag, CLASS_ALL);
  EXPECT_EQ(SharedSortFilter::Filter().orderType, tavrik::SortingOrderTypes::ASCENDING);
  EXPECT_EQ(settings.GetInt("main_hero_sort_order", -1), 1);
}

TEST_F(LeaderHeroPopupTest, ANicknameChangeRedrawsTheHeaderAndKeepsThePendingChoice) {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::NICKNAME_EDIT,
                        PopupUI::PageBuilder<FakeNamePage>(PopupUI::PopupMenu::NICKNAME_EDIT));
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  Pick(p, 11004);
  p.OnClickNickNameChange();
  // The popup names itself as receiver, so the name page reports back to it and not to the header.
  // The popup then passes the news on.
  EXPECT_EQ(PopupUI::Instance().receiver(), &p.gameObject());
  EXPECT_EQ(PopupUI::Instance().okFunction(), "SuccessEditNickname");
  PopupUI::Instance().Hide();
  CUserData::Instance().userInfoData.strName = "New Warden";
  // Stands in for the page's OK: the same receiver and method name that were checked above. The
  // new name was put in the player model by hand, since the fake page changes nothing.
  p.gameObject().SendMessage("SuccessEditNickname");
  EXPECT_EQ(header_->stats, 1);
  EXPECT_TRUE(p.isChangeLeader());
  EXPECT_EQ(p.heroId(), 11004);
}

TEST_F(LeaderHeroPopupTest, TheGridKeepsCellsOnlyForItsWindow) {
  UserInfo& u = CUserData::Instance().userInfoData;
  // Ids 12000 to 12059 do not collide with the account's own. With the four heroes already listed
  // this makes 64, so the last index is 63.
  for (int i = 0; i < 60; ++i) {
    MyHeroInfo mine;
    mine.nId = 12000 + i;
    mine.nHeroId = 429;
    mine.nType = 1;
    u.heroList.Set(mine.nId, mine);
  }
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  client_.Frames(1);
  EXPECT_EQ(p.listedIds().size(), 64u);
  EXPECT_LT(p.grid()->activeCells().size(), 30u);
  EXPECT_NE(p.cell(0), nullptr);
  EXPECT_EQ(p.cell(63), nullptr);
  // Scrolled to the end, the last cells show.
  p.scroll()->MoveRelative({0, 21 * LeaderHeroPopupUI::kCellHeight - LeaderHeroPopupUI::kListHeight});
  client_.Frames(1);
  EXPECT_NE(p.cell(63), nullptr);
  EXPECT_EQ(p.cell(0), nullptr);
  // A pick rebuilds the list from its start.
  Pick(p, p.listedIds()[62]);
  client_.Frames(1);
  EXPECT_NE(p.cell(0), nullptr);
}

TEST_F(LeaderHeroPopupTest, AnElementZHeroIsListedDimmedAndTakesNoPick) {
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 905;
  row->nBaseHeroId = 905;
  row->nProperty = Properties::Z;
  CGameManager::Instance().GameData().dicHeroDesc.Set(905, row);
  MyHeroInfo mine;
  mine.nId = 11006;
  mine.nHeroId = 905;
  mine.nType = 1;
  CUserData::Instance().userInfoData.heroList.Set(11006, mine);
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  // The cell exists and receives the touch, so Pick's own checks pass; it is the popup that
  // refuses the choice.
  Pick(p, 11006);
  EXPECT_FALSE(p.isChangeLeader());
  const auto ids = p.listedIds();
  const int at = static_cast<int>(std::find(ids.begin(), ids.end(), 11006) - ids.begin());
  // Stops the test before the two lines below dereference the cell.
  ASSERT_NE(p.cell(at), nullptr);
  EXPECT_TRUE(p.cell(at)->isDim());
  EXPECT_EQ(p.cell(at)->useText(), "NO_USE");
}

}  // namespace
}  // namespace herotest
