// The guild quests against the sandbox, signed in as the guild sample accounts (1901 master and
// 1902 plain member of guild 230, whose quest runs below its goal; 1910 senior of guild 231,
// which runs none): the quest button by rank and quest, the list and its rows, a start by taps
// with its chat notice and the refusal of a second start, the view's bars, completion, reset
// time, new-quest flag and go-to checks, and bad answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/crypto/Crypto.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITween.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/members/GuildQuestJoinMemberPopup.h"
#include "guild/quests/GuildQuestBars.h"
#include "guild/quests/GuildQuestInfo.h"
#include "guild/quests/GuildQuestItem.h"
#include "guild/quests/GuildQuestPopupDetail.h"
#include "guild/quests/GuildQuestType.h"
#include "lobby/LobbyFixture.h"
#include "net/NetHooks.h"
#include "net/commands/GuildQuestCommands.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Format;
using engine::ui::Localization;
using guild::GuildPanel;
using guild::GuildQuestInfo;
using guild::GuildSubDetailPanel;
using net::guild::QuestObject;

namespace {

// --- Rules without a lobby ---

TEST(GuildQuestRules, KindsAreReadByTheirExactEnumeratorNames) {
  for (int i = 0; i <= 13; ++i) {
    const auto type = static_cast<guild::GuildQuestType>(i);
    EXPECT_EQ(guild::GuildQuestTypeByName(guild::GuildQuestTypeName(type)), type) << i;
  }
  for (const char* bad : {"", "gmission_stage_clear", "GMISSION_STAGE_CLEAR ", "14", "GMISSION_RAID"})
    EXPECT_FALSE(guild::GuildQuestTypeByName(bad)) << bad;
  EXPECT_EQ(guild::GuildQuestTypeName(static_cast<guild::GuildQuestType>(14)), "");
}

TEST(GuildQuestRules, BarsAreSinglePrecisionSharesAndAGoalOfZeroReadsFullOnceAPointIsMade) {
  const struct {
    int points, goal;
    float ratio;
    const char* percent;
  } cases[] = {
      {55, 100, 0.55f, "55.0"},    {100, 100, 1.0f, "100.0"}, {120, 100, 1.2f, "120.0"}, {1, 3, 1.0f / 3.0f, "33.3"},
      {2, 3, 2.0f / 3.0f, "66.7"}, {0, 40, 0.0f, "0.0"},      {0, 0, 0.0f, "0.0"},       {5, 0, 1.0f, "100.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(guild::ContributionRatio(c.points, c.goal), c.ratio) << c.points << "/" << c.goal;
    EXPECT_EQ(guild::PercentText(c.points, c.goal), c.percent) << c.points << "/" << c.goal;
  }
}

TEST(GuildQuestRules, TheResetTimeIsTodaysOpeningHourInTheDevicesZone) {
  const engine::DateTime server = engine::DateTime::FromCivil(2026, 12, 28, 15, 40);
  EXPECT_EQ(guild::ResetTimeText(9, server, 9 * 3600), "18:00");
  EXPECT_EQ(guild::ResetTimeText(9, server, -5 * 3600), "04:00");
  EXPECT_EQ(guild::ResetTimeText(9, server, 5 * 3600 + 1800), "14:30");
  EXPECT_EQ(guild::ResetTimeText(0, server, 0), "00:00");
}

TEST(GuildQuestRules, TheReadersSkipRowsWithMissingFieldsAndRefuseWhatIsNoAnswer) {
  const auto list = net::guild::ReadQuestList(
      R"({"result":1,"guild_temp_quest":[)"
      R"({"QUEST_TYPE":0,"QUEST_GOAL":100,"QUEST_REWARD_NORMAL":"C5000","QUEST_REWARD_PLAY":"G20","QUEST_REWARD_TOP":50},)"
      R"({"QUEST_TYPE":9,"QUEST_GOAL":30,"QUEST_REWARD_NORMAL":"P3_2","QUEST_REWARD_TOP":0},)"
      R"({"QUEST_TYPE":"x","QUEST_GOAL":30,"QUEST_REWARD_NORMAL":"P3_2","QUEST_REWARD_PLAY":"C1","QUEST_REWARD_TOP":0},)"
      R"(7,)"
      R"({"QUEST_TYPE":"11","QUEST_GOAL":50,"QUEST_REWARD_NORMAL":"J429_10","QUEST_REWARD_PLAY":"F100","QUEST_REWARD_TOP":0}]})");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].strRewardPlay, "G20");
  EXPECT_EQ((*list)[0].nRewardTop, 50);
  EXPECT_EQ((*list)[1].nType, 11);
  for (const char* bad : {"not json", R"({"result":1})", R"({"result":1,"guild_temp_quest":{}})"})
    EXPECT_FALSE(net::guild::ReadQuestList(bad)) << bad;
  EXPECT_FALSE(net::guild::ReadQuestUnlock(R"({"result":1})"));
  const auto open = net::guild::ReadQuestOpen(
      R"({"result":1,"guild_data":{"guildMemberList":[{"USER_ID":5,"POINT":3}]}})");
  ASSERT_TRUE(open);
  EXPECT_FALSE(open->quest);
  ASSERT_EQ(open->members.size(), 1u);
  EXPECT_EQ(open->members[0].nPoint, 3);
  EXPECT_FALSE(net::guild::ReadQuestOpen("{"));
  EXPECT_EQ(net::guild::QuestUnlockText(11), "guild.unlock.quest.php?quest_type=11");
}

