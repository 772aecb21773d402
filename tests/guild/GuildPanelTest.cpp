// The guild menu and the guild lobby against the sandbox, signed in as the guild sample
// accounts (1901 master of guild 230, 1902 its plain member, 1903 without a guild): the menu
// history and the back key, the lobby's popups on back, the doors, the opening tutorial, the
// buttons by relation, the war status, a free join by taps with its notice, and bad answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/GuildSubListPanel.h"
#include "guild/services/GuildRewardDetail.h"
#include "lobby/LobbyFixture.h"
#include "net/NetHooks.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using guild::GuildPanel;
using guild::GuildSubDetailPanel;
using Menu = GuildPanel::GuildMenu;

namespace {

// A guild answer of guild `id` of world `world`, members (user id, rank), extra top keys.
std::string Answer(long long id, int world, const std::vector<std::pair<long long, int>>& members,
                   const std::string& top = "") {
  std::string list;
  for (const auto& [user, rank] : members)
    list += (list.empty() ? "" : ",") + std::string(R"({"USER_ID":)") + std::to_string(user) + R"(,"RANK":)" +
            std::to_string(rank) + R"(,"NAME":"M)" + std::to_string(user) + R"(","LEVEL":20})";
  return R"({"result":1,)" + top + R"("guild_data":{"GUILD_ID":)" + std::to_string(id) +
         R"(,"MEMBER":3,"MAX_MEMBER":30,"SYMBOL":4,"STATUS":0,"NAME":"Test","COLOR":0,"TITLE":"t","WORLD_ID":)" +
         std::to_string(world) + R"(,"guildMemberList":[)" + list + R"(]},"gbattle_main":{"BWIN":1}})";
}

class GuildPanelTest : public guildtest::GuildLobbyTest {
 protected:
  GuildPanelTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    As(1902);
  }
  // Signs in as a guild sample account with its guild and rank.
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = member == 1903 ? 0 : 230;
    u.nGuildRank = member == 1901 ? 1 : member == 1902 ? 3 : 0;
  }
  // Opens GUILD from the main screen and waits for its first view.
  GuildPanel& Open() { return OpenGuild(); }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  static bool Shown(GuildSubDetailPanel& d, const char* part) {
    engine::GameObject* o = d.Part(part);
    return o && o->activeSelf();
  }
};

TEST_F(GuildPanelTest, TheHistoryRecordsSubMenusAsTheMenuIsWalked) {
  const struct {
    std::vector<Menu> sent, history;
  } cases[] = {
      {{Menu::MY_GUILD_DETAIL}, {Menu::MY_GUILD_DETAIL}},
      {{Menu::MY_GUILD_DETAIL, Menu::MY_GUILD_DETAIL}, {Menu::MY_GUILD_DETAIL}},
      {{Menu::MY_GUILD_DETAIL, Menu::GUILD_LIST, Menu::GUILD_DETAIL},
       {Menu::MY_GUILD_DETAIL, Menu::GUILD_LIST, Menu::GUILD_DETAIL}},
      // The list after another guild goes back to the list below it.
      {{Menu::GUILD_LIST, Menu::GUILD_DETAIL, Menu::GUILD_LIST}, {Menu::GUILD_LIST}},
      // A guild opened from the ranking, then the list: the list replaces it.
      {{Menu::GUILD_DETAIL, Menu::GUILD_LIST}, {Menu::GUILD_LIST}},
      {{Menu::GUILD_LIST, Menu::MY_GUILD_DETAIL}, {Menu::GUILD_LIST, Menu::MY_GUILD_DETAIL}},
  };
  engine::GameObject* root = engine::GameObject::Create("root");
  for (const auto& c : cases) {
    auto* panel = GuildPanel::Make(*root)->GetComponent<GuildPanel>();
    for (Menu m : c.sent) panel->SendMenuToStack(m);
    EXPECT_EQ(panel->history(), c.history);
    EXPECT_EQ(panel->GetPrevMenu(), c.history.size() < 2 ? Menu::ERR : c.history[c.history.size() - 2]);
  }
}

