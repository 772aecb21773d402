// Where to get an item, on the item detail popup: the rows of items, pieces and cards and their
// labels, where a row leads (its table in order, closing all or all but the combine popup, stage
// references against the progress, the arena's opening time, the memory mode's version, the
// event link and the event shop), and the rows through taps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/ZLSettings.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ItemInfoData.h"
#include "data/tables/OptionInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/ui/Localization.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/items/PieceSetup.h"
#include "lobby/LobbyHooks.h"
#include "teams/TeamFixture.h"

namespace {

using engine::ui::Localization;
using heroes::GetInfoSide;

class Recorder : public heroes::GetInfoActions {
 public:
  std::vector<std::string> calls;
  LobbyMenu current = LobbyMenu::MAIN;
  void Toast(const std::string& text) override { calls.push_back("toast " + text); }
  void CloseAll() override { calls.push_back("close all"); }
  void CloseThree() override { calls.push_back("close three"); }
  void HideSelf() override { calls.push_back("hide"); }
  void Open(LobbyMenu menu, bool go, const std::string& method, const engine::Value& arg) override {
    std::string line = std::string(go ? "go " : "open ") + std::to_string(static_cast<int>(menu));
    if (!method.empty()) line += " " + method + " " + arg.AsText();
    calls.push_back(line);
  }
  void ShowCollectionHero(const HeroBaseInfo& row) override { calls.push_back("hero " + std::to_string(row.nHeroId)); }
  void ShowVIPInfo() override { calls.push_back("vip"); }
  void ShowMento() override { calls.push_back("mento"); }
  void ShowCardCombine() override { calls.push_back("combine"); }
  void ShowCardUpgrade() override { calls.push_back("upgrade"); }
  void OpenEventLink(const heroes::EventLink& l) override {
    calls.push_back("link " + std::to_string(static_cast<int>(l.kind)) + " " + l.target);
  }
  LobbyMenu CurrentMenu() const override { return current; }
  void SendToPanel(LobbyMenu menu, const std::string& method) override {
    calls.push_back("send " + std::to_string(static_cast<int>(menu)) + " " + method);
  }
  void GetEventShopList(int id) override { calls.push_back("eventshop " + std::to_string(id)); }
};

using Calls = std::vector<std::string>;
std::string M(LobbyMenu m) { return std::to_string(static_cast<int>(m)); }

EventInfo Event(GameEventType type, std::string v2) {
  EventInfo e;
  e.nSDate = 2020010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.nEventType = type;
  e.strValue2 = std::move(v2);
  return e;
}

class GetInfoTest : public teamtest::TeamTest {
 protected:
  explicit GetInfoTest(bool withServer = false)
      : TeamTest(withServer, [] {
          inventory::InstallItemPages();
          inventory::InstallPieceChanger();
        }) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 99;
    u.nMaxInven = 100;
    CUserData::Instance().m_nHeroVersion = 140;
    for (int id : {1011, 101011, 201011}) Stage(id);
    Localization::LoadCsv("en",
                          "GETINFO_REGION,Region {0}\nREGION_3,Three\nGETINFO_CHAPTER,Chapter {0}\n"
                          "CHAPTER_NAME_101,Forest\nSHOP_TITLE,Shop\nGETINFO_EVENT_SHOP,Event shop\n"
                          "GETINFO_EVENT,Event\nGETINFO_SELL_HERO,Sell heroes\nGETINFO_SECRET,Secret\n"
                          "ERROR_NOT_READY,Not ready\nCARD_SOURCE,From combines\n"
                          "GETINFO_GACHA_A,Premium summon\nPVP_MODE,PvP\nALERT_ARENA_UNOPENED,{0}\n");
    Localization::SetLocale("en");
  }
  static void Stage(int id) {
    auto s = std::make_shared<StageInfo>();
    CGameManager::Instance().GameData().dicStageData.Set(id, s);
  }
  static void Drops(int id, std::vector<std::string> drops) {
    auto row = std::make_shared<ItemInfoData>();
    row->nId = id;
    row->nSortValue = id;
    row->dropInfoList = std::move(drops);
    CGameManager::Instance().GameData().dicItemInfoData.Set(id, row);
  }
  static Calls Tap(const std::string& source, heroes::StageProgress p = {}, LobbyMenu current = LobbyMenu::MAIN) {
    Recorder r;
    r.current = current;
    heroes::NavigateGetInfo(GetInfoSide::ITEM_DETAIL, source, "P5", r, p);
    return r.calls;
  }
  static bool On(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static std::vector<std::string> Rows(ItemDetailUI& p) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ItemDetailUI::kGetInfoRows; ++i)
      out.push_back(On(p.i_objGetInfo[i]) ? p.i_labelGetInfo[i]->text() : "-");
    return out;
  }
  // The item for sale over the TEAM menu (loaded once), the hero cell's way.
  ItemDetailUI& ShowItem(int id, int count = 3) {
    TeamPanel* panel = Panel() ? Panel() : &Open();
    LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(id, count, &panel->gameObject(), false);
    Frames(20);
    return ItemDetailUI::Instance();
  }
  std::string ToastText() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : ""; }
};

