// The own guild's member panel and honour board, the member action popup and the quest
// contribution ranking against the sandbox, signed in as the guild 230 samples: 1901 its
// master, 1904 and 1907 its seniors, 1902 a plain member, with 190001 and 190002 (members
// without an account). The lists and the honour ranking by taps, the action matrix by rank,
// each action's round trip with its notice and the panel reopened, refusals and bad answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/members/GuildHonorMemberButton.h"
#include "guild/members/GuildMemberButton.h"
#include "guild/members/GuildQuestJoinMemberPopup.h"
#include "guild/members/GuildSubPopup.h"
#include "heroes/ranking/RankHonorButton.h"
#include "lobby/LobbyFixture.h"
#include "net/NetHooks.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using guild::GuildMemberInfo;
using guild::GuildPanel;
using guild::GuildSubDetailPanel;
using guild::GuildSubPopup;

namespace {

std::string GUILD_MEMBERS_B64(const std::string& s) { return engine::crypto::Base64Encode(s); }

class GuildMembersTest : public guildtest::GuildLobbyTest {
 protected:
  GuildMembersTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    As(1901);
    NetHooks::Current().guildMessageDirect = [this](const std::string& text) { posts_.push_back(text); };
    // The design rows of the sample members' representative heroes.
    for (int id : {429, 664}) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = id;
      row->nRarity = 3;
      row->nMaxEvolutionRarirty = 6;
      CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    }
  }
  ~GuildMembersTest() override { NetHooks::Current().guildMessageDirect = nullptr; }

  // Signs in as a sample member of guild 230 with its rank.
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = 230;
    u.nGuildRank = member == 1901 ? 1 : member == 1904 || member == 1907 ? 2 : 3;
    u.strName = member == 1901 ? "Guild Keeper" : member == 1904 ? "Chat Warden" : "Guild Scout";
  }
  // Opens GUILD on the own guild's lobby.
  GuildSubDetailPanel& Open() {
    panel_ = &OpenGuild();
    return *panel_->detailPanel();
  }
  // Reloads the own guild as the signed-in member.
  void Reload() {
    const std::size_t mains = Count("guild.main.php");
    panel_->InitMyGuild();
    Await("guild.main.php", mains);
  }
  static bool Shown(GuildSubDetailPanel& d, const char* part) {
    engine::GameObject* o = d.Part(part);
    return o && o->activeInHierarchy();
  }
  // The shown member row of a user in the own guild's member grid.
  static guild::GuildMemberButton* Row(GuildSubDetailPanel& d, long long user, UIReuseableGrid* grid = nullptr) {
    for (const auto& [i, cell] : (grid ? grid : d.memberGrid())->activeCells()) {
      auto* b = cell.Get() ? cell.Get()->GetComponent<guild::GuildMemberButton>() : nullptr;
      if (b && b->member().nUserId == user && cell.Get()->activeInHierarchy()) return b;
    }
    return nullptr;
  }
  // Taps a part of an object by name.
  bool TapPart(engine::GameObject& o, const char* name) {
    engine::Transform* t = nullptr;
    std::vector<engine::Transform*> open = {&o.transform()};
    while (!open.empty() && !t) {
      engine::Transform* x = open.back();
      open.pop_back();
      for (std::size_t i = 0; i < x->childCount(); ++i) {
        if (x->GetChild(i)->gameObject().name() == name) {
          t = x->GetChild(i);
          break;
        }
        open.push_back(x->GetChild(i));
      }
    }
    return t && client_.Tap(t->gameObject());
  }
  // Opens the member panel by the lobby's Members button and taps the member's row body.
  bool TapMember(GuildSubDetailPanel& d, long long user) {
    if (!Shown(d, "GuildMemberPanel")) {
      EXPECT_TRUE(client_.Tap("MembersButton"));
    }
    guild::GuildMemberButton* row = Row(d, user);
    EXPECT_NE(row, nullptr) << user;
    return row && TapPart(row->gameObject(), "Body");
  }
  static std::vector<bool> Buttons(GuildSubPopup& p) {
    return {p.setMasterButton()->activeSelf(), p.setSeniorButton()->activeSelf(), p.outSeniorButton()->activeSelf(),
            p.guildOutButton()->activeSelf()};
  }
  static int RankOf(GuildSubDetailPanel& d, long long user) {
    for (const GuildMemberInfo& m : d.guildMembers())
      if (m.nUserId == user) return m.nRank;
    return 0;
  }

  GuildPanel* panel_ = nullptr;
  std::vector<std::string> posts_;
};