TEST_F(GuildPanelTest, BackFromTheListReopensTheOwnGuildThenClosesThePanel) {
  GuildPanel& p = Open();
  ASSERT_TRUE(p.detailPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.detailPanel()->CurrentGuildInfo().nGuildId, 230);
  std::size_t finds = Count("guild.find.php");
  ASSERT_TRUE(client_.Tap("Guild List"));
  Await("guild.find.php", finds);
  EXPECT_TRUE(p.listPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), (std::vector<Menu>{Menu::MY_GUILD_DETAIL, Menu::GUILD_LIST}));
  const std::size_t mains = Count("guild.main.php");
  ASSERT_TRUE(client_.Tap("BackButton"));
  Await("guild.main.php", mains);
  EXPECT_TRUE(p.detailPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::MY_GUILD_DETAIL});
  // The back key walks the same history as the back button.
  client_.driver().BackKey();
  Idle(0.2);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(GuildPanelTest, WithoutAGuildTheListOpensAndBackFromAnotherGuildReturnsToIt) {
  As(1903);
  GuildPanel& p = Open();
  ASSERT_TRUE(p.listPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::GUILD_LIST});
  // Rows with room first, the fullest first.
  ASSERT_EQ(p.listPanel()->guildList().size(), 2u);
  EXPECT_EQ(p.listPanel()->guildList()[0].nGuildId, 230);
  const std::size_t details = Count("guild.get.detail.php");
  ASSERT_TRUE(client_.Tap("GuildRow1"));
  Await("guild.get.detail.php", details);
  EXPECT_EQ(p.detailPanel()->CurrentGuildInfo().nGuildId, 231);
  EXPECT_EQ(p.history(), (std::vector<Menu>{Menu::GUILD_LIST, Menu::GUILD_DETAIL}));
  const std::size_t finds = Count("guild.find.php");
  ASSERT_TRUE(client_.Tap("BackButton"));
  Await("guild.find.php", finds);
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::GUILD_LIST});
  ASSERT_TRUE(client_.Tap("BackButton"));
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(GuildPanelTest, BackClosesTheLobbysOwnPopupsFirst) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  // The honour detail closes alone; the attendance popup closes and reloads the own guild.
  d.Part("HonorDetailPopup")->SetActive(true);
  d.Part("QuestList")->SetActive(true);
  const std::size_t mains = Count("guild.main.php");
  p.OnClickBack();
  EXPECT_FALSE(Shown(d, "HonorDetailPopup"));
  EXPECT_TRUE(Shown(d, "QuestList"));
  p.OnClickBack();
  EXPECT_FALSE(Shown(d, "QuestList"));
  Idle();
  EXPECT_EQ(Count("guild.main.php"), mains);
  d.Part("AttendancePopup")->SetActive(true);
  p.OnClickBack();
  EXPECT_FALSE(Shown(d, "AttendancePopup"));
  Await("guild.main.php", mains);
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::MY_GUILD_DETAIL});
  // The war history popup closes before any sub-menu is left.
  const std::size_t logs = Count("gbattle.glog.php");
  ASSERT_TRUE(client_.Tap("War Record"));
  Await("gbattle.glog.php", logs);
  ASSERT_TRUE(p.historyPopup()->activeSelf());
  p.OnClickBack();
  EXPECT_FALSE(p.historyPopup()->activeSelf());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD);
}

// The rank reward table, opened by its button, is closed by the back key like the lobby's other
// popups: the lobby stays (one press closed the whole guild panel under the open table).
TEST_F(GuildPanelTest, TheBackKeyClosesTheRankRewardTableAndKeepsTheLobby) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  ASSERT_TRUE(client_.Tap("RankRewardButton"));
  ASSERT_TRUE(d.rewardDetail()->gameObject().activeSelf());
  client_.driver().BackKey();
  Idle(0.2);
  Settle();
  EXPECT_FALSE(d.rewardDetail()->gameObject().activeSelf()) << "the table stays open";
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD);
  EXPECT_TRUE(d.gameObject().activeSelf());
  // The next press leaves the guild.
  client_.driver().BackKey();
  Idle(0.2);
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

