// The mailbox against the sandbox, signed in as the mailbox sample 1950: the list as the
// sandbox keeps it, claims by taps (one mail without the question, the question for three or
// more of a kind with its ignore list, the take-all), a double tap sending one command, a
// refusal toasting its reason with the mail kept, a list answer that is no JSON keeping the
// last list, the empty tab's tip, and the lotto ticket locking the claim buttons until closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyFixture.h"
#include "social/mail/MailSetup.h"
#include "social/mail/MessageButton.h"
#include "social/mail/MessageListPanel.h"
#include "social/mail/TicketPopupUI.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using social::MessageButton;
using social::MessageListPanel;

namespace {

class MailboxTest : public lobbytest::LobbyTest {
 protected:
  MailboxTest() : LobbyTest(true, [] { social::InstallMail(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = 1950;
    u.strLoginToken = "sandbox-token-1950";
  }
  std::vector<std::string> Queries(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query.substr(0, a.query.find("&memberno=")));
    return out;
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
  // The shown cell of a mail of the ordinary tab.
  MessageButton* Cell(MessageListPanel& p, std::int64_t id) {
    for (const auto& [index, ref] : p.Grid(MessageMode::Normal)->activeCells()) {
      auto* cell = ref.Get() ? ref.Get()->GetComponent<MessageButton>() : nullptr;
      if (cell && cell->info().nMessageId == id) return cell;
    }
    return nullptr;
  }
  static MessageInfo Mail(const MessageListPanel& p, std::int64_t id) {
    for (int t = 0; t < 3; ++t)
      for (const auto& m : p.List(static_cast<MessageMode>(t)))
        if (m.nMessageId == id) return m;
    ADD_FAILURE() << "no mail " << id;
    return {};
  }
  static bool Holds(const MessageListPanel& p, std::int64_t id) {
    for (int t = 0; t < 3; ++t)
      for (const auto& m : p.List(static_cast<MessageMode>(t)))
        if (m.nMessageId == id) return true;
    return false;
  }
  // Runs until no action's answer is awaited.
  void Settled(MessageListPanel& p) {
    EXPECT_TRUE(RunUntil([&] { return !p.busy(); }));
    client_.Steps(2, 1.0 / 60.0);
  }
};

TEST_F(MailboxTest, TheListComesFromTheSandboxSortedIntoTabs) {
  MessageListPanel& p = Open();
  // The video mail first (the device has a video ready), then new mails (highest id first),
  // then the claimed one (status 3).
  const auto& normal = p.List(MessageMode::Normal);
  ASSERT_GE(normal.size(), 3u);
  EXPECT_EQ(normal.back().nMessageId, 195003);
  EXPECT_EQ(normal[0].nMessageId, 195012);
  EXPECT_GT(normal[1].nMessageId, normal[2].nMessageId);
  EXPECT_EQ(p.List(MessageMode::Pvp).size(), 2u);
  EXPECT_EQ(p.List(MessageMode::Friend).size(), 2u);
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(p.Badge(static_cast<MessageMode>(t))->activeSelf());
  const auto texts = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Welcome gems"), texts.end());
  // A tab is changed by a tap; the friend mail's two-line title shows on one line.
  ASSERT_TRUE(client_.Tap("FriendTab"));
  EXPECT_EQ(p.mode(), MessageMode::Friend);
  const auto friends = engine::ui::VisibleTexts();
  EXPECT_NE(std::find(friends.begin(), friends.end(), "Hello! See you in the arena."), friends.end());
}

TEST_F(MailboxTest, OneMailIsClaimedAndASecondTapBeforeItsAnswerSendsNothing) {
  MessageListPanel& p = Open();
  // Two gem mails: no question.
  MessageButton* cell = Cell(p, 195030);
  ASSERT_NE(cell, nullptr);
  // Two taps before the answer comes (the loopback answers within a frame, so both are made at
  // once): the second is ignored.
  cell->OnClickOK();
  cell->OnClickOK();
  Settled(p);
  EXPECT_EQ(Queries("message.set.status.php"), (std::vector<std::string>{"message_id=195030&message_status=3"}));
  EXPECT_FALSE(Holds(p, 195030));
  // The sample's 800 gems and the mail's 100, as the sandbox paid them.
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 900);
  // The same claim again is refused by the sandbox: its reason toasts and the list stays.
  const std::size_t before = p.List(MessageMode::Normal).size();
  MessageInfo gone;
  gone.nMessageId = 195030;
  gone.strMessageMode = "GEM";
  p.SetMessageStatus(gone, 3);
  Settled(p);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_MESSAGE_NOT_FOUND"));
  EXPECT_EQ(p.List(MessageMode::Normal).size(), before);
}

TEST_F(MailboxTest, ThreeOfAKindAskFirstAndTakeAllSumsTheirValues) {
  MessageListPanel& p = Open();
  // Six coin mails: the question shows; "all" sends one take-all of their ids.
  MessageButton* cell = Cell(p, 195029);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(cell->claimButton()->gameObject()));
  client_.Steps(30, 1.0 / 60.0);
  ASSERT_TRUE(client_.Tap(engine::ui::Localization::Get("BUTTON_MUILT_MESSAGE")));
  Settled(p);
  ASSERT_EQ(Queries("message.set.multi.php").size(), 1u);
  const std::string q = Queries("message.set.multi.php")[0];
  EXPECT_NE(q.find("item_code=COIN&item_cnt=1550&message_status=3"), std::string::npos) << q;
  EXPECT_TRUE(RunUntil([&] { return !Holds(p, 195001) && !p.List(MessageMode::Normal).empty(); }));
  EXPECT_FALSE(Holds(p, 195002));
}

TEST_F(MailboxTest, TheQuestionsIgnoreListAndANonNumberValue) {
  MessageListPanel& p = Open();
  // A hand-made list: three coin mails, one of them with a value that is no number.
  p.SaveMessageList(
      R"({"result":1,"message_list":[{"MESSAGE_ID":1,"REWARD_KEY":"COIN","REWARD_VALUE":"100"},)"
      R"({"MESSAGE_ID":2,"REWARD_KEY":"COIN","REWARD_VALUE":"200"},{"MESSAGE_ID":3,"REWARD_KEY":"COIN","REWARD_VALUE":"lots"},)"
      R"({"MESSAGE_ID":4,"REWARD_KEY":"GEM","REWARD_VALUE":"5"},{"MESSAGE_ID":5,"REWARD_KEY":"GEM","REWARD_VALUE":"5"}]})");
  // Two gems: no question.
  p.SetMessageStatus(Mail(p, 5), 3);
  Settled(p);
  EXPECT_EQ(Queries("message.set.status.php").back(), "message_id=5&message_status=3");
  // A non-JSON list answer keeps the list.
  testsupport::LogCapture log;
  const std::size_t shown = p.List(MessageMode::Normal).size();
  p.SaveMessageList("<html>busy</html>");
  EXPECT_EQ(p.List(MessageMode::Normal).size(), shown);
  EXPECT_TRUE(log.Has("the last list stays"));
  // Three coins: take-all of 100, 200 and a non-number sends 300 with the ids in list order.
  p.SetMessageStatus(Mail(p, 3), 4);
  p.SetMessageOnce();
  Settled(p);
  EXPECT_EQ(Queries("message.set.multi.php").back(), "message_id=3|2|1&item_code=COIN&item_cnt=300&message_status=4");
  // "One" puts the kind on the ignore list: the next coin claim goes straight through.
  p.SaveMessageList(
      R"({"result":1,"message_list":[{"MESSAGE_ID":1,"REWARD_KEY":"COIN"},{"MESSAGE_ID":2,"REWARD_KEY":"COIN"},)"
      R"({"MESSAGE_ID":3,"REWARD_KEY":"COIN"}]})");
  p.SetMessageStatus(Mail(p, 3), 3);
  p.SetMessageOne();
  Settled(p);
  const std::size_t sent = Queries("message.set.status.php").size();
  p.SetMessageStatus(Mail(p, 2), 3);
  Settled(p);
  EXPECT_EQ(Queries("message.set.status.php").size(), sent + 1);
  EXPECT_NE(std::find(p.ignoreList().begin(), p.ignoreList().end(), "COIN"), p.ignoreList().end());
}

TEST_F(MailboxTest, AnEmptyTabShowsATipAndAPose) {
  MessageListPanel& p = Open();
  p.SaveMessageList(R"({"result":1,"message_list":[]})");
  EXPECT_TRUE(p.emptyLabel()->gameObject().activeInHierarchy());
  const std::string tip = p.npcLabel()->text();
  bool known = false;
  for (int n = 1; n <= 12; ++n) known |= tip == engine::ui::Localization::Get("NPC_TIP_NOMESSAGE_" + std::to_string(n));
  EXPECT_TRUE(known) << tip;
  EXPECT_NE(std::string("abcd").find(p.npcPose()), std::string::npos);
  for (int t = 0; t < 3; ++t) EXPECT_FALSE(p.Badge(static_cast<MessageMode>(t))->activeSelf());
}

// A ticket prize row draws each reward code of its price row with its picture and count
// (summon pieces without one).
TEST_F(MailboxTest, TheTicketPrizeRowDrawsEachRewardCode) {
  const struct {
    const char* code;
    const char* icon;
    const char* count;
  } cases[] = {{"C_500", "coin", "x500"},
               {"GACHA_5_2", "item_thumbnail_96", "x2"},
               {"GACHA_4_3", "item_thumbnail_99", "x3"},
               {"JGACHA_1", "item_piece", ""},
               {"RGACHA_1", "item_piece_rare", ""},
               {"EGACHA_1", "item_piece_event", ""},
               {"OP_103_4", "item_cardpack_p56", "x4"},
               {"G_30", "gem", "x30"},
               {"F_20", "heart", "x20"}};
  engine::GameObject* parent = engine::GameObject::Create("TicketRows");
  social::TicketReward* row = social::TicketReward::Make(*parent, 0, [] {});
  auto price = std::make_shared<ItemPriceInfo>();
  price->strId = "TICKET_REWARD_1";
  CGameManager::Instance().GameData().dicItemPriceData.Set(price->strId, price);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    row->count(0)->SetText("before");
    price->strPrice = c.code;
    row->SetData(1, 1);
    EXPECT_EQ(row->icon(0)->spriteName(), c.icon);
    EXPECT_EQ(row->count(0)->text(), c.count);
  }
  engine::GameObject::Destroy(parent);
}

