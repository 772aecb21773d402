// The guild-war information panel against the sandbox, signed in as the guild samples (1901
// master of guild 230, 1904 its senior who is owed the last war's result, 1911 who joins as a
// plain member, 1912 without a guild), on the sandbox's clock: the opening into the waiting room
// with the world token, the recruit by taps with its notice, a plain member's refused apply, the
// match, the result view and its log, the record popup, the back order of the popups, the
// answers the panel is told to read (a result alone, status 5, no opponent, no revision, bad
// JSON), the refusals that close the panel and those that only toast, and the picture tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/crypto/Crypto.h"
#include "engine/render/Art.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/GuildSetup.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarHistory.h"
#include "guild/war/GuildWarHistoryLog.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarLogPopup.h"
#include "guild/war/GuildWarResult.h"
#include "guild/war/GuildWarResultDetailPopup.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tutorial/PicTutorialDetail.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildCommands.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/guild/GuildWarWaitingRoomStandIn.h"

using engine::ui::Localization;
using guild::GuildWarInfoPanel;

namespace {

class GuildWarInfoPanelTest : public guildtest::GuildLobbyTest {
 protected:
  GuildWarInfoPanelTest() {
    // The panel's own behaviour is read off the recording waiting room.
    guild::GuildWarScreens::Current().waitingRoom = [](engine::GameObject& parent, GuildWarInfoPanel& panel) {
      return guild::GuildWarWaitingRoomStandIn::Make(parent, panel);
    };
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    As(1901);
    At(10 * 3600);
  }
  ~GuildWarInfoPanelTest() override { guild::GuildWarScreens::Current().waitingRoom = nullptr; }
  // Signs in as a sample account with its guild and rank.
  static void As(long long member, std::int64_t guild = -1, int rank = -1) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.strName = member == 1901 ? "Guild Keeper" : "Member " + std::to_string(member);
    u.nGuildId = guild >= 0 ? guild : member == 1912 ? 0 : 230;
    u.nGuildRank = rank >= 0 ? rank : member == 1901 ? 1 : member == 1904 ? 2 : 3;
  }
  GuildWarInfoPanel& Open() { return OpenGuildWar(); }
  static guild::GuildWarWaitingRoomStandIn& Room(GuildWarInfoPanel& p) {
    return *dynamic_cast<guild::GuildWarWaitingRoomStandIn*>(p.waitingRoom());
  }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  static bool Called(const std::string& line) { return LobbyHooks::Current().neighbours.standIn->Called(line); }
  static LobbyMenu Current() { return CLobbyUIManager::Find()->CurrentManu(); }
};

TEST_F(GuildWarInfoPanelTest, TheMasterOpensTheWaitingRoomAndRecruitsByTaps) {
  CWWWConnect::Instance().m_strWorldToken.clear();
  GuildWarInfoPanel& p = Open();
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_BEFORE_REQUEST);
  EXPECT_EQ(p.GetRevision(), 7);
  EXPECT_TRUE(p.waitingRoomShown());
  EXPECT_FALSE(p.resultShown());
  auto& room = Room(p);
  EXPECT_EQ(room.calls, (std::vector<std::string>{"InitData", "SetGuildInfo 230 own", "SetJoinMemberList 0 4",
                                                  "SetMatchReadyDesc 0", "SetStatus 0"}));
  EXPECT_EQ(room.ownCard()->rankText(), Localization::Get("GUILD_WAR_GUILD_RANK") + " : 14");
  EXPECT_FALSE(room.enemyCard()->gameObject().activeSelf());
  EXPECT_GT(room.m_nSeasonRemainTime, 0);
  EXPECT_FALSE(CWWWConnect::Instance().m_strWorldToken.empty());

  const std::size_t applies = Count("gbattle.set.apply.php"), mains = Count("gbattle.main.php");
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  Await("gbattle.set.apply.php", applies);
  Await("gbattle.main.php", mains);
  EXPECT_TRUE(Called("ChatUI.SetGuildMessageDirect 230 GUILD_CHAT_18@....@" +
                     engine::crypto::Base64Encode("Guild Keeper") + "@"));
  EXPECT_TRUE(room.m_bFirstRecruit);
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_IN_PROGRESS_REQUEST);
  EXPECT_EQ(p.GetRevision(), 8);
  EXPECT_EQ(room.statusText(), Localization::Get("GUILD_WAR_STATUS_2"));

  // The match line shows in the match-ready status only and a fresh room starts without it.
  room.SetMatchReadyDesc(3);
  room.SetStatus(4);
  EXPECT_EQ(room.matchText(), Localization::Get("GUILD_WAR_MATCHING_TYPE_2"));
  room.InitData();
  EXPECT_EQ(room.matchText(), "");
  room.SetMatchReadyDesc(1);
  room.SetStatus(5);
  EXPECT_EQ(room.matchText(), "");
}

