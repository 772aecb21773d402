// The mailbox's claims and cells against the sandbox, signed in as the mailbox sample 1950:
// what a claim shows by its answer (the box result alone beside a draw list, the pick-a-reward
// page, the draws with their special hero), the guild notice an accepted application posts
// into the guild's chat room, the ad mails (none while no video is ready or after the
// refusal, "ZEDIZUZ2" hiding "ZEDIZUZ", a watched video claiming), the friendship-point cap,
// the friend list's limit on a request, a friend message's reply and delete, and the option-card
// and hero-piece views of a cell, and the sandbox's hero, draw and hero-piece draw mails shown as
// they pay.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "State.h"
#include "core/ui/AlertUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/crypto/Crypto.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/GamePopupMenus.h"
#include "gameui/popups/LobbyRewardPopupDetail.h"
#include "gameui/popups/UserDataPopups.h"
#include "lobby/LobbyFixture.h"
#include "net/MemberHandler.h"
#include "net/commands/ChatCommands.h"
#include "net/services/CVideoAdsManager.h"
#include "net/services/PlatformServices.h"
#include "net/services/StandInServices.h"
#include "social/chat/ChatNeighbour.h"
#include "social/friends/FriendMessagePopup.h"
#include "social/mail/MailSetup.h"
#include "social/mail/MessageButton.h"
#include "social/mail/MessageFriendButton.h"
#include "social/mail/MessageListPanel.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using nlohmann::json;
using social::MessageButton;
using social::MessageFriendButton;
using social::MessageListPanel;

namespace {

// The draw results the mailbox opens, as it asks for them.
struct DrawRecorder : lobby::IGachaPopupUI {
  std::vector<std::string> calls;
  static std::string Join(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
  }
  void ShowGachaResult(const std::vector<int>& ids) override { calls.push_back("heroes " + Join(ids)); }
  void ShowDrawResult(const std::vector<int>& ids, const std::vector<std::string>&, int special) override {
    calls.push_back("heroes " + Join(ids) + " special " + std::to_string(special));
  }
  void ShowOptionCardGachaResult(const std::vector<int>& ids) override { calls.push_back("cards " + Join(ids)); }
  void ShowJGachaResult(int pieceId, int count, lobby::JGachaType type) override {
    calls.push_back("pieces " + std::to_string(pieceId) + " " + std::to_string(count) + " " +
                    std::to_string(static_cast<int>(type)));
  }
  void ShowItemBoxGachaResult(const lobby::ItemBoxShow& s) override {
    calls.push_back("box " + s.rewardKey + " " + std::to_string(s.rewardValue) + " " + net::box::ToString(s.draw) +
                    (s.then ? " to the lobby" : ""));
  }
};

class MailClaimsTest : public lobbytest::LobbyTest {
 protected:
  MailClaimsTest()
      : LobbyTest(true, [] {
          social::InstallMail();
          social::ChatNeighbour::Install();
          RegisterGamePopupMenus();                         // the pick-a-reward page, as the client registers it
          social::FriendMessagePopup::RegisterPopupMenu();  // the reply's page
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = 1950;
    u.strLoginToken = "sandbox-token-1950";
    // The test's tables hold no design rows: the senders' hero 429 gets one.
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = row->nBaseHeroId = row->nDesignId = 429;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 6;
    CGameManager::Instance().GameData().dicHeroDesc.Set(429, row);
  }
  std::vector<std::string> Queries(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query.substr(0, a.query.find("&memberno=")));
    return out;
  }
  // The last query of a command sent, empty for none.
  std::string Last(const std::string& path) const {
    const auto all = Queries(path);
    return all.empty() ? std::string() : all.back();
  }
  // Runs until the toast has gone (it takes the taps while shown).
  void ToastGone() {
    EXPECT_TRUE(RunUntil([] { return !ToastUI::IsVisible(); }, 10.0));
  }
  MessageListPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t lists = Queries("message.list.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MESSAGE);
    MessageListPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MESSAGE);
      p = o ? o->GetComponent<MessageListPanel>() : nullptr;
      return p && Queries("message.list.php").size() > lists && !p->List(MessageMode::Normal).empty() &&
             !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    client_.Steps(3, 1.0 / 60.0);
    return *p;
  }
  // The shown cell of a mail, of cell class T in the tab of mode.
  template <class T>
  T* Cell(MessageListPanel& p, MessageMode mode, std::int64_t id) {
    for (const auto& [index, ref] : p.Grid(mode)->activeCells()) {
      auto* cell = ref.Get() ? ref.Get()->template GetComponent<T>() : nullptr;
      if (cell && cell->info().nMessageId == id) return cell;
    }
    return nullptr;
  }
  // A widget of a cell by its path of child names.
  static engine::GameObject* Child(engine::GameObject& root, std::initializer_list<const char*> path) {
    engine::Transform* t = &root.transform();
    for (const char* name : path) {
      t = t ? t->Find(name) : nullptr;
    }
    return t ? &t->gameObject() : nullptr;
  }
  static bool Holds(const MessageListPanel& p, MessageMode mode, std::int64_t id) {
    const auto& list = p.List(mode);
    return std::any_of(list.begin(), list.end(), [id](const MessageInfo& m) { return m.nMessageId == id; });
  }
  void Settled(MessageListPanel& p) {
    EXPECT_TRUE(RunUntil([&] { return !p.busy(); }));
    client_.Steps(2, 1.0 / 60.0);
  }
  // Lists these rows (the sandbox's own ids where a command goes to it) and lets the grid draw.
  void List(MessageListPanel& p, const json& rows) {
    p.SaveMessageList(json{{"result", 1}, {"message_list", rows}}.dump());
    client_.Steps(2, 1.0 / 60.0);
  }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  // Taps a cell's button by its path under the cell.
  bool TapIn(engine::Component& cell, std::initializer_list<const char*> path) {
    engine::GameObject* o = Child(cell.gameObject(), path);
    EXPECT_NE(o, nullptr);
    return o && client_.Tap(*o);
  }
};

