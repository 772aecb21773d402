// The league arena panel against the sandbox, with the main and start answers scripted where a
// case needs its own: the league view and its grade, the start-button sets and the cool time,
// the season timer, the ban lock, the start's checks and text, bad start answers, and the
// league choice with its tiles and confirmations. Buttons are tapped as a player would.
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/ui/CorePopupMenus.h"
#include "core/ui/HelpDetail.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/render/Art.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/thumbs/ArenaRewardItem.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyFixture.h"
#include "modes/ModesSetup.h"
#include "modes/arena/ArenaInfoHeroButton.h"
#include "modes/arena/ArenaInfoPanel.h"
#include "modes/arena/ArenaTypeInfo.h"
#include "modes/arena/ChampionArenaInfo.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/popups/ArenaEnterRewardPopup.h"
#include "modes/popups/ArenaMasterRankPopup.h"
#include "modes/popups/ArenaPopupUI.h"
#include "modes/popups/ArenaRewardDetail.h"
#include "stage/doors/MainMenuDoors.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::ArenaInfoPanel;

namespace {

// A main answer of league `type`; `data` (",\"KEY\":v,...") replaces arena data fields and
// `top` ("\"key\":v,...,") top-level ones.
std::string Main(int type, const std::string& data = "", const std::string& top = "") {
  nlohmann::json a = nlohmann::json::parse(
      R"({"result":1,"a_max_cnt":5,"a_cnt":0,"arenaCost":100,"end_time":3600,"ban_list":[0],"arena_shop_list":[],)"
      R"("arena_data":{"ARENA_LEVEL":5,"ARENA_STAR":2,"PLAY_TIME":0,"DAILY_POINT":10,"MAX_POINT":300}})");
  a["arena_data"]["ARENA_TYPE"] = type;
  if (!data.empty()) a["arena_data"].merge_patch(nlohmann::json::parse("{" + data.substr(1) + "}"));
  if (!top.empty()) a.merge_patch(nlohmann::json::parse("{" + top.substr(0, top.size() - 1) + "}"));
  return a.dump();
}

class ArenaPanelTest : public lobbytest::LobbyTest {
 protected:
  ArenaPanelTest()
      : LobbyTest(true, [] {
          modes::InstallModes();
          heroes::InstallStageHeroCells();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  // Replaces every scripted answer by this one.
  void Script(const std::string& path, const std::string& body, double delay = 0) {
    world_->server().ClearScript();
    world_->server().ScriptReply(path, {.body = body, .delaySeconds = delay, .times = 0});
  }
  // Frames for the given wall time, at most `gameSeconds` of the virtual clock: answers in
  // flight arrive and are shown, while a fast machine does not run the cool times down.
  void Idle(double wallSeconds, double gameSeconds = 3.0) {
    const double until = engine::Time::realtimeSinceStartup() + gameSeconds;
    RunUntil([until] { return engine::Time::realtimeSinceStartup() >= until; }, wallSeconds);
  }
  // Opens ARENA_INFO (entering the lobby first when needed) and waits until a main answer that
  // arrived after the opening has been drawn.
  ArenaInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t before = Arrivals("arena.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::ARENA_INFO);
    ArenaInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::ARENA_INFO);
      p = o ? o->GetComponent<ArenaInfoPanel>() : nullptr;
      return p && Arrivals("arena.main.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    Idle(0.4);
    return *p;
  }
  void Close(ArenaInfoPanel& p) {
    p.OnClickBack();
    RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
    Idle(0.2);
  }
  // An owned hero of a hand-made design row: rarity 6, cost 13, its own base hero.
  static int Hero(int inventoryId, int heroId) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = heroId;
    row->nDesignId = heroId;
    row->nRarity = 6;
    row->nCost = 13;
    row->nMaxLevel = 60;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    MyHeroInfo h;
    h.nId = inventoryId;
    h.nHeroId = heroId;
    h.nFusionCount = 6;
    CUserData::Instance().userInfoData.heroList.Set(inventoryId, h);
    return inventoryId;
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  // Sets the first arena team to these inventory ids of the signed-in sample account.
  static void Team(std::vector<int> ids, int team = 1) {
    ids.resize(6);
    UserInfo& u = CUserData::Instance().userInfoData;
    (team == 1 ? u.nHeroArenaTeamList : team == 2 ? u.nHeroArenaTeamList_2 : u.nHeroArenaTeamList_3) = ids;
  }
  // Three owned heroes of three design heroes, made once the lobby has loaded its account.
  std::vector<int> Owned() {
    if (!CLobbyUIManager::Find()) Enter();
    return {Hero(21001, 429), Hero(21002, 664), Hero(21003, 531)};
  }
};

TEST_F(ArenaPanelTest, TheMasterGradeShowsTheRankShareAndTarget) {
  Script("arena.main.php", Main(1, R"(,"ARENA_LEVEL":0,"ARENA_RANK":15,"ARENA_CNT":200)", R"("a_cnt":2,)"));
  ArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.basicShown());
  EXPECT_FALSE(p.enterShown());
  EXPECT_EQ(p.arenaTypeLabel()->text(), Localization::Get("ARENA_LEVEL_GOLD"));
  EXPECT_TRUE(p.masterInfo()->activeSelf());
  EXPECT_EQ(p.gradeLabel()->text(), "15");
  EXPECT_EQ(p.gradeSprite()->spriteName(), "arena_rank_master");
  EXPECT_EQ(p.masterRight()->text(), Localization::Get("RANK_POSITION") + " 7%");
  EXPECT_EQ(p.masterLeft()->text(), engine::ui::Format(Localization::Get("ARENA_MASTER_REWARD_DESC"), 10));
  // Two of five free entries: the caption names them.
  EXPECT_EQ(p.normalButtonLabel()->text(), Localization::Get("ARENA_START") + " (2/5)");
  EXPECT_EQ(MainMenuArena::FreeRemainCount(), 2);
}

TEST_F(ArenaPanelTest, NoLeagueShowsTheChoiceViewStillFillingTheGrade) {
  Script("arena.main.php", Main(0));
  ArenaInfoPanel& p = Open();
  EXPECT_FALSE(p.basicShown());
  EXPECT_TRUE(p.enterShown());
  EXPECT_EQ(p.arenaTypeLabel()->text(), Localization::Get("ARENA_MODE"));
  EXPECT_EQ(p.gradeLabel()->text(), "5");
}

TEST_F(ArenaPanelTest, ACoolTimeWithoutFreeEntriesShowsTheVideoSetUntilItEnds) {
  Script("arena.main.php", Main(1, R"(,"PLAY_TIME":90)"));
  ArenaInfoPanel& p = Open();
  EXPECT_GT(p.coolTime(), 60);
  EXPECT_TRUE(p.adSetShown());
  EXPECT_FALSE(p.normalSetShown());
  // Quarter-second frames: the minute and more of cool time passes in a few hundred frames,
  // however long a frame takes on this machine (two minutes of game time at most).
  EXPECT_TRUE(world_->RunUntil(
      client_.engine(), [&p] { return p.normalSetShown(); }, 120.0, 0.25));
  EXPECT_EQ(p.coolTime(), 0);
}

// With free entries left the normal set shows while the cool time runs; a tap then plays
// only the click, and once the cool time has counted down a tap starts.
TEST_F(ArenaPanelTest, FreeEntriesKeepTheNormalSetAndTheCoolTimeStillCountsDown) {
  Script("arena.main.php", Main(1, R"(,"PLAY_TIME":30)", R"("a_cnt":3,)"));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .times = 0});
  Team({Owned()[0]});
  ArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.normalSetShown());
  EXPECT_FALSE(p.adSetShown());
  ASSERT_TRUE(client_.Tap("StartButton"));
  Idle(0.3);
  EXPECT_TRUE(Arrivals("arena.start.php").empty());
  EXPECT_TRUE(p.coolTime() > 0);
  // 30 s of the virtual clock take ~1,800 frames: the wall-clock limit leaves room for a loaded
  // machine, where frames come slower.
  EXPECT_TRUE(RunUntil([&p] { return p.coolTime() == 0; }, 120.0));
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("arena.start.php").empty(); }));
}

