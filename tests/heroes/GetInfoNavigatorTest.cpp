// The where-to-get table of both navigators: stage codes against the progress, the special
// dungeon test, modes behind events and versions, words that are no source, the event shop,
// and the piece popup's rows and its gacha-result look.
#include "HeroPanelsFixture.h"
#include "core/ui/PopupUI.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "heroes/pieces/HeroPieceInfoPopup.h"
#include "heroes/pieces/LobbyGetInfoActions.h"
#include "lobby/LobbyHooks.h"

using heroes::GetInfoSide;

namespace herotest {
namespace {

// Turns each request of the navigator into one line of text and carries out none of them. Tests
// compare whole lists, so a missing "close", an extra toast or a wrong order fails.
class Recorder : public heroes::GetInfoActions {
 public:
  std::vector<std::string> calls;
  LobbyMenu current = LobbyMenu::MAIN;
  void Toast(const std::string& text) override { calls.push_back("toast " + text); }
  void CloseAll() override { calls.push_back("close"); }
  // A line reads "go" or "open", the menu's number, then the method and its argument if a method
  // was named. Opening SANC_INFO without a method gives just "open" and the number.
  void Open(LobbyMenu menu, bool go, const std::string& method, const engine::Value& arg) override {
    std::string line = std::string(go ? "go " : "open ") + std::to_string(static_cast<int>(menu));
    if (!method.empty()) line += " " + method + " " + arg.AsText();
    calls.push_back(line);
  }
  void ShowCollectionHero(const HeroBaseInfo& row) override { calls.push_back("hero " + std::to_string(row.nHeroId)); }
  void ShowVIPInfo() override { calls.push_back("vip"); }
  LobbyMenu CurrentMenu() const override { return current; }
  void SendToPanel(LobbyMenu menu, const std::string& method) override {
    calls.push_back("send " + std::to_string(static_cast<int>(menu)) + " " + method);
  }
  void GetEventShopList(int id) override { calls.push_back("eventshop " + std::to_string(id)); }
};

// The dates span 2020 to 2099, so the event counts as running. The second value carries what the
// event points at: a stage code for a guerrilla dungeon, a shop id for an event shop.
EventInfo Event(GameEventType type, std::string v2) {
  EventInfo e;
  e.nSDate = 2020010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.nEventType = type;
  e.strValue2 = std::move(v2);
  return e;
}

// Expected lines are built from the enum, so they stay right if the menu numbers change.
std::string M(LobbyMenu m) { return std::to_string(static_cast<int>(m)); }

// Level 99 and hero version 140 open the level and version gates by default. A test of a gate
// lowers the value itself, after the cases that need it open.
class GetInfoTest : public HeroPanelsTest {
 protected:
  GetInfoTest() {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 99;
    u.nMaxInven = 100;
    CUserData::Instance().m_nHeroVersion = 140;
  }
  // Navigates once with a new recorder and returns what was asked. The card passes the bare hero
  // id, the other sides the piece item "J671". An empty result means that nothing went through the
  // actions, although a message may still have been shown elsewhere.
  std::vector<std::string> Tap(GetInfoSide side, const std::string& source, heroes::StageProgress p = {},
                               LobbyMenu current = LobbyMenu::MAIN) {
    Recorder r;
    r.current = current;
    heroes::NavigateGetInfo(side, source, side == GetInfoSide::CARD ? "671" : "J671", r, p);
    return r.calls;
  }
};

TEST_F(GetInfoTest, StageCodesOpenWhatTheProgressReaches) {
  heroes::StageProgress reached;
  reached.normalStage = 3000;
  reached.normalRegion = 3;
  reached.hardStage = 101011;
  reached.hardRegion = 1;
  reached.hellStage = 201011;
  reached.hellRegion = 1;
  // Each change falls just short of one source: stage 2999 closes region 3, hard region 0 closes
  // "10101" although its stage is reached, and hell stage 201010 is one below the 201011 that
  // "20101" opens.
  heroes::StageProgress shy = reached;
  shy.normalStage = 2999;
  shy.hardRegion = 0;
  shy.hellStage = 201010;
  // Ends with a space because the argument follows it. A chapter code gets a 1 added at its end
  // for its first stage, so "205" opens 2051, and the hero or piece id comes after the comma.
  const std::string go = "go " + M(LobbyMenu::NORMAL_STAGE) + " SetStageInfoWithHeroId ";
  // The special dungeon rows expect refusal because no event is running yet. The popup tests that
  // and names the kind of dungeon in its toast, while the card goes to the special stage without
  // asking.
  const struct {
    GetInfoSide side;
    const char* source;
    heroes::StageProgress progress;
    std::vector<std::string> calls;
  } cases[] = {
      {GetInfoSide::PIECE_POPUP, "3", reached, {"close", "go " + M(LobbyMenu::DUNGEON)}},
      {GetInfoSide::PIECE_POPUP, "3", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {GetInfoSide::PIECE_POPUP, "205", reached, {"close", go + "2051,J671"}},
      {GetInfoSide::CARD, "205", reached, {"close", go + "2051,671"}},
      {GetInfoSide::CARD, "10101", reached, {"close", go + "101011,671"}},
      {GetInfoSide::CARD, "10101", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {GetInfoSide::CARD, "20101", reached, {"close", go + "201011,671"}},
      {GetInfoSide::CARD, "20101", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {GetInfoSide::PIECE_POPUP, "5101", reached, {"toast NOT_OPENED_SPECIAL_DUNGEON_GUERILLA"}},
      {GetInfoSide::PIECE_POPUP, "5001", reached, {"toast NOT_OPENED_SPECIAL_DUNGEON_DAILY"}},
      {GetInfoSide::PIECE_POPUP, "5203", reached, {"toast NOT_OPENED_SPECIAL_DUNGEON_SPEICIAL"}},
      {GetInfoSide::CARD, "5101", reached, {"close", "go " + M(LobbyMenu::SPECIAL_STAGE)}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tap(c.side, c.source, c.progress), c.calls) << c.source << " " << static_cast<int>(c.side);

  // Set only after the table has run, since the table expects the same code to be refused. The
  // event's second value must match the tapped code for the popup to let it through.
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::GUERRILLA_STAGE, "5101")};
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "5101", reached),
            (std::vector<std::string>{"close", "go " + M(LobbyMenu::SPECIAL_STAGE)}));
}

TEST_F(GetInfoTest, WordsThatNameNoSourceOfTheirSideAreImpossible) {
  // Some of these words do work in the popup: PVP_MODE, MEMORY_MODE, VIP and SELL_HERO navigate
  // there. Refusal gives a toast without "close", so the screen stays open.
  for (const char* word : {"GUILD_WAR", "MAZE_MODE", "PVP_MODE", "INFINITY_MODE", "GUILD_QUEST", "MEMORY_MODE",
                           "ARENA_MODE", "VIP", "SELL_HERO", "GETINFO_OPTIONCARD_PACK"})
    EXPECT_EQ(Tap(GetInfoSide::CARD, word), std::vector<std::string>{"toast GETINFO_IMPOSSIBLE"}) << word;
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "LOST_MODE"), std::vector<std::string>{"toast GETINFO_IMPOSSIBLE"});
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "MAZE"), std::vector<std::string>{"toast GETINFO_IMPOSSIBLE"});
}