// One coin mail is claimed by tap while the sandbox answers the case's claim answer: the first
// presentation that applies is the one shown.
TEST_F(MailClaimsTest, AClaimShowsTheFirstResultItsAnswerNames) {
  auto draws = std::make_shared<DrawRecorder>();
  LobbyHooks::Current().neighbours.gacha = draws;
  // Two of the player's own heroes: inventory 11001 is a hero of design 429.
  MyHeroInfo mine;
  mine.nId = 11001;
  mine.nHeroId = 429;
  CUserData::Instance().userInfoData.heroList.Set(mine.nId, mine);
  json claim;
  world_->server().AddCommand("message.set.status.php", [&claim](sandbox::CommandContext&) { return claim; });
  MessageListPanel& p = Open();
  const struct {
    const char* name;
    json answer;
    std::string shown;  // the recorded draw call, empty for none
  } cases[] = {
      {"a box beside a draw list: the box alone, with its draw list",
       {{"box_item", {{"REWARD_KEY", "GACHA_5"}, {"REWARD_VALUE", 2}}}, {"gacha_list", {11001}}},
       "box GACHA_5 2 heroes 11001 to the lobby"},
      {"a box of option packs",
       {{"box_item", {{"REWARD_KEY", "OP_102"}, {"REWARD_VALUE", 1}}}},
       "box OP_102 1 cards to the lobby"},
      {"a box of no draw kind",
       {{"box_item", {{"REWARD_KEY", "EBOX"}, {"REWARD_VALUE", 1}}}},
       "box EBOX 1 none to the lobby"},
      {"a draw of heroes", {{"gacha_list", {11001}}}, "heroes 11001"},
      {"a super-rare draw names its first hero as the special one",
       {{"b_gacha_list", {11001}}},
       "heroes 11001 special 429"},
      {"option cards, the letter taken off", {{"op_gacha_list", {"O10110", "O20101"}}}, "cards 10110,20101"},
      {"an empty hero list gives way to the rare pieces",
       {{"gacha_list", json::array()}, {"r_gacha_list", {{{"key", "J429"}, {"value", 5}}}}},
       "pieces 429 5 1"},
      {"nothing drawn", json::object(), ""},
  };
  std::int64_t id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    claim = c.answer;
    claim["result"] = 1;
    draws->calls.clear();
    List(p, {{{"MESSAGE_ID", id}, {"REWARD_KEY", "COIN"}, {"REWARD_VALUE", "10"}, {"TITLE", "Coins"}}});
    MessageButton* cell = Cell<MessageButton>(p, MessageMode::Normal, id);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(client_.Tap(cell->claimButton()->gameObject()));
    Settled(p);
    EXPECT_FALSE(Holds(p, MessageMode::Normal, id));
    EXPECT_EQ(draws->calls, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    ++id;
  }
  // The pick-a-reward page shows the answer's codes; no draw is opened.
  claim = {{"result", 1}, {"reward_factor", {"C100", "G5", "P12_3"}}};
  draws->calls.clear();
  List(p, {{{"MESSAGE_ID", 99}, {"REWARD_KEY", "COIN"}, {"REWARD_VALUE", "10"}}});
  ASSERT_TRUE(client_.Tap(Cell<MessageButton>(p, MessageMode::Normal, 99)->claimButton()->gameObject()));
  Settled(p);
  engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::REWARD);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->activeInHierarchy());
  EXPECT_TRUE(draws->calls.empty());
  // Played to its end by taps, the page's OK redraws the mailbox (which clears the new-mail
  // count).
  CUserData::Instance().SetNewMessageCount(3);
  auto* game = page->GetComponent<LobbyRewardPopupDetail>();
  ASSERT_NE(game, nullptr);
  client_.Steps(30, 1.0 / 60.0);
  for (DropTessarScript* token : game->tokens()) {
    if (game->isFail() || game->nextShown()) break;
    if (!token->m_isOpen) client_.Tap(token->gameObject().transform().Find("tessar_slot")->gameObject());
    Seconds(0.3);
  }
  EXPECT_GT(game->value(), 0);
  ASSERT_TRUE(client_.FramesUntil([&] { return game->nextShown(); }, 300));
  client_.Steps(10, 1.0 / 60.0);
  ASSERT_TRUE(client_.Tap("Ok"));
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_FALSE(page->activeInHierarchy());
  EXPECT_EQ(CUserData::Instance().userInfoData.nNewMessageCount, 0);
}