// The season's time shows once in each view: the league view's line, then, while the teams are
// edited over it, the teams' own copy with the same text, and the league view's line again after.
TEST_F(ArenaPanelTest, TheSeasonTimeShowsOnceInEachView) {
  Script("arena.main.php", Main(1, "", R"("end_time":590400,)"));
  ArenaInfoPanel& p = Open();
  ASSERT_EQ(p.remainTimeLabel()->text().rfind("Season ends in 6d", 0), 0u) << p.remainTimeLabel()->text();
  auto shown = [&p] {
    const std::string season = engine::ui::ShownText(*p.remainTimeLabel());
    int n = 0;
    for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets())
      if (engine::ui::ShownText(*s.widget) == season) ++n;
    return n;
  };
  EXPECT_EQ(shown(), 1) << "the league view";
  ASSERT_TRUE(client_.Tap("TeamButton"));
  ASSERT_NE(p.teamEditor(), nullptr);
  EXPECT_EQ(p.teamsRemainTimeLabel()->text(), p.remainTimeLabel()->text());
  EXPECT_EQ(p.teamsRemainTimeLabel()->Layout().size(), 1u) << "the teams' copy keeps to one line";
  EXPECT_EQ(shown(), 1) << "the teams";
  ASSERT_TRUE(client_.Tap("TeamDone"));
  EXPECT_EQ(shown(), 1) << "the league view again";
}

TEST_F(ArenaPanelTest, AnEndedSeasonSaysSoAtOnce) {
  Script("arena.main.php", Main(1, "", R"("end_time":0,)"));
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.remainTimeLabel()->text(), Localization::Get("ARENA_SEASON_CLOSE"));
}

TEST_F(ArenaPanelTest, ABannedSlotBarsTheStartBeforeTheLeaderCheck) {
  // Rule 12 bans rarity 5 and up: the sample heroes are all rarity 6.
  Script("arena.main.php", Main(1, "", R"("ban_list":[12],)"));
  const auto owned = Owned();
  Team({0, 0, 0, 0, owned[0], 0});
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.banList(), 12);
  EXPECT_TRUE(p.heroButton(4)->isLock());
  EXPECT_TRUE(p.heroButton(4)->banMark()->activeSelf());
  EXPECT_NE(p.banLabel()->text().find(Localization::Get("BAN_NAME_12")), std::string::npos);
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_ARENA_TEAM_LIST"));
  EXPECT_TRUE(Arrivals("arena.start.php").empty());
}

