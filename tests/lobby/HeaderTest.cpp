// The player header (stamina text, purse flashes, marks, tab markers, the reset notice), the
// lobby's alarm answer, the bottom menu buttons and the lobby camera drag.

#include "LobbyFixture.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyCameraManager.h"
#include "support/SampleTexts.h"
#include "support/ShownBefore.h"

using engine::GameObject;

namespace lobbytest {
namespace {

struct StaminaCase {
  int current, maximum, seconds;
  std::string text;
};
void PrintTo(const StaminaCase& c, std::ostream* os) {
  *os << c.current << " of " << c.maximum << ", " << c.seconds << " s";
}

class StaminaText : public ::testing::TestWithParam<StaminaCase> {};

TEST_P(StaminaText, FollowsTheCountsAndTheTimeToTheNextPoint) {
  const StaminaCase& c = GetParam();
  EXPECT_EQ(PlayerStatPanel::StaminaText(c.current, c.maximum, c.seconds), c.text);
}

INSTANTIATE_TEST_SUITE_P(Header, StaminaText,
                         ::testing::Values(StaminaCase{12, 10, 0, "[52FEFF]12[-]/10[52FEFF](BASIC_MAX)[-]"},
                                           StaminaCase{10, 10, 40, "10/10[52FEFF](BASIC_MAX)[-]"},
                                           StaminaCase{5, 10, 75, "5/10[52FEFF](1:15)[-]"},
                                           StaminaCase{5, 10, 3725, "5/10[52FEFF](1:02:05)[-]"},
                                           StaminaCase{5, 10, 0, ""}));

TEST(HeaderAnchors, TallScreensMoveBothBlocksAndExactlyPointFortyNineIsNotTall) {
  EXPECT_EQ(PlayerStatPanel::AnchorsFor(0.49f).topTop, -2);
  EXPECT_EQ(PlayerStatPanel::AnchorsFor(720.0f / 1280.0f).bottomBottom, -39);
  const auto tall = PlayerStatPanel::AnchorsFor(1080.0f / 2400.0f);
  EXPECT_EQ(tall.topTop, -42);
  EXPECT_EQ(tall.topBottom, -44);
  EXPECT_EQ(tall.bottomTop, -19);
  EXPECT_EQ(tall.bottomBottom, -21);
}

TEST_F(LobbyTest, FallingCoinsShowBlueForOneSecondThenWhite_RisingGemsShowYellow) {
  CUserData::Instance().userInfoData.nCoins = 1000;
  CUserData::Instance().userInfoData.nGems = 50;
  CLobbyUIManager& m = Enter();
  PlayerStatPanel& h = Header();
  EXPECT_EQ(h.coinsLabel()->text(), "1,000");
  CUserData::Instance().userInfoData.nCoins = 800;
  CUserData::Instance().userInfoData.nGems = 60;
  m.RefreshPlayerStatPanel();
  EXPECT_EQ(h.coinsLabel()->text(), "800");
  EXPECT_EQ(h.coinsLabel()->color().b, 1.0f);
  EXPECT_EQ(h.coinsLabel()->color().r, 0.0f);
  EXPECT_EQ(h.gemsLabel()->color().g, 0.92f);
  Seconds(0.9);
  EXPECT_EQ(h.coinsLabel()->color().r, 0.0f);
  Seconds(0.2);
  EXPECT_EQ(h.coinsLabel()->color().r, 1.0f);
  EXPECT_EQ(h.coinsLabel()->color().g, 1.0f);
  // An unchanged value stays white.
  m.RefreshPlayerStatPanel();
  EXPECT_EQ(h.coinsLabel()->color().b, 1.0f);
  EXPECT_EQ(h.coinsLabel()->color().r, 1.0f);
}

TEST_F(LobbyTest, ValuesAnAnswerChangedWithoutARedrawShowWithinTheSecond) {
  CUserData::Instance().userInfoData.nCoins = 1000;
  Enter();
  PlayerStatPanel& h = Header();
  Seconds(1.1);
  // A quest's reward: coins, gems, experience and level come with the answer, no redraw asked.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nCoins = 2000;
  u.nGems = 75;
  u.nLevel = 11;
  Seconds(1.1);
  EXPECT_EQ(h.coinsLabel()->text(), "2,000");
  EXPECT_EQ(h.gemsLabel()->text(), "75");
  EXPECT_TRUE(engine::ui::FindOnScreen("BASIC_LV.11").has_value());
}

// The stamina line's usual texts stay inside their box at the window's small size too (529 x
// 942 on a 1024-pixel-high desktop), where each run of the text is drawn at its size rounded to
// whole pixels: the closing bracket of the time is not cut.
TEST_F(LobbyTest, TheStaminaLineFitsItsBoxAtTheSmallWindowsScale) {
  Enter();
  engine::ui::Label* line = Header().staminaLabel();
  const struct {
    const char* count;
    const char* time;
  } texts[] = {{"32/40", "(4:54)"}, {"40/40", "(MAX)"}, {"45/40", "(MAX)"}, {"9/40", "(12:05)"}};
  for (const auto& t : texts) {
    line->SetText(std::string(t.count) + "[52FEFF]" + t.time + "[-]");
    const float size = static_cast<float>(line->printedFontSize());
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{529, 942}, std::pair{480, 854}}) {
      const auto screen = engine::render::VirtualScreen::For(w, h);
      const float drawn = engine::render::Canvas::MeasureText(t.count, size, screen).x +
                          engine::render::Canvas::MeasureText(t.time, size, screen).x;
      EXPECT_LE(drawn, static_cast<float>(line->width()))
          << t.count << t.time << " at " << w << " x " << h << ": " << drawn << " in " << line->width();
    }
  }
}