// The lobby's member figures, drawn after the panel's widgets, step aside while the war record
// or the rank reward table shows (they stood over the war record's rows), and come back after.
TEST_F(GuildPanelTest, TheLobbyFiguresStepAsideForTheWarRecordAndTheRankRewards) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  Settle();
  ASSERT_TRUE(Shown(d, "Figures"));
  const std::size_t logs = Count("gbattle.glog.php");
  ASSERT_TRUE(client_.Tap("War Record"));
  Await("gbattle.glog.php", logs);
  Settle();
  ASSERT_TRUE(p.historyPopup()->activeSelf());
  EXPECT_FALSE(Shown(d, "Figures")) << "the figures stand over the war record";
  ASSERT_TRUE(client_.Tap("CloseButton"));
  Settle();
  EXPECT_TRUE(Shown(d, "Figures"));
  ASSERT_TRUE(client_.Tap("RankRewardButton"));
  Settle();
  EXPECT_FALSE(Shown(d, "Figures")) << "the figures stand over the rank rewards";
  ASSERT_TRUE(client_.Tap("Close"));
  Settle();
  EXPECT_TRUE(Shown(d, "Figures"));
}

TEST_F(GuildPanelTest, TheDoorsRefuseWithTheirToastsAndOpenTheirPanels) {
  GuildPanel& p = Open();
  CGameManager::Instance().GameData().dicZLSetting.Set("GUILDWAR_OPEN", 0);
  ASSERT_TRUE(client_.Tap("Guild War"));
  EXPECT_EQ(Toast(), Localization::Get("ERROR_NOT_READY"));
  ASSERT_TRUE(AwaitToastClosed());
  // The raid door ignores the setting; the first tap shows its tutorial step once.
  LobbyHooks::Current().neighbours.standIn->calls.clear();
  CUserData::Instance().userInfoData.strTutorialDone2[82 - 51] = '0';
  ASSERT_TRUE(client_.Tap("Guild Raid"));
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
  EXPECT_EQ(LobbyHooks::Current().neighbours.standIn->calls, std::vector<std::string>{"TutorialUI.ShowTutorial 8701"});
  // Without a guild: the war door still says it is not open, the raid door that there is no guild.
  CUserData::Instance().userInfoData.nGuildId = 0;
  p.OnClickGuildWar();
  EXPECT_EQ(Toast(), Localization::Get("ERROR_NOT_READY"));
  p.OnClickRaid();
  EXPECT_EQ(Toast(), Localization::Get("NO_GUILD"));
}

TEST_F(GuildPanelTest, TheOpeningTutorialShowsOnceAtLevelThirteen) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone[19 - 1] = '0';
  u.nLevel = 12;
  GuildPanel& p = Open();
  auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4201"), 0);
  p.OnClickBack();
  Settle();
  u.nLevel = 13;
  Open();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4201"), 1);
  EXPECT_TRUE(CUtils::IsDoneTutorial(19));
  CLobbyUIManager::Find()->ClosePanel();
  Settle();
  Open();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4201"), 1);
}

TEST_F(GuildPanelTest, ButtonsFollowThePlayersRelationToTheGuild) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  const struct {
    const char* relation;
    long long guild;
    int world;
    long long playerGuild;
    int rank;
    bool join, joinEnabled, edit, out, own;
  } cases[] = {
      {"another world", 1500, 2, 0, 0, true, false, false, false, false},
      {"own guild, master", 230, 1, 230, 1, false, false, true, false, true},
      {"own guild, senior", 230, 1, 230, 2, false, false, false, true, true},
      {"another guild, player in a guild", 231, 1, 230, 3, true, false, false, false, false},
      {"another guild, player without one", 231, 1, 0, 0, true, true, false, false, false},
  };
  for (const auto& c : cases) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nGuildId = c.playerGuild;
    u.nGuildRank = c.rank;
    d.SetData(Answer(c.guild, c.world, {{1902, 3}}));
    EXPECT_EQ(Shown(d, "JoinButton"), c.join) << c.relation;
    EXPECT_EQ(d.Part("JoinButton")->GetComponent<engine::ui::Button>()->isEnabled(), c.joinEnabled) << c.relation;
    EXPECT_EQ(Shown(d, "EditButton"), c.edit) << c.relation;
    EXPECT_EQ(Shown(d, "OutButton"), c.out) << c.relation;
    for (const char* b : {"ChatButton", "QuestButton", "MembersButton", "GiftButton"})
      EXPECT_EQ(Shown(d, b), c.own) << c.relation << " " << b;
    EXPECT_EQ(Shown(d, "LobbyBG"), c.own) << c.relation;
    EXPECT_EQ(Shown(d, "OtherMembers"), !c.own) << c.relation;
  }
}