TEST_F(ArenaPanelTest, NewcomersPlayWithoutTheBan) {
  Script("arena.main.php", Main(4, "", R"("ban_list":[12],)"));
  Team({Owned()[0]});
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.banList(), 0);
  EXPECT_FALSE(p.heroButton(0)->isLock());
  EXPECT_NE(p.banLabel()->text().find(Localization::Get("BAN_NAME_0")), std::string::npos);
}

TEST_F(ArenaPanelTest, TheChampionBanListSetsTheHeroAndRules) {
  Script("arena.main.php", Main(3, "", R"("ban_list":[3,1001,2,5],)"));
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.banList(), 3);
  EXPECT_EQ(p.championPiece(), 1001);
  EXPECT_EQ(p.banChampion1(), 2);
  EXPECT_EQ(p.banChampion2(), 5);
  EXPECT_NE(p.banLabel()->text().find(Localization::Get("CHAMPION_ARENA_BAN_5")), std::string::npos);
}

// Each main answer writes the champion hero into the champion season's reward rows, in place.
TEST_F(ArenaPanelTest, TheChampionRewardRowsNameTheSeasonsHero) {
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (const char* key : {"CHAMPION_SEASON_REWARD_1", "CHAMPION_SEASON_REWARD_2"}) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = key;
    row->strServerCode = std::string(key).back() == '1' ? "J{0}_10" : "J{0}_30";
    prices.Set(key, row);
  }
  Script("arena.main.php", Main(3, "", R"("ban_list":[3,1001,2,5],)"));
  Open();
  EXPECT_EQ((*prices.Find("CHAMPION_SEASON_REWARD_1"))->strPrice, "J1001_10");
  EXPECT_EQ((*prices.Find("CHAMPION_SEASON_REWARD_2"))->strPrice, "J1001_30");
}

TEST_F(ArenaPanelTest, StartChecksByCostAndLeader) {
  const auto owned = Owned();
  struct Case {
    std::vector<int> team;
    int cap;
    const char* toast;
  } cases[] = {
      {{0, owned[0]}, 100, "ERROR_TEAM_LEADER_EMPTY"},
      {{}, 100, "ERROR_ARENA_TEAM_EMPTY"},
      {{owned[0]}, 0, "ERROR_TEAM_COST"},
  };
  for (const Case& c : cases) {
    Script("arena.main.php", Main(1, "", R"("arenaCost":)" + std::to_string(c.cap) + ","));
    Team(c.team);
    ArenaInfoPanel& p = Open();
    ASSERT_TRUE(client_.Tap("StartButton"));
    EXPECT_EQ(LastToast(), Localization::Get(c.toast)) << c.toast;
    EXPECT_TRUE(Arrivals("arena.start.php").empty()) << c.toast;
    ASSERT_TRUE(AwaitToastClosed());
    Close(p);
  }
}

TEST_F(ArenaPanelTest, ACostAtTheCapStartsAndCarriesTheEditedTeams) {
  const auto owned = Owned();
  Team({owned[0], owned[1]}, 1);
  Team({owned[2]}, 2);
  CUserData::Instance().userInfoData.nCurrentArenaTeam = 12;
  Script("arena.main.php", Main(1));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .times = 0});
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.currentTeam(), 2);
  // The cap is the team's own cost: it may start.
  Script("arena.main.php", Main(1, "", R"("arenaCost":)" + std::to_string(p.TeamCost()) + ","));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .times = 0});
  p.GetServerData("");
  Idle(0.5);
  p.MarkChanged(0);
  p.MarkChanged(1);
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("arena.start.php").empty(); }));
  const std::string expected = "current_team=12&hero_ids=6," + std::to_string(owned[0]) + "," +
                               std::to_string(owned[1]) + ",0,0,0,0|12," + std::to_string(owned[2]) + ",0,0,0,0,0";
  EXPECT_EQ(Arrivals("arena.start.php")[0].rfind(expected, 0), 0u) << Arrivals("arena.start.php")[0];
}

TEST_F(ArenaPanelTest, NoEditedTeamEndsTheStartWithAnEmptyList) {
  Team({Owned()[0]});
  Script("arena.main.php", Main(1));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .times = 0});
  Open();
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("arena.start.php").empty(); }));
  const std::string q = Arrivals("arena.start.php")[0];
  EXPECT_EQ(q.rfind("current_team=6&hero_ids=&", 0), 0u) << q;
}

TEST_F(ArenaPanelTest, ADuplicateBaseHeroLeavesTheTeamAndMarksItChanged) {
  const auto owned = Owned();
  // A second form of the first hero: another design row with the same base hero.
  Hero(21009, 19);
  CGameManager::Instance().GameData().dicHeroDesc.Find(19)->get()->nBaseHeroId = 429;
  Team({owned[0], owned[1], 21009});
  Script("arena.main.php", Main(1));
  ArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.teamChanged(0));
  EXPECT_FALSE(p.teamChanged(1));
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroArenaTeamList, (std::vector<int>{owned[0], owned[1], 0, 0, 0, 0}));
}