TEST_F(LobbyTest, AStaminaMaximumOfZeroGivesAnEmptyBar) {
  CUserData::Instance().userInfoData.nMaxStamina = 0;
  CUserData::Instance().userInfoData.nCurrentStamina = 5;
  Enter();
  Seconds(1.1);
  EXPECT_EQ(Header().staminaBar()->value(), 0.0f);
}

TEST_F(LobbyTest, TheExpLineComesAfterItsWordAndIsFullWhereTheLevelTableEnds) {
  engine::ui::Localization::LoadCsv("en", "BASIC_SMALL_EXP,EXP\nBASIC_MAX,MAX\n");
  engine::ui::Localization::SetLocale("en");
  CGameManager::Instance().GameData().userRankUpdata = {0, 100, 250, 600};
  CGameManager::Instance().GameData().dicZLSetting.Set("MAX_LEVEL", 80);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 2;
  u.nExp = 130;
  Enter();
  Seconds(1.1);
  EXPECT_EQ(testsupport::ShownBefore("30/150"), "label EXP");
  // Level 4 is the table's last: no step to a fifth ("3500/0" before), though below the maximum.
  u.nLevel = 4;
  u.nExp = 3500;
  Header().SetPlayerStat();
  Seconds(0.2);
  EXPECT_EQ(testsupport::ShownBefore("MAX"), "label EXP");
  EXPECT_EQ(Header().expBar()->value(), 1.0f);
}

// The experience line stands at its bar's right end with a margin from that end and from the
// word at the bar's left end, whatever its length: it does not run into the bar's fill from the
// bar's middle.
TEST_F(LobbyTest, TheExpLineKeepsItsMarginInsideTheBarsRightEnd) {
  engine::ui::Localization::LoadCsv("en", "BASIC_SMALL_EXP,EXP\nBASIC_MAX,MAX\n");
  engine::ui::Localization::SetLocale("en");
  CGameManager::Instance().GameData().userRankUpdata = {0, 100, 900, 1000000};
  CGameManager::Instance().GameData().dicZLSetting.Set("MAX_LEVEL", 80);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 2;
  u.nExp = 400;
  Enter();
  constexpr float kMargin = 8.0f;
  const engine::Transform* top = Header().gameObject().transform().Find("Top");
  ASSERT_TRUE(top);
  const engine::Transform* word = top->Find("ExpCaption");
  ASSERT_TRUE(word);
  auto* caption = word->gameObject().GetComponent<engine::ui::Label>();
  auto* track = Header().expBar()->gameObject().GetComponent<engine::ui::Sprite>();
  ASSERT_TRUE(caption && track);
  const struct {
    int level;
    int exp;
    const char* shown;
  } cases[] = {{2, 400, "300/800"}, {3, 543210, "542310/999100"}, {4, 1000000, "MAX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    u.nLevel = c.level;
    u.nExp = c.exp;
    Header().SetPlayerStat();
    Seconds(0.2);
    engine::ui::Label* line = Header().expLabel();
    ASSERT_EQ(line->text(), c.shown);
    const engine::render::Rect text = line->TextRect();
    const engine::render::Rect bar = track->WorldRect();
    EXPECT_NEAR(text.right(), bar.right() - kMargin, 1.0f);
    EXPECT_GE(text.x, caption->TextRect().right() + kMargin);
    EXPECT_GE(text.y, bar.y - 1.0f);
    EXPECT_LE(text.top(), bar.top() + 1.0f);
  }
}

TEST_F(LobbyTest, TheGachaMarkShowsFromTwoHundredFriendshipPoints) {
  CLobbyUIManager& m = Enter();
  CUserData::Instance().userInfoData.nFriendshipPoint = 199;
  m.RefreshPlayerStatPanel();
  EXPECT_FALSE(Header().marks().gacha->activeSelf());
  CUserData::Instance().userInfoData.nFriendshipPoint = 200;
  m.RefreshPlayerStatPanel();
  EXPECT_TRUE(Header().marks().gacha->activeSelf());
}

TEST_F(LobbyTest, TheMailboxShowsTheSubMenuMarkerAndItsOwnWithTheSubMenuClosed) {
  CLobbyUIManager& m = Enter();
  Header().OnSubMenu();
  m.ShowPanel(LobbyMenu::MESSAGE);
  Settle();
  for (int i = 0; i < PlayerStatPanel::kTabMarkers; ++i)
    EXPECT_EQ(Header().tabMarker(i)->activeSelf(), i == 4 || i == 8) << i;
  EXPECT_FALSE(Header().subMenuToggle()->value());
}

TEST_F(LobbyTest, ResetVersionTwoOpensTheForcedUpdateNoticeWhoseOkLogsOut) {
  CLobbyUIManager& m = Enter();
  CUserData::Instance().userInfoData.nResetVersion = 2;
  m.RefreshPlayerStatPanel();
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "SYSTEM_UPDATE_NOTI");
  ErrorPopupUI::Instance().OnPressOk();
  ASSERT_TRUE(client_.FramesUntil([] { return GameObject::Find("splash") != nullptr; }, 900));
  EXPECT_EQ(CUserData::Instance().userInfoData.nUserId, 0);
}

