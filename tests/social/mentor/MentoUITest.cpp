// The mentor overlay against the sandbox, signed in as the mentor sample 2002 (level 80, mentor
// of 2004): the views by type and level drawn from crafted answers, the team and its power, the
// reward mark, the failure reasons, the tabs, the reward rows and gift cells with their codes,
// the tap path through rewards and gifts, and the partners' chat room with its unread mark.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/LobbyFixture.h"
#include "net/CWWWConnect.h"
#include "net/commands/MentorCommands.h"
#include "shop/gem/GemShopUI.h"
#include "social/SocialSetup.h"
#include "social/chat/ChatContent.h"
#include "social/friends/FriendButton.h"
#include "social/mentor/MentoUI.h"
#include "social/mentor/MentorGiftButton.h"
#include "social/mentor/MentorRewardCell.h"
#include "social/mentor/MentorRewardItem.h"
#include "stage/StageSetup.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using nlohmann::json;
using social::MentoUI;

namespace {

constexpr long long kAccount = 2002;

json Hero(int id) {
  return {{"ITEM_ID", id}, {"EXP", 0},  {"ACTIVE_SKILL", 1}, {"LEADER_SKILL", 1}, {"IMAGE", 1}, {"FUSION_COUNT", 1},
          {"SKIN", 1},     {"OP_1", 0}, {"OP_2", 0},         {"OP_3", 0},         {"OP_4", 0}};
}
json Partner(std::vector<json> team) {
  return {{"USER_ID", 2004}, {"NAME", "Pip"}, {"COLOR", 0}, {"LEVEL", 45}, {"PLAY_TIME", 60}, {"minvenList", team}};
}
std::string MainAnswer(int type, const json* partner, json history = json::array()) {
  json a = {
      {"result", 1},
      {"mentor_type", type},
      {"gift_date", 0},
      {"gift_cnt", 3},
      {"mentor_rhistory", history},
      {"mentor_rlist",
       json::array(
           {{{"REWARD_LEVEL", 10}, {"MENTOR_FREWARD", "G50"}, {"MENTOR_REWARD", "C5"}, {"MENTEE_REWARD", "EXP_500"}}})},
      {"mentor_glist", json::array({{{"GIFT_NO", 7}, {"GIFT_REWARD", "P12_3"}}})}};
  if (partner) a["mentor_data"] = *partner;
  return a.dump();
}

class MentoUITest : public lobbytest::LobbyTest {
 protected:
  MentoUITest()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    engine::StoredSettings::Current().SetString("ZL_Locale", "EN_US");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kAccount;
    u.strLoginToken = "sandbox-token-2002";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 85;
    u.nCoins = 24000;
    u.nGems = 800;
    MyHeroInfo hero;
    hero.nId = 501;
    hero.nHeroId = 429;
    hero.nType = 1;
    u.heroList.Set(501, hero);
    u.nRepresentativeHeroId = 501;
  }
  ~MentoUITest() override { engine::StoredSettings::Current().DeleteKey("mentor_ch_index"); }

  // The lobby settled and the overlay open on its first answer.
  MentoUI& Open() {
    Enter();
    Idle(0.5);
    if (shop::GemShopUI::HasInstance() && shop::GemShopUI::IsVisible()) shop::GemShopUI::Instance().OnPressCancel();
    const std::size_t before = Count("mentor.main.php");
    LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::Mento, nullptr, "");
    EXPECT_TRUE(RunUntil([&] {
      return Count("mentor.main.php") > before && MentoUI::Instance().body()->activeSelf();
    }));
    Idle();
    return MentoUI::Instance();
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  bool Toasted(const std::string& key) {
    const std::string text = Localization::Get(key);
    return RunUntil([&] { return Toast() == text; });
  }
};

// --- Views by type and level ---