TEST_F(ArenaPanelTest, ATapWhileAStartIsUnderWayIsIgnored) {
  Team({Owned()[0]});
  Script("arena.main.php", Main(1));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .delaySeconds = 1.0,
                                .times = 0});
  ArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("StartButton"));
  EXPECT_TRUE(p.gameStart()) << LastToast();
  // The busy layer covers the button while the request is out; the rule holds behind it too.
  p.OnClickStart();
  EXPECT_TRUE(RunUntil([&p] { return !p.gameStart(); }, 4.0));
  // A second start would have waited in the queue behind the first.
  Idle(1.5);
  EXPECT_EQ(Arrivals("arena.start.php").size(), 1u);
}

// A start answer without an opponent, or no JSON at all: no battle, the unknown-error toast,
// the start flag cleared, a reload, and the teams as they were.
TEST_F(ArenaPanelTest, ABadStartAnswerStartsNoBattleAndReloads) {
  for (const char* body : {R"({"result":1})", "not json"}) {
    const auto owned = Owned();
    Team({owned[0], owned[1]});
    Script("arena.main.php", Main(1));
    ArenaInfoPanel& p = Open();
    const auto before = CUserData::Instance().userInfoData.nHeroArenaTeamList;
    const std::size_t mains = Arrivals("arena.main.php").size();
    p.SetDefender(body);
    EXPECT_EQ(LastToast(), Localization::Get("SERVERERROR_UNKNOWN")) << body;
    EXPECT_FALSE(p.gameStart());
    EXPECT_EQ(p.defender(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return Arrivals("arena.main.php").size() > mains; })) << body;
    EXPECT_EQ(CUserData::Instance().userInfoData.nHeroArenaTeamList, before);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<CLobbyUIManager>() != nullptr, true);
    Close(p);
  }
}

// A main answer refused for want of a league, with the statuses `types` and more top-level
// keys in `extra` (",\"key\":v,...").
std::string Choice(const std::string& types, const std::string& extra = "") {
  nlohmann::json a = nlohmann::json::parse(
      R"({"result":2,"reason":"SERVERERROR_ARENA_SET_TYPE","a_max_cnt":5,"a_cnt":5,"arenaCost":90,"end_time":3600,)"
      R"("ban_list":[0],"arena_shop_list":[],"arena_data":{"ARENA_TYPE":0,"ARENA_LEVEL":10,"ARENA_STAR":0,"PLAY_TIME":0}})");
  a["type_list"] = nlohmann::json::parse(types);
  if (!extra.empty()) a.merge_patch(nlohmann::json::parse("{" + extra.substr(1) + "}"));
  return a.dump();
}

TEST_F(ArenaPanelTest, TheLeagueChoiceDrawsTheOfferedLeaguesAndHidesTheRest) {
  struct Case {
    const char* types;
    std::vector<int> tiles;  // types drawn, in order
    std::vector<int> status;
  } cases[] = {
      {"[0,0,0,0]", {4, 2, 1}, {0, 0, 0}},
      {"[-1,1,1,1]", {2, 1, 3}, {1, 1, 1}},
      {"[1,-1,-1,-1]", {4}, {1}},
  };
  for (const Case& c : cases) {
    Script("arena.main.php", Choice(c.types));
    ArenaInfoPanel& p = Open();
    EXPECT_TRUE(p.enterShown()) << c.types;
    for (std::size_t i = 0; i < 3; ++i) {
      modes::ArenaTypeInfo* t = p.tile(static_cast<int>(i));
      ASSERT_EQ(t->gameObject().activeSelf(), i < c.tiles.size()) << c.types << " tile " << i;
      if (i >= c.tiles.size()) continue;
      EXPECT_EQ(t->arenaType(), c.tiles[i]) << c.types;
      EXPECT_EQ(t->buttonLabel()->text(), Localization::Get(c.status[i] == 1 ? "SELECT" : "CANNOT_ENTER")) << c.types;
    }
    Close(p);
  }
}

TEST_F(ArenaPanelTest, AClosedTileInformsAndAnOpenOneConfirmsTheChoice) {
  Script("arena.main.php", Choice("[1,0,-1,-1]"));
  ArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap(p.tile(1)->buttonLabel()->gameObject()));
  EXPECT_TRUE(p.enterInfoPopup()->activeSelf());
  ASSERT_TRUE(client_.Tap("CloseEnterInfo"));
  EXPECT_FALSE(p.enterInfoPopup()->activeSelf());
  ASSERT_TRUE(client_.Tap(p.tile(0)->buttonLabel()->gameObject()));
  Idle(0.5);
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(),
            engine::ui::Format(Localization::Get("CONFIRM_ARENA_LEVEL_SET"), Localization::Get("ARENA_LEVEL_NEWBIE")));
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("arena.set.type.php").empty(); }));
  EXPECT_EQ(Arrivals("arena.set.type.php")[0].rfind("arena_type=4", 0), 0u);
}