// A hero mail's claim plays the important news queue (the hero's announcement).
TEST_F(MailClaimsTest, AHeroMailsClaimPlaysTheImportantNews) {
  MessageListPanel& p = Open();
  List(p, {{{"MESSAGE_ID", 195018},
            {"REWARD_KEY", "HERO"},
            {"REWARD_VALUE", "429"},
            {"INFORMATION", "429_0_3_0"},
            {"TITLE", "A hero joins you"}}});
  MessageButton* cell = Cell<MessageButton>(p, MessageMode::Normal, 195018);
  ASSERT_NE(cell, nullptr);
  AlertUI::Instance().Add("A new hero joins", true);
  ASSERT_TRUE(TapIn(*cell, {"FixedHero", "HeroButton"}));
  Settled(p);
  EXPECT_EQ(Last("message.set.status.php"), "message_id=195018&message_status=3");
  ASSERT_TRUE(RunUntil([] { return !AlertUI::Instance().shownBanners().empty(); }));
  EXPECT_EQ(AlertUI::Instance().shownBanners().front(), "A new hero joins");
}

// The sandbox's own answers to the sample's hero, draw and hero-piece draw mails, claimed by tap:
// the hero mail's hero joins the player's heroes and its announcement plays with the important
// news, the draw mail's hero opens the summon result, the piece draw's pieces the piece result.
TEST_F(MailClaimsTest, TheSandboxsHeroDrawAndPieceMailsShowWhatTheyGave) {
  auto draws = std::make_shared<DrawRecorder>();
  LobbyHooks::Current().neighbours.gacha = draws;
  // The answers' alerts reach the alert queue, as the client installs them.
  InstallUserDataPopups(CUserData::Instance().m_services, {});
  std::shared_ptr<HeroBaseInfo>* row = CGameManager::Instance().GameData().dicHeroDesc.Find(429);
  ASSERT_NE(row, nullptr);
  (*row)->strName = "Aria";
  MessageListPanel& p = Open();
  const UserInfo& u = CUserData::Instance().userInfoData;
  const auto heldIds = [&u] {
    std::vector<int> ids;
    for (const auto& [id, hero] : u.heroList) ids.push_back(id);
    return ids;
  };
  const std::vector<int> before = heldIds();
  List(p, {{{"MESSAGE_ID", 195018},
            {"REWARD_KEY", "HERO"},
            {"REWARD_VALUE", "429"},
            {"INFORMATION", "429_0_3_0"},
            {"TITLE", "A hero joins you"}},
           {{"MESSAGE_ID", 195009}, {"REWARD_KEY", "JGACHA"}, {"REWARD_VALUE", "10"}, {"TITLE", "Hero piece draw"}},
           {{"MESSAGE_ID", 195008}, {"REWARD_KEY", "GACHA"}, {"REWARD_VALUE", "130"}, {"TITLE", "Draw ticket"}}});

  MessageButton* hero = Cell<MessageButton>(p, MessageMode::Normal, 195018);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(TapIn(*hero, {"FixedHero", "HeroButton"}));
  Settled(p);
  ASSERT_TRUE(RunUntil([] { return !AlertUI::Instance().shownBanners().empty(); }));
  EXPECT_EQ(AlertUI::Instance().shownBanners().front(), "You got a 3-star hero: Aria!");
  std::vector<int> now = heldIds();
  ASSERT_EQ(now.size(), before.size() + 1);
  const MyHeroInfo* joined = u.heroList.Find(now.back());
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->nHeroId, 429);
  EXPECT_TRUE(draws->calls.empty());

  MessageButton* draw = Cell<MessageButton>(p, MessageMode::Normal, 195008);
  ASSERT_NE(draw, nullptr);
  ASSERT_TRUE(client_.Tap(draw->claimButton()->gameObject()));
  Settled(p);
  now = heldIds();
  ASSERT_EQ(now.size(), before.size() + 2);
  EXPECT_EQ(draws->calls, (std::vector<std::string>{"heroes " + std::to_string(now.back())}));

  draws->calls.clear();
  MessageButton* pieces = Cell<MessageButton>(p, MessageMode::Normal, 195009);
  ASSERT_NE(pieces, nullptr);
  ASSERT_TRUE(client_.Tap(pieces->claimButton()->gameObject()));
  Settled(p);
  ASSERT_EQ(draws->calls.size(), 1u);
  // "pieces <hero> 10 0": ten normal pieces of the drawn hero, which the player now holds.
  const std::string& shown = draws->calls.front();
  ASSERT_EQ(shown.rfind("pieces ", 0), 0u) << shown;
  ASSERT_EQ(shown.substr(shown.size() - 5), " 10 0") << shown;
  const std::string piece = "J" + shown.substr(7, shown.size() - 12);
  const int* held = u.itemList.Find(piece);
  ASSERT_NE(held, nullptr) << piece;
  EXPECT_GE(*held, 10) << piece;
  for (std::int64_t id : {195018, 195008, 195009}) EXPECT_FALSE(Holds(p, MessageMode::Normal, id)) << id;
}