// --- The lobby and the view against the sandbox ---

class GuildQuestTest : public guildtest::GuildLobbyTest {
 protected:
  GuildQuestTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    engine::StoredSettings::Current().DeleteKey(GuildQuestInfo::kStoredQuestKey);
    // The hero of the hero reward: rarity 4 of at most 6 stars.
    auto hero = std::make_shared<HeroBaseInfo>();
    hero->nHeroId = 429;
    hero->nBaseHeroId = 429;
    hero->nRarity = 4;
    hero->nMaxEvolutionRarirty = 6;
    CGameManager::Instance().GameData().dicHeroDesc.Set(429, hero);
    NetHooks::Current().guildMessageDirect = [this](const std::string& text) { posts_.push_back(text); };
    As(1901);
  }
  ~GuildQuestTest() override {
    NetHooks::Current().guildMessageDirect = nullptr;
    engine::WallClock::Reset();
  }
  // Signs in as a sample account with its guild and rank.
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = member == 1910 ? 231 : 230;
    u.nGuildRank = member == 1901 ? 1 : member == 1910 ? 2 : 3;
    u.strName = member == 1910 ? "Quest Warden" : "Guild Sample";
  }
  // Opens the own guild's lobby.
  GuildSubDetailPanel& Lobby() { return *OpenGuild().detailPanel(); }
  static bool Shown(GuildSubDetailPanel& d, const char* part) {
    engine::GameObject* o = d.Part(part);
    return o && o->activeInHierarchy();
  }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  // A quest object as the view is given it.
  static QuestObject Quest(int goal, int count, int my = 0, int members = 3, int joined = 1) {
    QuestObject q;
    q.nQuestId = 7;
    q.nType = 0;
    q.strName = "GMISSION_STAGE_CLEAR";
    q.nGoal = goal;
    q.nCount = count;
    q.strRewardNormal = "C5000";
    q.strRewardPlay = "G20";
    q.nRewardTop = 50;
    q.nMyPoint = my;
    q.nMemberCount = members;
    q.nJoinCount = joined;
    return q;
  }
  std::vector<std::string> posts_;
};