TEST_F(GuildWarInfoPanelTest, APlainMembersApplyIsRefusedAndOnlyToasts) {
  // 1911 joins guild 230 at once as a plain member.
  As(1911, 0, 0);
  const std::size_t regists = Count("guild.send.regist.php");
  Enter();
  CWWWConnect::Instance().Connect(net::guild::RegistText(230), nullptr, "", "");
  Await("guild.send.regist.php", regists);
  As(1911, 230, 3);
  At(10 * 3600);
  GuildWarInfoPanel& p = Open();
  ASSERT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_BEFORE_REQUEST);
  const std::size_t mains = Count("gbattle.main.php");
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  EXPECT_TRUE(RunUntil([] { return Toast() == Localization::Get("SERVERERROR_GUILDRANK"); }));
  Idle(1.5);
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
  EXPECT_EQ(Count("gbattle.main.php"), mains);
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_BEFORE_REQUEST);
  EXPECT_FALSE(Called("ChatUI.SetGuildMessageDirect 230 GUILD_CHAT_18@....@" +
                      engine::crypto::Base64Encode("Member 1911") + "@"));
}

TEST_F(GuildWarInfoPanelTest, AfterJoiningClosesTheMatchIsAskedAndTheOpponentShows) {
  GuildWarInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("RecruitButton"));
  EXPECT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_IN_PROGRESS_REQUEST; }));
  At(20 * 3600 + 1800);
  p.GetServerData();
  EXPECT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_FINISH_REQUEST; }));
  Idle();
  const std::size_t matches = Count("gbattle.set.match.php");
  Room(p).m_nGuildTeamPower = 123456;
  ASSERT_TRUE(client_.Tap("MatchButton"));
  Await("gbattle.set.match.php", matches);
  EXPECT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_WAIT_MATCH; }));
  Idle();
  const auto arrivals = world_->server().WorldArrivals();
  for (const auto& a : arrivals) {
    if (a.path == "gbattle.set.match.php") {
      EXPECT_NE(a.query.find("team_power=123456"), std::string::npos);
    }
  }
  auto& room = Room(p);
  EXPECT_TRUE(room.enemyCard()->gameObject().activeSelf());
  EXPECT_EQ(room.enemyCard()->gameObject().name(), "412");
  EXPECT_EQ(room.m_strEnemyGuildId, "412");
  // The war hour: the matched guild fights.
  At(22 * 3600);
  p.GetServerData();
  EXPECT_TRUE(RunUntil([&] { return p.GetStatus() == guild::GUILD_WAR_STATUS_IN_PROGRESS_GAME; }));
}