// The Done-when table of the stage references: chapters of the normal, hard and hell maps, a
// region, special dungeons and what the progress reaches.
TEST_F(GetInfoTest, StageReferencesOpenWhatTheProgressReaches) {
  heroes::StageProgress reached;
  reached.normalStage = 3000;
  reached.normalRegion = 3;
  reached.hardStage = 101011;
  reached.hardRegion = 1;
  reached.hellStage = 201011;
  reached.hellRegion = 1;
  heroes::StageProgress shy = reached;
  shy.normalStage = 2999;
  shy.hardRegion = 0;
  shy.hellStage = 201010;
  const std::string go = "go " + M(LobbyMenu::NORMAL_STAGE) + " SetStageInfoWithHeroId ";
  const struct {
    const char* source;
    heroes::StageProgress progress;
    Calls calls;
  } cases[] = {
      {"101", reached, {"close three", go + "1011,P5"}},
      {"101", {}, {"toast GETINFO_IMPOSSIBLE"}},
      {"20101", reached, {"close three", go + "201011,P5"}},
      {"20101", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {"10101", reached, {"close three", go + "101011,P5"}},
      {"10101", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {"3", reached, {"close three", "go " + M(LobbyMenu::DUNGEON)}},
      {"3", shy, {"toast GETINFO_IMPOSSIBLE"}},
      {"5001", reached, {"toast NOT_OPENED_SPECIAL_DUNGEON_DAILY"}},
      {"5101", reached, {"toast NOT_OPENED_SPECIAL_DUNGEON_GUERILLA"}},
      // A chapter the stage table lacks, and words that are no keyword, never open a list.
      {"102", reached, {"toast GETINFO_IMPOSSIBLE"}},
      {"STAGE_1011", reached, {"toast GETINFO_IMPOSSIBLE"}},
      {"MAZE", reached, {"toast GETINFO_IMPOSSIBLE"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tap(c.source, c.progress), c.calls) << c.source;

  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::GUERRILLA_STAGE, "5101")};
  EXPECT_EQ(Tap("5101", reached), (Calls{"close three", "go " + M(LobbyMenu::SPECIAL_STAGE)}));
  // Content group 3 enters a special dungeon that no event runs.
  CUserData::Instance().userInfoData.groupList = {3};
  EXPECT_EQ(Tap("5001", reached), (Calls{"close three", "go " + M(LobbyMenu::SPECIAL_STAGE)}));
}

// Each word of the item table: what closes (all, all but the combine popup, only this popup)
// and what opens.
TEST_F(GetInfoTest, TheItemTableInOrder) {
  Design(429, 429, 10);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nGuildId = 7;
  heroes::StageProgress p;
  p.hardRegion = 6;
  p.clearHardRegion = 6;
  const auto open = [](LobbyMenu m) { return "open " + M(m); };
  const auto go = [](LobbyMenu m) { return "go " + M(m); };
  const struct {
    const char* source;
    Calls calls;
  } cases[] = {
      {"PACKAGE", {"close all", open(LobbyMenu::SHOP)}},
      {"SECRET", {"toast NOTICE_SECRET"}},
      {"QUEST", {"toast GETINFO_QUEST_INFO"}},
      {"GACHA_A", {"close all", open(LobbyMenu::GACHA)}},
      {"OPTIONCARD_BOX", {"close all", open(LobbyMenu::GACHA)}},
      {"H429", {"hide", "hero 429"}},
      {"H77", {"toast GETINFO_IMPOSSIBLE"}},
      {"BLACK_MARKET", {"close all", open(LobbyMenu::SHOP)}},
      {"SANC_MARKET", {"close three", open(LobbyMenu::SANC_INFO)}},
      {"SANC_MODE", {"close three", open(LobbyMenu::SANC_INFO)}},
      {"GUILD_SHOP", {"close three", open(LobbyMenu::GUILD)}},
      {"GUILD_WAR", {"close three", open(LobbyMenu::GUILD_WAR_INFO)}},
      {"MAZE_MODE", {"close three", go(LobbyMenu::MAZE_INFO)}},
      {"PVP_MODE", {"close all", go(LobbyMenu::PVP_INFO)}},
      {"INFINITY_MODE", {"close all", go(LobbyMenu::INFINITY_INFO)}},
      {"GUILD_QUEST", {"close three", open(LobbyMenu::GUILD)}},
      {"MENTORING", {"hide", "mento"}},
      {"VIP", {"hide", "vip"}},
      {"EVENT_SHOP", {}},
      {"SELL_HERO", {"close three", open(LobbyMenu::TEAM)}},
      {"GETINFO_OPTIONCARD_PACK", {"close all", open(LobbyMenu::SHOP)}},
      {"SHOP", {"close all", open(LobbyMenu::SHOP)}},
      {"LOST_MODE", {"close three", go(LobbyMenu::LOST_STAGE)}},
      {"DUNGEON_HELL", {"close three", go(LobbyMenu::DUNGEON)}},
      {"RAID_SHOP", {"close three", open(LobbyMenu::RAID_INFO)}},
      {"RAID_MODE", {"close three", open(LobbyMenu::RAID_INFO)}},
      {"MEMORY_MODE", {"close three", go(LobbyMenu::MEMORY_INFO)}},
      {"OPTIONCARD_PACK", {"close all", open(LobbyMenu::SHOP)}},
      {"OPTION_UPGRADE", {"close all", "upgrade"}},
      {"OPTION_COMB", {"close three", "combine"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tap(c.source, p), c.calls) << c.source;

  // The TEAM menu already shows: its hero list comes up instead.
  EXPECT_EQ(Tap("SELL_HERO", p, LobbyMenu::TEAM),
            (Calls{"close three", "send " + M(LobbyMenu::TEAM) + " OnClickShowHeroes"}));
  // Closed or out of reach.
  u.nGuildId = 0;
  EXPECT_EQ(Tap("GUILD_SHOP", p), Calls{"toast NO_GUILD"});
  EXPECT_EQ(Tap("DUNGEON_HELL", {}), Calls{"toast NO_HELL_MODE"});
  EXPECT_EQ(Tap("LOST_MODE", {}), Calls{"toast LOST_STAGE_UNOPEN"});
  CUserData::Instance().m_nHeroVersion = 133;
  EXPECT_EQ(Tap("MEMORY_MODE", p), Calls{"toast ALERT_NEW_MODE"}) << "a high level does not open it";
  // An event shop runs: its id is asked for.
  u.eventList = {Event(GameEventType::EVENT_SHOP, "1001"), Event(GameEventType::EVENT_SHOP, "1002")};
  EXPECT_EQ(Tap("EVENT_SHOP", p), Calls{"eventshop 1002"});
}

// A closed arena tells its opening hour in local time: 8 UTC is 17:00 at UTC+9.
TEST_F(GetInfoTest, AClosedArenaTellsItsOpeningTimeInLocalTime) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "KST-9", 1);
  tzset();
  CGameManager::Instance().GameData().dicZLSetting.Set("ARENA_OPEN_TIME", 8);
  EXPECT_EQ(Tap("ARENA_MODE"), Calls{"toast 17:00"});
  EXPECT_EQ(Tap("ARENA_SHOP"), Calls{"toast 17:00"});
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::ARENA_OPEN, "")};
  EXPECT_EQ(Tap("ARENA_MODE"), (Calls{"close all", "go " + M(LobbyMenu::ARENA_INFO)}));
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

// Only an https address goes to the web view; a plain http one is not ready, like no link.
TEST_F(GetInfoTest, TheEventLinkText) {
  using K = heroes::EventLink::Kind;
  const struct {
    const char* text;
    K kind;
    const char* target;
  } cases[] = {
      {"https://example.invalid/e", K::WEB_VIEW, "https://example.invalid/e"},
      {"HTTPS://EXAMPLE.INVALID/E", K::WEB_VIEW, "HTTPS://EXAMPLE.INVALID/E"},
      {"http://example.invalid/e", K::NOT_READY, ""},
      {"httpx", K::NOT_READY, ""},
      {"Community:4411", K::COMMUNITY, "4411"},
      {"EVENT_WALL", K::OFFER_WALL, "EVENT_WALL"},
      {"", K::NOT_READY, ""},
  };
  for (const auto& c : cases) {
    const heroes::EventLink l = heroes::ReadEventLink(c.text, "community:");
    EXPECT_EQ(l.kind, c.kind) << c.text;
    EXPECT_EQ(l.target, c.target) << c.text;
  }
  // Without a community word every other text is a placement.
  EXPECT_EQ(heroes::ReadEventLink("community:1", "").kind, K::OFFER_WALL);
  // The word is a setting of the client's settings asset.
  EXPECT_EQ(ZLSettings::FromJson(R"({"communityLinkWord":"cafe:"})").communityLinkWord, "cafe:");
}

// The rows: an item's drop list in table order (two entries, two rows), labels by the item
// table; a piece's four texts by the piece table; a card's texts localised as they are; an item
// without an item-info row leaves the rows as they were.
TEST_F(GetInfoTest, TheRowsOfItemsPiecesAndCards) {
  // A first opening on an item without a row shows no empty rows.
  ShowItem(7);
  EXPECT_FALSE(On(ItemDetailUI::Instance().i_objGetInfoBox));
  ItemDetailUI::Instance().Hide();
  // Item 101 in a table of one row: found by its id, not by a position.
  CGameManager::Instance().GameData().dicItemInfoData.Clear();
  Drops(101, {"101", "SHOP"});
  ItemDetailUI& p = ShowItem(101);
  EXPECT_TRUE(On(p.i_objGetInfoBox));
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"Chapter Forest", "Shop", "-", "-"}));
  p.Hide();

  Drops(5, {"EVENT_SHOP", "EVENT", "3", "GACHA_A", "PVP_MODE", "SHOP"});
  ShowItem(5);
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"Event shop", "Event", "Region Three", "Premium summon"}));
  p.Hide();

  // Item 7 has no item-info row: the rows stay as item 5 left them.
  ShowItem(7);
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"Event shop", "Event", "Region Three", "Premium summon"}));
  p.Hide();

  Design(429, 429, 10);
  CGameManager::Instance().GameData().dicHeroDesc.Find(429)->get()->strGetPieceInfos = {"H429", "", "SECRET", ""};
  TeamPanel& panel = *Panel();
  LobbyHooks::Current().neighbours.HeroCellScreens().ItemShowTeamMode(429, 3, &panel.gameObject(), true);
  Frames(5);
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"Sell heroes", "-", "Secret", "-"}));
  p.Hide();

  auto card = std::make_shared<OptionInfo>();
  card->nId = 12320;
  card->nLevel = 20;
  card->strGetInfos = {"CARD_SOURCE", "", "", ""};
  CGameManager::Instance().GameData().dicOptionData.Set(12320, card);
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCardInfo("12320_2", false, 2, &panel.gameObject());
  Frames(5);
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"From combines", "-", "-", "-"}));
  // Without a row the where-to-get title goes too.
  card->strGetInfos = {"", "", "", ""};
  p.Hide();
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowCardInfo("12320_2", false, 2, &panel.gameObject());
  Frames(5);
  EXPECT_FALSE(On(p.i_objGetInfoBox));
}