TEST_F(GuildQuestTest, TheQuestButtonShowsTheRunningQuestToTheMasterAndToAPlainMember) {
  for (long long member : {1901LL, 1902LL}) {
    SCOPED_TRACE(member);
    As(member);
    GuildSubDetailPanel& d = Lobby();
    EXPECT_EQ(d.guildQuestId(), 7);
    const std::size_t lists = Count("guild.get.quest.php");
    ASSERT_TRUE(client_.Tap("Quests"));
    Idle(0.2);
    EXPECT_EQ(Count("guild.get.quest.php"), lists);  // no list while a quest runs
    ASSERT_TRUE(Shown(d, "QuestInfo"));
    GuildQuestInfo& v = *d.guildQuestInfo();
    EXPECT_EQ(v.titleLabel()->text(), Format(Localization::Get("GUILD_QUEST_TITLE_0"), 100));
    const std::string pts = Localization::Get("QUEST_COUNT_INFO");
    EXPECT_EQ(v.questLabel()->text(), Format("55.0%({0}/{1})", 55, Format(pts, 100)));
    const int mine = member == 1901 ? 40 : 0;
    EXPECT_EQ(v.myLabel()->text(), Format("{0}.0%({1})", mine, Format(pts, mine)));
    EXPECT_EQ(v.memberLabel()->text(), "4/6");
    EXPECT_FLOAT_EQ(v.questBar()->value(), 0.55f);
    EXPECT_TRUE(v.progressPart()->activeSelf());
    EXPECT_FALSE(v.completePart()->activeSelf());
    EXPECT_EQ(v.members().size(), 6u);
    EXPECT_EQ(v.members()[0].nQuestGoal, 100);
    // Its close button hides it.
    ASSERT_TRUE(client_.Tap("CloseQuestInfo"));
    EXPECT_FALSE(Shown(d, "QuestInfo"));
    CLobbyUIManager::Find()->ClosePanel();
    Settle();
  }
}

// The list's window shows four offers; the later ones come into view by a drag and take a tap,
// and the list opens at its first offer again.
TEST_F(GuildQuestTest, TheListScrollsToItsLaterOffers) {
  As(1910);
  GuildSubDetailPanel& d = Lobby();
  const std::size_t lists = Count("guild.get.quest.php");
  ASSERT_TRUE(client_.Tap("Quests"));
  Await("guild.get.quest.php", lists);
  ASSERT_TRUE(Shown(d, "QuestList"));
  client_.Frames(2);
  EXPECT_TRUE(engine::ui::FindOnScreen("QuestRow3"));
  EXPECT_FALSE(engine::ui::FindOnScreen("QuestRow5"));
  const auto first = engine::ui::FindOnScreen("QuestRow0");
  ASSERT_TRUE(first);
  client_.driver().Drag(first->centre(), {first->centre().x, first->centre().y + 400}, 12);
  client_.Frames(90);
  ASSERT_TRUE(engine::ui::FindOnScreen("QuestRow5"));
  EXPECT_FALSE(engine::ui::FindOnScreen("QuestRow0"));
  ASSERT_TRUE(client_.Tap("QuestRow5"));
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GUILD_QUEST_INFO);
  ASSERT_TRUE(page && page->activeInHierarchy());
  EXPECT_EQ(d.guildQuestItems()[5]->questInfo().nType, 2);
  ASSERT_TRUE(client_.Tap("CancelButton"));
  ASSERT_TRUE(client_.Tap("CloseQuestList"));
  ASSERT_TRUE(client_.Tap("Quests"));
  Await("guild.get.quest.php", lists + 1);
  client_.Frames(2);
  EXPECT_TRUE(engine::ui::FindOnScreen("QuestRow0"));
}

