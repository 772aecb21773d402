// The friends menu, the friend cells and the friend pages against the sandbox, signed in as
// the mail and friends sample 1950 (four friends of several levels and connection times): the
// list order and count, the empty list, searches, the referral button, a deletion by taps, bad
// answers, the message page's length rule and its escaping, the profile's message button, and
// the friend-request page's stars and tutorial.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "State.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoaders.h"
#include "engine/figure/Figure.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroThumbScript.h"
#include "heroes/profile/TeamUI.h"
#include "lobby/LobbyFixture.h"
#include "lobby/tutorial/TutorialInstall.h"
#include "lobby/tutorial/TutorialUI.h"
#include "net/CWWWConnect.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/TeamCommands.h"
#include "sandbox/SampleDataCopy.h"
#include "social/SocialSetup.h"
#include "social/friends/FriendButton.h"
#include "social/friends/FriendInfo.h"
#include "social/friends/FriendListPanel.h"
#include "social/friends/FriendMessagePopup.h"
#include "social/friends/FriendRequestDetail.h"
#include "social/friends/FriendSubPopup.h"
#include "stage/StageSetup.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using social::FriendButton;
using social::FriendInfo;
using social::FriendListPanel;
using social::FriendMessagePopup;
using social::FriendRequestDetail;

namespace {

constexpr long long kFriendsAccount = 1950;

class FriendsTest : public lobbytest::LobbyTest {
 protected:
  FriendsTest()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
          // A row opens the real profile popup.
          heroes::InstallProfilePopup();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kFriendsAccount;
    u.strLoginToken = "sandbox-token-1950";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nFriendCount = 20;
  }
  void Await(const std::string& path, std::size_t before) {
    EXPECT_TRUE(RunUntil([&] { return Count(path) > before; })) << path;
    Idle();
  }
  // Opens FRIEND from the lobby and waits for its list.
  FriendListPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t lists = Count("friend.list.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::FRIEND);
    FriendListPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::FRIEND);
      p = o ? o->GetComponent<FriendListPanel>() : nullptr;
      return p && !CLobbyUIManager::Find()->IsPanelSwitch() && Count("friend.list.php") > lists;
    }));
    Idle();
    return *p;
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  // Frames run fast against the server, so a toast is watched for rather than read later.
  bool Toasted(const std::string& key) {
    const std::string text = Localization::Get(key);
    return RunUntil([&] { return Toast() == text; });
  }
  static std::vector<long long> Ids(const std::vector<FriendInfo>& rows) {
    std::vector<long long> out;
    for (const FriendInfo& f : rows) out.push_back(f.nFriendUserId);
    return out;
  }
  void Type(const char* field, const std::string& text) {
    ASSERT_TRUE(client_.Tap(field));
    client_.driver().Type(text);
    Idle(0.1);
  }
};

FriendInfo Friend(int playTime, int level) {
  FriendInfo f;
  f.nPlayTime = playTime;
  f.nFriendLevel = level;
  return f;
}

TEST(FriendOrder, RecentFirstThenHigherLevel) {
  const struct {
    FriendInfo first, second;
  } cases[] = {
      {Friend(5, 10), Friend(3600, 80)},        // five seconds ago before an hour ago
      {Friend(3600, 75), Friend(3600, 24)},     // the same time: the higher level first
      {Friend(0, 1), Friend(1, 1)},             // connected now before a second ago
      {Friend(99999, 999), Friend(100000, 1)},  // the time goes before the level
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(FriendListPanel::SortByUser(c.first, c.second)) << FriendListPanel::SetSortValue(c.first);
    EXPECT_FALSE(FriendListPanel::SortByUser(c.second, c.first)) << FriendListPanel::SetSortValue(c.second);
  }
  EXPECT_EQ(FriendListPanel::SetSortValue(Friend(5, 24)), "0000000005_999975");
}