TEST_F(GuildWarInfoPanelTest, TheResultShowsOnceItsLogComesFirstOnBackAndClosingReloads) {
  As(1904);
  GuildWarInfoPanel& p = Open();
  EXPECT_TRUE(p.resultShown());
  EXPECT_FALSE(p.waitingRoomShown());
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_DEFAULT);
  auto* result = dynamic_cast<guild::GuildWarResult*>(p.result());
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->battleIndex(), "4099");
  const std::size_t logs = Count("gbattle.ulog.php");
  ASSERT_TRUE(client_.Tap("LogButton"));
  Await("gbattle.ulog.php", logs);
  EXPECT_TRUE(p.logShown());
  EXPECT_TRUE(p.popupLayerShown());
  auto* log = dynamic_cast<guild::GuildWarLogPopup*>(p.logPopup());
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->battleRows().size(), 3u);
  // The back key: the result view is closed first (it answers before the popups); the reload
  // lays the panel out anew, without the result, which was owed once.
  const std::size_t mains = Count("gbattle.main.php");
  client_.driver().BackKey();
  Await("gbattle.main.php", mains);
  EXPECT_FALSE(p.resultShown());
  EXPECT_FALSE(p.logShown());
  EXPECT_TRUE(p.waitingRoomShown());
  EXPECT_EQ(Room(p).calls.back(), "SetStatus 0");
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
}

TEST_F(GuildWarInfoPanelTest, TheResultsDetailButtonShowsTheMembersWarAndANewResultKeepsNoneOfTheOld) {
  As(1904);
  GuildWarInfoPanel& p = Open();
  ASSERT_TRUE(p.resultShown());
  auto* result = dynamic_cast<guild::GuildWarResult*>(p.result());
  ASSERT_NE(result, nullptr);
  guild::GuildWarResultDetailPopup* detail = result->detailPopup();
  EXPECT_FALSE(detail->gameObject().activeInHierarchy());
  testsupport::LogCapture log;
  ASSERT_TRUE(client_.Tap("DetailButton"));
  ASSERT_TRUE(detail->gameObject().activeInHierarchy());
  // The detail's rows and columns stand apart: no text covers another or leaves its box.
  client_.Frames(2);
  EXPECT_EQ(log.Count("ui: labels overlap"), 0) << log.Text();
  EXPECT_EQ(log.Count("ui: label overflows its box"), 0) << log.Text();
  const auto record = [](int n, int won, int lost) {
    return engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_RECORD"), n, won, lost);
  };
  // The sandbox's record of the senior's war: 3 attacks (2 won), 2 defences, 4 crowns.
  EXPECT_EQ(detail->attackRecord()->text(), record(3, 2, 1));
  EXPECT_EQ(detail->defenseRecord()->text(), record(2, 1, 1));
  EXPECT_EQ(detail->star(3)->spriteName(), "gd_crown_a");
  EXPECT_EQ(detail->star(4)->spriteName(), "gd_crown_b");
  // Both crowns have their picture in the shipped art table (not plain squares).
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  EXPECT_TRUE(engine::render::Art::Has("gd_crown_a"));
  EXPECT_TRUE(engine::render::Art::Has("gd_crown_b"));
  engine::render::Art::Reset();
  EXPECT_EQ(detail->total("COIN")->text(), "25,000");
  EXPECT_EQ(detail->total("BOX")->text(), "5");
  EXPECT_EQ(detail->member("P14")->text(), "400");
  EXPECT_EQ(detail->campRecord(0, true)->text(), Localization::Get("GUILD_WAR_RESULT_OFFENSE_SUCCESS"));
  EXPECT_EQ(detail->campValue(1, true)->text(), "50");
  // The defence camp nobody attacked is a failure in a finished war.
  EXPECT_EQ(detail->campRecord(2, false)->text(), Localization::Get("GUILD_WAR_RESULT_DEFENSE_FAIL"));
  // The back key closes the detail first and leaves the result up.
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_FALSE(detail->gameObject().activeInHierarchy());
  EXPECT_TRUE(p.resultShown());
  ASSERT_TRUE(client_.Tap("DetailButton"));
  ASSERT_TRUE(client_.Tap("DetailCloseButton"));
  EXPECT_FALSE(detail->gameObject().activeInHierarchy());

  // A later result whose detail carries only its rewards shows no battles, no crowns and none
  // of the earlier totals.
  p.SetInfo(R"({"gbattle_status":2,"greward_data":{"BINDEX":5,"GCROWN":"2","MCROWN":"2"},
    "user_reward_data":{"battle_success_reward":[{"rewardKey":"COIN","rewardVal":700}]}})");
  ASSERT_TRUE(client_.Tap("DetailButton"));
  EXPECT_EQ(detail->attackRecord()->text(), record(0, 0, 0));
  EXPECT_EQ(detail->defenseRecord()->text(), record(0, 0, 0));
  EXPECT_EQ(detail->starRecord()->text(),
            engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_DETAIL_STAR"), 0, 0, 0));
  EXPECT_EQ(detail->star(0)->spriteName(), "gd_crown_b");
  EXPECT_EQ(detail->total("COIN")->text(), "0");
  EXPECT_EQ(detail->total("BOX")->text(), "0");
  EXPECT_EQ(detail->member("COIN")->text(), "700");
  EXPECT_EQ(detail->member("P14")->text(), "0");
  EXPECT_EQ(detail->campValue(1, true)->text(), "0");
  ASSERT_TRUE(client_.Tap("DetailCloseButton"));
  // A result without the member's part offers no detail.
  p.SetInfo(R"({"gbattle_status":2,"greward_data":{"BINDEX":6,"GCROWN":"1","MCROWN":"2"}})");
  ASSERT_TRUE(p.resultShown());
  EXPECT_FALSE(client_.Tap("DetailButton"));
  EXPECT_FALSE(detail->gameObject().activeInHierarchy());
}