TEST_F(GuildMembersTest, TheMemberTabListsByRankAndTheHonourBoardShowsEachHoldersFirst) {
  GuildSubDetailPanel& d = Open();
  ASSERT_TRUE(client_.Tap("MembersButton"));
  EXPECT_TRUE(Shown(d, "GuildMemberPanel"));
  EXPECT_TRUE(Shown(d, "MemberTab"));
  ASSERT_EQ(d.memberGrid()->dataList().size(), 6u);
  std::vector<int> ranks;
  for (const GuildMemberInfo& m : d.guildMembers()) ranks.push_back(m.nRank);
  EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
  EXPECT_EQ(ranks.front(), 1);
  // The player's own row shows no time since last play; the others do.
  ASSERT_NE(Row(d, 1901), nullptr);
  EXPECT_EQ(Row(d, 1901)->parts().time->text(), "");
  ASSERT_NE(Row(d, 190002), nullptr);
  EXPECT_NE(Row(d, 190002)->parts().time->text(), "");
  EXPECT_EQ(Row(d, 1902)->parts().rank->text(), Localization::Get("GUILD_MEMBER_RANK_3"));
  // A name from the answer shows inside its colour.
  EXPECT_EQ(Row(d, 190001)->parts().name->text(), CUtils::GetColoredName("Kestrel", 0));

  // The honour board: battles are tied 10, 10 between the master and a senior: both hold it,
  // and the player's cell shows; nobody has purchases: an empty cell.
  ASSERT_TRUE(client_.Tap("HonorTabButton"));
  EXPECT_FALSE(Shown(d, "MemberTab"));
  EXPECT_TRUE(Shown(d, "HonorTab"));
  EXPECT_EQ(d.honorList().at(1), (std::vector<std::int64_t>{1901, 1904}));
  EXPECT_TRUE(d.honorList().at(6).empty());
  ASSERT_EQ(d.honorCells().size(), 6u);
  ASSERT_NE(d.honorCells()[0].member, nullptr);
  EXPECT_EQ(d.honorCells()[0].member->nUserId, 1901);
  EXPECT_EQ(d.honorCells()[5].member, nullptr);
  auto* cell = d.honorGrid()->ActiveCell(0)->GetComponent<guild::GuildHonorMemberButton>();
  EXPECT_TRUE(cell->hasMember());
  EXPECT_EQ(cell->titleLabel()->text(), Localization::Get("GUILD_HONOR_TITLE_1"));
  // The cell of an honour nobody holds shows only its title and subtitle.
  guild::GuildHonorMemberButton* spare = d.honorGrid()->ActiveCell(1)->GetComponent<guild::GuildHonorMemberButton>();
  spare->SetGuildHonorMemberData(d.honorCells()[5]);
  EXPECT_FALSE(spare->hasMember());
  EXPECT_EQ(spare->titleLabel()->text(), Localization::Get("GUILD_HONOR_TITLE_6"));
  EXPECT_EQ(spare->subtitleLabel()->text(), Localization::Get("GUILD_HONOR_SUBTITLE_6"));

  // The battle honour's ranking from its info button: places by competition ranking.
  ASSERT_TRUE(TapPart(*d.honorGrid()->ActiveCell(0), "InfoButton"));
  EXPECT_TRUE(Shown(d, "HonorDetailPopup"));
  std::vector<int> places, values;
  for (const auto& r : d.honorRankRows()) {
    places.push_back(r.nRank);
    values.push_back(r.nHonorScore);
  }
  EXPECT_EQ(values, (std::vector<int>{10, 10, 8, 8, 8, 5}));
  EXPECT_EQ(places, (std::vector<int>{1, 1, 3, 3, 3, 6}));
  EXPECT_EQ(d.honorRankRows()[0].nUserId, 1901);
  EXPECT_EQ(d.honorRankGrid()->dataList().size(), 6u);
  ASSERT_TRUE(client_.Tap("CloseHonorButton"));
  EXPECT_FALSE(Shown(d, "HonorDetailPopup"));
  // The back key closes the member panel, with the action popup open on it.
  ASSERT_TRUE(client_.Tap("MemberTabButton"));
  EXPECT_TRUE(Shown(d, "MemberTab"));
  ASSERT_TRUE(TapMember(d, 1902));
  EXPECT_TRUE(Shown(d, "GuildSubPopup"));
  EXPECT_FALSE(d.CheckPopup());
  EXPECT_FALSE(Shown(d, "GuildMemberPanel"));
  EXPECT_FALSE(Shown(d, "GuildSubPopup"));
}