TEST(FriendListAnswer, ReadsRowsAndRefusesWhatIsNoList) {
  const auto rows = net::friends::ReadFriendList(
      R"({"result":1,"friend_list":[{"FRIEND_USER_ID":"1202","FRIEND_NAME":"Quill","FRIEND_LEVEL":24,)"
      R"("FRIEND_PLAY_TIME":5,"FRIEND_HERO_ID":429},7,{"FRIEND_USER_ID":1201,"HERO_ETC_1":3,"HERO_ETC_2":"x"}]})");
  ASSERT_TRUE(rows) << rows.error();
  ASSERT_EQ(rows->size(), 2u);  // the number in the list is skipped
  EXPECT_EQ((*rows)[0].friendUserId, 1202);
  EXPECT_EQ((*rows)[0].level, 24);
  EXPECT_EQ((*rows)[0].subStat2, "");
  EXPECT_EQ((*rows)[1].subStat1, 3);
  EXPECT_EQ((*rows)[1].subStat2, "x");
  EXPECT_EQ((*rows)[1].level, 0);  // missing integers read as 0
  for (const char* bad : {"not json", "[]", R"({"result":1})", R"({"result":1,"friend_list":{}})"})
    EXPECT_FALSE(net::friends::ReadFriendList(bad)) << bad;
}

TEST_F(FriendsTest, TheListShowsTheFriendsRecentFirstWithTheCount) {
  FriendListPanel& p = Open();
  // 1202 five seconds ago; 1102 (level 75) and 1201 (level 24) an hour ago; 1101 a day ago.
  EXPECT_EQ(Ids(p.friendInfoList()), (std::vector<long long>{1202, 1102, 1201, 1101}));
  EXPECT_EQ(p.countLabel()->text(), "4/20");
  EXPECT_FALSE(p.emptyLabel()->activeSelf());
  // A name shows in the colour of its colour id.
  const FriendInfo& marrow = p.friendInfoList()[2];
  EXPECT_EQ(marrow.strFriendName, CUtils::GetColoredName("Marrow", 3));
  // The cells show the rows in that order, with the level and the connection time.
  auto* first = p.listGrid()->ActiveCell(0);
  ASSERT_NE(first, nullptr);
  auto* cell = first->GetComponent<FriendButton>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->friendInfo().nFriendUserId, 1202);
  const auto texts = engine::ui::VisibleTexts();
  for (const char* shown : {"Quill", "Lv.24", "Last seen: 5s"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(shown)), texts.end()) << shown;
}

TEST_F(FriendsTest, AnEmptyListShowsTheFigureATipAndNoneOverTheLimit) {
  FriendListPanel& p = Open();
  std::vector<std::string> tips;
  for (int i = 1; i <= FriendListPanel::kTips; ++i)
    tips.push_back(Localization::Get("NPC_TIP_NOFRIEND_" + std::to_string(i)));
  for (int round = 0; round < 4; ++round) {
    p.SaveFriendList(R"({"result":1,"friend_list":[]})");
    EXPECT_TRUE(p.friendInfoList().empty());
    EXPECT_EQ(p.countLabel()->text(), "0/20");
    EXPECT_TRUE(p.emptyLabel()->activeSelf());
    EXPECT_NE(std::find(tips.begin(), tips.end(), p.tipLabel()->text()), tips.end()) << p.tipLabel()->text();
    EXPECT_NE(p.tipLabel()->text().rfind("NPC_TIP", 0), 0u);
  }
}

TEST_F(FriendsTest, AListAnswerThatIsNoListKeepsTheLastList) {
  FriendListPanel& p = Open();
  testsupport::LogCapture log;
  // Nothing on the screen changes either: a row's open menu stays open, and a search list
  // never answered does not say that nobody was found.
  p.subPopup()->gameObject().SetActive(true);
  for (const char* bad : {"<html>", R"({"result":1,"friend_list":"x"})"}) {
    p.SaveFriendList(bad);
    EXPECT_EQ(p.friendInfoList().size(), 4u) << bad;
    EXPECT_TRUE(p.subPopup()->gameObject().activeSelf()) << bad;
    p.SaveFriendSearchList(bad);
    EXPECT_EQ(Toast(), "") << bad;
  }
  EXPECT_TRUE(log.Has("the last list stays"));
  EXPECT_EQ(p.countLabel()->text(), "4/20");
}