TEST_F(MentoUITest, TheViewFollowsTheTypeAndTheLevel) {
  MentoUI& m = Open();
  const json team = Partner({Hero(429)});
  struct Case {
    const char* name;
    int type;
    int level;
    bool partner;
    bool mentorTitle;
    bool mentee1, mentee2, teamShown, wait, dim, power;
  } cases[] = {
      {"no relation at 80", 0, 80, false, true, false, false, false, false, false, false},
      {"no relation at 79", 0, 79, false, false, false, true, false, false, false, false},
      {"no relation at 50", 0, 50, false, false, false, true, false, false, false, false},
      {"no relation at 49", 0, 49, false, false, true, false, false, false, false, false},
      {"waiting", 3, 45, false, false, false, false, true, true, true, false},
      {"waiting with a mentor", 3, 45, true, false, false, false, true, false, false, true},
      {"mentee", 2, 45, true, false, false, false, true, false, false, true},
      {"mentor", 1, 85, true, true, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUserData::Instance().userInfoData.nLevel = c.level;
    const std::size_t lists = Count("mentor.get.apply.php");
    m.SetInfo(MainAnswer(c.type, c.partner ? &team : nullptr));
    Idle(0.3);
    EXPECT_EQ(m.infoTitle()->text(), Localization::Get(c.mentorTitle ? "MENTOR_INFO_TITLE" : "MENTEE_INFO_TITLE"));
    EXPECT_EQ(m.mentee1()->activeSelf(), c.mentee1);
    EXPECT_EQ(m.mentee2()->activeSelf(), c.mentee2);
    EXPECT_EQ(m.team()->activeSelf(), c.teamShown);
    EXPECT_EQ(m.wait()->activeSelf(), c.wait);
    EXPECT_EQ(m.teamDim()->activeSelf(), c.dim);
    EXPECT_EQ(m.power()->activeSelf() && m.team()->activeSelf(), c.power);
    EXPECT_EQ(m.mentorId(), c.partner ? 2004 : 0);
    // Only the mentor without a mentee asks for the waiting players, with an empty name.
    const bool asks = c.type == 0 && c.level >= 80;
    EXPECT_EQ(Count("mentor.get.apply.php") > lists, asks);
    if (asks) {
      EXPECT_TRUE(LastQuery("mentor.get.apply.php").starts_with("mname=&")) << LastQuery("mentor.get.apply.php");
      EXPECT_TRUE(m.mentor1()->activeSelf());
    }
  }
}

TEST_F(MentoUITest, TheTeamFillsItsSlotsAndSumsThePower) {
  MentoUI& m = Open();
  const json three = Partner({Hero(429), Hero(429), Hero(429)});
  m.SetInfo(MainAnswer(1, &three));
  Idle(0.2);
  int power = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.slot(i)->gameObject().activeSelf(), i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(m.slot(i)->positionId(), i + 1);
      power += CUtils::GetHeroPower(m.slot(i)->heroInfo());
    }
  }
  EXPECT_EQ(m.powerLabel()->text(), engine::ui::Format("{0:N0}", power));
  // No partner data: every slot hides, whatever the type.
  m.SetInfo(MainAnswer(1, nullptr));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(m.slot(i)->gameObject().activeSelf()) << i;
  // A partner with an empty team shows the power 0.
  const json none = Partner({});
  m.SetInfo(MainAnswer(2, &none));
  EXPECT_EQ(m.powerLabel()->text(), "0");
}

TEST_F(MentoUITest, TheRewardMarkAndTheHistory) {
  MentoUI& m = Open();
  const json p = Partner({Hero(429)});
  m.SetInfo(MainAnswer(1, &p, json::array({{{"RLEVEL", 10}, {"NO", 3}, {"STATUS", 1}}})));
  EXPECT_FALSE(m.rewardAlert()->activeSelf());
  m.SetInfo(MainAnswer(1, &p,
                       json::array({{{"RLEVEL", 10}, {"NO", 3}, {"STATUS", 1}},
                                    {{"RLEVEL", 20}, {"NO", 4}, {"STATUS", 0}},
                                    {{"RLEVEL", 10}, {"NO", 5}, {"STATUS", 2}}})));
  EXPECT_TRUE(m.rewardAlert()->activeSelf());
  EXPECT_EQ(m.rewardHistory().at(10), "5_2");  // the later entry of a level wins
  EXPECT_EQ(m.rewardHistory().at(20), "4_0");
  // A broken answer keeps the last view.
  m.SetInfo("not json");
  EXPECT_EQ(m.mentorId(), 2004);
  EXPECT_EQ(m.rewardHistory().size(), 2u);
}