// Each honour's ranking names the statistic the honour is given for beside every member's value:
// battles fought, guild quests joined, the guild-war team's power, crowns and arena battles (the
// sample's members have given no support, so the sixth honour ranks nobody).
TEST_F(GuildMembersTest, EachHonoursRankingNamesItsOwnStatistic) {
  GuildSubDetailPanel& d = Open();
  ASSERT_TRUE(client_.Tap("MembersButton"));
  ASSERT_TRUE(client_.Tap("HonorTabButton"));
  const struct {
    int honour;
    const char* statistic;
  } cases[] = {{1, "Battles"}, {2, "Guild quests"}, {3, "War team power"}, {4, "Crowns"}, {5, "Arena battles"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.honour);
    d.OnClickHonorDetail(c.honour);
    client_.Steps(5, 1.0 / 60.0);
    ASSERT_FALSE(d.honorRankRows().empty());
    engine::GameObject* first = d.honorRankGrid()->ActiveCell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<RankHonorButton>()->statLabel()->text(),
              std::string(c.statistic) + " " + std::to_string(d.honorRankRows()[0].nHonorScore));
  }
}

// A mate who never played here (the sample's master, seen by a plain member) reads a month ago,
// not "Last seen  ago"; once it plays, the time since its last command.
TEST_F(GuildMembersTest, EveryMatesRowSaysWhenItWasLastSeen) {
  As(1902);
  GuildSubDetailPanel& d = Open();
  ASSERT_TRUE(client_.Tap("MembersButton"));
  ASSERT_NE(Row(d, 1901), nullptr);
  EXPECT_EQ(Row(d, 1901)->parts().time->text(), "Last seen 30d ago");
  for (const GuildMemberInfo& m : d.guildMembers()) {
    if (m.nUserId == 1902) continue;
    const std::string time = Row(d, m.nUserId)->parts().time->text();
    EXPECT_EQ(time.find("seen  ago"), std::string::npos) << m.nUserId << ": " << time;
  }
}

TEST_F(GuildMembersTest, TheActionPopupOffersWhatThePlayersRankAllows) {
  const struct {
    long long viewer, member;
    bool opens;
    std::vector<bool> buttons;  // hand over, appoint senior, dismiss senior, expel
  } cases[] = {
      {1901, 1904, true, {true, false, true, true}},    // master on a senior
      {1901, 1902, true, {true, true, false, true}},    // master on a plain member
      {1904, 1902, true, {false, false, false, true}},  // senior on a plain member
      {1904, 1907, false, {}},                          // senior on a senior: no popup
      {1902, 1901, false, {}},                          // plain member on anyone
      {1901, 1901, false, {}},                          // the player's own row
  };
  GuildSubDetailPanel& d = Open();
  for (const auto& c : cases) {
    As(c.viewer);
    Reload();
    d.OnClickCloseGuildMemeber();
    ASSERT_TRUE(TapMember(d, c.member)) << c.viewer << " on " << c.member;
    ASSERT_EQ(Shown(d, "GuildSubPopup"), c.opens) << c.viewer << " on " << c.member;
    if (!c.opens) continue;
    EXPECT_EQ(Buttons(*d.subPopup()), c.buttons) << c.viewer << " on " << c.member;
    EXPECT_EQ(d.subPopup()->member().nUserId, c.member);
    // The body stays inside the band -100..100 of its parent and 160 above the row.
    const engine::Vec3 local = d.subPopup()->body()->transform().localPosition();
    EXPECT_GE(local.x, -GuildSubPopup::kClampX);
    EXPECT_LE(local.x, GuildSubPopup::kClampX);
    EXPECT_EQ(local.z, 0.0f);
    d.subPopup()->OnClickClose();
  }
  // A world position far to the side is clamped; y is raised by 160.
  As(1901);
  Reload();
  GuildMemberInfo m = d.guildMembers().back();
  d.ShowSubPopup(m, d.subPopup()->gameObject().transform().TransformPoint({500, -40, 0}));
  const engine::Vec3 local = d.subPopup()->body()->transform().localPosition();
  EXPECT_EQ(local.x, GuildSubPopup::kClampX);
  EXPECT_NEAR(local.y, -40 + GuildSubPopup::kRaiseY, 0.01);
}