TEST_F(FriendsTest, SearchesByTapsRefuseOneCharacterAndSendTheRest) {
  FriendListPanel& p = Open();
  ASSERT_TRUE(client_.Tap("Find Players"));
  EXPECT_TRUE(p.searchPage()->activeSelf());
  EXPECT_FALSE(p.listPage()->activeSelf());
  // One character is refused before anything is sent.
  std::size_t finds = Count("friend.find.php");
  Type("SearchField", "Q");
  ASSERT_TRUE(client_.Tap("SearchButton"));
  EXPECT_EQ(Toast(), Localization::Get("FRIEND_SERACH_KEYWORD_ERROR"));
  Idle();
  EXPECT_EQ(Count("friend.find.php"), finds);
  ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }));
  // A name is sent Base64-encoded and the match shows; the page stays.
  Type("SearchField", "uill");
  ASSERT_TRUE(client_.Tap("SearchButton"));
  Await("friend.find.php", finds);
  EXPECT_NE(LastQuery("friend.find.php").find("fname=UXVpbGw"), std::string::npos) << LastQuery("friend.find.php");
  EXPECT_EQ(Ids(p.friendSearchList()), std::vector<long long>{1202});
  EXPECT_TRUE(p.searchPage()->activeSelf());
  // A name nobody has: the list empties and the toast says so.
  p.searchInput()->SetValue("nobody here");
  finds = Count("friend.find.php");
  ASSERT_TRUE(client_.Tap("SearchButton"));
  EXPECT_TRUE(Toasted("FRIEND_SEARCH_NOT_FOUND"));
  EXPECT_TRUE(p.friendSearchList().empty());
  // An empty search is sent too (once the toast, which holds the input, has gone).
  ASSERT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }));
  p.searchInput()->SetValue("");
  finds = Count("friend.find.php");
  ASSERT_TRUE(client_.Tap("SearchButton"));
  Await("friend.find.php", finds);
  EXPECT_NE(LastQuery("friend.find.php").find("fname="), std::string::npos);
  // Back on the list page, the list is as it was.
  ASSERT_TRUE(client_.Tap("Friend List"));
  EXPECT_TRUE(p.listPage()->activeSelf());
}

// Players found by name show when they were last seen, whether or not they ever played here:
// a sample account that never did reads a month ago, one whose player just played a minute.
TEST_F(FriendsTest, EveryFoundPlayerShowsWhenItWasLastSeen) {
  // Shop Keeper (1501) played a minute ago: its last world command is kept.
  sandbox::Server& server = world_->server();
  ASSERT_TRUE(server.PatchAccountData(1501, R"({"LAST_PLAY":)" + std::to_string(server.Now() - 60) + "}"));
  FriendListPanel& p = Open();
  ASSERT_TRUE(client_.Tap("Find Players"));
  const std::size_t finds = Count("friend.find.php");
  Type("SearchField", "Keeper");
  ASSERT_TRUE(client_.Tap("SearchButton"));
  Await("friend.find.php", finds);
  ASSERT_GE(p.friendSearchList().size(), 2u);
  const auto texts = engine::ui::VisibleTexts();
  int times = 0;
  for (const std::string& t : texts) {
    if (t.rfind("Last seen:", 0) != 0) continue;
    ++times;
    EXPECT_NE(t.find_first_not_of(' ', std::string("Last seen:").size()), std::string::npos) << "a row with no time";
  }
  EXPECT_GE(times, 2);
  for (const char* shown : {"Last seen: 1m", "Last seen: 30d"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(shown)), texts.end()) << shown;
}

TEST_F(FriendsTest, SearchFailuresToastTheReasonOrTheUnknownError) {
  FriendListPanel& p = Open();
  const struct {
    const char* answer;
    const char* key;
  } cases[] = {
      {R"({"result":2,"reason":"FRIEND_SERACH_KEYWORD_ERROR"})", "FRIEND_SERACH_KEYWORD_ERROR"},
      {R"({"result":2})", "SERVERERROR_UNKNOWN"},
      {"not json", "SERVERERROR_UNKNOWN"},
  };
  for (const auto& c : cases) {
    p.ErrorFriendSearch(c.answer);
    EXPECT_EQ(Toast(), Localization::Get(c.key)) << c.answer;
  }
}

TEST_F(FriendsTest, TheReferralButtonShowsOnlyWhenTheConstantIsOne) {
  for (const int value : {0, 1, 2}) {
    CGameManager::Instance().GameData().dicZLSetting.Set("AOS_RECOMMEND_OPEN", value);
    engine::GameObject* root = engine::GameObject::Create("root");
    auto* panel = FriendListPanel::Make(*root)->GetComponent<FriendListPanel>();
    EXPECT_EQ(panel->recommendButton()->activeSelf(), value == 1) << value;
    engine::GameObject::Destroy(root);
  }
  // Its answer opens the referral page once that page is registered; until then it is logged.
  CGameManager::Instance().GameData().dicZLSetting.Set("AOS_RECOMMEND_OPEN", 1);
  FriendListPanel& p = Open();
  testsupport::LogCapture log;
  const std::size_t asks = Count("recommend.get.php");
  ASSERT_TRUE(client_.Tap("RecommendButton"));
  Await("recommend.get.php", asks);
  EXPECT_TRUE(log.Has("no page for FRIEND_RECOMMEND yet"));
  EXPECT_TRUE(p.gameObject().activeInHierarchy());
}