TEST_F(GetInfoTest, ModesShopsAndHeroes) {
  // "H531" needs a design row to be found; "H999" further down has none and is refused.
  Design(531);
  // The lost stage opens by hard regions cleared: 6 lets it through, while the default progress
  // gives LOST_STAGE_UNOPEN in the table.
  heroes::StageProgress lost;
  lost.clearHardRegion = 6;
  const struct {
    GetInfoSide side;
    const char* source;
    std::vector<std::string> calls;
  } cases[] = {
      {GetInfoSide::CARD, "SECRET", {"toast NOTICE_SECRET"}},
      {GetInfoSide::PIECE_POPUP, "QUEST_1", {"toast GETINFO_QUEST_INFO"}},
      {GetInfoSide::CARD, "GACHA_RARE", {"close", "open " + M(LobbyMenu::GACHA)}},
      {GetInfoSide::CARD, "H531", {"close", "hero 531"}},
      {GetInfoSide::PIECE_POPUP, "SANC_MARKET", {"close", "open " + M(LobbyMenu::SANC_INFO)}},
      {GetInfoSide::PIECE_POPUP, "GUILD_SHOP", {"toast NO_GUILD"}},
      {GetInfoSide::PIECE_POPUP, "PVP_MODE", {"close", "go " + M(LobbyMenu::PVP_INFO)}},
      {GetInfoSide::PIECE_POPUP, "MEMORY_MODE", {"close", "go " + M(LobbyMenu::MEMORY_INFO)}},
      {GetInfoSide::PIECE_POPUP, "VIP", {"close", "vip"}},
      {GetInfoSide::PIECE_POPUP, "SELL_HERO", {"close", "open " + M(LobbyMenu::TEAM)}},
      {GetInfoSide::CARD, "LOST_MODE", {"toast LOST_STAGE_UNOPEN"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tap(c.side, c.source), c.calls) << c.source;
  EXPECT_EQ(Tap(GetInfoSide::CARD, "LOST_MODE", lost),
            (std::vector<std::string>{"close", "go " + M(LobbyMenu::LOST_STAGE)}));
  // With the team screen already showing, the tap sends that panel a message instead of opening it
  // a second time.
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "SELL_HERO", {}, LobbyMenu::TEAM),
            (std::vector<std::string>{"close", "send " + M(LobbyMenu::TEAM) + " OnClickShowHeroes"}));
  // The memory mode starts at version 134: 133 is still turned away with a toast.
  CUserData::Instance().m_nHeroVersion = 133;
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "MEMORY_MODE"), std::vector<std::string>{"toast ALERT_NEW_MODE"});
  CUserData::Instance().m_nHeroVersion = 134;
  // Only the last line is compared, because a "close" comes before it.
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "MEMORY_MODE").back(), "go " + M(LobbyMenu::MEMORY_INFO));
  CUserData::Instance().userInfoData.nLevel = 5;
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "PVP_MODE"), std::vector<std::string>{});  // the level check's own message
  // The item card's rows: a hero closes the card for the collection's hero page; the defence
  // war wants level 45 and says so.
  EXPECT_EQ(Tap(GetInfoSide::ITEM_DETAIL, "H531"), (std::vector<std::string>{"close", "hero 531"}));
  EXPECT_EQ(Tap(GetInfoSide::ITEM_DETAIL, "H999"), std::vector<std::string>{"toast GETINFO_IMPOSSIBLE"});
  // One level below the 45 that the defence war asks for. The refusal bypasses the recorder, so
  // the call list is empty and the message is read from the toast itself.
  CUserData::Instance().userInfoData.nLevel = 44;
  ToastUI::Instance().Hide();  // the pvp road's level message above is not this one
  EXPECT_EQ(Tap(GetInfoSide::ITEM_DETAIL, "AWAR_MODE"), std::vector<std::string>{});
  EXPECT_NE(Toast().find("ERROR_LEVEL"), std::string::npos) << Toast();
}