TEST_F(MentoUITest, FailuresToastTheirReasonAndOnlyTheCancelReasonReloads) {
  MentoUI& m = Open();
  Idle(0.5);
  struct Case {
    const char* answer;
    const char* toast;
    bool reloads;
  } cases[] = {
      {R"({"result":2,"reason":"SERVERERROR_MENTOR_CANCEL_TYPE "})", "SERVERERROR_MENTOR_CANCEL_TYPE", true},
      {R"({"result":2,"reason":"SERVERERROR_MENTOR_CANCEL_TYPE"})", "SERVERERROR_MENTOR_CANCEL_TYPE", false},
      {R"({"result":2})", "SERVERERROR_UNKNOWN", false},
      {"broken", "SERVERERROR_UNKNOWN", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const std::size_t before = Count("mentor.main.php");
    m.Error(c.answer);
    EXPECT_TRUE(Toasted(c.toast));
    Idle(0.5);
    EXPECT_EQ(Count("mentor.main.php") > before, c.reloads);
  }
}

TEST_F(MentoUITest, TheInformationTabAndASecondShowSendNothing) {
  MentoUI& m = Open();
  const std::size_t before = Count("mentor.main.php");
  ASSERT_TRUE(client_.Tap("InfoTab"));
  m.Show();
  Idle(0.5);
  EXPECT_EQ(Count("mentor.main.php"), before);
  // The application pause reloads the shown overlay.
  m.SendMessage("OnApplicationPause", {});  // no such method: nothing
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  EXPECT_TRUE(RunUntil([&] { return Count("mentor.main.php") == before + 1; }));
  // Hidden: no reload.
  m.Hide();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  Idle(0.5);
  EXPECT_EQ(Count("mentor.main.php"), before + 1);
}

// --- Reward rows and gift cells ---

TEST(MentorRewardCell, CodesDrawByTheirRow) {
  using Icon = social::MentorRewardCell::Icon;
  struct Case {
    const char* code;
    Icon icon;
    const char* sprite;
    const char* nameKey;
    const char* count;
    int width;
  } cases[] = {
      {"EXP_500", Icon::Etc, "00_exp_icon", "", "+500", 46},
      {"GACHA_5_1", Icon::Etc, "item_thumbnail_96", "REWARD_GACHA_NAME_5", "x1", 56},
      {"GACHA_4_2", Icon::Etc, "item_thumbnail_99", "REWARD_GACHA_NAME_4", "x2", 56},
      {"OP_15_2", Icon::Etc, "item_cardpack15", "REWARD_OPTION_NAME_15", "x2", 56},
      {"OP_1_1", Icon::Etc, "item_cardpack_p", "REWARD_OPTION_NAME_1", "x1", 56},
      {"O120105", Icon::Option, "", "", "", 56},
      {"C5000", Icon::Etc, "coin", "", "x5000", 56},
      {"G50", Icon::Etc, "gem", "", "x50", 56},
      {"F10", Icon::Etc, "heart", "", "x10", 56},
      {"J230_4", Icon::Hero, "", "", "x4", 56},
      {"P13_3", Icon::Item, "", "", "x3", 56},
      {"ZZZ_1", Icon::None, "", "", "", 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const social::MentorRewardCell cell = social::DescribeMentorReward(c.code);
    EXPECT_EQ(cell.icon, c.icon);
    EXPECT_EQ(cell.sprite, c.sprite);
    EXPECT_EQ(cell.nameKey, c.nameKey);
    EXPECT_EQ(cell.count, c.count);
    EXPECT_EQ(cell.width, c.width);
  }
  // A level-23 card of rarity 5: five stars, the first three red.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(social::OptionStarShown(i, 5), i < 5) << i;
    EXPECT_EQ(social::OptionStarRed(i, 23), i < 3) << i;
    EXPECT_FALSE(social::OptionStarRed(i, 20)) << i;
  }
  // A gift's price: the piece's id after its letter (one digit is an id too), then the count.
  const struct {
    const char* code;
    int itemId;
    int count;
  } costs[] = {{"P12_3", 12, 3}, {"P5_2", 5, 2}, {"P_4", 0, 4}, {"C1000", 1000, 0}};
  for (const auto& c : costs) {
    EXPECT_EQ(social::ReadGiftCost(c.code).itemId, c.itemId) << c.code;
    EXPECT_EQ(social::ReadGiftCost(c.code).count, c.count) << c.code;
  }
  EXPECT_EQ(MentoUI::MentorRoomId(345, 12), "34512");
  EXPECT_EQ(MentoUI::MentorRoomId(345, 500), "500345");
}

TEST_F(MentoUITest, FirstRewardRowsClaimOnlyWhatIsDue) {
  MentoUI& m = Open();
  engine::GameObject& grid = m.firstRewardGrid()->gameObject();
  struct Case {
    const char* history;
    bool touchable, ready, claimed;
  } cases[] = {{"", false, false, false}, {"3_0", true, true, false}, {"3_1", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.history);
    engine::GameObject* o = social::MentorRewardItem::Make(grid, &m.gameObject());
    auto* row = o->GetComponent<social::MentorRewardItem>();
    row->SetReward("G50", "", "Lv.10", true, c.history);
    EXPECT_EQ(row->touchable(), c.touchable);
    EXPECT_EQ(row->readyMark()->activeSelf(), c.ready);
    EXPECT_EQ(row->claimedMark()->activeSelf(), c.claimed);
    // Rows of the other lists never claim.
    row->SetReward("G50", "", "Lv.10", false, c.history);
    EXPECT_FALSE(row->touchable());
    EXPECT_FALSE(row->readyMark()->activeSelf());
    engine::GameObject::Destroy(o);
  }
}

// A row's picture follows its code's kind: a hero piece shows the hero, an item its item picture,
// coins and gems their marks.
TEST_F(MentoUITest, ARowsPictureFollowsItsCodesKind) {
  MentoUI& m = Open();
  engine::GameObject* o = social::MentorRewardItem::Make(m.firstRewardGrid()->gameObject(), &m.gameObject());
  auto* row = o->GetComponent<social::MentorRewardItem>();
  const struct {
    const char* code;
    const char* picture;
  } cases[] = {{"J230_4", "230"}, {"P13_3", "item_thumbnail_13"}, {"G50", "gem"}, {"C5000", "coin"}};
  for (const auto& c : cases) {
    row->SetReward(c.code, "", "Lv.10", false, "");
    EXPECT_TRUE(row->icon()->gameObject().activeSelf()) << c.code;
    EXPECT_EQ(row->icon()->spriteName(), c.picture) << c.code;
  }
  engine::GameObject::Destroy(o);
}

TEST_F(MentoUITest, AGiftCellChecksTheStockBeforeAsking) {
  MentoUI& m = Open();
  engine::GameObject* o = social::MentorGiftButton::Make(m.giftGrid()->gameObject(), &m.gameObject());
  auto* cell = o->GetComponent<social::MentorGiftButton>();
  cell->SetInfo(7, "P12_3", &m.gameObject(), "SendGift");
  EXPECT_EQ(o->name(), "007");
  EXPECT_EQ(cell->countLabel()->text(), "x3");
  UserInfo& u = CUserData::Instance().userInfoData;
  const std::size_t sent = Count("mentor.send.gift.php");
  u.itemList.Set("P12", 2);
  cell->OnClickButton();
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), Localization::Get("MENTOR_GIFT_NOT_ENOUGH"));
  ErrorPopupUI::Instance().Hide();
  Idle(0.3);
  u.itemList.Set("P12", 3);
  cell->OnClickButton();
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_NE(PopupUI::Instance().descLabel()->text().find(Localization::Get("ITEM_TITLE_P12")), std::string::npos);
  EXPECT_NE(PopupUI::Instance().descLabel()->text().find("3"), std::string::npos);
  PopupUI::Instance().Hide();
  Idle(0.3);
  EXPECT_EQ(Count("mentor.send.gift.php"), sent);
  // A coin gift names its amount and is tested against the purse.
  cell->SetInfo(1, "C1000", &m.gameObject(), "SendGift");
  EXPECT_EQ(cell->countLabel()->text(), "x1000");
  EXPECT_NE(cell->message().find("1000"), std::string::npos);
  u.nCoins = 999;
  cell->OnClickButton();
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
  ErrorPopupUI::Instance().Hide();
}