TEST_F(FriendsTest, ADeletionAsksThenSendsStatusThreeAndReloadsTheList) {
  FriendListPanel& p = Open();
  const FriendInfo quill = p.friendInfoList()[0];
  p.ShowSubPopup(quill, {0, 0, 0});
  ASSERT_TRUE(p.subPopup()->gameObject().activeSelf());
  const std::size_t dels = Count("friend.del.php"), lists = Count("friend.list.php");
  ASSERT_TRUE(client_.Tap("Unfriend"));
  Idle(0.3);
  ASSERT_TRUE(PopupUI::IsVisible());
  ASSERT_TRUE(client_.Tap("OK"));
  Await("friend.del.php", dels);
  EXPECT_EQ(LastQuery("friend.del.php").rfind("friend_user_id=1202&friend_status=3&", 0), 0u);
  Await("friend.list.php", lists);
  EXPECT_FALSE(p.subPopup()->gameObject().activeSelf());
  EXPECT_EQ(Ids(p.friendInfoList()), (std::vector<long long>{1102, 1201, 1101}));
  EXPECT_EQ(p.countLabel()->text(), "3/20");
  // The limit stays as it was; the friends left are counted.
  EXPECT_EQ(CUserData::Instance().userInfoData.nFriendCount, 20);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCurrentFriendsCount, 3);
}

TEST_F(FriendsTest, TheBackKeyClosesTheSubPopupBeforeThePanel) {
  FriendListPanel& p = Open();
  p.ShowSubPopup(p.friendInfoList()[0], {0, 0, 0});
  client_.driver().BackKey();
  Idle(0.2);
  EXPECT_FALSE(p.subPopup()->gameObject().activeSelf());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::FRIEND);
  ASSERT_TRUE(client_.Tap("BackButton"));
  EXPECT_TRUE(RunUntil([] { return CLobbyUIManager::Find()->CurrentManu() == LobbyMenu::MAIN; }));
}

TEST_F(FriendsTest, ARowOpensTheProfileWhoseMessageButtonOpensTheMessagePage) {
  FriendListPanel& p = Open();
  const std::size_t profiles = Count("profile.get.inven.php");
  ASSERT_TRUE(client_.Tap("Quill"));
  Await("profile.get.inven.php", profiles);
  ASSERT_TRUE(TeamUI::IsVisible());
  const std::size_t checks = Count("message.check.php");
  ASSERT_TRUE(client_.Tap(Localization::Get("FRIEND_MESSAGE")));
  Await("message.check.php", checks);
  EXPECT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<FriendMessagePopup>() != nullptr; }));
  auto* page = engine::GameObject::FindObjectOfType<FriendMessagePopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->targetId(), 1202);
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  (void)p;
}

// The screen that filled a mentor cell: it receives the accepted candidate's user id.
class MentorList : public engine::Component {
  ENGINE_COMPONENT(MentorList, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MentorList>& b) { b.Method("SendApplyMentee", &MentorList::SendApplyMentee); }
  void SendApplyMentee(std::int64_t id) { accepted.push_back(id); }
  std::vector<std::int64_t> accepted;
};