// The champion tile asks through its own page: the two champion rules by their champion texts;
// close enters nothing, OK enters league 3.
TEST_F(ArenaPanelTest, TheChampionPageNamesItsRulesAndOnlyOkEnters) {
  Script("arena.main.php", Choice("[-1,1,1,1]", R"(,"ban_list":[3,429,2,5])"));
  ArenaInfoPanel& p = Open();
  ASSERT_EQ(p.tile(2)->arenaType(), 3);
  ASSERT_TRUE(client_.Tap(p.tile(2)->buttonLabel()->gameObject()));
  Idle(0.5);
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::CHAMPION_ARENA_INFO);
  ASSERT_NE(page, nullptr);
  auto* info = page->GetComponent<modes::ChampionArenaInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->banLabel()->text(),
            Localization::Get("CHAMPION_ARENA_BAN_2") + ", " + Localization::Get("CHAMPION_ARENA_BAN_5"));
  ASSERT_TRUE(client_.Tap("Close"));
  Idle(0.5);
  EXPECT_TRUE(Arrivals("arena.set.type.php").empty());
  ASSERT_TRUE(client_.Tap(p.tile(2)->buttonLabel()->gameObject()));
  Idle(0.5);
  ASSERT_TRUE(client_.Tap("OK"));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("arena.set.type.php").empty(); }));
  EXPECT_EQ(Arrivals("arena.set.type.php")[0].rfind("arena_type=3", 0), 0u);
}

TEST_F(ArenaPanelTest, TheTutorialsEnterArenaChoosesNewbie) {
  Script("arena.main.php", Choice("[1,1,0,-1]"));
  ArenaInfoPanel& p = Open();
  p.gameObject().SendMessage("EnterArena", engine::Value(4));
  ASSERT_TRUE(RunUntil([this] { return !Arrivals("arena.set.type.php").empty(); }));
  EXPECT_EQ(Arrivals("arena.set.type.php")[0].rfind("arena_type=4", 0), 0u);
}

TEST_F(ArenaPanelTest, AGradeTenSeasonResultKeepsTheExperienceOnly) {
  Script("arena.main.php", Choice("[1,1,0,-1]", R"(,"arena_reward":{"ARENA_LEVEL":10,"ARENA_EXP":70})"));
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.rewardExp(), 70);
  EXPECT_FALSE(p.resultPopup()->gameObject().activeSelf());
}

// A new season's league choice after a season ended at grade 3: the panel opens on the
// choice with the season's result over it (grade, league, rewards, the
// experience counting up); its OK closes it and only then checks the level the season's
// experience reached, showing the level-up popup.
TEST_F(ArenaPanelTest, AnEndedSeasonShowsItsResultOverTheLeagueChoiceAndOkChecksTheLevel) {
  Script("arena.main.php",
         Choice("[1,1,0,-1]", R"(,"arena_reward":{"ARENA_LEVEL":3,"ARENA_STAR":2,"ARENA_RANK":0,"ARENA_RVAL":500,)"
                              R"("ARENA_EXP":300,"ARENA_PIECE_CNT":0,"ARENA_PIECE_TYPE":0,"ARENA_TYPE":2})"));
  ArenaInfoPanel* p = &Open();
  ASSERT_TRUE(RunUntil([&] { return p->resultPopup()->gameObject().activeInHierarchy(); }));
  modes::ArenaEnterRewardPopup& popup = *p->resultPopup();
  EXPECT_EQ(popup.leagueLabel()->text(), "[" + Localization::Get("ARENA_LEVEL_SILVER") + "]");
  EXPECT_EQ(popup.grade().i_spriteGrade->spriteName(), "arena_rank_34");
  EXPECT_EQ(popup.rewardLabel()->text(), "x500");
  EXPECT_EQ(popup.gainLabel()->text(), "+300");
  EXPECT_FALSE(popup.pieceBox()->activeSelf());
  EXPECT_EQ(popup.descLabel()->text(), engine::ui::Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_DESC"), 3));
  // The board keeps below the panel's top row (the header lies above it), and the two boxes
  // shown, coins and experience, stand centred on it.
  const auto rectOf = [&](std::initializer_list<const char*> path) {
    const engine::Transform* t = &popup.transform();
    for (const char* name : path)
      if (t) t = t->Find(name);
    EXPECT_NE(t, nullptr) << *path.begin();
    return t ? t->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect() : engine::render::Rect{};
  };
  engine::Transform* back = p->transform().Find("BackButton");
  ASSERT_NE(back, nullptr);
  const engine::render::Rect board = rectOf({"Board"});
  EXPECT_LE(board.top(), back->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect().top());
  const engine::render::Rect coin = rectOf({"Rewards", "Coin", "BG"}), exp = rectOf({"Rewards", "Exp", "BG"});
  EXPECT_NEAR((coin.x + exp.right()) / 2.0f, board.x + board.w / 2.0f, 1.0f) << "the boxes stand off the middle";
  // The season's experience raised the level: nothing says so before OK.
  VictoryLevelUpDetail::RegisterPopupMenu();
  CUserData::Instance().userInfoData.nLevel += 1;
  Idle(0.5);
  auto levelUpShown = [] {
    auto* d = engine::GameObject::FindObjectOfType<VictoryLevelUpDetail>();
    return d && d->gameObject().activeInHierarchy();
  };
  EXPECT_FALSE(levelUpShown());
  engine::Transform* ok = popup.transform().Find("Close");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(client_.Tap(ok->gameObject()));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_TRUE(RunUntil(levelUpShown));
  EXPECT_TRUE(p->enterShown());
}

// The team on the panel opens the arena's teams by a tap, with the league's cost cap (90 from
// the main answer, not the account's cost); a hero placed there by taps is saved when the
// teams are left with Done, and the panel draws the new team and its cost.
TEST_F(ArenaPanelTest, TheTeamOpensTheEditorAndLeavingSavesAndRedrawsThePanel) {
  const auto owned = Owned();
  CUserData::Instance().userInfoData.nCost = 40;
  Team({owned[0]});
  Script("arena.main.php", Main(1, "", R"("arenaCost":90,)"));
  // The heroes are the client's own: the world keeps the save as it comes.
  world_->server().ScriptReply("inven.change.team.php", {.body = R"({"result":1})", .times = 0});
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.teamEditor(), nullptr);
  ASSERT_TRUE(client_.Tap(p.heroButton(1)->gameObject()));
  modes::LadderTeamEditor* e = p.teamEditor();
  ASSERT_NE(e, nullptr) << "a tap on the team opens the teams";
  EXPECT_TRUE(e->isOpen());
  EXPECT_FALSE(p.basicShown()) << "the league view waits under the teams";
  EXPECT_EQ(e->costText(), "13 / 90");
  // An empty slot opens the hero list; a hero tapped there takes the slot.
  ASSERT_TRUE(client_.Tap(e->slot(e->currentTeam(), 1)->gameObject()));
  ASSERT_TRUE(e->isInvenShown());
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e->invenGrid()->activeCells()) {
    auto* c = ref.Get() ? ref.Get()->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == owned[1]) cell = ref.Get();
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(e->costText(), "26 / 90");
  const std::size_t saves = Arrivals("inven.change.team.php").size();
  ASSERT_TRUE(client_.Tap("TeamDone"));
  EXPECT_EQ(p.teamEditor(), nullptr);
  EXPECT_TRUE(p.basicShown());
  ASSERT_TRUE(RunUntil([&] { return Arrivals("inven.change.team.php").size() > saves; }));
  EXPECT_EQ(Arrivals("inven.change.team.php")
                .back()
                .rfind("current_team=6&team_type=ARENA&team_power=&inven_guide=&herolist_id=6," +
                           std::to_string(owned[0]) + "," + std::to_string(owned[1]) + ",0,0,0,0",
                       0),
            0u)
      << Arrivals("inven.change.team.php").back();
  EXPECT_FALSE(p.heroButton(1)->isEmpty());
  EXPECT_EQ(p.teamCostLabel()->text(), engine::ui::Format(Localization::Get("ARENA_TEAM_COST"), 26, 90));
  // The team button opens them too, and the back key leaves them as Done does.
  ASSERT_TRUE(client_.Tap("TeamButton"));
  ASSERT_NE(p.teamEditor(), nullptr);
  EXPECT_TRUE(p.CloseInnerPopup());
  EXPECT_EQ(p.teamEditor(), nullptr);
  EXPECT_TRUE(p.basicShown());
}

