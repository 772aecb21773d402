// The main screen's banner strip: which banners show and in which order, the cells made for
// none, one and two banners, the 5 s turning and the off-centre tap.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "data/player/CUserData.h"
#include "engine/ui/CenterOnChild.h"
#include "lobby/main/LobbyEventBanner.h"
#include "lobby/main/MainPanel.h"

namespace {

// The picture number goes into both nId and strValue2, so a test can tell banners apart by id
// alone. The text becomes strValue1, whose parts the cases below separate with '|'.
EventInfo Banner(int picture, const std::string& text, GameEventType type = GameEventType::EVENT_BANNER) {
  EventInfo e;
  e.nId = picture;
  e.nSDate = 2000010100;
  e.nEDate = 2099123123;
  e.nDays = 7;
  e.nEventType = type;
  e.strValue1 = text;
  e.strValue2 = std::to_string(picture);
  return e;
}

std::vector<int> Ids(const std::vector<lobby::EventBanner>& banners) {
  std::vector<int> out;
  for (const auto& b : banners) out.push_back(b.nId);
  return out;
}

// Replaces the activity check, so the selection tests depend only on the banner texts and the
// context, not on dates.
const auto kAllActive = [](const EventInfo&) { return true; };

class BannerTest : public lobbytest::LobbyTest {
 protected:
  // LobbyTest runs this callback before it registers the lobby scene, so the hook is in place when
  // the lobby is loaded. Main() relies on it: it looks for a MainPanel component on the MAIN panel
  // and dereferences the result.
  BannerTest()
      : LobbyTest(false, [] {
          LobbyHooks::Current().panels[LobbyMenu::MAIN] = [](engine::GameObject& p) { return MainPanel::Make(p); };
        }) {}
  // Loads the lobby scene on every call, so a test calls it once and keeps the reference.
  MainPanel& Main() { return *Enter().Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>(); }
  std::vector<std::string> CellNames(MainPanel& m) {
    std::vector<std::string> out;
    engine::Transform& t = m.bannerTable()->transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i)->gameObject().name());
    return out;
  }
};

TEST_F(BannerTest, GroupThreeComesFirstAndDailyOnlyNearTheCardsEnd) {
  // The number after the first bar decides the order: "DAILY|3" is expected first and "SHOP|2"
  // second, although "GACHA" leads the list. The order of the last two is left unchecked.
  const std::vector<EventInfo> events = {Banner(1, "GACHA"), Banner(2, "DAILY|3"), Banner(3, "SHOP|2"),
                                         Banner(4, "ARENA|1")};
  lobby::BannerContext c;
  c.level = 10;
  c.monthlyCardDaysLeft = 3;
  const auto shown = lobby::SelectEventBanners(events, c, kAllActive);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].nId, 2);
  EXPECT_EQ(shown[1].nId, 3);
  // Three days left on the monthly card still shows the daily banner; four drops it, and "SHOP|2"
  // moves to the front.
  c.monthlyCardDaysLeft = 4;
  const auto later = Ids(lobby::SelectEventBanners(events, c, kAllActive));
  EXPECT_EQ(std::count(later.begin(), later.end(), 2), 0);
  EXPECT_EQ(later.front(), 3);
}

TEST_F(BannerTest, LevelPartsBoundTheLevelsThatSeeTheBanner) {
  // The third and fourth parts are the lowest and highest level, both inclusive: banner 7 shows at
  // 10 and 20 but not at 9 or 21. Banner 8 has no upper bound and stays at 21. Banner 9, with a
  // fifth part, is expected at none of these levels.
  const std::vector<EventInfo> events = {Banner(7, "GACHA|1|10|20"), Banner(8, "GACHA|1|10"),
                                         Banner(9, "GACHA|1|10|20|x")};
  for (const auto& [level, ids] :
       std::vector<std::pair<int, std::vector<int>>>{{9, {}}, {10, {7, 8}}, {20, {7, 8}}, {21, {8}}}) {
    SCOPED_TRACE(level);
    lobby::BannerContext c;
    c.level = level;
    std::vector<int> got = Ids(lobby::SelectEventBanners(events, c, kAllActive));
    // Both banners share group 1, so sorting keeps their relative order out of the comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, ids);
  }
}