// An application accepted by a guild officer posts "GUILD_CHAT_1" with the applicant's name
// into the guild's chat room; refused by the sandbox for a player without the right, the
// application leaves the list.
TEST_F(MailClaimsTest, AnAcceptedApplicationPostsTheJoinNoticeIntoTheGuildRoom) {
  MessageListPanel& p = Open();
  const json application = {{"MESSAGE_ID", 195016},
                            {"REWARD_KEY", "REGIST"},
                            {"REWARD_VALUE", "230"},
                            {"FRIEND_ID", 1203},
                            {"FRIEND_NAME", "Newcomer"},
                            {"INFORMATION", "429_800_2_0"},
                            {"TITLE", "A player asks to join"}};
  List(p, json::array({application}));
  MessageButton* cell = Cell<MessageButton>(p, MessageMode::Normal, 195016);
  ASSERT_NE(cell, nullptr);
  // 1950 is in no guild: the sandbox refuses, the mail goes, nothing is posted.
  ASSERT_TRUE(TapIn(*cell, {"Request", "AcceptButton"}));
  Settled(p);
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILDGRANTED"));
  EXPECT_FALSE(Holds(p, MessageMode::Normal, 195016));
  ToastGone();

  // As a senior of guild 230, to which 1203 has applied, the same application is accepted.
  world_->server().AddCommand("test.make.master.php", [](sandbox::CommandContext& c) -> json {
    c.state.guildMembers[c.account.memberno] = {c.account.memberno, 230, 2, 0, 100};
    c.state.guildApplications.insert({230, 1203});
    c.account.userData["GUILD_ID"] = 230;
    c.account.userData["RANK"] = 2;
    return {{"result", 1}};
  });
  httplib::Client http(world_->server().BaseAddress());
  const auto made = http.Post(
      "/world/test.make.master.php",
      httplib::Params{{"params", engine::crypto::Base64Encode("memberno=1950&login_token=sandbox-token-1950")}});
  ASSERT_TRUE(made);
  CUserData::Instance().userInfoData.nGuildId = 230;
  List(p, json::array({application}));
  cell = Cell<MessageButton>(p, MessageMode::Normal, 195016);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(TapIn(*cell, {"Request", "AcceptButton"}));
  Settled(p);
  EXPECT_EQ(Last("guild.set.regist.php"), "message_id=195016&message_status=3");
  EXPECT_FALSE(Holds(p, MessageMode::Normal, 195016));
  const net::chat::ChatRoom room{std::to_string(MemberHandler::Instance().mServerID), true, "", 230};
  const std::string notice = "GUILD_CHAT_1@....@" + engine::crypto::Base64Encode("Newcomer") + "@";
  ASSERT_TRUE(RunUntil([&] {
    httplib::Params form;
    for (const auto& [k, v] : net::chat::RoomForm(room, 0)) form.emplace(k, v);
    const auto res = http.Post("/chat/get.chatting.php", form);
    const json a = res ? json::parse(res->body, nullptr, false) : json();
    if (!a.is_object() || !a.contains("messages")) return false;
    for (const json& m : a["messages"])
      if (m.value("message", "") == notice) return true;
    return false;
  })) << notice;
}