// --- The tap path against the sandbox ---

TEST_F(MentoUITest, TheMentorClaimsAndSendsAGiftByTaps) {
  MentoUI& m = Open();
  ASSERT_EQ(m.type(), 1);
  ASSERT_EQ(m.mentorId(), 2004);
  EXPECT_TRUE(m.rewardAlert()->activeSelf());
  // The reward page: level 10 claimed, level 20 ready.
  ASSERT_TRUE(client_.Tap("MentorRewardButton"));
  Idle(0.3);
  ASSERT_TRUE(m.popupMentorReward()->activeSelf());
  engine::GameObject* ready = nullptr;
  for (const auto& [index, ref] : m.firstRewardGrid()->activeCells())
    if (engine::GameObject* o = ref.Get())
      if (auto* row = o->GetComponent<social::MentorRewardItem>(); row && row->touchable() && !ready) ready = o;
  ASSERT_NE(ready, nullptr);
  const std::size_t claims = Count("mentor.reward.php");
  ASSERT_TRUE(client_.Tap(*ready->transform().children().front()));
  ASSERT_TRUE(RunUntil([&] { return Count("mentor.reward.php") > claims; }));
  Idle(0.5);
  EXPECT_TRUE(ready->GetComponent<social::MentorRewardItem>()->complete());
  // The growth tab switches lists without replaying the zoom; closing hides the area.
  ASSERT_TRUE(client_.Tap("RewardTab"));
  EXPECT_FALSE(m.firstRewardTab()->activeSelf());
  ASSERT_TRUE(client_.Tap("PopupClose"));
  EXPECT_FALSE(m.popup()->activeSelf());
  // The gift page: the coin gift, confirmed.
  ASSERT_TRUE(client_.Tap("GiftButton"));
  Idle(0.3);
  ASSERT_TRUE(m.popupGift()->activeSelf());
  engine::GameObject* first = m.giftGrid()->ActiveCell(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "001");
  ASSERT_TRUE(client_.Tap(*first->GetComponent<social::MentorGiftButton>()->button()));
  ASSERT_TRUE(PopupUI::IsVisible());
  const std::size_t gifts = Count("mentor.send.gift.php");
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return Count("mentor.send.gift.php") > gifts; }));
  EXPECT_TRUE(RunUntil([&] { return m.giftRemainCount() == 2; }));
  EXPECT_FALSE(m.popup()->activeSelf());
}