TEST_F(FriendsTest, APortraitOpensTheHeroCardAndAMentorCellAsksBeforeAccepting) {
  FriendListPanel& p = Open();
  // The first row's portrait opens its hero card (the player's own view of it).
  auto& cards = LobbyHooks::Current().neighbours.heroCellStandIn->calls;
  cards.clear();
  engine::GameObject* first = p.listGrid()->ActiveCell(0);
  ASSERT_NE(first, nullptr);
  engine::Transform* body = first->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  engine::Transform* thumb = body->Find("HeroThumb");
  ASSERT_NE(thumb, nullptr);
  ASSERT_TRUE(client_.Tap(thumb->gameObject()));
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].rfind("HeroDetailUI.ShowMode", 0), 0u) << cards[0];
  EXPECT_NE(cards[0].find("mine"), std::string::npos) << cards[0];
  EXPECT_FALSE(TeamUI::IsVisible());  // the portrait is not the row
  // A mentor cell asks first and answers its screen with the candidate's id.
  ASSERT_TRUE(client_.Tap("Find Players"));
  auto* mentors = engine::GameObject::Create("MentorList", p.searchPage())->AddComponent<MentorList>();
  engine::GameObject* cell = FriendButton::Make(*p.searchPage(), &mentors->gameObject(), {});
  cell->GetComponent<FriendButton>()->SetMentorData(p.friendInfoList()[1], &mentors->gameObject());
  Idle(0.1);
  const std::size_t profiles = Count("profile.get.inven.php");
  ASSERT_TRUE(client_.Tap("Training Warden"));
  Idle(0.3);
  ASSERT_TRUE(PopupUI::IsVisible());
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), Localization::Get("MENTOR_ACCEPT_QUESTION")), texts.end());
  ASSERT_TRUE(client_.Tap("OK"));
  Idle(0.3);
  EXPECT_EQ(mentors->accepted, std::vector<std::int64_t>{1102});
  EXPECT_EQ(Count("profile.get.inven.php"), profiles);
}

TEST(FriendMessageText, TakesOutAmpersandsTrimsAndCountsUtf16Units) {
  const struct {
    std::string typed, sent;
    std::size_t units;
  } cases[] = {
      {"  hello & bye  ", "hello  bye", 10},       {"&&&", "", 0}, {" \t ", "", 0},
      {"\xea\xb0\x80", "\xea\xb0\x80", 1},          // one Korean syllable: one unit
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", 2},  // one emoji: a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FriendMessagePopup::CleanMessage(c.typed), c.sent) << c.typed;
    EXPECT_EQ(FriendMessagePopup::Utf16Units(c.sent), c.units) << c.typed;
  }
}

TEST_F(FriendsTest, TheMessagePageSendsUpTo140UnitsEscapedAndRefusesTheRest) {
  std::vector<std::string> received;
  world_->server().AddCommand("message.send.php", [&received](sandbox::CommandContext& c) {
    received.push_back(c.Require("message"));
    return nlohmann::json{{"result", 1}};
  });
  Enter();
  Idle();
  const struct {
    std::string typed;
    bool sent;
    std::string arrives;
  } cases[] = {
      {std::string(140, 'a'), true, std::string(140, 'a')},
      {std::string(141, 'a'), false, ""},
      {"   ", false, ""},
      {" &&& ", false, ""},
      {"a=1&b%2+c?", true, "a=1b%2+c?"},  // the "&" goes; the rest is escaped and arrives whole
  };
  for (const auto& c : cases) {
    PopupUI::Instance().ShowFriendMessagePopup(1202);
    Idle(0.3);
    auto* page = engine::GameObject::FindObjectOfType<FriendMessagePopup>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->input()->value(), "");  // emptied each time the page shows
    page->input()->SetValue(c.typed);
    const std::size_t before = received.size();
    ASSERT_TRUE(client_.Tap("Send"));
    if (c.sent) {
      EXPECT_TRUE(Toasted("MESSAGE_SEND_COMPLETE")) << c.typed;
      ASSERT_EQ(received.size(), before + 1);
      EXPECT_EQ(received.back(), c.arrives);
      EXPECT_FALSE(PopupUI::IsVisible());
      ASSERT_TRUE(AwaitToastClosed());
    } else {
      EXPECT_EQ(Toast(), Localization::Get("MESSAGE_WRITE_LENGTH_ERROR")) << c.typed;
      ASSERT_TRUE(AwaitToastClosed());
      EXPECT_EQ(received.size(), before) << c.typed;
      EXPECT_TRUE(PopupUI::IsVisible());
      ASSERT_TRUE(client_.Tap("Close"));
      Idle(0.2);
    }
  }
  EXPECT_EQ(LastQuery("message.send.php").rfind("fmemberno=1202&message=a%3D1b%252%2Bc%3F&", 0), 0u)
      << LastQuery("message.send.php");
}