// Without a ready video no ad mail is listed; with one, only the "ZEDIZUZ2" mail (the plain
// "ZEDIZUZ" one hidden), first; a watched video claims it; the refusal by taps stores the
// choice and lists no ad mail again.
TEST_F(MailClaimsTest, AdMailsFollowTheVideoAndTheRefusal) {
  auto& video = services::PlatformServices::Current().m_video;
  auto* standIn = new services::StandInRewardedVideo();
  video.reset(standIn);
  standIn->ready = false;
  MessageListPanel& p = Open();
  EXPECT_FALSE(Holds(p, MessageMode::Normal, 195011));
  EXPECT_FALSE(Holds(p, MessageMode::Normal, 195012));
  ASSERT_TRUE(client_.Tap("BackButton"));
  Settle();

  standIn->ready = true;
  CVideoAdsManager::Instance().IsAdsReady();  // the first ask starts loading
  MessageListPanel& q = Open();
  ASSERT_FALSE(q.List(MessageMode::Normal).empty());
  EXPECT_EQ(q.List(MessageMode::Normal).front().nMessageId, 195012);
  EXPECT_FALSE(Holds(q, MessageMode::Normal, 195011));
  EXPECT_TRUE(q.isNewZedizuz());
  MessageButton* ad = Cell<MessageButton>(q, MessageMode::Normal, 195012);
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->adPart()->activeSelf());
  EXPECT_FALSE(ad->normalPart()->activeSelf());
  ASSERT_TRUE(TapIn(*ad, {"Ad", "ShowAdButton"}));
  Settled(q);
  EXPECT_EQ(Last("message.set.status.php"), "message_id=195012&message_status=3");
  EXPECT_FALSE(Holds(q, MessageMode::Normal, 195012));

  // The sandbox lists the next ad mail; refused by taps, no ad mail is listed any more.
  q.OnRefresh();
  ASSERT_TRUE(RunUntil([&] { return Holds(q, MessageMode::Normal, 195011); }));
  client_.Steps(2, 1.0 / 60.0);
  ad = Cell<MessageButton>(q, MessageMode::Normal, 195011);
  ASSERT_NE(ad, nullptr);
  const std::size_t lists = Queries("message.list.php").size();
  ASSERT_TRUE(TapIn(*ad, {"Ad", "AdDenyButton"}));
  client_.Steps(30, 1.0 / 60.0);
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_OK")));
  ASSERT_TRUE(RunUntil([&] { return Queries("message.list.php").size() > lists; }));
  client_.Steps(5, 1.0 / 60.0);
  EXPECT_TRUE(engine::StoredSettings::Current().HasKey(MessageListPanel::kAdDenyKey));
  EXPECT_FALSE(Holds(q, MessageMode::Normal, 195011));
  EXPECT_TRUE(Last("message.set.status.php").find("195011") == std::string::npos);
}