TEST_F(GuildMembersTest, EachActionChangesTheGuildPostsItsNoticeAndReopensTheMemberPanel) {
  GuildSubDetailPanel& d = Open();
  const std::string keeper = GUILD_MEMBERS_B64("Guild Keeper");
  auto act = [&](long long member, const char* button, bool confirm, const std::string& command) {
    posts_.clear();
    const std::size_t sent = Count(command), mains = Count("guild.main.php");
    EXPECT_TRUE(TapMember(d, member)) << button;
    EXPECT_TRUE(client_.Tap(*d.Part(button))) << button;
    if (confirm) {
      EXPECT_TRUE(client_.Tap("OK")) << button;
    }
    Await(command, sent);
    Await("guild.main.php", mains);
    EXPECT_TRUE(Shown(d, "GuildMemberPanel")) << button;
    EXPECT_FALSE(d.refreshMemberPanel());
    EXPECT_FALSE(Shown(d, "GuildSubPopup"));
  };
  // The member's name goes into the notice as its row keeps it, in its colour marks.
  auto name = [&](long long user) {
    for (const GuildMemberInfo& m : d.guildMembers())
      if (m.nUserId == user) return GUILD_MEMBERS_B64(m.strName);
    return std::string();
  };
  const std::string scout = name(1902), warden = name(1904), lookout = name(1907), marrow = name(190002);
  EXPECT_EQ(marrow, GUILD_MEMBERS_B64(CUtils::GetColoredName("Marrow", 0)));
  act(1902, "SetGuildSenior", false, "guild.set.rank.php");
  EXPECT_EQ(posts_, std::vector<std::string>{"GUILD_CHAT_4@....@" + scout + "@"});
  EXPECT_EQ(RankOf(d, 1902), 2);
  act(1904, "OutGuildSenior", false, "guild.set.rank.php");
  EXPECT_EQ(posts_, std::vector<std::string>{"GUILD_CHAT_6@....@" + warden + "@"});
  EXPECT_EQ(RankOf(d, 1904), 3);
  act(190002, "GuildOut", true, "guild.set.block.php");
  EXPECT_EQ(posts_, std::vector<std::string>{"GUILD_CHAT_3@....@" + keeper + "@" + marrow});
  EXPECT_EQ(RankOf(d, 190002), 0);
  EXPECT_EQ(d.guildMembers().size(), 5u);
  act(1907, "SetGuildMaster", true, "guild.set.rank.php");
  EXPECT_EQ(posts_, std::vector<std::string>{"GUILD_CHAT_5@....@" + keeper + "@" + lookout});
  EXPECT_EQ(RankOf(d, 1907), 1);
  EXPECT_EQ(RankOf(d, 1901), 2);
  EXPECT_EQ(CUserData::Instance().userInfoData.nGuildRank, 2);
}

TEST_F(GuildMembersTest, ARefusedExpelToastsTheReasonKeepsThePopupAndTheGuild) {
  // The client believes 1904 is master; the sandbox knows a senior and refuses.
  As(1904);
  GuildSubDetailPanel& d = Open();
  CUserData::Instance().userInfoData.nGuildRank = 1;
  const std::size_t blocks = Count("guild.set.block.php");
  ASSERT_TRUE(TapMember(d, 1907));
  ASSERT_TRUE(client_.Tap(*d.Part("GuildOut")));
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("ALERT_GUILD_FORCE_OUT"));
  ASSERT_TRUE(client_.Tap("OK"));
  Await("guild.set.block.php", blocks);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("SERVERERROR_GUILD_RANK"));
  EXPECT_TRUE(Shown(d, "GuildSubPopup"));
  EXPECT_TRUE(posts_.empty());
  Reload();
  EXPECT_EQ(RankOf(d, 1907), 2);
  // An action answer that is no JSON changes nothing either.
  testsupport::LogCapture log;
  d.ShowSubPopup(d.guildMembers().back(), d.gameObject().transform().position());
  d.subPopup()->CompleteSetGuildMaster("<html>busy</html>");
  EXPECT_TRUE(Shown(d, "GuildSubPopup"));
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(log.Has("the guild stays as it was"));
}

TEST_F(GuildMembersTest, RowsWithoutAUserIdAreSkippedAndAnUnreadableAnswerKeepsTheList) {
  GuildSubDetailPanel& d = Open();
  testsupport::LogCapture log;
  d.SetData(R"({"result":1,"guild_data":{"GUILD_ID":230,"NAME":"Dawn Lancers","WORLD_ID":1,"guildMemberList":[
    {"USER_ID":1901,"RANK":1,"NAME":"Guild Keeper","LEVEL":25,"BATTLE_CNT":3},
    {"RANK":3,"NAME":"Ghost","LEVEL":9,"BATTLE_CNT":50},
    {"USER_ID":77,"RANK":3,"NAME":"Ivy \"the\\u0020Bold\" [00ff00]x","COLOR":0,"LEVEL":12,"BATTLE_CNT":3}]}})");
  EXPECT_TRUE(log.Has("have no user id"));
  EXPECT_EQ(d.honorList().at(1), (std::vector<std::int64_t>{1901, 77}));
  d.OnClickGuildMember();
  Idle(0.1);
  ASSERT_EQ(d.memberGrid()->dataList().size(), 2u);
  ASSERT_NE(Row(d, 77), nullptr);
  EXPECT_EQ(Row(d, 77)->parts().name->text(), CUtils::GetColoredName("Ivy the Bold [00ff00]x", 0));
  d.SetData("not json");
  EXPECT_EQ(d.memberGrid()->dataList().size(), 2u);
  EXPECT_EQ(d.guildMembers().size(), 2u);
}