TEST_F(FriendsTest, ARefusedMessageToastsItsReasonAndThePageStays) {
  world_->server().AddCommand("message.send.php", [](sandbox::CommandContext&) -> nlohmann::json {
    sandbox::Refuse("SERVERERROR_SEND_MESSAGE");
  });
  Enter();
  Idle();
  PopupUI::Instance().ShowFriendMessagePopup(1202);
  Idle(0.3);
  auto* page = engine::GameObject::FindObjectOfType<FriendMessagePopup>();
  ASSERT_NE(page, nullptr);
  page->input()->SetValue("hello");
  const std::size_t sends = Count("message.send.php");
  ASSERT_TRUE(client_.Tap("Send"));
  EXPECT_TRUE(Toasted("SERVERERROR_SEND_MESSAGE"));
  EXPECT_EQ(Count("message.send.php"), sends + 1);
  EXPECT_TRUE(PopupUI::IsVisible());
}

// Every field of a friend row reaches the friend's record, which draws the friend's hero.
TEST(FriendRows, EveryFieldOfTheAnswerReachesTheFriend) {
  const auto rows = net::friends::ReadFriendList(
      R"({"result":1,"friend_list":[{"RELATION_ID":3,"FRIEND_USER_ID":1203,"FRIEND_NAME":"Tam","FRIEND_COLOR":0,)"
      R"("FRIEND_LEVEL":24,"FRIEND_HERO_ID":429,"FRIEND_HERO_EXP":900,"FRIEND_PLAY_TIME":60,"FRIEND_STATUS":2,)"
      R"("FRIEND_FUSION_COUNT":5,"FRIEND_HERO_SKIN":4,"FRIEND_HERO_IMAGE":7,"FRIEND_ACTIVE_SKILL":6,)"
      R"("FRIEND_LEADER_SKILL":8,"FRIEND_HERO_OP_1":11,"FRIEND_HERO_OP_2":12,"FRIEND_HERO_OP_3":13,)"
      R"("FRIEND_HERO_OP_4":14,"HERO_ETC_1":21,"HERO_ETC_2":"22","HERO_ETC_3":23}]})");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  const FriendInfo f = FriendInfo::From(rows->front());
  EXPECT_EQ(f.nRelationId, 3);
  EXPECT_EQ(f.nFriendUserId, 1203);
  EXPECT_NE(f.strFriendName.find("Tam"), std::string::npos);
  const std::vector<int> got = {f.nFriendLevel,      f.nHeroId,           f.nHeroExp,   f.nPlayTime,
                                f.nFriendStatus,     f.nFusionCount,      f.nSkinCount, f.nType,
                                f.nActiveSkillLevel, f.nLeaderSkillLevel, f.nOption1,   f.nOption2,
                                f.nOption3,          f.nOption4,          f.nSubStat1,  f.nSubStat3};
  EXPECT_EQ(got, (std::vector<int>{24, 429, 900, 60, 2, 5, 4, 7, 6, 8, 11, 12, 13, 14, 21, 23}));
  EXPECT_EQ(f.strSubStat2, "22");
}

HeroInfo LentHero(int fusion, int maxStars, int rarity, int skin) {
  HeroInfo h;
  h.nFusionCount = fusion;
  h.nMaxEvolutionRarirty = maxStars;
  h.nRarity = rarity;
  h.nSkinCount = skin;
  return h;
}