// The friendship-point mail is refused at 2000 points and claimed at 1999; a friend request
// is not accepted while the friend list is full, and refusing it asks first.
TEST_F(MailClaimsTest, ThePointCapAndTheFriendLimitHoldBackAClaim) {
  MessageListPanel& p = Open();
  UserInfo& u = CUserData::Instance().userInfoData;
  List(p, {{{"MESSAGE_ID", 195006}, {"REWARD_KEY", "POINT"}, {"REWARD_VALUE", "20"}, {"TITLE", "Friendship points"}},
           {{"MESSAGE_ID", 195019},
            {"REWARD_KEY", "FRIEND"},
            {"FRIEND_ID", 1203},
            {"FRIEND_NAME", "Newcomer"},
            {"INFORMATION", "429_900_2_1"},
            {"TITLE", "Friend request"}}});
  MessageButton* point = Cell<MessageButton>(p, MessageMode::Normal, 195006);
  ASSERT_NE(point, nullptr);
  const std::size_t sent = Queries("message.set.status.php").size();
  u.nFriendshipPoint = 2000;
  ASSERT_TRUE(client_.Tap(point->claimButton()->gameObject()));
  Settled(p);
  EXPECT_EQ(Toast(), Localization::Get("ERROR_FPOINT_LIMIT"));
  EXPECT_EQ(Queries("message.set.status.php").size(), sent);
  EXPECT_TRUE(Holds(p, MessageMode::Normal, 195006));
  ToastGone();
  u.nFriendshipPoint = 1999;
  ASSERT_TRUE(client_.Tap(point->claimButton()->gameObject()));
  Settled(p);
  EXPECT_EQ(Last("message.set.status.php"), "message_id=195006&message_status=3");
  EXPECT_FALSE(Holds(p, MessageMode::Normal, 195006));

  ASSERT_TRUE(client_.Tap("FriendTab"));
  MessageFriendButton* request = Cell<MessageFriendButton>(p, MessageMode::Friend, 195019);
  ASSERT_NE(request, nullptr);
  u.nFriendCount = 20;
  u.nCurrentFriendsCount = 20;
  ASSERT_TRUE(TapIn(*request, {"Request", "AcceptButton"}));
  Settled(p);
  EXPECT_EQ(Toast(), engine::ui::Format(Localization::Get("ERROR_FRIEND"), 20, 20));
  EXPECT_TRUE(Queries("friend.set.status.php").empty());
  ToastGone();
  // Refusing asks first; cancelled, nothing is sent.
  ASSERT_TRUE(TapIn(*request, {"Request", "RefuseButton"}));
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_TRUE(engine::ui::FindOnScreen(Localization::Get("MESSAGE_DELETE_CONFIRM")).has_value());
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_CANCEL")));
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_TRUE(Queries("friend.set.status.php").empty());
  u.nCurrentFriendsCount = 19;
  ASSERT_TRUE(TapIn(*request, {"Request", "AcceptButton"}));
  Settled(p);
  EXPECT_EQ(Queries("friend.set.status.php"), (std::vector<std::string>{"message_id=195019&message_status=3"}));
  EXPECT_FALSE(Holds(p, MessageMode::Friend, 195019));
}