// --- The chat page ---

TEST_F(MentoUITest, TheChatRoomResetsAnotherStoredRoomAndShowsItsLines) {
  engine::StoredSettings::Current().SetString("mentor_ch_index", "99991_40");
  MentoUI& m = Open();
  ASSERT_TRUE(client_.Tap("ChatTab"));
  EXPECT_EQ(m.chatNo(), "20042002");
  EXPECT_TRUE(m.chatPage()->activeSelf());
  Idle(0.3);
  // The stored room named another pair: reset to this one.
  EXPECT_TRUE(engine::StoredSettings::Current().GetString("mentor_ch_index", "").starts_with("20042002_"));
  // A line sent shows after its answer; the stored index follows.
  m.chatInput()->SetValue("hello mentee");
  m.OnWorldSubmit();
  ASSERT_TRUE(RunUntil([&] { return !m.ChatLines().empty(); }));
  EXPECT_GT(m.chatIdx(), 0);
  EXPECT_EQ(engine::StoredSettings::Current().GetString("mentor_ch_index", ""),
            engine::ui::Format("20042002_{0}", m.chatIdx()));
  // The line names its sender's part: this player is the mentor (type 1).
  ASSERT_EQ(m.type(), 1);
  auto* sent = m.ChatLines()[0]->GetComponent<social::ChatContent>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->roleLabel()->text(), Localization::Get("CHAT_MENTOR"));
  // Away to the information tab and back: the room's lines are cleared and asked again from
  // the start, so each shows once.
  const std::size_t shown = m.ChatLines().size();
  const engine::Ref<engine::GameObject> before(m.ChatLines()[0]);
  ASSERT_TRUE(client_.Tap("InfoTab"));
  ASSERT_FALSE(m.chatPage()->activeSelf());
  ASSERT_TRUE(client_.Tap("ChatTab"));
  ASSERT_TRUE(RunUntil([&] { return !before.Get() && m.ChatLines().size() == shown; }));
  Idle(0.3);
  EXPECT_EQ(m.ChatLines().size(), shown);
  // An unread check beside the poll leaves the poll's place.
  const int idx = m.chatIdx();
  m.RefreshChatAlert();
  Idle(0.5);
  EXPECT_EQ(m.chatIdx(), idx);
}