TEST(FriendRequestStars, BlueStarsCountFromTheMaximumStars) {
  const struct {
    HeroInfo hero;
    std::vector<std::string> stars;
  } cases[] = {
      // Fusion 7 on a maximum of 6: one blue star, five red.
      {LentHero(7, 6, 6, 0),
       {"team_thumb_star_blue", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red",
        "team_thumb_star_red", "team_thumb_star_red", ""}},
      // Fusion 7 over rarity 5 but not over the maximum 7: no blue star.
      {LentHero(7, 7, 5, 0),
       {"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red",
        "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red"}},
      // Two fused stars, gold to the rarity, clear beyond; the first skin counts take the limit look.
      {LentHero(2, 6, 4, 3),
       {"limit_star_red", "limit_star_red", "limit_star_gold", "team_thumb_star_gold", "team_thumb_star_clear",
        "team_thumb_star_clear", ""}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(FriendRequestDetail::StarName(c.hero, i), c.stars[static_cast<std::size_t>(i)])
          << "fusion " << c.hero.nFusionCount << " slot " << i;
}

class RequestAnswers : public engine::Component {
  ENGINE_COMPONENT(RequestAnswers, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RequestAnswers>& b) {
    b.Method("OnOk", &RequestAnswers::OnOk);
    b.Method("OnCancel", &RequestAnswers::OnCancel);
  }
  void OnOk() { calls.push_back("ok"); }
  void OnCancel() { calls.push_back("cancel"); }
  std::vector<std::string> calls;
};

TEST_F(FriendsTest, TheFriendRequestPageShowsTheLenderTheBlueStarAndTheTutorialOnce) {
  Enter();
  Idle();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone = std::string(9, '1') + "0" + std::string(40, '1');  // step 10 not done
  ASSERT_FALSE(CUtils::IsDoneTutorial(10));
  u.helperInfo.nHelperUserId = 1203;
  u.helperInfo.nHelperUserName = "Tam[sin]";
  u.helperInfo.nHelperLevel = 24;
  u.helperInfo.nPlayTime = 3600;
  HeroInfo lent = CGameManager::Instance().GenerateHeroInfoData(429, 10, 7, 0, 1, 1, 1, false, 0, 0, 0, 0, 0, "", 0);
  lent.nFusionCount = 7;
  lent.nMaxEvolutionRarirty = 6;
  lent.nRarity = 6;
  CGameManager::Instance().PlayerInfoData().friendList = {lent};
  auto* receiver = engine::GameObject::Create("Header")->AddComponent<RequestAnswers>();
  auto& recorded = LobbyHooks::Current().neighbours.standIn->calls;
  for (int round = 0; round < 2; ++round) {
    recorded.clear();
    ASSERT_TRUE(PopupUI::Instance().ShowFriendRequestPopup(&receiver->gameObject(), "OnOk", "OnCancel"));
    Idle(0.3);
    auto* page = engine::GameObject::FindObjectOfType<FriendRequestDetail>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nameLabel()->text(), "Lv. 24 [FFFF00]" + engine::ui::ColorMarks::Escape("Tam[sin]") + "[-]");
    EXPECT_EQ(page->connectTimeLabel()->text(), "Last seen: 1h");
    int blue = 0;
    for (engine::ui::Sprite* s : page->heroThumb()->i_spriteRarity)
      blue += s && s->gameObject().activeSelf() && s->spriteName() == "team_thumb_star_blue";
    EXPECT_EQ(blue, 1);

    const bool tutorial = std::count(recorded.begin(), recorded.end(), "TutorialUI.ShowTutorial 2501") == 1;
    EXPECT_EQ(tutorial, round == 0) << round;
    EXPECT_TRUE(CUtils::IsDoneTutorial(10));
    ASSERT_TRUE(client_.Tap(round == 0 ? "Ask" : "Cancel"));
    Idle(0.3);
  }
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ok", "cancel"}));
}

// The page's first-time guide, played by taps with the sample tutorial table and texts: the
// first opening shows the guide's two lines over the page (with no error in the log), a tap on
// each line moves on and the last one closes the guide; the page's Ask then answers through its
// receiver. A later opening shows no guide.
class FriendRequestGuide : public FriendsTest {
 protected:
  FriendRequestGuide() {
    lobby::InstallTutorial();
    EXPECT_TRUE(tables::TutorialLoad(CGameManager::Instance().GameData(), sandbox_test::SampleTable("tutorialData")));
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(9, '1') + "0" + std::string(40, '1');  // only step 10 not done
    u.helperInfo.nHelperUserId = 1203;
    u.helperInfo.nHelperUserName = "Passer-by";
    u.helperInfo.nHelperLevel = 10;
    u.helperInfo.nPlayTime = 7200;
  }
  static int Step() {
    const TutorialInfo* s = TutorialUI::IsShowing() ? TutorialUI::Instance().current() : nullptr;
    return s ? s->nTutorialId : 0;
  }
  bool StepWaits(int id) {
    return RunUntil([id] { return Step() == id && TutorialUI::Instance().isNext(); });
  }
};

TEST_F(FriendRequestGuide, TheFirstOpeningShowsTheGuidesLinesWhichTapsCloseBeforeTheAsk) {
  Enter();
  Idle();
  auto* receiver = engine::GameObject::Create("Header")->AddComponent<RequestAnswers>();
  testsupport::LogCapture log;
  ASSERT_TRUE(PopupUI::Instance().ShowFriendRequestPopup(&receiver->gameObject(), "OnOk", "OnCancel"));
  const struct {
    int step;
    std::string text;
  } lines[] = {
      {FriendRequestDetail::kTutorialId, engine::ui::Format(Localization::Get("TUTORIAL_TEXT_2501"), "Warden")},
      {FriendRequestDetail::kTutorialId + 1, Localization::Get("TUTORIAL_TEXT_2502")},
  };
  for (const auto& line : lines) {
    ASSERT_TRUE(StepWaits(line.step)) << line.step << " (shown: " << Step() << ")\n" << log.Text();
    ASSERT_TRUE(RunUntil([&] { return TutorialUI::Instance().textLabel()->text() == line.text; }))
        << TutorialUI::Instance().textLabel()->text();
    // A tap finishes the writing, the next moves on.
    while (Step() == line.step) {
      ASSERT_TRUE(client_.Tap("Text"));
      Idle(0.2);
    }
  }
  EXPECT_TRUE(RunUntil([] { return !TutorialUI::IsShowing(); }));
  EXPECT_FALSE(log.Has("is not in the tutorial table")) << log.Text();
  EXPECT_TRUE(CUtils::IsDoneTutorial(FriendRequestDetail::kTutorialStep));

  ASSERT_TRUE(client_.Tap("Ask"));
  Idle(0.3);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"ok"});

  // The guide was the first opening's only.
  ASSERT_TRUE(PopupUI::Instance().ShowFriendRequestPopup(&receiver->gameObject(), "OnOk", "OnCancel"));
  Idle(1.0);
  EXPECT_EQ(Step(), 0);
  ASSERT_TRUE(client_.Tap("Cancel"));
  Idle(0.3);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ok", "cancel"}));
}