// An option-card mail draws its card's cover, stars and level (red stars past level 20); a
// hero-piece mail its hero over the piece background; an unknown card the plain mail icon.
TEST_F(MailClaimsTest, OptionCardAndHeroPieceMailsDrawTheirViews) {
  MessageListPanel& p = Open();
  CGameData& data = CGameManager::Instance().GameData();
  for (const auto& [id, rarity, level] : {std::tuple{10123, 6, 23}, std::tuple{10110, 3, 10}}) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = id;
    card->nRarity = rarity;
    card->nLevel = level;
    data.dicOptionData.Set(id, card);
  }
  data.dicOptionData.Remove(55555);
  List(p, {{{"MESSAGE_ID", 3}, {"REWARD_KEY", "O10123"}, {"REWARD_VALUE", "1"}, {"TITLE", "A card"}},
           {{"MESSAGE_ID", 2}, {"REWARD_KEY", "O10110"}, {"REWARD_VALUE", "1"}, {"TITLE", "A card"}},
           {{"MESSAGE_ID", 1}, {"REWARD_KEY", "O55555"}, {"REWARD_VALUE", "1"}, {"TITLE", "A card"}},
           {{"MESSAGE_ID", 4}, {"REWARD_KEY", "J429"}, {"REWARD_VALUE", "7"}, {"TITLE", "Pieces"}}});
  const struct {
    std::int64_t id;
    std::vector<std::string> stars;  // "" hidden
    std::string level;
  } cards[] = {
      {3,
       {"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold",
        "team_thumb_star_gold", "team_thumb_star_gold"},
       "[72f6fd]" + Localization::Get("BASIC_LV") + ".23[-]"},
      {2,
       {"team_thumb_star_gold", "team_thumb_star_gold", "team_thumb_star_gold", "", "", ""},
       Localization::Get("BASIC_LV") + ".10"},
  };
  for (const auto& c : cards) {
    SCOPED_TRACE(c.id);
    MessageButton* cell = Cell<MessageButton>(p, MessageMode::Normal, c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->optionCover()->gameObject().activeInHierarchy());
    EXPECT_FALSE(cell->icon()->gameObject().activeSelf());
    EXPECT_EQ(cell->amount()->text(), "");
    EXPECT_EQ(cell->optionLevel()->text(), c.level);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(cell->optionStar(i)->gameObject().activeSelf(), !c.stars[i].empty()) << i;
      if (!c.stars[i].empty()) {
        EXPECT_EQ(cell->optionStar(i)->spriteName(), c.stars[i]) << i;
      }
    }
  }
  MessageButton* unknown = Cell<MessageButton>(p, MessageMode::Normal, 1);
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(unknown->optionCover()->gameObject().activeSelf());
  EXPECT_TRUE(unknown->icon()->gameObject().activeSelf());
  EXPECT_EQ(unknown->icon()->spriteName(), "00_message_icon");
  MessageButton* piece = Cell<MessageButton>(p, MessageMode::Normal, 4);
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->pieceBackground()->gameObject().activeSelf());
  EXPECT_FALSE(piece->icon()->gameObject().activeSelf());
  EXPECT_FALSE(piece->optionCover()->gameObject().activeSelf());
  EXPECT_EQ(piece->amount()->text(), "x 7");
}