TEST_F(BannerTest, PurchaseAndWeeklyBannersFollowTheirOffers) {
  const std::vector<EventInfo> events = {Banner(5, "PURCHASE"), Banner(6, "WEEKLY@W1")};
  std::vector<EventInfo> withBonus = events;
  withBonus.push_back(Banner(40, "", GameEventType::PURCHASE_BONUS));
  // The number is held against the bonus event's id, 40: with 39 the offer is still open, with 40
  // it counts as taken. A list without a bonus event counts as taken even for 39.
  EXPECT_FALSE(lobby::PurchaseEventTaken(withBonus, 39, kAllActive));
  EXPECT_TRUE(lobby::PurchaseEventTaken(withBonus, 40, kAllActive));
  EXPECT_TRUE(lobby::PurchaseEventTaken(events, 39, kAllActive));
  lobby::BannerContext c;
  c.purchaseTaken = false;
  // Two days left on the weekly card hides the weekly banner, one day shows it. Both conditions
  // flip together, so each check expects exactly one banner.
  c.weeklyCardDaysLeft = 2;
  EXPECT_EQ(Ids(lobby::SelectEventBanners(events, c, kAllActive)), (std::vector<int>{5}));
  c.purchaseTaken = true;
  c.weeklyCardDaysLeft = 1;
  EXPECT_EQ(Ids(lobby::SelectEventBanners(events, c, kAllActive)), (std::vector<int>{6}));
}

TEST_F(BannerTest, NoneOneAndTwoBannersMakeTheirCells) {
  MainPanel& m = Main();
  UserInfo& u = CUserData::Instance().userInfoData;
  // SetEventBanner works from this shared list, so each change to it is followed by another call
  // that rebuilds the cells.
  u.eventList.clear();
  m.SetEventBanner();
  EXPECT_TRUE(CellNames(m).empty());
  u.eventList = {Banner(1, "GACHA")};
  m.SetEventBanner();
  EXPECT_EQ(CellNames(m), (std::vector<std::string>{"0"}));
  // The cell draws the banner's picture itself, not a shape named after it.
  const auto* lone = m.bannerTable()->transform().GetChild(0)->gameObject().GetComponent<LobbyEventBanner>();
  EXPECT_EQ(lone->picture()->textureName(), "event_banner_001");
  EXPECT_NE(lone->picture()->picture(), nullptr);
  u.eventList = {Banner(1, "GACHA"), Banner(2, "SHOP")};
  m.SetEventBanner();
  // Two banners give four cells, the pair repeated: cells 0 and 2 carry one banner, 1 and 3 the
  // other. Which of the two comes first is not fixed here.
  EXPECT_EQ(CellNames(m), (std::vector<std::string>{"0", "1", "2", "3"}));
  std::vector<int> pictures;
  for (std::size_t i = 0; i < 4; ++i)
    pictures.push_back(m.bannerTable()->transform().GetChild(i)->gameObject().GetComponent<LobbyEventBanner>()->id());
  EXPECT_EQ(pictures[0], pictures[2]);
  EXPECT_EQ(pictures[1], pictures[3]);
  EXPECT_NE(pictures[0], pictures[1]);
}

TEST_F(BannerTest, TheStripTurnsEveryFiveSecondsAndIgnoresAnOffCentreTap) {
  MainPanel& m = Main();
  CUserData::Instance().userInfoData.eventList = {Banner(1, "OP_SALE"), Banner(2, "OP_SALE"), Banner(3, "OP_SALE")};
  m.SetEventBanner();
  Seconds(0.5);
  ASSERT_NE(m.bannerCenter()->centeredObject(), nullptr);
  EXPECT_EQ(m.bannerCenter()->centeredObject()->name(), "0");
  // Together with the first half second this makes 5.5 s, past the first turn but well short of a
  // second one.
  Seconds(5.0);
  EXPECT_EQ(m.bannerCenter()->centeredObject()->name(), "1");
  // The strip now stands on cell 1, so cell 2 is off centre. Its tap must leave the menu at MAIN,
  // while the same call with the centred cell opens TEAM.
  auto* off = m.bannerTable()->transform().GetChild(2)->gameObject().GetComponent<LobbyEventBanner>();
  m.OnClickBanner(off);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  auto* centred = m.bannerCenter()->centeredObject()->GetComponent<LobbyEventBanner>();
  m.OnClickBanner(centred);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::TEAM);
}

}  // namespace