TEST_F(LobbyTest, TheAlarmAnswerFillsTheModelAndAKnownGuildQuestIsNotNew) {
  CLobbyUIManager& m = Enter();
  engine::StoredSettings::Current().SetInt("GUILD_QUEST", 7);
  m.CompleteRefreshPanel(R"({"result":1,"new_message":2,"sub_mission":3,"daily_mission":[2,3],"quest_is_on":7})");
  const UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_EQ(u.nNewMessageCount, 2);
  EXPECT_EQ(u.nMissionClearCount, 3);
  EXPECT_EQ(u.nDailyMissionClearCount, 23);
  EXPECT_FALSE(u.isOnGuildQuest);
  EXPECT_TRUE(Header().marks().message->activeSelf());
  EXPECT_EQ(Placeholder(LobbyMenu::MAIN)->messages().back(), "OnRefresh");
  m.CompleteRefreshPanel(R"({"quest_is_on":9})");
  EXPECT_TRUE(CUserData::Instance().userInfoData.isOnGuildQuest);
  m.CompleteRefreshPanel(R"({"quest_is_on":0})");
  EXPECT_FALSE(CUserData::Instance().userInfoData.isOnGuildQuest);
  // An answer that is not an object changes nothing.
  m.CompleteRefreshPanel("[1,2]");
  EXPECT_EQ(CUserData::Instance().userInfoData.nNewMessageCount, 2);
}

TEST_F(LobbyTest, MenuButtonsOpenTheirPanelsAndALowLevelToastsTheLevelRule) {
  CUserData::Instance().userInfoData.nLevel = 2;
  CLobbyUIManager& m = Enter();
  m.OnClickMenuButton(Header().MenuButton(9));
  EXPECT_FALSE(m.IsPanelSwitch());
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "ERROR_LEVEL");
  m.OnClickMenuButton(Header().MenuButton(6));
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::OPTION);
}

// Every menu caption, of the bottom row and of the sub-menu, is drawn at its set size: a word
// that needs more room than its box would be shrunk below its neighbours.
TEST_F(LobbyTest, TheMenuCaptionsAreDrawnAtOneSize) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  Enter();
  for (int number : {1, 2, 3, 9, 13, 6, 7, 4, 8, 10, 12, 11, 14}) {
    GameObject* button = Header().MenuButton(number);
    ASSERT_NE(button, nullptr) << number;
    auto* caption = button->GetComponentInChildren<engine::ui::Label>(true);
    ASSERT_NE(caption, nullptr) << number;
    EXPECT_EQ(caption->printedFontSize(), 22) << caption->text();
  }
}