TEST_F(GuildQuestTest, ASeniorStartsAQuestByTapsItsNoticeIsPostedAndASecondStartIsRefused) {
  As(1910);
  GuildSubDetailPanel& d = Lobby();
  EXPECT_EQ(d.guildQuestId(), 0);
  const std::size_t lists = Count("guild.get.quest.php");
  ASSERT_TRUE(client_.Tap("Quests"));
  Await("guild.get.quest.php", lists);
  ASSERT_TRUE(Shown(d, "QuestList"));
  const auto& rows = d.guildQuestItems();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]->questInfo().strRewardTop, "G50");
  EXPECT_TRUE(rows[0]->topPart()->activeSelf());
  EXPECT_EQ(rows[0]->topValueLabel()->text(), Format(Localization::Get("GUILD_QUEST_CONTRIBUTE_REWARD_VALUE"), 50));
  // No contributors' gems: the row hides that reward.
  EXPECT_EQ(rows[1]->questInfo().strRewardTop, "G0");
  EXPECT_FALSE(rows[1]->topPart()->activeSelf());
  // The rewards by their codes: coins and gems, an item, a hero piece, a hero.
  EXPECT_EQ(rows[0]->normalReward().shown(), "misc");
  EXPECT_EQ(rows[0]->normalReward().labelCount->text(), "x5000");
  EXPECT_EQ(rows[1]->normalReward().shown(), "item");
  EXPECT_EQ(rows[1]->normalReward().labelCount->text(), "x2");
  EXPECT_EQ(rows[2]->normalReward().shown(), "piece");
  EXPECT_EQ(rows[2]->normalReward().labelCount->text(), "x10");
  EXPECT_EQ(rows[3]->normalReward().shown(), "hero");
  EXPECT_EQ(rows[3]->normalReward().labelCount->text(), "");
  // Its design stars: gold below the rarity, empty up to the most it can reach, none beyond.
  const auto& stars = rows[3]->normalReward().stars;
  EXPECT_EQ(stars[3]->spriteName(), "team_thumb_star_gold");
  EXPECT_EQ(stars[4]->spriteName(), "team_thumb_star_clear");
  EXPECT_TRUE(stars[5]->gameObject().activeSelf());
  EXPECT_FALSE(stars[6]->gameObject().activeSelf());

  ASSERT_TRUE(client_.Tap(rows[0]->gameObject()));
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::GUILD_QUEST_INFO);
  ASSERT_TRUE(page && page->activeInHierarchy());
  auto* detail = page->GetComponent<guild::GuildQuestPopupDetail>();
  EXPECT_EQ(detail->descLabel()->text(), Localization::Get("GUILD_QUEST_START_DESC"));
  EXPECT_TRUE(detail->startPart()->activeSelf());
  const std::size_t unlocks = Count("guild.unlock.quest.php");
  ASSERT_TRUE(client_.Tap("StartButton"));
  Await("guild.unlock.quest.php", unlocks);
  std::string sent;
  for (const auto& a : world_->server().WorldArrivals())
    if (a.path == "guild.unlock.quest.php") sent = a.query;
  EXPECT_NE(sent.find("quest_type=0"), std::string::npos) << sent;
  // The started quest: its id kept, the view shown with no points yet, the list closed.
  EXPECT_FALSE(PopupUI::Instance().IsVisible());
  EXPECT_GT(d.guildQuestId(), 0);
  EXPECT_FALSE(Shown(d, "QuestList"));
  ASSERT_TRUE(Shown(d, "QuestInfo"));
  GuildQuestInfo& v = *d.guildQuestInfo();
  EXPECT_EQ(v.myLabel()->text(), Format("0.0%({0})", Format(Localization::Get("QUEST_COUNT_INFO"), 0)));
  EXPECT_EQ(v.memberLabel()->text(), "0/2");
  ASSERT_EQ(posts_.size(), 1u);
  EXPECT_EQ(posts_[0], "GUILD_CHAT_9@....@" + engine::crypto::Base64Encode("Quest Warden") + "@");

  // A second start while this one runs is refused by the server: its reason is toasted and the
  // page stays.
  guild::GuildQuest again = rows[1]->questInfo();
  ASSERT_TRUE(guild::ShowGuildQuestInfo(again, &d.gameObject(), "SetGuildQuestInfo", false));
  const int started = d.guildQuestId();
  ASSERT_TRUE(client_.Tap("StartButton"));
  Await("guild.unlock.quest.php", unlocks + 1);
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILD_QUEST_RUNNING"));
  EXPECT_TRUE(PopupUI::Instance().IsVisible());
  EXPECT_EQ(d.guildQuestId(), started);
  EXPECT_EQ(posts_.size(), 1u);
  ASSERT_TRUE(AwaitToastClosed());
  ASSERT_TRUE(client_.Tap("CancelButton"));
  EXPECT_FALSE(PopupUI::Instance().IsVisible());
  // The ranking opens the members' contribution page with the view's members; Go leads to the
  // stages of the stage-clearing quest.
  ASSERT_TRUE(client_.Tap("QuestMembersButton"));
  Idle(0.2);
  ASSERT_TRUE(PopupUI::Instance().IsVisible());
  const auto* ranking = PopupUI::Instance().gameObject().GetComponentInChildren<guild::GuildQuestJoinMemberPopup>();
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->rows().size(), d.guildQuestInfo()->members().size());
  PopupUI::Instance().Hide();
  Idle(0.2);
  ASSERT_TRUE(client_.Tap("QuestMoveButton"));
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::DUNGEON);
}