TEST_F(GuildWarInfoPanelTest, BackClosesTheLogBeforeTheRewardAndTheRecordPopupListsTheWars) {
  GuildWarInfoPanel& p = Open();
  const std::size_t records = Count("gbattle.glog.php");
  ASSERT_TRUE(client_.Tap("RecordButton"));
  Await("gbattle.glog.php", records);
  ASSERT_TRUE(p.historyShown());
  const auto rows = p.history()->rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->recordText(), "6 : 3");
  EXPECT_EQ(rows[1]->shownMark(), 2);
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(p.historyShown());

  ASSERT_TRUE(client_.Tap("RewardButton"));
  EXPECT_TRUE(p.rewardShown());
  p.ShowLog(R"({"gbattle_ulog_list":[]})");
  EXPECT_TRUE(p.logShown());
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_FALSE(p.logShown());
  EXPECT_TRUE(p.rewardShown());
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_FALSE(p.rewardShown());
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
  // Nothing left open: back leaves the panel.
  client_.driver().BackKey();
  client_.Frames(2);
  Settle();
  EXPECT_NE(Current(), LobbyMenu::GUILD_WAR_INFO);
}

TEST_F(GuildWarInfoPanelTest, AnswersLayOutOnlyWhatTheyCarryAndABrokenOneKeepsTheView) {
  GuildWarInfoPanel& p = Open();
  auto& room = Room(p);
  const std::string own = R"("gbattle_data":{"GUILD_ID":230,"NAME":"Dawn","RANK":3})";
  // No opponent object: only the own card is filled; no revision: the last one stays.
  room.calls.clear();
  p.SetInfo(R"({"gbattle_status":2,)" + own + "}");
  EXPECT_EQ(room.calls, (std::vector<std::string>{"SetGuildInfo 230 own", "SetJoinMemberList 0 0",
                                                  "SetMatchReadyDesc 0", "SetStatus 2"}));
  EXPECT_EQ(p.GetRevision(), 7);
  EXPECT_TRUE(p.waitingRoomShown());
  // Status 5 hides every part.
  p.SetInfo(R"({"gbattle_status":5,)" + own + "}");
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_ALREADY_STARTED);
  EXPECT_FALSE(p.waitingRoomShown());
  EXPECT_FALSE(p.resultShown());
  // A status the war does not have shows nothing either.
  p.SetInfo(R"({"gbattle_status":99,)" + own + "}");
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_DEFAULT);
  EXPECT_FALSE(p.waitingRoomShown());
  // A result shows alone, whatever status comes with it.
  room.calls.clear();
  p.SetInfo(R"({"gbattle_status":2,"greward_data":{"BINDEX":5,"CROWN":2,"MCROWN":2},)" + own + "}");
  EXPECT_TRUE(p.resultShown());
  EXPECT_FALSE(p.waitingRoomShown());
  EXPECT_TRUE(room.calls.empty());
  // A new revision is kept; then an answer that is no JSON changes nothing.
  p.SetInfo(R"({"gbattle_status":3,"gbattle_data":{"GUILD_ID":230,"REVISION":12}})");
  EXPECT_EQ(p.GetRevision(), 12);
  room.calls.clear();
  p.SetInfo("<html>busy</html>");
  p.SetInfo(R"({"gbattle_status":1,"gbattle_data":[]})");
  EXPECT_TRUE(room.calls.empty());
  EXPECT_EQ(p.GetStatus(), guild::GUILD_WAR_STATUS_FINISH_REQUEST);
  EXPECT_TRUE(p.waitingRoomShown());
  EXPECT_EQ(p.GetRevision(), 12);
}