// A friend message's reply opens the message page after the sandbox's check of the sender,
// and toasts "SERVERERROR_SEND_MESSAGE" when the check fails; its delete asks first.
TEST_F(MailClaimsTest, AFriendMessageIsAnsweredAfterTheCheckAndDeletedAfterAsking) {
  MessageListPanel& p = Open();
  ASSERT_TRUE(client_.Tap("FriendTab"));
  List(p, {{{"MESSAGE_ID", 195020},
            {"REWARD_KEY", "FMSG"},
            {"FRIEND_ID", 1201},
            {"FRIEND_NAME", "Or[00ff00]en"},
            {"INFORMATION", "429_900_2_1_1_3"},
            {"TITLE", "Hello!\nSee you in the arena."}},
           {{"MESSAGE_ID", 7},
            {"REWARD_KEY", "FMSG"},
            {"FRIEND_ID", 99999},
            {"FRIEND_NAME", "[ff0000]Gone[-]"},
            {"INFORMATION", "429_900_2_1"},
            {"TITLE", "Still there?"}}});
  MessageFriendButton* gone = Cell<MessageFriendButton>(p, MessageMode::Friend, 7);
  ASSERT_NE(gone, nullptr);
  // The sender's name is drawn in its own colour, its marks not shown as text.
  ASSERT_NE(gone->senderLabel(), nullptr);
  EXPECT_EQ(gone->senderLabel()->shownText(), "Gone");
  const auto runs = engine::ui::ColorMarks::Parse(gone->senderLabel()->text());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, engine::Color::FromBytes(0xff, 0, 0));
  ASSERT_TRUE(TapIn(*gone, {"Message", "ReplyButton"}));
  ASSERT_TRUE(RunUntil([] { return Toast() == Localization::Get("SERVERERROR_SEND_MESSAGE"); }));
  EXPECT_EQ(Last("message.check.php"), "fmemberno=99999");
  ToastGone();

  MessageFriendButton* oren = Cell<MessageFriendButton>(p, MessageMode::Friend, 195020);
  // Marks a sender typed into the name show as typed.
  ASSERT_NE(oren, nullptr);
  EXPECT_EQ(engine::ui::ColorMarks::Parse(oren->senderLabel()->text()),
            (std::vector<engine::ui::TextRun>{
                {engine::ui::ColorMarks::Escape("Or[00ff00]en"), engine::Color::White()}}));
  ASSERT_NE(oren, nullptr);
  ASSERT_TRUE(TapIn(*oren, {"Message", "ReplyButton"}));
  ASSERT_TRUE(RunUntil([] {
    engine::GameObject* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::FRIEND_MESSAGE);
    return page && page->activeInHierarchy();
  }));
  EXPECT_EQ(Last("message.check.php"), "fmemberno=1201");
  client_.Steps(20, 1.0 / 60.0);
  ASSERT_TRUE(client_.Tap("Close"));
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));

  // Delete asks first; confirmed, the mail goes.
  oren = Cell<MessageFriendButton>(p, MessageMode::Friend, 195020);
  ASSERT_NE(oren, nullptr);
  ASSERT_TRUE(TapIn(*oren, {"Message", "DeleteButton"}));
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_TRUE(Queries("message.set.status.php").empty());
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_OK")));
  Settled(p);
  EXPECT_EQ(Last("message.set.status.php"), "message_id=195020&message_status=4");
  EXPECT_FALSE(Holds(p, MessageMode::Friend, 195020));
}

}  // namespace