// The answers of commands sent by hand, in order ("ok {...}", "fail {...}").
class CommandAnswers : public engine::Component {
  ENGINE_COMPONENT(CommandAnswers, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CommandAnswers>& b) {
    b.Method("Ok", &CommandAnswers::Ok);
    b.Method("Fail", &CommandAnswers::Fail);
  }
  void Ok(const std::string& a) { got.push_back("ok " + a); }
  void Fail(const std::string& a) { got.push_back("fail " + a); }
  std::vector<std::string> got;
};

TEST_F(FriendsTest, TheSandboxChecksTheLimitAndTheOwnerOfFriendActions) {
  // The limit is lowered to the four friends the sample holds.
  world_->server().AddCommand("test.friend.limit.php", [](sandbox::CommandContext& c) {
    c.account.userData["FRIEND_COUNT"] = 4;
    return nlohmann::json{{"result", 1}};
  });
  Enter();
  Idle();
  auto* answers = engine::GameObject::Create("CommandAnswers")->AddComponent<CommandAnswers>();
  auto send = [&](const std::string& command) {
    const std::size_t before = answers->got.size();
    CWWWConnect::Instance().Connect(command, &answers->gameObject(), "Ok", "Fail");
    EXPECT_TRUE(RunUntil([&] { return answers->got.size() > before; })) << command;
    return answers->got.empty() ? std::string() : answers->got.back();
  };
  auto reason = [](const std::string& got) {
    const auto j = nlohmann::json::parse(got.substr(got.find(' ') + 1), nullptr, false);
    return got.rfind("fail", 0) == 0 && j.is_object() ? j.value("reason", "?") : "(" + got.substr(0, 40) + ")";
  };
  send("test.friend.limit.php");
  const struct {
    std::string command;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {net::team::FriendRequestText(1301), "SERVERERROR_FRIEND_LIMIT"},            // a full list
      {net::team::FriendDeleteText(1203), "SERVERERROR_NOT_FRIEND"},               // only asked, no friend
      {net::team::MessageCheckText(kFriendsAccount), "SERVERERROR_SEND_MESSAGE"},  // no message to oneself
      {net::team::MessageCheckText(1202), ""},
      {net::team::FriendDeleteText(1202), ""},
      {net::team::FriendRequestText(1301), ""},  // room again after the deletion
  };
  for (const auto& c : cases) {
    const std::string got = send(c.command);
    if (c.refusal.empty()) EXPECT_EQ(got.rfind("ok", 0), 0u) << c.command << ": " << got;
    else EXPECT_EQ(reason(got), c.refusal) << c.command;
  }
  EXPECT_EQ(CUserData::Instance().userInfoData.nFriendCount, 20);  // the client's limit is not touched
}

}  // namespace