TEST_F(GuildWarInfoPanelTest, ClosingRefusalsLeaveOneSecondLaterAndOthersOnlyToast) {
  GuildWarInfoPanel& p = Open();
  p.ErrorGetData(R"({"result":2,"reason":"SERVERERROR_GUILDRANK"})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILDRANK"));
  Idle(1.5);
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
  p.ErrorGetData(R"({"result":2})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_UNKNOWN"));
  Idle(1.5);
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
  p.ErrorGetData(R"({"result":2,"reason":"SERVERERROR_GUILD_BATTLE_MAINTENANCE"})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILD_BATTLE_MAINTENANCE"));
  Seconds(0.9);
  EXPECT_EQ(Current(), LobbyMenu::GUILD_WAR_INFO);
  Seconds(0.2);
  client_.Frames(2);
  Settle();
  EXPECT_NE(Current(), LobbyMenu::GUILD_WAR_INFO);
}

TEST_F(GuildWarInfoPanelTest, APlayerWithoutAGuildIsToldSoAndSentBack) {
  As(1912);
  Enter();
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
  EXPECT_TRUE(RunUntil([] { return Toast() == Localization::Get("SERVERERROR_GUILDNOTFOUND"); }));
  EXPECT_TRUE(RunUntil([] {
    return Current() != LobbyMenu::GUILD_WAR_INFO && !CLobbyUIManager::Find()->IsPanelSwitch();
  }));
}

TEST_F(GuildWarInfoPanelTest, ThePictureTutorialShowsOnTheFirstVisitOnly) {
  PicTutorialDetail::RegisterPopupMenu();
  CUserData::Instance().userInfoData.strTutorialDone[GuildWarInfoPanel::kTutorialStep - 1] = '0';
  GuildWarInfoPanel& p = Open();
  EXPECT_TRUE(CUtils::IsDoneTutorial(GuildWarInfoPanel::kTutorialStep));
  EXPECT_TRUE(PopupUI::IsVisible());
  auto* page = engine::GameObject::FindObjectOfType<PicTutorialDetail>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  PopupUI::Instance().Hide();
  p.OnClickBack();
  Settle();
  Open();
  EXPECT_FALSE(PopupUI::IsVisible());
  // The stored keys the waiting room reads have their defaults.
  EXPECT_EQ(engine::StoredSettings::Current().GetString("guildwar_sort"), "RARITY");
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("guildwar_bidx", 0), -1);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("guildwar_refresh"), "0,1");
}

}  // namespace