// A team save the server refuses is not taken as saved: the player is told why, and the account
// and the panel show the team the server keeps, not the refused edit.
TEST_F(ArenaPanelTest, ARefusedTeamSaveSaysWhyAndShowsTheServersTeamAgain) {
  const auto owned = Owned();
  CUserData::Instance().userInfoData.nCost = 40;
  Team({owned[0]});
  Script("arena.main.php", Main(1, "", R"("arenaCost":90,)"));
  world_->server().ScriptReply("inven.change.team.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_HERO_NOT_FOUND"})", .times = 0});
  ArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap(p.heroButton(1)->gameObject()));
  modes::LadderTeamEditor* e = p.teamEditor();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(client_.Tap(e->slot(e->currentTeam(), 1)->gameObject()));
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e->invenGrid()->activeCells()) {
    auto* c = ref.Get() ? ref.Get()->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == owned[1]) cell = ref.Get();
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  ASSERT_EQ(CUserData::Instance().userInfoData.nHeroArenaTeamList[1], owned[1]);
  ASSERT_TRUE(client_.Tap("TeamDone"));
  const std::string why = Localization::Get("SERVERERROR_HERO_NOT_FOUND");
  ASSERT_TRUE(RunUntil([&] { return ToastUI::IsVisible() && LastToast() == why; })) << LastToast();
  EXPECT_EQ(CUserData::Instance().userInfoData.nHeroArenaTeamList, (std::vector<int>{owned[0], 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.heroButton(2)->isEmpty());
  EXPECT_EQ(p.teamCostLabel()->text(), engine::ui::Format(Localization::Get("ARENA_TEAM_COST"), 13, 90));
  // Opened again, the teams show the kept team.
  ASSERT_TRUE(client_.Tap("TeamButton"));
  e = p.teamEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->costText(), "13 / 90");
}