// Uses the real lobby actions instead of the recorder, to check that a source ends up at the right
// screen and not just at the right request.
TEST_F(GetInfoTest, TheLobbyActionsOpenTheMentorAndTheOptionCardScreens) {
  auto& screens = LobbyHooks::Current().neighbours;
  std::vector<std::string> opened;
  screens.mainScreens->Register(lobby::MainScreen::Mento,
                                [&](engine::GameObject*, const std::string&) { opened.push_back("mento"); });
  // A source goes either to a registered main screen or to the hero cell neighbour. Both lists are
  // compared for each row, so opening the wrong kind as well would fail.
  const struct {
    const char* source;
    std::vector<std::string> mainScreens;
    std::vector<std::string> cellScreens;
  } cases[] = {
      {"MENTORING", {"mento"}, {}},
      {"OPTION_UPGRADE", {}, {"CardUpgradeUI.Show"}},
      {"OPTION_COMB", {}, {"CardCombineUI.Show"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Both lists live longer than one row and are emptied first, or a row would also see the
    // screens of the one before.
    opened.clear();
    screens.heroCellStandIn->calls.clear();
    int hidden = 0;
    // The last argument is the item card's own way to close, counted here so that it must run
    // exactly once per tap.
    heroes::LobbyGetInfoActions actions(GetInfoSide::ITEM_DETAIL, nullptr, nullptr, [&] { ++hidden; });
    heroes::NavigateGetInfo(GetInfoSide::ITEM_DETAIL, c.source, "J671", actions, {});
    EXPECT_EQ(opened, c.mainScreens);
    EXPECT_EQ(screens.heroCellStandIn->calls, c.cellScreens);
    EXPECT_EQ(hidden, 1) << "the item card closes first";
  }
}

TEST_F(GetInfoTest, TheLaterEventShopWinsAndNoneDoesNothing) {
  // With no shop event running, the tap stays silent: no toast and no "close".
  EXPECT_EQ(Tap(GetInfoSide::CARD, "EVENT_SHOP"), std::vector<std::string>{});
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::EVENT_SHOP, "11"),
                                                  Event(GameEventType::EVENT_SHOP, "22")};
  // The list is searched to its end and the last match is kept, so 22 wins over 11. The id is read
  // from the event's second value.
  EXPECT_EQ(Tap(GetInfoSide::CARD, "EVENT_SHOP"), std::vector<std::string>{"eventshop 22"});
  EXPECT_EQ(Tap(GetInfoSide::PIECE_POPUP, "EVENT_SHOP"), std::vector<std::string>{"eventshop 22"});
}