// A ticket reveals its digits from the first: a digit of the event's number lights, and a digit
// that is not puts out the lit ones before it (they show their failure mark and turn silver);
// a digit never lit shows no mark. Ticket 7737 of the Lucky 7: the two 7s go out at the 3, the
// last 7 stays lit.
TEST_F(MailboxTest, ADigitThatMissesPutsOutTheLitDigitsBeforeIt) {
  Open();
  social::TicketPopupUI& t = social::TicketPopupUI::Instance();
  t.GetTicketInfo(7737, 7, nullptr, "");
  Seconds(8);
  const struct {
    int cell;  // 0 is the last digit
    int status;
    bool failed;
    const char* picture;
  } cells[] = {
      {3, 0, true, "num_silver_7"}, {2, 0, true, "num_silver_7"}, {1, 0, false, nullptr}, {0, 1, false, nullptr}};
  for (const auto& c : cells) {
    social::TicketNumber* n = t.digitCell(c.cell);
    EXPECT_EQ(n->status(), c.status) << c.cell;
    EXPECT_EQ(n->failMark()->activeSelf(), c.failed) << c.cell;
    if (c.picture) {
      EXPECT_EQ(n->picture()->spriteName(), c.picture) << c.cell;
    }
  }
  t.Hide();
}

// The tabs show one page at a time, whichever tab the last was: each page's own mail is shown
// only under its tab.
TEST_F(MailboxTest, EachTabShowsOnlyItsOwnPage) {
  MessageListPanel& p = Open();
  const std::string normal = "Welcome gems", friendly = "Hello! See you in the arena.";
  const struct {
    const char* tab;
    MessageMode mode;
  } taps[] = {{"FriendTab", MessageMode::Friend},
              {"NormalTab", MessageMode::Normal},
              {"BattleTab", MessageMode::Pvp},
              {"FriendTab", MessageMode::Friend},
              {"BattleTab", MessageMode::Pvp}};
  for (const auto& t : taps) {
    ASSERT_TRUE(client_.Tap(t.tab)) << t.tab;
    EXPECT_EQ(p.mode(), t.mode) << t.tab;
    const auto texts = engine::ui::VisibleTexts();
    const auto shown = [&texts](const std::string& text) {
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_EQ(shown(normal), t.mode == MessageMode::Normal) << t.tab;
    EXPECT_EQ(shown(friendly), t.mode == MessageMode::Friend) << t.tab;
  }
}

// The list scrolls under a finger dragged over a mail's text, not only over its buttons: the
// sample's hero-piece draw mail, below the first screen, comes into view and is claimed.
TEST_F(MailboxTest, ADragOverAMailsTextScrollsTheList) {
  Open();
  EXPECT_FALSE(engine::ui::FindOnScreen("Hero piece draw"));
  // The middle of the list, where a mail's title and time left stand (no button), pushed up.
  const engine::Vec2 from{-20, -300}, to{-20, 100};
  for (int k = 0; k < 4 && !engine::ui::FindOnScreen("Hero piece draw"); ++k) {
    client_.driver().Drag(from, to, 12);
    client_.Steps(60, 1.0 / 60.0);
  }
  ASSERT_TRUE(engine::ui::FindOnScreen("Hero piece draw"));
}

// Dragged to its end by a finger, the list shows its last mail whole inside its window and
// above the bottom menu bar: the window ends at the bar's top, so the bar covers no row.
TEST_F(MailboxTest, TheListsLastMailScrollsWholeIntoViewAboveTheMenuBar) {
  MessageListPanel& p = Open();
  UIReuseableGrid* grid = p.Grid(MessageMode::Normal);
  const auto* clip = grid->gameObject().parent()->GetComponent<engine::ui::Panel>();
  ASSERT_NE(clip, nullptr);
  const auto bar = engine::ui::FindOnScreen("BottomBar");
  ASSERT_TRUE(bar) << "the lobby's bottom menu bar is not on the screen";
  const float barTop = bar->widget->WorldRect().top();
  const std::int64_t last = p.List(MessageMode::Normal).back().nMessageId;
  const engine::render::Rect window = clip->WorldClipRect();
  EXPECT_GE(window.y, barTop) << "the list's window reaches under the menu bar";
  // Pushed up by a finger on a low mail's text (between the rows nothing takes the touch) until
  // the grid stops moving (by less than half a unit): the scroll's end.
  float before = 0;
  for (int k = 0; k < 12; ++k) {
    std::optional<engine::Vec2> from;
    for (const auto& [index, ref] : grid->activeCells()) {
      auto* c = ref.Get() ? ref.Get()->GetComponent<MessageButton>() : nullptr;
      const float middle = c ? c->background()->WorldRect().y + c->background()->WorldRect().h / 2 : 0;
      if (c && middle > window.y + 100 && middle < window.y + 300) from = engine::Vec2{-20, middle};
    }
    ASSERT_TRUE(from) << "no mail low in the list's window to drag";
    before = grid->transform().position().y;
    client_.driver().Drag(*from, {-20, from->y + 400}, 12);
    client_.Steps(90, 1.0 / 60.0);
    if (std::abs(grid->transform().position().y - before) < 0.5f) break;
  }
  ASSERT_NEAR(grid->transform().position().y, before, 0.5f) << "the list never came to its end";
  MessageButton* cell = Cell(p, last);
  ASSERT_NE(cell, nullptr) << "the last mail " << last << " has no shown row at the list's end";
  const engine::render::Rect row = cell->background()->WorldRect();
  EXPECT_GE(row.y, window.y) << "the last row ends below the list's window";
  EXPECT_LE(row.top(), window.top()) << "the last row starts above the list's window";
  EXPECT_GE(row.y, barTop) << "the menu bar covers the last row";
}

// Each shown row of each tab keeps its buttons on the row: none sticks out past the row's
// frame (the ad mail's Watch and Refuse, a request's Accept and Refuse, a message's Reply and
// Delete, a battle mail's Revenge and Replay).
TEST_F(MailboxTest, EveryRowsButtonsLieOnTheRow) {
  MessageListPanel& p = Open();
  const struct {
    const char* tab;
    MessageMode mode;
  } tabs[] = {{"NormalTab", MessageMode::Normal}, {"BattleTab", MessageMode::Pvp}, {"FriendTab", MessageMode::Friend}};
  for (const auto& t : tabs) {
    ASSERT_TRUE(client_.Tap(t.tab)) << t.tab;
    int buttons = 0;
    for (const auto& [index, ref] : p.Grid(t.mode)->activeCells()) {
      engine::GameObject* cell = ref.Get();
      if (!cell || !cell->activeInHierarchy()) continue;
      const engine::ui::Sprite* frame = nullptr;
      for (auto* s : cell->GetComponentsInChildren<engine::ui::Sprite>())
        if (s->gameObject().name() == "BG") frame = s;
      ASSERT_NE(frame, nullptr) << t.tab << " row " << index;
      const engine::render::Rect row = frame->WorldRect();
      for (auto* b : cell->GetComponentsInChildren<engine::ui::Button>()) {
        const auto* face = b->gameObject().GetComponent<engine::ui::Sprite>();
        if (!face) continue;
        const engine::render::Rect r = face->WorldRect();
        ++buttons;
        EXPECT_TRUE(r.x >= row.x && r.right() <= row.right() && r.y >= row.y && r.top() <= row.top())
            << t.tab << " row " << index << ": " << b->gameObject().name() << " spans x " << r.x << ".." << r.right()
            << " on a row of x " << row.x << ".." << row.right();
      }
    }
    EXPECT_GT(buttons, 0) << t.tab << " shows no row with a button";
  }
}

TEST_F(MailboxTest, TheLottoTicketLocksTheClaimButtonsUntilClosed) {
  MessageListPanel& p = Open();
  MessageButton* lotto = Cell(p, 195028);
  MessageButton* other = Cell(p, 195029);
  ASSERT_NE(lotto, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(client_.Tap(lotto->claimButton()->gameObject()));
  EXPECT_TRUE(social::TicketPopupUI::IsVisible());
  EXPECT_FALSE(other->claimButton()->isEnabled());
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(social::TicketPopupUI::IsVisible());
  EXPECT_TRUE(other->claimButton()->isEnabled());
  // Reopened and revealed: the claim takes the mail.
  ASSERT_TRUE(client_.Tap(lotto->claimButton()->gameObject()));
  Seconds(8);
  social::TicketPopupUI& t = social::TicketPopupUI::Instance();
  EXPECT_EQ(t.bonusLabel()->text(), "x15");
  EXPECT_EQ(t.titleLabel()->text(), "Lucky 7 Ticket");
  ASSERT_TRUE(t.rewardRow(1)->button()->isEnabled());
  ASSERT_TRUE(client_.Tap(t.rewardRow(1)->button()->gameObject()));
  Settled(p);
  EXPECT_EQ(Queries("message.set.status.php").back(), "message_id=195028&message_status=3");
  EXPECT_FALSE(Holds(p, 195028));
}

}  // namespace