TEST_F(GuildQuestTest, APlainMemberWithoutARunningQuestIsToldThereIsNone) {
  As(1910);
  GuildSubDetailPanel& d = Lobby();
  // The same guild answered with the player as a plain member and no quest.
  d.SetData(R"({"result":1,"guild_data":{"GUILD_ID":231,"MEMBER":2,"MAX_MEMBER":30,"NAME":"Silver Owls","WORLD_ID":1,)"
            R"("QUEST_ID":0,"guildMemberList":[{"USER_ID":1910,"RANK":3,"NAME":"Q","LEVEL":25}]},"gbattle_main":{}})");
  ASSERT_EQ(d.guildRank(), 3);
  const std::size_t lists = Count("guild.get.quest.php");
  d.OnClickQuest();
  Idle(0.2);
  EXPECT_EQ(Count("guild.get.quest.php"), lists);
  EXPECT_TRUE(PopupUI::Instance().IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("NO_GUILD_QUEST"));
  EXPECT_FALSE(Shown(d, "QuestInfo"));
}

TEST_F(GuildQuestTest, TheViewIsCompleteOnlyAtItsGoalAndShowsTheResetTimeInTheDevicesZone) {
  GuildQuestInfo* v = GuildQuestInfo::Make(*engine::GameObject::Create("host"));
  CGameManager::Instance().GameData().dicZLSetting.Set("ARENA_OPEN_TIME", 9);
  CUserData::Instance().userInfoData.nTimeGap = 0;
  // Below, above and at the goal: only at it the quest is complete.
  const struct {
    int count;
    bool complete;
    const char* percent;
  } cases[] = {{99, false, "99.0"}, {101, false, "101.0"}, {100, true, "100.0"}};
  for (const auto& c : cases) {
    v->SetQuestData(Quest(100, c.count), {});
    EXPECT_EQ(v->completePart()->activeSelf(), c.complete) << c.count;
    EXPECT_EQ(v->progressPart()->activeSelf(), !c.complete) << c.count;
    EXPECT_EQ(v->moveButton()->activeSelf(), !c.complete) << c.count;
    EXPECT_EQ(v->questLabel()->text().substr(0, std::string(c.percent).size() + 1), std::string(c.percent) + "%");
  }
  // The reset time: today's opening hour (09:00 UTC) on the device's clock, in two zones.
  engine::WallClock::SetDeviceTime(static_cast<double>(engine::DateTime::FromCivil(2026, 12, 28, 15).UnixSeconds()));
  const struct {
    int offset;
    const char* shown;
  } zones[] = {{9 * 3600, "18:00"}, {-5 * 3600, "04:00"}};
  for (const auto& z : zones) {
    engine::WallClock::SetZoneOffset(z.offset);
    v->SetQuestData(Quest(100, 100), {});
    EXPECT_EQ(v->resetLabel()->text(), Format(Localization::Get("GUILD_QUEST_RESET_DESC"), z.shown));
  }
  // The next-quest texts take turns: the first fades in from nothing, then the second.
  EXPECT_TRUE(v->nextFade(0)->enabled());
  EXPECT_FALSE(v->nextFade(1)->enabled());
  Seconds(1.8);
  EXPECT_TRUE(v->nextFade(1)->enabled());
}