TEST_F(GuildMembersTest, AHeroTapOpensTheTeamViewOnTheMembersWorld) {
  GuildSubDetailPanel& d = Open();
  ASSERT_TRUE(client_.Tap("MembersButton"));
  const std::size_t own = Count("profile.get.inven.php");
  ASSERT_NE(Row(d, 1902), nullptr);
  ASSERT_TRUE(TapPart(Row(d, 1902)->gameObject(), "HeroButton"));
  Await("profile.get.inven.php", own);
  // Another world's guild: its list, and its member's team view asked of that world.
  GuildMemberInfo far;
  far.nUserId = 1906;
  far.nServerId = 2;
  far.nGuildId = 1500;
  EXPECT_FALSE(guild::OutranksMember(far));
  // The test's server list has no world 2: the request is addressed there and dropped, and
  // nothing is asked of the player's own world.
  testsupport::LogCapture log;
  const std::size_t mine = Count("profile.get.inven.php");
  guild::OpenMemberTeam(far);
  Idle();
  EXPECT_TRUE(log.Has("unknown world 2")) << log.Text();
  EXPECT_EQ(Count("profile.get.inven.php"), mine);
}

TEST_F(GuildMembersTest, TheQuestRankingNumbersEqualPointsAlikeAndMarksThePlayersRow) {
  Open();
  const struct {
    long long id;
    int points, rank, level;
  } rows[] = {{1902, 3, 3, 25}, {1904, 5, 2, 10}, {1901, 5, 1, 25}, {190001, 0, 3, 31}};
  std::vector<GuildMemberInfo> ms;
  for (const auto& r : rows) {
    GuildMemberInfo m;
    m.nUserId = r.id;
    m.nPoint = r.points;
    m.nRank = r.rank;
    m.nLevel = r.level;
    m.nQuestGoal = 10;
    m.nHeroId = 429;
    m.strName = "P" + std::to_string(r.id);
    ms.push_back(m);
  }
  GuildSubDetailPanel& d = *panel_->detailPanel();
  ASSERT_TRUE(d.ShowQuestJoinMembers(ms));
  auto* page = engine::GameObject::FindObjectOfType<guild::GuildQuestJoinMemberPopup>();
  ASSERT_NE(page, nullptr);
  Idle(0.2);
  std::vector<std::int64_t> order;
  std::vector<int> numbers;
  for (const auto& m : page->rows()) {
    order.push_back(m.nUserId);
    numbers.push_back(m.nQuestRank);
  }
  EXPECT_EQ(order, (std::vector<std::int64_t>{1901, 1904, 1902, 190001}));
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 3, 4}));
  auto* first = page->grid()->ActiveCell(0)->GetComponent<guild::GuildQuestJoinMemberInfo>();
  EXPECT_EQ(first->placeLabel()->text(), Localization::Get("BASIC_NO") + ".1");
  EXPECT_EQ(first->nameLabel()->text(), "[FFFF00]" + Localization::Get("BASIC_LV") + ".25 P1901[-]");
  EXPECT_FLOAT_EQ(first->barValue(), 0.5f);
  EXPECT_EQ(first->pointLabel()->text(), "5/10");
  auto* other = page->grid()->ActiveCell(1)->GetComponent<guild::GuildQuestJoinMemberInfo>();
  EXPECT_EQ(other->nameLabel()->text(), Localization::Get("BASIC_LV") + ".10 P1904");
  // A quest without a goal reads full for a member with points, empty without.
  GuildMemberInfo noGoal = ms[0];
  noGoal.nQuestGoal = 0;
  first->SetMembersInfo(noGoal);
  EXPECT_FLOAT_EQ(first->barValue(), 1.0f);
  noGoal.nPoint = 0;
  first->SetMembersInfo(noGoal);
  EXPECT_FLOAT_EQ(first->barValue(), 0.0f);
  // The close button closes the page; a second request opens it again.
  ASSERT_TRUE(TapPart(page->gameObject(), "CloseButton"));
  Idle(0.3);
  EXPECT_FALSE(page->gameObject().activeInHierarchy());
  EXPECT_TRUE(d.ShowQuestJoinMembers(ms));
}

}  // namespace