TEST_F(MentoUITest, TheUnreadMarkComparesTheStoredIndex) {
  // The device clock moves with the frames: the chat's three seconds between two lines pass
  // in the Idle below, however fast the frames run.
  engine::WallClock::SetDeviceTime(engine::WallClock::UtcNow());
  MentoUI& m = Open();
  // Two lines in the room (indexes 1 and 2).
  ASSERT_TRUE(client_.Tap("ChatTab"));
  for (const char* text : {"one", "two"}) {
    m.chatInput()->SetValue(text);
    m.OnWorldSubmit();
    Idle(3.2);
  }
  ASSERT_TRUE(RunUntil([&] { return m.chatIdx() == 2; }));
  m.Hide();
  struct Case {
    const char* stored;
    bool shown;
  } cases[] = {{"20042002_1", true}, {"20042002_2", false}, {"77_1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::StoredSettings::Current().SetString("mentor_ch_index", c.stored);
    m.Show();
    ASSERT_TRUE(RunUntil([&] { return m.body()->activeSelf(); }));
    EXPECT_TRUE(RunUntil([&] { return m.chatAlert()->activeSelf() == c.shown; }));
    Idle(0.3);
    EXPECT_EQ(m.chatAlert()->activeSelf(), c.shown);
    m.Hide();
  }
}

}  // namespace

namespace {

// The relation's whole road by taps: the mentor ends it, the former mentee asks again, and the
// mentor accepts it from the candidate list.
TEST_F(MentoUITest, EndAskAndAcceptByTaps) {
  MentoUI& m = Open();
  ASSERT_TRUE(client_.Tap("TerminateButton"));
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("MENTOR_TERMINATE_DESC"));
  const std::size_t ends = Count("mentor.set.status.php");
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return Count("mentor.set.status.php") > ends && m.type() == 0; }));
  EXPECT_TRUE(LastQuery("mentor.set.status.php").starts_with("mtype=1&mid=2004"));
  // No mentee waits yet: the list is empty.
  ASSERT_TRUE(RunUntil([&] { return m.mentor1()->activeSelf(); }));
  EXPECT_TRUE(m.menteeSearchList().empty());

  // The former mentee asks for a mentor (its own request, sent with its account).
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 2004;
  u.strLoginToken = "sandbox-token-2004";
  const std::size_t asks = Count("mentor.set.apply.php");
  CWWWConnect::Instance().Connect(net::mentor::ApplyText(), nullptr, "", "");
  ASSERT_TRUE(RunUntil([&] { return Count("mentor.set.apply.php") > asks && !CWWWConnect::Instance().m_isStatus; }));
  u.nUserId = kAccount;
  u.strLoginToken = "sandbox-token-2002";

  // The search with an empty name lists it; a tap on its row asks, OK accepts.
  ASSERT_TRUE(client_.Tap("SearchButton"));
  ASSERT_TRUE(m.popupSearch()->activeSelf());
  ASSERT_TRUE(client_.Tap("SearchOk"));
  ASSERT_TRUE(RunUntil([&] { return m.menteeSearchList().size() == 1; }));
  EXPECT_EQ(m.menteeSearchList()[0].nFriendUserId, 2004);
  Idle(0.3);
  engine::GameObject* row = m.menteeGrid()->ActiveCell(0);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(client_.Tap("Pip Larkin"));
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), Localization::Get("MENTOR_ACCEPT_QUESTION"));
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return m.type() == 1 && m.mentorId() == 2004; }));
  EXPECT_TRUE(LastQuery("mentor.set.status.php").starts_with("mtype=0&mid=2004"));
  EXPECT_TRUE(m.team()->activeSelf());
}