TEST_F(GuildQuestTest, TheViewsBarsTopRewardAndNewFlagFollowTheQuestObject) {
  GuildQuestInfo* v = GuildQuestInfo::Make(*engine::GameObject::Create("host"));
  v->SetQuestData(Quest(100, 40, 10, 4, 2), {});
  EXPECT_EQ(v->memberLabel()->text(), "2/4");
  EXPECT_FLOAT_EQ(v->memberBar()->value(), 0.5f);
  EXPECT_FLOAT_EQ(v->myBar()->value(), 0.1f);
  EXPECT_TRUE(v->topValueLabel()->gameObject().activeSelf());
  // No members counted: the member bar and label keep what they showed.
  v->SetQuestData(Quest(100, 40, 10, 0, 0), {});
  EXPECT_EQ(v->memberLabel()->text(), "2/4");
  EXPECT_FLOAT_EQ(v->memberBar()->value(), 0.5f);
  // A goal of 0: the bars read full with points, empty without.
  QuestObject zero = Quest(0, 3, 0);
  zero.nRewardTop = 0;
  v->SetQuestData(zero, {});
  EXPECT_FLOAT_EQ(v->questBar()->value(), 1.0f);
  EXPECT_FLOAT_EQ(v->myBar()->value(), 0.0f);
  // No contributors' gems: the value is emptied and hidden.
  EXPECT_EQ(v->topValueLabel()->text(), "");
  EXPECT_FALSE(v->topValueLabel()->gameObject().activeSelf());
  // The new-quest flag: set by the first fill of an id, cleared by the next fill of it.
  engine::StoredSettings::Current().DeleteKey(GuildQuestInfo::kStoredQuestKey);
  QuestObject q = Quest(100, 10);
  q.nQuestId = 12;
  v->SetQuestData(q, {});
  EXPECT_TRUE(CUserData::Instance().userInfoData.isOnGuildQuest);
  EXPECT_EQ(CUserData::Instance().userInfoData.nGuildQuest, 12);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt(GuildQuestInfo::kStoredQuestKey), 12);
  v->SetQuestData(q, {});
  EXPECT_FALSE(CUserData::Instance().userInfoData.isOnGuildQuest);
  // A fill without an id leaves the flag; one with id 0 is no new quest.
  q.nQuestId = 0;
  v->SetQuestData(q, {});
  EXPECT_FALSE(CUserData::Instance().userInfoData.isOnGuildQuest);
  // Codes the quest rewards do not draw leave the cell as it was, the word codes that begin with
  // one of the letters included.
  guild::GuildQuestReward cell = guild::GuildQuestReward::Make("Cell", &v->gameObject(), {0, 0, 0}, 10);
  ASSERT_TRUE(cell.Set("G20"));
  for (const char* other : {"GACHA_5", "JGACHA", "EXP300", "OP_2", "W429@1_1", "Z1", ""}) {
    EXPECT_FALSE(cell.Set(other)) << other;
    EXPECT_EQ(cell.shown(), "misc") << other;
    EXPECT_EQ(cell.labelCount->text(), "x20") << other;
  }
  // An unknown kind keeps the kind of the last fill.
  q.strName = "GMISSION_SOMETHING_NEW";
  v->SetQuestData(q, {});
  EXPECT_EQ(v->questType(), guild::GuildQuestType::GMISSION_STAGE_CLEAR);
}