TEST_F(GuildPanelTest, TheWarStatusShowsItsMarks) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  const char* marks[] = {"GUILD_WAR_MARK_NORMAL", "GUILD_WAR_MARK_RECRUIT", "GUILD_WAR_MARK_SEARCH",
                         "GUILD_WAR_MARK_MATCHED", "GUILD_WAR_MARK_FINISHED"};
  const struct {
    int status;
    std::vector<bool> shown;
    bool detail;
  } cases[] = {
      {-1, {true, false, false, false, false}, false}, {0, {true, false, false, false, false}, true},
      {1, {false, false, false, true, false}, true},   {2, {true, true, false, false, false}, true},
      {3, {false, false, false, false, false}, true},  {4, {true, false, true, false, false}, true},
      {5, {true, false, false, false, true}, true},    {6, {false, false, false, false, false}, true},
      {9, {false, false, false, false, false}, true},
  };
  for (const auto& c : cases) {
    d.SetStatus(c.status);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(d, marks[i]), c.shown[i]) << c.status << " " << marks[i];
    EXPECT_EQ(d.Part("WarDetailButton")->GetComponent<engine::ui::Button>()->isEnabled(), c.detail) << c.status;
  }
  // A finished war shows the finished mark whatever the status said, and its result.
  std::string finished = Answer(230, 1, {{1902, 3}}, R"("gbattle_status":2,)");
  finished.replace(finished.find(R"("BWIN":1)"), 8, R"("REWARD":2)");
  d.SetData(finished);
  EXPECT_TRUE(Shown(d, "GUILD_WAR_MARK_FINISHED"));
  EXPECT_FALSE(Shown(d, "GUILD_WAR_MARK_RECRUIT"));
  EXPECT_TRUE(Shown(d, "Lose"));
  EXPECT_FALSE(Shown(d, "Win"));
}

TEST_F(GuildPanelTest, TheShopButtonShowsOnlyWithTheOwnGuildsShopList) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  EXPECT_TRUE(Shown(d, "ShopButton")) << "the sandbox's guild 230 has a shop";
  d.SetData(Answer(230, 1, {{1902, 3}}));
  EXPECT_FALSE(Shown(d, "ShopButton"));
  d.SetData(Answer(230, 1, {{1902, 3}}, R"("guild_shop_list":[],)"));
  EXPECT_TRUE(Shown(d, "ShopButton"));
  d.SetData(Answer(231, 1, {{1905, 1}}, R"("guild_shop_list":[],)"));
  EXPECT_FALSE(Shown(d, "ShopButton"));
}

TEST_F(GuildPanelTest, ARankRewardComesBeforeTheAttendanceWhichComesOnTheReload) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  const std::size_t connects = Count("guild.set.connect.php");
  // A reward to show: only its popup, no attendance request yet.
  d.SetData(Answer(230, 1, {{1902, 3}}, R"("gvip_connect":0,"reward_data":{"rtype":0,"rank":2,"rcnt":5},)"));
  EXPECT_TRUE(Shown(d, "RankRewardPopup"));
  Idle();
  EXPECT_EQ(Count("guild.set.connect.php"), connects);
  // Closing it reloads the own guild; an answer with no reward to show sends the attendance.
  const std::size_t mains = Count("guild.main.php");
  p.OnClickBack();
  EXPECT_FALSE(Shown(d, "RankRewardPopup"));
  Await("guild.main.php", mains);
  d.SetData(Answer(230, 1, {{1902, 3}}, R"("gvip_connect":0,"reward_data":{"rtype":-1},)"));
  Await("guild.set.connect.php", connects);
  EXPECT_TRUE(Shown(d, "AttendancePopup"));
}