// Top Ranking asks for the league's list and shows it on a layer of its own over the lobby:
// its title is the topmost thing where it stands, the lobby's cameras take no touch while it
// shows and take them again when it closes by its Close or the back key.
TEST_F(ArenaPanelTest, TopRankingShowsTheLeaguesListOnItsOwnLayer) {
  Script("arena.main.php", Main(2));
  world_->server().ScriptReply(
      "arena.rank.php",
      {.body =
           R"({"result":1,"aranking":[{"ranking":1,"id":7,"score":900,"name":"Ada","color":0,"level":40,"team":"429,10,1,1,1,1,0,0,0,0#100"}]})",
       .times = 0});
  ArenaInfoPanel& p = Open();
  engine::ui::UICamera* lobbyCamera = p.gameObject().GetComponentInParent<engine::ui::UICamera>();
  ASSERT_NE(lobbyCamera, nullptr);
  ASSERT_TRUE(lobbyCamera->TakesInput());
  ASSERT_TRUE(client_.Tap("RankButton"));
  ASSERT_TRUE(RunUntil([&] { return p.rankingPopup()->bodyShown(); }));
  EXPECT_EQ(Arrivals("arena.rank.php").back().rfind("arena_type=2", 0), 0u);
  EXPECT_EQ(p.rankingPopup()->rankList().size(), 1u);
  const auto title = engine::ui::FindOnScreen(p.rankingPopup()->titleLabel()->gameObject());
  ASSERT_TRUE(title.has_value());
  for (const engine::ui::Sighting& w : engine::ui::VisibleWidgets()) {
    const auto& r = w.visible;
    const auto c = title->centre();
    if (c.x < r.x || c.x > r.x + r.w || c.y < r.y || c.y > r.y + r.h) continue;
    EXPECT_NE(w.widget->gameObject().GetComponentInParent<modes::ArenaMasterRankPopup>(), nullptr)
        << "the topmost widget at the title is " << w.widget->gameObject().name();
    break;
  }
  EXPECT_FALSE(lobbyCamera->TakesInput());
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(p.rankingPopup()->bodyShown());
  EXPECT_TRUE(lobbyCamera->TakesInput());
  // The back key closes the list too, and only it: the arena stays open under it (the list's own
  // layer kept the key from reaching the panel, so it did nothing while the list showed).
  ASSERT_TRUE(client_.Tap("RankButton"));
  ASSERT_TRUE(RunUntil([&] { return p.rankingPopup()->bodyShown(); }));
  client_.driver().BackKey();
  client_.Frames(3);
  EXPECT_FALSE(p.rankingPopup()->bodyShown()) << "the back key leaves the ranking up";
  EXPECT_TRUE(p.gameObject().activeInHierarchy()) << "the arena closed with the ranking";
  EXPECT_TRUE(lobbyCamera->TakesInput());
}

// Rewards opens the reward page in the arena popup host: the gold lists for gold and champion
// players, the silver lists for silver and newbie ones; every cell stays inside the page.
TEST_F(ArenaPanelTest, RewardsOpensTheRewardPageOfTheLeague) {
  const struct { int type, league; } cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 2}};
  for (const auto& c : cases) {
    Script("arena.main.php", Main(c.type));
    ArenaInfoPanel& p = Open();
    ASSERT_TRUE(client_.Tap("RewardButton")) << c.type;
    modes::ArenaPopupUI& host = modes::ArenaPopupUI::Instance();
    ASSERT_TRUE(host.IsVisible()) << c.type;
    EXPECT_TRUE(host.rewardPageObject()->activeSelf());
    EXPECT_EQ(host.rewardPage()->m_nType, c.league) << c.type;
    const auto board = engine::ui::FindOnScreen("Board");
    ASSERT_TRUE(board.has_value());
    for (const engine::ui::Sighting& w : engine::ui::VisibleWidgets()) {
      if (!w.widget->gameObject().GetComponentInParent<gameui::ArenaRewardItem>()) continue;
      EXPECT_GE(w.visible.x, board->visible.x) << w.widget->gameObject().name();
      EXPECT_LE(w.visible.x + w.visible.w, board->visible.x + board->visible.w) << w.widget->gameObject().name();
    }
    ASSERT_TRUE(client_.Tap("Close"));
    Idle(0.3);
    EXPECT_FALSE(host.IsVisible());
    Close(p);
  }  // A league tile's Rewards on the choice view opens its league's page too (silver: 2).
  Script("arena.main.php", Choice("[1,1,1,-1]"));
  ArenaInfoPanel& q = Open();
  ASSERT_EQ(q.tile(1)->arenaType(), 2);
  engine::Transform* tileRewards = q.tile(1)->gameObject().transform().Find("RewardButton");
  ASSERT_NE(tileRewards, nullptr);
  ASSERT_TRUE(client_.Tap(tileRewards->gameObject()));
  ASSERT_TRUE(modes::ArenaPopupUI::Instance().IsVisible());
  EXPECT_EQ(modes::ArenaPopupUI::Instance().rewardPage()->m_nType, 2);
}