TEST_F(GuildQuestTest, TheGoToButtonChecksEachModesLevelBeforeLeaving) {
  Enter();
  GuildQuestInfo* v = GuildQuestInfo::Make(*engine::GameObject::Create("host"));
  UserInfo& u = CUserData::Instance().userInfoData;
  EventInfo arena;
  arena.nEventType = GameEventType::ARENA_OPEN;
  arena.nSDate = 2000010100;
  arena.nEDate = 2099123123;
  arena.nDays = 7;
  u.eventList.push_back(arena);
  CGameManager::Instance().GameData().dicZLSetting.Set("MAZE_OPEN", 1);
  const struct {
    const char* kind;
    int level;
    LobbyMenu menu;
  } cases[] = {{"GMISSION_INFINITY_CLEAR", 8, LobbyMenu::INFINITY_INFO},
               {"GMISSION_COLOSSEUM_WIN", 6, LobbyMenu::PVP_INFO},
               {"GMISSION_ARENA_WIN", 20, LobbyMenu::ARENA_INFO},
               {"GMISSION_MAZE_REWARD", 30, LobbyMenu::MAZE_INFO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    QuestObject q = Quest(100, 5);
    q.strName = c.kind;
    v->SetQuestData(q, {});
    u.nLevel = c.level - 1;
    v->MoveToQuest();
    EXPECT_EQ(Toast(), Format(Localization::Get("ERROR_LEVEL"), c.level - 1, c.level));
    Seconds(3.5);  // the toast goes
    u.nLevel = c.level;
    v->MoveToQuest();
    Settle();
    EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), c.menu);
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MAIN);
    Settle();
  }
  // The arena without its opening event says when it opens; a closed maze does nothing.
  u.nLevel = 40;
  u.eventList.clear();
  QuestObject q = Quest(100, 5);
  q.strName = "GMISSION_ARENA_CLEAR";
  v->SetQuestData(q, {});
  v->MoveToQuest();
  EXPECT_EQ(Toast().find(Localization::Get("ALERT_ARENA_UNOPENED").substr(0, 8)), 0u);
  Seconds(3.5);
  CGameManager::Instance().GameData().dicZLSetting.Set("MAZE_OPEN", 0);
  q.strName = "GMISSION_MAZE_WIN";
  v->SetQuestData(q, {});
  v->MoveToQuest();
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

TEST_F(GuildQuestTest, BadAnswersKeepTheLastViewAndAnEmptyOfferListSaysSo) {
  GuildSubDetailPanel& d = Lobby();
  GuildQuestInfo& v = *d.guildQuestInfo();
  const std::string shown = v.questLabel()->text();
  testsupport::LogCapture log;
  for (const char* bad : {"not json", R"({"result":1})"}) v.SetData(bad);
  EXPECT_EQ(v.questLabel()->text(), shown);
  EXPECT_TRUE(log.Has("the last view stays"));
  // The quest tab's answer without a quest keeps the body hidden.
  v.CheckGuildMission();
  EXPECT_FALSE(v.body()->activeSelf());
  v.SetData(R"({"result":1,"guild_data":{"guildMemberList":[]}})");
  EXPECT_FALSE(v.body()->activeSelf());
  // Its own request fills it from the sandbox.
  const std::size_t opens = Count("guild.open.quest.php");
  v.CheckGuildMission();
  Await("guild.open.quest.php", opens);
  EXPECT_TRUE(v.body()->activeSelf());
  EXPECT_EQ(v.members().size(), 6u);
  d.ReceiveQuestList("not json");
  EXPECT_FALSE(Shown(d, "QuestList"));
  d.ReceiveQuestList(R"({"result":1,"guild_temp_quest":[]})");
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("GUILD_QUEST_NOT_EXIST"));
  EXPECT_FALSE(Shown(d, "QuestList"));
}

}  // namespace