TEST_F(GetInfoTest, ThePiecePopupShowsItsRowsAndGreysThemAfterAGacha) {
  HeroBaseInfo& row = Design(671);
  // Sources keep their places: the empty third one hides row 2, and GACHA_RARE stays in row 3
  // instead of moving up. Design returns a reference, so this changes the stored row, and it has
  // to happen before the popup opens.
  row.strGetPieceInfos = {"205", "SANC_MARKET", "", "GACHA_RARE"};
  Items("J671", 12);
  heroes::HeroPieceInfoPopup::Register();
  // The second argument asks for the look used after a gacha, in which the rows are shown but
  // their buttons are disabled.
  auto* page = heroes::HeroPieceInfoPopup::Open(671, true, nullptr);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->itemId(), "J671");
  EXPECT_EQ(page->countLabel()->text(), "x 12");
  EXPECT_TRUE(page->rowShown(0));
  EXPECT_FALSE(page->rowShown(2));
  EXPECT_EQ(page->rowLabel(1)->text(), "GETINFO_SANC_SHOP");
  EXPECT_EQ(page->rowLabel(3)->text(), "GETINFO_GACHA_RARE");
  for (std::size_t i = 0; i < heroes::HeroPieceInfoPopup::kRows; ++i) EXPECT_FALSE(page->rowButton(i)->isEnabled());
  page->OnClickGetInfo("2");
  EXPECT_TRUE(PopupUI::IsVisible());  // nothing navigated, the popup stays
  // Lifts the gacha look on the open page, without opening it again.
  page->GetInfoButtonActive(true);
  EXPECT_TRUE(page->rowButton(0)->isEnabled());
}

// The collection card, the piece popup and the item detail read one source each by their own
// table: what one names, another reads as a region or a chapter.
TEST_F(GetInfoTest, EachScreenNamesTheSourcesOfItsOwnTable) {
  // Just these two texts are loaded, so other names come out as their key: "12" gives "region
  // REGION_12", made from the pattern and the untranslated name.
  engine::ui::Localization::LoadCsv("EN", "GETINFO_REGION,region {0}\nGETINFO_CHAPTER,chapter {0}\n");
  engine::ui::Localization::SetLocale("EN");
  struct Case {
    const char* source;
    const char* card;
    const char* piece;
    const char* item;
  };
  // Short numbers are regions, longer ones chapters, and a word that a table does not know falls
  // through to the chapter form. LOST_MODE does so in the popup, which matches the navigator
  // refusing it there. EVENT_7 is known to the item detail alone, which drops the number.
  const Case cases[] = {
      {"12", "region REGION_12", "region REGION_12", "region REGION_12"},
      {"101", "chapter CHAPTER_NAME_101", "chapter CHAPTER_NAME_101", "chapter CHAPTER_NAME_101"},
      {"GACHA_7", "GETINFO_GACHA_7", "GETINFO_GACHA_7", "chapter CHAPTER_NAME_GACHA_7"},
      {"MEMORY_MODE", "chapter CHAPTER_NAME_MEMORY_MODE", "GETINFO_MEMORY_MODE", "GETINFO_MEMORY_MODE"},
      {"LOST_MODE", "GETINFO_LOST_MODE", "chapter CHAPTER_NAME_LOST_MODE", "GETINFO_LOST_MODE"},
      {"EVENT_SHOP", "GETINFO_EVENT_SHOP", "GETINFO_EVENT_SHOP", "GETINFO_EVENT_SHOP"},
      {"EVENT_7", "chapter CHAPTER_NAME_EVENT_7", "chapter CHAPTER_NAME_EVENT_7", "GETINFO_EVENT"},
      {"SANC_MARKET", "GETINFO_SANC_SHOP", "GETINFO_SANC_SHOP", "GETINFO_SANC_SHOP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(heroes::HeroDetailUI::GetInfoText(c.source), c.card) << c.source;
    EXPECT_EQ(heroes::GetInfoRowText(c.source), c.piece) << c.source;
    EXPECT_EQ(heroes::ItemGetInfoRowText(c.source), c.item) << c.source;
  }
  // A piece row of a hero sells the hero; the item detail has no such row.
  EXPECT_EQ(heroes::GetInfoRowText("H123"), "GETINFO_SELL_HERO");
  // The item detail can still navigate by "H" and a hero id; it is only the row's text that falls
  // through to a chapter.
  EXPECT_EQ(heroes::ItemGetInfoRowText("H123"), "chapter CHAPTER_NAME_H123");
}

}  // namespace
}  // namespace herotest
