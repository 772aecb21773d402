// The referral page against the sandbox as the mentoring sample 2002 (code 2002, four referrals
// counted, the first step claimed): the ladder's states and progress, the reward pictures, the
// claim by a tap on the due row, the own code and its copy, the code entry's local refusals,
// the owner's confirmation and the write, and the refusals that close the page or the entry.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "events/EventsSetup.h"
#include "events/referral/RecommendPopupDetail.h"
#include "events/referral/RecommendRewardButton.h"
#include "lobby/LobbyFixture.h"
#include "net/commands/ReferralCommands.h"
#include "social/SocialSetup.h"
#include "stage/StageSetup.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using events::RecommendPopupDetail;
using events::RecommendRewardButton;
using RowState = RecommendRewardButton::RecommendRewardState;

namespace {

// Doubles as the login id and as the referral code the page must show: the sample's own code
// equals its account number, so a test knows the page holds the sandbox's answer once page.code()
// reaches 2002.
constexpr long long kAccount = 2002;

// Runs the lobby with the sandbox as its server and judges traffic by request counts per path. A
// test reads Count(path) first, then acts, then waits for the count to pass that reading; a count
// read after the action could already include the request and the wait would run out.
class ReferralTest : public lobbytest::LobbyTest {
 protected:
  // The installers are handed to the base fixture, so the main screen, the friends list and the
  // referral page are registered by it, while the account fields below must be filled before a
  // test calls Enter().
  ReferralTest()
      : LobbyTest(true, [] {
          stage::InstallMainScreen();
          social::InstallSocial();
          events::InstallReferral();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kAccount;
    u.strLoginToken = "sandbox-token-2002";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 85;
  }
  // The condition is never true, so RunUntil spends the whole time. Tests use this to let an
  // answer be handled, or to give an unwanted request time to appear before they check that none
  // was sent.
  void Idle(double s = 0.3) {
    RunUntil([] { return false; }, s);
  }
  // `before` has to be read ahead of the action that sends the request. The extra idle time
  // follows even when the wait failed, and the result still tells whether the request was seen.
  bool Await(const std::string& path, std::size_t before) {
    const bool ok = RunUntil([&] { return Count(path) > before; });
    Idle();
    return ok;
  }
  // Visibility is tested first, so the toast's label is read just while one is showing; otherwise
  // the result is an empty string.
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  // Compares by text alone, so a toast still up from an earlier step with the same words would
  // match at once. Tests that check several toasts in a row hide each one before going on.
  bool Toasted(const std::string& key) {
    const std::string text = Localization::Get(key);
    return RunUntil([&] { return Toast() == text; });
  }
  // The page opened with the account's state, as the friends list opens it.
  RecommendPopupDetail& Open() {
    Enter();
    // Read before the menu is requested, so that a request sent by the opening itself or by
    // CheckRecommendInfo() counts as new.
    const std::size_t asks = Count("recommend.get.php");
    PopupUI::Instance().RequestMenu(PopupUI::PopupMenu::FRIEND_RECOMMEND, {});
    auto* page = engine::GameObject::FindObjectOfType<RecommendPopupDetail>();
    EXPECT_TRUE(page);
    page->CheckRecommendInfo();
    EXPECT_TRUE(Await("recommend.get.php", asks));
    // A counted request does not yet mean the page has taken its answer; the code turning 2002
    // does, and the rows and captions are read after that.
    EXPECT_TRUE(RunUntil([page] { return page->code() == kAccount; }));
    return *page;
  }
};

// A state with steps at 1, 3 and 5 friends, each paying 50 gems. `tcnt` is the number of friends
// counted and `rewardno` the highest step claimed, the two inputs the row states depend on.
net::referral::State Ladder(int tcnt, int rewardno) {
  net::referral::State s;
  s.tcnt = tcnt;
  s.rewardno = rewardno;
  for (int key : {1, 3, 5}) s.rewards.push_back({key, "GEM", "50", 50});
  return s;
}

TEST(ReferralLadder, OneStepIsDueTheLowestReachedAndUnclaimed) {
  const int D = static_cast<int>(RowState::DISABLE), E = static_cast<int>(RowState::ENABLE),
            C = static_cast<int>(RowState::COMPLETE);
  // With 4 counted and step 1 claimed, 1 is complete, 3 is reached and due, and 5 is out of reach.
  // With 6 counted, 5 is reached too but stays disabled, since just one step may be due at a time.
  const struct {
    int tcnt, rewardno;
    std::vector<int> states;
    int due;
  } cases[] = {
      {4, 1, {C, E, D}, 3}, {6, 1, {C, E, D}, 3},  // 5 waits until 3 is claimed
      {6, 3, {C, C, E}, 5}, {0, 0, {D, D, D}, 0}, {9, 5, {C, C, C}, 0},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that an expected 0, meaning no step is due, proves RowStates wrote the
    // result.
    int due = -1;
    // Five rows are asked for but the ladder has three steps; the two rows left over must come
    // back disabled.
    EXPECT_EQ(RecommendPopupDetail::RowStates(Ladder(c.tcnt, c.rewardno), 5, &due),
              (std::vector<int>{c.states[0], c.states[1], c.states[2], D, D}))
        << c.tcnt << " " << c.rewardno;
    EXPECT_EQ(due, c.due);
  }
}

TEST(ReferralRewardImage, EachKindHasItsPicture) {
  using Part = RecommendRewardButton::RewardImage::Part;
  // A picture is given either by a sprite name or by an item icon number, with the other left
  // empty or 0. P12 carries its icon number in the kind itself. INVEN labels from the value, not
  // the count: value 5 with count 1 gives "+ 5".
  const struct {
    const char *kind, *value;
    int count;
    Part part;
    const char* sprite;
    int item;
    const char* label;
  } cases[] = {
      {"GEM", "50", 50, Part::PLAIN, "00_gem_icon", 0, "x 50"},
      {"INVEN", "5", 1, Part::PLAIN, "item_inven", 0, "+ 5"},
      {"OP", "102", 0, Part::PLAIN, "item_cardpack_p", 0, ""},  // a count of 0 shows none
      {"OP", "7", 2, Part::PLAIN, "item_cardpack", 0, "x 2"},
      {"GACHA", "32", 1, Part::PLAIN, "", 100, ""},
      // Each ticket number its icon.
      {"GACHA", "5", 1, Part::PLAIN, "", 95, ""},
      {"GACHA", "3", 1, Part::PLAIN, "", 95, ""},
      {"GACHA", "6", 1, Part::PLAIN, "", 99, ""},
      {"GACHA", "27", 1, Part::PLAIN, "", 99, ""},
      {"GACHA", "28", 1, Part::PLAIN, "", 96, ""},
      {"GACHA", "126", 1, Part::PLAIN, "", 126, ""},
      {"GACHA", "34", 1, Part::PLAIN, "", 501, ""},
      {"GACHA", "36", 1, Part::PLAIN, "", 502, ""},
      {"GACHA", "77", 1, Part::PLAIN, "00_hero_icon", 0, ""},
      {"P12", "3", 3, Part::PLAIN, "", 12, "x 3"},
      {"J429", "10", 10, Part::PIECE, "", 0, "x 10"},
      {"O12320", "1", 1, Part::OPTION, "", 0, ""},
      {"HERO", "429", 1, Part::HERO, "", 0, ""},
      {"XYZ", "1", 1, Part::NONE, "", 0, ""},
  };
  for (const auto& c : cases) {
    const auto r = RecommendRewardButton::RewardImageOf(c.kind, c.value, c.count);
    EXPECT_EQ(r.part, c.part) << c.kind;
    EXPECT_EQ(r.sprite, c.sprite) << c.kind;
    EXPECT_EQ(r.itemIcon, c.item) << c.kind;
    EXPECT_EQ(r.label, c.label) << c.kind;
  }
}

TEST_F(ReferralTest, TheLadderShowsTheSampleStateAndClaimsTheDueRowByTap) {
  RecommendPopupDetail& page = Open();
  ASSERT_TRUE(page.row(0) && page.row(1) && page.row(2));
  EXPECT_EQ(page.row(0)->state(), RowState::COMPLETE);
  EXPECT_EQ(page.row(1)->state(), RowState::ENABLE);
  EXPECT_EQ(page.row(2)->state(), RowState::DISABLE);
  EXPECT_EQ(page.enableReward(), 3);
  EXPECT_EQ(page.row(2)->progressLabel()->text(), "4 / 5");
  EXPECT_EQ(page.row(0)->progressLabel()->text(), "1 / 1");  // 4 of 1 held to the step
  EXPECT_FLOAT_EQ(page.row(0)->gauge()->value(), 1.0f);
  EXPECT_EQ(page.submitPanelCaption()->text(), engine::ui::Format(Localization::Get("RECOMMEND_SUBMIT_BUTTON"), 3));
  // A tap on a row that is not due sends nothing; the due row claims and redraws.
  const std::size_t claims = Count("recommend.set.php");
  // The tap itself must land, so the unchanged count below shows that the row ignored it, not that
  // it was missed.
  ASSERT_TRUE(client_.Tap(page.row(2)->gameObject().transform().Find("BG")->gameObject()));
  Idle(0.2);
  EXPECT_EQ(Count("recommend.set.php"), claims);
  // Taken before the tap because a successful claim makes the page ask for its state again, and
  // that second request is awaited too.
  const std::size_t asks = Count("recommend.get.php");
  ASSERT_TRUE(client_.Tap(page.row(1)->gameObject().transform().Find("BG")->gameObject()));
  ASSERT_TRUE(Await("recommend.set.php", claims));
  ASSERT_TRUE(Await("recommend.get.php", asks));
  EXPECT_TRUE(RunUntil([&] { return page.row(1)->state() == RowState::COMPLETE; }));
  // After step 3 is claimed the next step is 5, and 4 friends do not reach it, so nothing is due.
  EXPECT_EQ(page.enableReward(), 0);
}

// A row drawn again in another state shows that state's mark alone: the done mark goes when the
// row is no longer complete (the rows are kept between openings and accounts).
TEST_F(ReferralTest, ARowDrawnAgainShowsOnlyItsNewStatesMark) {
  engine::GameObject* root = engine::GameObject::Create("Rows");
  RecommendRewardButton* row = RecommendRewardButton::Make(*root, 5);
  EXPECT_FALSE(row->completeMark()->activeSelf());
  // COMPLETE comes before both other states, so the same row object has to drop its mark once for
  // ENABLE and once for DISABLE.
  for (const RowState state : {RowState::COMPLETE, RowState::ENABLE, RowState::COMPLETE, RowState::DISABLE}) {
    row->SetRecommendReward(3, 5, state, "G", "100", 1);
    EXPECT_EQ(row->completeMark()->activeSelf(), state == RowState::COMPLETE) << static_cast<int>(state);
  }
  engine::GameObject::Destroy(root);
}

TEST_F(ReferralTest, TheFriendsListsButtonOpensThePageWithTheState) {
  Enter();
  // Set before the friends panel is shown, so the setting is already in place when the panel is
  // drawn.
  CGameManager::Instance().GameData().dicZLSetting.Set("AOS_RECOMMEND_OPEN", 1);
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::FRIEND);
  Settle();
  Idle(0.5);
  const std::size_t asks = Count("recommend.get.php");
  ASSERT_TRUE(client_.Tap("RecommendButton"));
  ASSERT_TRUE(Await("recommend.get.php", asks));
  auto* page = engine::GameObject::FindObjectOfType<RecommendPopupDetail>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(RunUntil([page] { return page->code() == kAccount; }));
  EXPECT_TRUE(PopupUI::IsVisible());
  // The total of 6 is a separate figure from the 4 friends the ladder counts.
  EXPECT_EQ(page->totalLabel()->text(), engine::ui::Format(Localization::Get("RECOMMEND_USER_TOTAL"), 6));
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(ReferralTest, TheOwnCodeIsCopiedAndRefusedAsAnEntry) {
  RecommendPopupDetail& page = Open();
  ASSERT_TRUE(client_.Tap("MyCodeButton"));
  EXPECT_TRUE(page.myCodePanel()->activeSelf());
  ASSERT_TRUE(client_.Tap("Copy"));
  EXPECT_EQ(engine::Clipboard::LastText(), "2002");
  EXPECT_TRUE(Toasted("OPTION_CLIPBOARD_COPY"));
  // Clears the copy notice so the toast checks that follow start from an empty screen.
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap("CloseSub"));
  EXPECT_FALSE(page.innerPopup()->activeSelf());
  ASSERT_TRUE(client_.Tap("SubmitButton"));
  ASSERT_TRUE(page.submitPanel()->activeSelf());
  const std::size_t names = Count("recommend.name.php");
  // "20&02" becomes the player's own 2002 once the "&" is dropped, so it must be refused as such:
  // the text is cleaned before it is compared.
  for (const auto& [typed, key] :
       {std::pair{"", "RECOMMEND_SUBMIT_EMPTY"}, std::pair{"20&02", "RECOMMEND_SUBMIT_MYSELF"}}) {
    page.codeInput()->SetValue(typed);
    ASSERT_TRUE(client_.Tap("Submit"));
    EXPECT_TRUE(Toasted(key)) << typed;
    // Both refusals empty the field and the remembered code, so nothing of the refused entry is
    // left for the next try.
    EXPECT_TRUE(page.codeInput()->value().empty());
    EXPECT_TRUE(page.recommendCode().empty());
    ToastUI::Instance().Hide();
  }
  // Leaves time for a late name request to show up before the count is compared; both refusals
  // must be decided on the device.
  Idle(0.2);
  EXPECT_EQ(Count("recommend.name.php"), names);
}

// A code typed into the entry keeps its first twenty characters.
TEST_F(ReferralTest, TheCodeEntryTakesTwentyCharacters) {
  RecommendPopupDetail& page = Open();
  ASSERT_TRUE(client_.Tap("SubmitButton"));
  // The tap gives the field focus, and the characters then arrive through the input driver. Other
  // tests set the value directly, which does not exercise typing.
  ASSERT_TRUE(client_.Tap(page.codeInput()->gameObject()));
  client_.driver().Type("1234567890123456789012345");
  client_.Frames(2);
  EXPECT_EQ(page.codeInput()->value(), "12345678901234567890");
}

TEST_F(ReferralTest, ACodeIsConfirmedByItsOwnersNameThenWritten) {
  RecommendPopupDetail& page = Open();
  ASSERT_TRUE(client_.Tap("SubmitButton"));
  page.codeInput()->SetValue("1101");
  // The owner's name is asked for first and the write is sent just after ConfirmOK, so each
  // request has its own count.
  const std::size_t names = Count("recommend.name.php");
  ASSERT_TRUE(client_.Tap("Submit"));
  ASSERT_TRUE(Await("recommend.name.php", names));
  ASSERT_TRUE(RunUntil([&] { return page.confirmPanel()->activeSelf(); }));
  EXPECT_FALSE(page.recommendUser().empty());
  // Back to the entry: the input keeps its text.
  ASSERT_TRUE(client_.Tap("ConfirmClose"));
  EXPECT_TRUE(page.submitPanel()->activeSelf());
  EXPECT_EQ(page.codeInput()->value(), "1101");
  ASSERT_TRUE(client_.Tap("Submit"));
  ASSERT_TRUE(RunUntil([&] { return page.confirmPanel()->activeSelf(); }));
  const std::size_t writes = Count("recommend.write.php");
  ASSERT_TRUE(client_.Tap("ConfirmOK"));
  ASSERT_TRUE(Await("recommend.write.php", writes));
  // The caption carries the entries left, 3 at the opening. One accepted code brings it to 2,
  // which shows that the page has refreshed its state after the write.
  EXPECT_TRUE(RunUntil([&] {
    return page.submitPanelCaption()->text() == engine::ui::Format(Localization::Get("RECOMMEND_SUBMIT_BUTTON"), 2);
  }));
  EXPECT_FALSE(page.innerPopup()->activeSelf());
}

// Answers are passed straight to the page's handlers, so each refusal can be tried without
// bringing the sandbox into that state. The steps build on each other and their order matters.
TEST_F(ReferralTest, RefusalsCloseThePageOrTheEntryByTheirReason) {
  RecommendPopupDetail& page = Open();
  // With three codes entered the opener is off and its caption carries 0.
  page.SaveRecommendInfoRefresh(
      R"({"result":1,"recommend":{"code":2002,"mcnt":3,"tcnt":4,"acnt":6,"rewardno":1,"rewards":[]}})");
  EXPECT_FALSE(page.submitButton()->isEnabled());
  EXPECT_EQ(page.submitPanelCaption()->text(), engine::ui::Format(Localization::Get("RECOMMEND_SUBMIT_BUTTON"), 0));
  EXPECT_FALSE(page.row(0)->gameObject().activeSelf());  // no steps: the rows hide
  // The daily limit keeps the entry closed.
  page.OnClick_SubmitButton();
  // The opener is disabled by now, so its handler was called directly instead of through a tap.
  page.ErrorSubmit(R"({"result":2,"reason":"SERVERERROR_RECOMMEND_DAILY_END"})");
  EXPECT_TRUE(Toasted("SERVERERROR_RECOMMEND_DAILY_END"));
  EXPECT_FALSE(page.innerPopup()->activeSelf());
  // Another refusal opens the entry again.
  page.ErrorSubmit(R"({"result":2,"reason":"SERVERERROR_RECOMMEND_ALREADY"})");
  EXPECT_TRUE(page.submitPanel()->activeSelf());
  // An answer that is no JSON keeps the last view.
  page.SaveRecommendInfoRefresh("oops");
  // The unreadable answer leaves the earlier values in place, so the code is still 2002.
  EXPECT_EQ(page.code(), kAccount);
  // A guest is sent out of the page.
  ASSERT_TRUE(PopupUI::IsVisible());
  // This handler acts on the whole page, whereas ErrorSubmit above closes or reopens just the
  // inner entry. The popup was checked as visible first, so its closing can be put down to this
  // call.
  page.ErrorToast(R"({"result":2,"reason":"SERVERERROR_RECOMMEND_GUEST"})");
  EXPECT_TRUE(Toasted("SERVERERROR_RECOMMEND_GUEST"));
  EXPECT_FALSE(PopupUI::IsVisible());
}

}  // namespace