TEST_F(LobbyTest, InTheTutorialTheMenuButtonsAreInert) {
  CLobbyUIManager& m = Enter();
  CUserData::Instance().userInfoData.isTutorial = true;
  m.OnClickMenuButton(Header().MenuButton(2));
  EXPECT_FALSE(m.IsPanelSwitch());
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(LobbyTest, AHeroPieceResultShowsOnlyTheFirstEntryAndSkipsACodeWithoutAnId) {
  CLobbyUIManager& m = Enter();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  calls.clear();
  // The box result popup hands on what the box drew (its reader keeps the first piece only).
  using net::box::DrawKind;
  m.ShowBoxDraw({.kind = DrawKind::J_PIECE, .piece = net::box::Piece{"J1203", 4}});
  m.ShowBoxDraw({.kind = DrawKind::R_PIECE, .piece = net::box::Piece{"J", 4}});
  m.ShowBoxDraw({.kind = DrawKind::OPTION_CARDS, .cards = {"O501", "O", "O"}});
  EXPECT_EQ(calls, (std::vector<std::string>{"GachaPopupUI.ShowJGachaResult 1203 4 0",
                                             "GachaPopupUI.ShowOptionCardGachaResult 501"}));
}

TEST_F(LobbyTest, ADragStopsAtTheFloorsEdgeAndTheHeightFollowsTheDepth) {
  Enter();
  auto* cam = GameObject::FindObjectOfType<CLobbyCameraManager>();
  ASSERT_NE(cam, nullptr);
  cam->OnDrag({-1000.0f, -1000.0f});  // -0.2 x: far to the right and to the front
  const engine::Vec3 p = cam->i_objCamera->transform().localPosition();
  EXPECT_EQ(p.x, 34.0f);
  EXPECT_EQ(p.z, -20.0f);
  EXPECT_FLOAT_EQ(p.y, 20.3f);
  EXPECT_FLOAT_EQ(CLobbyCameraManager::HeightAt(-90.0f), 35.0f);
  cam->OnDrag({1000.0f, 1000.0f});
  EXPECT_EQ(cam->i_objCamera->transform().localPosition().x, -46.0f);
  cam->InitPosition();
  EXPECT_EQ(cam->i_objCamera->transform().localPosition().z, -60.0f);
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

TEST_F(LobbyTest, VipLevelZeroHidesTheBadgeAndShowsOnlyTheWord) {
  CUserData::Instance().userInfoData.vipInfo.nLevel = 0;
  CLobbyUIManager& m = Enter();
  EXPECT_FALSE(Header().vipBadge()->activeSelf());
  EXPECT_EQ(Header().vipLabel()->text(), "BASIC_VIP");
  CUserData::Instance().userInfoData.vipInfo.nLevel = 3;
  m.RefreshPlayerStatPanel();
  EXPECT_EQ(Header().vipBadge()->activeSelf(), !CUtils::IsNewServer());
}

TEST_F(LobbyTest, AGuestIsAskedToLinkTheAccountAndItsOkOpensTheLinkPage) {
  CLobbyUIManager& m = Enter();
  m.gameObject().SendMessage("CheckAccountGuest");
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "POPUP_VUX_CONNECT");
  EXPECT_EQ(PopupUI::Instance().okFunction(), "TavrikLogin");
  PopupUI::Instance().Hide();
  engine::StoredSettings::Current().SetInt("LOGIN_TYPE", 2);
  m.gameObject().SendMessage("CheckAccountGuest");
  EXPECT_FALSE(PopupUI::IsVisible());
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

TEST_F(LobbyTest, TheShopMarkShowsUntilTheRandomShopOfTheTimeSlotWasViewed) {
  CLobbyUIManager& m = Enter();
  EXPECT_TRUE(Header().marks().shop->activeSelf());
  engine::StoredSettings::Current().SetString("RandomShopCheck_1101", CUtils::GetCurrentRandomShopId());
  m.RefreshPlayerStatPanel();
  EXPECT_FALSE(Header().marks().shop->activeSelf());
}

}  // namespace
}  // namespace lobbytest

namespace lobbytest {
namespace {

// Against the sandbox, which counts the commands that arrive.
class HeaderWorld : public LobbyTest {
 protected:
  HeaderWorld() : LobbyTest(true) {}
};

// The header asks the server clock only when the app comes back from the background: its
// once-a-second stamina routine sends nothing, nor does going into the background; the return
// sends the clock command once, and its answer asks for the alarms again.
TEST_F(HeaderWorld, TheServerClockIsAskedOnlyOnTheReturnFromTheBackground) {
  Enter();
  ASSERT_TRUE(AwaitAnswers());
  Seconds(10.0);
  client_.engine().SetApplicationPause(true);
  Seconds(1.0);
  EXPECT_TRUE(AwaitAnswers());
  EXPECT_EQ(Count("profile.get.time.php"), 0u);
  const std::size_t alarms = Count("profile.check.alarm.php");
  client_.engine().SetApplicationPause(false);
  ASSERT_TRUE(RunUntil([&] { return Count("profile.check.alarm.php") == alarms + 1; }));
  EXPECT_EQ(Count("profile.get.time.php"), 1u);
}

}  // namespace
}  // namespace lobbytest