TEST_F(GuildPanelTest, AFreeJoinByTapsPostsTheJoinNoticeAndShowsTheOwnGuild) {
  std::vector<std::string> posts;
  NetHooks::Current().guildMessageDirect = [&](const std::string& text) { posts.push_back(text); };
  As(1903);
  CUserData::Instance().userInfoData.strName = "Guild Seeker";
  GuildPanel& p = Open();
  // An application to the guild of join type 1 posts nothing and leaves the player on the list.
  std::size_t regs = Count("guild.send.regist.php");
  ASSERT_TRUE(client_.Tap("Silver Owls"));
  Idle(1.0);
  ASSERT_TRUE(client_.Tap("Join"));
  ASSERT_TRUE(client_.Tap("OK"));
  Await("guild.send.regist.php", regs);
  Idle(1.0);
  EXPECT_TRUE(posts.empty());
  EXPECT_TRUE(p.listPanel()->gameObject().activeSelf());
  // The guild of join type 0 takes the player at once.
  regs = Count("guild.send.regist.php");
  ASSERT_TRUE(client_.Tap("Dawn Lancers"));
  Idle(1.0);
  ASSERT_TRUE(client_.Tap("Join"));
  ASSERT_TRUE(client_.Tap("OK"));
  Await("guild.send.regist.php", regs);
  Idle(1.0);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0], "GUILD_CHAT_1@....@" + engine::crypto::Base64Encode("Guild Seeker") + "@");
  EXPECT_EQ(CUserData::Instance().userInfoData.nGuildId, 230);
  EXPECT_TRUE(p.detailPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::MY_GUILD_DETAIL});
  EXPECT_TRUE(Shown(*p.detailPanel(), "OutButton"));
  NetHooks::Current().guildMessageDirect = nullptr;
}

TEST_F(GuildPanelTest, AnotherWorldsGuildThatCannotBeAskedFallsBackToTheList) {
  GuildPanel& p = Open();
  // World 9 is on no server list: nothing can be sent there, so the list shows instead.
  const std::size_t finds = Count("guild.find.php");
  p.GetOtherServerGuildData(engine::Value::FromJson(nlohmann::json::array({1500, 9})));
  Await("guild.find.php", finds);
  EXPECT_TRUE(p.listPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::GUILD_LIST});
}

TEST_F(GuildPanelTest, LeavingByTapsPostsTheLeaveNoticeAndShowsTheList) {
  std::vector<std::string> posts;
  NetHooks::Current().guildMessageDirect = [&](const std::string& text) { posts.push_back(text); };
  CUserData::Instance().userInfoData.strName = "Guild Scout";
  GuildPanel& p = Open();
  const std::size_t outs = Count("guild.out.php"), finds = Count("guild.find.php");
  ASSERT_TRUE(client_.Tap("Leave"));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_OUT_CONFIRM"));
  ASSERT_TRUE(client_.Tap("OK"));
  Await("guild.out.php", outs);
  Await("guild.find.php", finds);
  EXPECT_EQ(posts, std::vector<std::string>{"GUILD_CHAT_2@....@" + engine::crypto::Base64Encode("Guild Scout") + "@"});
  EXPECT_EQ(CUserData::Instance().userInfoData.nGuildId, 0);
  EXPECT_TRUE(p.listPanel()->gameObject().activeSelf());
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::GUILD_LIST});
  NetHooks::Current().guildMessageDirect = nullptr;
}

TEST_F(GuildPanelTest, RefusalsToastTheReasonAndBadAnswersKeepTheView) {
  GuildPanel& p = Open();
  GuildSubDetailPanel& d = *p.detailPanel();
  d.ReturnError(R"({"result":2,"reason":"SERVERERROR_GUILD_FULL"})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILD_FULL"));
  d.ReturnError(R"({"result":2})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_UNKNOWN"));
  // A detail refusal for no guild says so and falls back to the list.
  const std::size_t finds = Count("guild.find.php");
  p.ShowGuildError(R"({"result":2,"reason":"SERVERERROR_GUILDNO"})");
  EXPECT_EQ(Toast(), Localization::Get("NO_GUILD"));
  Await("guild.find.php", finds);
  EXPECT_EQ(p.history(), std::vector<Menu>{Menu::GUILD_LIST});
  // An answer that is no JSON, or has no guild, keeps the last view with a logged line.
  const std::string shown = d.Part("Name")->GetComponent<engine::ui::Label>()->text();
  testsupport::LogCapture log;
  for (const char* bad : {"not json", R"({"result":1,"guild_data":{}})"}) d.SetData(bad);
  EXPECT_EQ(d.Part("Name")->GetComponent<engine::ui::Label>()->text(), shown);
  EXPECT_NE(log.Text().find("the last view stays"), std::string::npos);
  // The same on the list: an unreadable guild answer leaves the list in front.
  p.GetInitGuildList();
  Await("guild.find.php", finds + 1);
  p.ShowGuild("not json");
  EXPECT_TRUE(p.listPanel()->gameObject().activeSelf());
  EXPECT_FALSE(d.gameObject().activeSelf());
}

}  // namespace