TEST(MentorAnswers, TheStateReaderSkipsBrokenEntriesAndKeepsTheOrder) {
  const auto a = net::mentor::ReadMain(R"({"result":1,"mentor_type":"2","gift_cnt":1,
      "mentor_data":{"USER_ID":12,"NAME":"[ff0000]Red[-]","LEVEL":81,"minvenList":[{"ITEM_ID":5,"HERO_ETC_1":3,"HERO_ETC_2":"x"},7]},
      "mentor_rhistory":[{"RLEVEL":10,"NO":1,"STATUS":0},"bad"],
      "mentor_rlist":[{"REWARD_LEVEL":10,"MENTOR_FREWARD":"G5"}]})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->type, 2);
  ASSERT_TRUE(a->partner);
  EXPECT_EQ(a->partner->name, "[ff0000]Red[-]");  // as sent; the overlay makes its marks inert
  ASSERT_EQ(a->partner->team.size(), 1u);
  EXPECT_TRUE(a->partner->team[0].hasEtc);
  EXPECT_EQ(a->partner->team[0].subStat1, 3);
  EXPECT_EQ(a->partner->team[0].subStat2, "x");
  EXPECT_EQ(a->history.size(), 1u);
  EXPECT_EQ(a->rewards[0].mentee, "");
  EXPECT_FALSE(a->gifts);  // absent: the gift list stays as it was
  EXPECT_FALSE(net::mentor::ReadMain("[1]"));
  EXPECT_EQ(net::mentor::ReadReason(R"({"reason":"SERVERERROR_MENTOR_CANCEL_TYPE "})").value_or(""),
            "SERVERERROR_MENTOR_CANCEL_TYPE ");
  EXPECT_FALSE(net::mentor::ReadReason(R"({"result":2})"));
  // The name search goes Base64-encoded through the escaper; an empty one stays empty.
  EXPECT_EQ(net::mentor::ApplyListText(""), "mentor.get.apply.php?mname=");
  EXPECT_EQ(net::mentor::StatusText(1, 2004), "mentor.set.status.php?mtype=1&mid=2004");
}

}  // namespace

namespace {

// The popup area's zoom: the mentor's two tabs share one opening, the mentee page replays it.
TEST_F(MentoUITest, TheRewardTabsShareOneZoom) {
  MentoUI& m = Open();
  m.OnClickMentorFirstReward();
  EXPECT_LT(m.popupTween()->tweenFactor(), 0.5f);  // just started
  Idle(0.5);
  ASSERT_FLOAT_EQ(m.popupTween()->tweenFactor(), 1.0f);
  m.OnClickMentorReward();
  EXPECT_FLOAT_EQ(m.popupTween()->tweenFactor(), 1.0f);  // no replay between the tabs
  EXPECT_TRUE(m.rewardTab()->activeSelf());
  EXPECT_FALSE(m.firstRewardTab()->activeSelf());
  // Growth rows never claim, whatever the history holds.
  for (const auto& [index, ref] : m.rewardGrid()->activeCells()) {
    if (engine::GameObject* o = ref.Get()) {
      EXPECT_FALSE(o->GetComponent<social::MentorRewardItem>()->touchable());
    }
  }
  m.OnClickMenteeReward();
  EXPECT_LT(m.popupTween()->tweenFactor(), 0.5f);  // replayed
  // Closing the area brings the team back.
  m.HidePopup();
  EXPECT_FALSE(m.popup()->activeSelf());
  EXPECT_TRUE(m.team()->activeSelf());
}

}  // namespace