// The league's name shows on its bar under the icon; while the arena's fever time runs the bar
// shows the fever mark and no name. Each league tile of the choice shows its name.
TEST_F(ArenaPanelTest, TheLeaguesNameShowsOnThePanelAndOnTheChoiceTiles) {
  if (!CLobbyUIManager::Find()) Enter();
  Script("arena.main.php", Main(1));
  {
    ArenaInfoPanel& p = Open();
    EXPECT_EQ(p.arenaTypeLabel()->text(), Localization::Get("ARENA_LEVEL_GOLD"));
    const auto texts = engine::ui::VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Gold League"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), Localization::Get("ARENA_FEVER_TIME")), texts.end());
    Close(p);
  }
  EventInfo fever;
  fever.nEventType = GameEventType::ARENA_TIME;
  fever.nSDate = 2020010100;
  fever.nEDate = 2099010100;
  fever.nDays = 7;
  CUserData::Instance().userInfoData.eventList.push_back(fever);
  ArenaInfoPanel& p = Open();
  EXPECT_EQ(p.arenaTypeLabel()->text(), "");
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), Localization::Get("ARENA_FEVER_TIME")), texts.end());
  {
    // The fever mark is a strip the words lie on, not an icon standing in the middle of them.
    struct ArtTable {
      ~ArtTable() { engine::render::Art::Reset(); }
    } art;
    ASSERT_TRUE(engine::render::Art::LoadDefault());
    const auto words = engine::ui::FindOnScreen(Localization::Get("ARENA_FEVER_TIME"));
    ASSERT_TRUE(words.has_value());
    const engine::ui::Sprite* strip =
        words->widget->transform().parent()->gameObject().GetComponent<engine::ui::Sprite>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(engine::render::Art::IsFrame(strip->spriteName())) << strip->spriteName() << " is drawn as an icon";
  }
  Close(p);
  Script("arena.main.php", Choice("[1,1,1,-1]"));
  ArenaInfoPanel& q = Open();
  const char* names[] = {"ARENA_LEVEL_NEWBIE", "ARENA_LEVEL_SILVER", "ARENA_LEVEL_GOLD"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(q.tile(i)->titleLabel(), nullptr);
    EXPECT_EQ(q.tile(i)->titleLabel()->text(), Localization::Get(names[i]));
    EXPECT_TRUE(engine::ui::FindOnScreen(q.tile(i)->titleLabel()->gameObject()).has_value()) << i;
  }
}

// Back from the background the league view asks for the main answer again; not while a start
// is under way.
TEST_F(ArenaPanelTest, ReturningFromTheBackgroundReloadsUnlessAStartIsUnderWay) {
  Team({Owned()[0]});
  Script("arena.main.php", Main(1));
  world_->server().ScriptReply("arena.start.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})",
                                .delaySeconds = 2.0,
                                .times = 0});
  ArenaInfoPanel& p = Open();
  std::size_t mains = Arrivals("arena.main.php").size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("arena.main.php").size() > mains; }));
  Idle(0.5);
  ASSERT_TRUE(client_.Tap("StartButton"));
  ASSERT_TRUE(p.gameStart());
  mains = Arrivals("arena.main.php").size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  Idle(0.5);
  EXPECT_EQ(Arrivals("arena.main.php").size(), mains);
}

// The first visit shows the arena's tutorial page and keeps step 40; the help button's page
// follows the league.
TEST_F(ArenaPanelTest, TheFirstVisitMarksItsTutorialAndTheHelpFollowsTheLeague) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone[39] = '0';
  Script("arena.main.php", Main(1));
  ArenaInfoPanel& p = Open();
  EXPECT_TRUE(CUtils::IsDoneTutorial(40));
  EXPECT_EQ(p.helpType(), "ARENA_BAN_INFO");
  Close(p);
  Script("arena.main.php", Main(3));
  ArenaInfoPanel& q = Open();
  EXPECT_EQ(q.helpType(), "ARENA_BAN_INFO_CHAMPION");
  RegisterCorePopupMenus();  // the help page, as the client registers it at start-up
  ASSERT_TRUE(client_.Tap("HelpButton"));
  Idle(0.5);
  engine::GameObject* helpPage = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::HELP);
  ASSERT_NE(helpPage, nullptr);
  ASSERT_NE(helpPage->GetComponent<HelpDetail>(), nullptr);
  EXPECT_EQ(helpPage->GetComponent<HelpDetail>()->descLabel()->text(),
            Localization::Get("HELP_DESC_ARENA_BAN_INFO_CHAMPION"));
}

// Opening the panel starts the hero lists' shared filter afresh, in the arena's stored order:
// a class filter another screen left behind does not hide heroes from the arena's list.
TEST_F(ArenaPanelTest, OpeningResetsTheSharedFilterToTheArenasOrder) {
  if (!CLobbyUIManager::Find()) Enter();
  engine::StoredSettings::Current().SetInt("arena_sort_order", 1);
  SharedSortFilter::Filter().classFlag = 1;
  SharedSortFilter::Filter().orderType = tavrik::SortingOrderTypes::DESCENDING;
  Script("arena.main.php", Main(1));
  Open();
  EXPECT_EQ(SharedSortFilter::Filter().classFlag, SortingFilter().classFlag);
  EXPECT_EQ(SharedSortFilter::Filter().orderType, tavrik::SortingOrderTypes::ASCENDING);
}

// Teams left open when the player leaves the panel by the lobby's own menu are saved then, and
// the next opening shows the league view, not the old teams.
TEST_F(ArenaPanelTest, LeavingThePanelWithTheTeamsOpenSavesThemAndReopensOnTheLeagueView) {
  Team({Owned()[0]});
  Script("arena.main.php", Main(1));
  ArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("TeamButton"));
  ASSERT_NE(p.teamEditor(), nullptr);
  const std::size_t saves = Arrivals("inven.change.team.php").size();
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAIN);
  Settle();
  ASSERT_TRUE(RunUntil([&] { return Arrivals("inven.change.team.php").size() > saves; }));
  ArenaInfoPanel& q = Open();
  EXPECT_EQ(&q, &p);
  EXPECT_EQ(q.teamEditor(), nullptr);
  EXPECT_TRUE(q.basicShown());
  EXPECT_TRUE(engine::ui::FindOnScreen("StartButton").has_value());
  EXPECT_EQ(Arrivals("inven.change.team.php").size(), saves + 1) << "saved once";
}

}  // namespace