// Through taps: a shop row closes the popup and opens the shop; an unreached chapter and a
// plain http event link are refused with their toasts and the popup stays.
TEST_F(GetInfoTest, ARowIsTappedThroughTheScreen) {
  Drops(5, {"101", "EVENT", "SHOP"});
  Localization::LoadCsv("en",
                        "GETINFO_CHAPTER,Chapter {0}\nCHAPTER_NAME_101,Forest\nSHOP_TITLE,Shop\nGETINFO_EVENT,Event\n"
                        "GETINFO_IMPOSSIBLE,Not reached yet\nERROR_NOT_READY,Not ready\n"
                        "EVENT_LINK_INFO,http://example.invalid/event\n");
  Localization::SetLocale("en");
  ItemDetailUI& p = ShowItem(5);
  ASSERT_TRUE(client_.Tap("Chapter Forest"));
  EXPECT_EQ(ToastText(), "Not reached yet");
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  Seconds(3);

  ASSERT_TRUE(client_.Tap("Event"));
  EXPECT_EQ(ToastText(), "Not ready") << "a plain http address is not opened";
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  Seconds(3);

  ASSERT_TRUE(client_.Tap(*p.i_objGetInfo[2]));
  Settle();
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::SHOP);
}

class GetInfoServerTest : public GetInfoTest {
 protected:
  GetInfoServerTest() : GetInfoTest(true) {}
};

// An event-shop row asks for the running event's shop; a refused list toasts and the popup
// stays.
TEST_F(GetInfoServerTest, AnEventShopRowAsksForItsShop) {
  Drops(5, {"EVENT_SHOP"});
  Localization::LoadCsv("en",
                        "GETINFO_EVENT_SHOP,Event shop\nSERVERERROR_EVENTSHOP_UNOPENED,The event shop is closed.\n");
  world_->server().ScriptReply("eventshop.get.list.php", {.body = R"({"result":2,"reason":"X"})", .times = 1});
  ItemDetailUI& p = ShowItem(5);
  CUserData::Instance().userInfoData.eventList = {Event(GameEventType::EVENT_SHOP, "1001")};
  ASSERT_TRUE(client_.Tap("Event shop"));
  EXPECT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(ToastText(), "The event shop is closed.");
  EXPECT_TRUE(ItemDetailUI::IsVisible());
  bool asked = false;
  for (const auto& a : world_->server().WorldArrivals())
    if (a.path == "eventshop.get.list.php") asked = a.query.rfind("event_id=1001", 0) == 0;
  EXPECT_TRUE(asked);
  (void)p;
}

}  // namespace
