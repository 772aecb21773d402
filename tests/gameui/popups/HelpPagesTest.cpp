// The help button's types, the paid skill change, the FAQ page's web view and support mail,
// and the name-edit page reached through the popup.
#include "PopupsFixture.h"
#include "core/base/CoreHooks.h"
#include "core/ui/HelpDetail.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Label.h"
#include "gameui/popups/HelpButton.h"
#include "gameui/popups/SettlementTime.h"
#include "gameui/popups/SkillChangeDetail.h"
#include "net/account/NickNameEditPopup.h"

using engine::GameObject;
using Menu = PopupUI::PopupMenu;
using popuptest::PopupsTest;
using popuptest::Receiver;

namespace {

// Looks the panel up anew on each call and gives null when the popup has no help panel, so a test
// can assert on it before reading labels.
HelpDetail* Help() {
  GameObject* panel = PopupUI::Instance().MenuPanel(Menu::HELP);
  return panel ? panel->GetComponent<HelpDetail>() : nullptr;
}

TEST(SettlementTime, TheSettlementHourInTheDevicesZone) {
  const long long noon = 1767182400;  // 2025-12-31 12:00 UTC
  struct Case {
    int hour, offset;
    const char* text;
  };
  // The hour is in UTC and the offset in seconds. 15 + 9 gives 24, which wraps to 00:00; 0 minus 5
  // h 30 min falls on the day before as 18:30, so half-hour zones and negative results are both
  // covered.
  for (const Case& c :
       {Case{15, 9 * 3600, "00:00"}, Case{15, 0, "15:00"}, Case{0, -5 * 3600 - 1800, "18:30"}, Case{23, 3600, "00:00"}})
    EXPECT_EQ(DailySettlementTimeAt(c.hour, noon, c.offset), c.text) << c.hour << " " << c.offset;
}

// The button's type is the tail of its text keys: RANK_WORLD reads HELP_TITLE_RANK_WORLD and
// HELP_DESC_RANK_WORLD. Some types take another route, a toast or a picture tutorial, and the
// later steps cover those.
TEST_F(PopupsTest, HelpButtonTypes) {
  AddText(
      "HELP_TITLE_RANK_WORLD,World ranking\nHELP_DESC_RANK_WORLD,How it works\n"
      "HELP_TITLE_ARENA_PLAY_INFO,Arena\nHELP_DESC_ARENA_PLAY_INFO,Settles daily at {0}.\n"
      "HELP_DESC_ARENA_CHAMPION_BAN,Two kinds are banned.\n");
  GameObject* o = GameObject::Create("Help");
  auto* button = o->AddComponent<HelpButton>();
  button->strHelpType = "RANK_WORLD";
  button->OnClick();
  ASSERT_NE(Help(), nullptr);
  EXPECT_EQ(Help()->titleLabel()->text(), "World ranking");
  EXPECT_EQ(Help()->descLabel()->text(), "How it works");
  // The popup is hidden after each step, so that the later visibility checks speak of the newest
  // click and not of a page left open.
  PopupUI::Instance().Hide();

  // The {0} of the arena text is filled from this setting, an hour in UTC: 15:00 on a device nine
  // hours ahead reads 00:00.
  tables().dicZLSetting.Set("RANKING_TIME", 15);
  engine::WallClock::SetZoneOffset(9 * 3600);
  button->strHelpType = "ARENA_PLAY_INFO";
  button->OnClick();
  EXPECT_EQ(Help()->descLabel()->text(), "Settles daily at 00:00.");
  PopupUI::Instance().Hide();

  button->strHelpType = "ARENA_CHAMPION_BAN";
  button->OnClick();
  // This type answers with a toast and opens no popup, so both layers are checked.
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "Two kinds are banned.");

  // The picture tutorials belong to the lobby; until its page is registered nothing opens.
  button->strHelpType = "TEAM_COST";
  button->OnClick();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(Logged("PIC_TUTORIAL"));
}

TEST_F(PopupsTest, SkillChangeIsConfirmedOnlyWhenThePlayerCanPay) {
  // The price text is a currency letter and an amount: G50 asks for 50 gems, set against the
  // player's nGems below.
  AddPrice(SkillChangeDetail::kPriceCode, "G50");
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  CUserData::Instance().userInfoData.nGems = 20;
  popup.ShowSkillChangePopup(&r->gameObject(), "OnChange", "OnBack");
  // The page pointer is kept through the later shows, since the popup reuses the panel.
  auto* page = popup.MenuPanel(Menu::SKILL_CHANGE)->GetComponent<SkillChangeDetail>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->priceLabel()->text(), "x50");
  // With 20 gems against a price of 50, OK must neither close the popup nor send OnChange.
  page->OnClickOkButton();
  EXPECT_TRUE(PopupUI::IsVisible()) << "the shortage is reported and the popup stays";
  EXPECT_TRUE(r->calls.empty());
  CUserData::Instance().userInfoData.nGems = 80;
  // 80 gems cover the 50, so the same button on the same open popup now closes it and sends the
  // stored OK method once.
  page->OnClickOkButton();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnChange"}));
  // Close answers the stored cancel method.
  popup.ShowSkillChangePopup(&r->gameObject(), "OnChange", "OnBack");
  page->OnClickClose();
  // The receiver's list is not cleared between steps, so OnChange from the purchase still stands
  // before OnBack.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnChange", "OnBack"}));
  // With no price entry the label reads 0 and nothing can be bought.
  tables().dicItemPriceData = {};
  // The price is read when the popup is shown, so it is shown again after the table is emptied.
  popup.ShowSkillChangePopup(&r->gameObject(), "OnChange", "OnBack");
  EXPECT_EQ(page->priceLabel()->text(), "x0");
  // The player still holds 80 gems, so a missing price taken as a price of 0 would let the change
  // through for free; the call count staying at 2 shows that it does not.
  page->OnClickOkButton();
  EXPECT_EQ(r->calls.size(), 2u);
}

TEST_F(PopupsTest, BackKeyOnTheSkillChangePageCancelsExceptInTheTutorial) {
  Receiver* r = MakeReceiver();
  PopupUI::Instance().ShowSkillChangePopup(&r->gameObject(), "OnChange", "OnBack");
  // The hook stands in for the game's tutorial flag. The press made under it must leave the popup
  // open, because the second press below is answered by that same popup.
  CoreHooks::Current().isTutorial = [] { return true; };
  driver().BackKey();
  Frames(3);
  EXPECT_TRUE(r->calls.empty());
  // An empty hook counts as no tutorial, so the next press cancels through OnBack.
  CoreHooks::Current().isTutorial = {};
  driver().BackKey();
  Frames(2);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"OnBack"}));
}

TEST_F(PopupsTest, FaqOpensItsPageAndASupportMailWithoutPlusSigns) {
  AddText(
      "FAQ_URL,https://help.example.test/faq\nCUSTOMER_SERVICE_EMAIL,support@example.test\n"
      "OPTION_CUSTOMER_SERVICE_MAIL_TITLE,Help for {0}\nOPTION_CUSTOMER_SERVICE_MAIL_TEXT,Tell us more & thanks\n");
  UserInfo& u = CUserData::Instance().userInfoData;
  // The name carries a space and a plus sign because both need escaping in a mail link. Form-style
  // encoding would write the space as a plus, which a mailto link keeps as a literal plus.
  u.strRealName = "Knight + Co";
  u.nUserId = 1234;
  CWWWConnect::m_currentServer.strName = "World 2";
  PopupUI::Instance().ShowFAQPPopup(nullptr, "", "", {});
  auto* faq = PopupUI::Instance().MenuPanel(Menu::FAQ)->GetComponent<FAQPopup>();
  ASSERT_NE(faq, nullptr);
  faq->OnClickFAQ();
  faq->OnClickCustomerService();
  // The fixture's web view and mail hooks record into the same list, so the order of the two
  // clicks decides the indexes: the FAQ page first, the mail second.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://help.example.test/faq");
  const std::string& mail = opened[1];
  EXPECT_EQ(mail.rfind("mailto:support@example.test?subject=Help%20for%20Knight%20%2B%20Co&body=UserID%20%3A%20Knight",
                       0),
            0u)
      << mail;
  EXPECT_EQ(mail.find('+'), std::string::npos);
  EXPECT_EQ(mail.find(' '), std::string::npos);
  // %0A is a line break: the server line ends, an empty line follows, and then comes the support
  // text with its own & written as %26.
  EXPECT_NE(mail.find("%0AServer%20%3A%20World%202%0A%0ATell%20us%20more%20%26%20thanks"), std::string::npos) << mail;
  // The expected id is built with the game's own encoder, so this checks that the name and the
  // encoded id appear together, not what the encoded id looks like.
  EXPECT_NE(mail.find(FAQPopup::EscapeMailText("Knight + Co(" + CUtils::EncodingUserId(1234) + ")")),
            std::string::npos);
  // The search begins one character past the & that opens the body field, so a further raw & would
  // be found; it would cut the body short in a mail program.
  EXPECT_EQ(mail.find("&", mail.find("&body=") + 1), std::string::npos) << "the body's own & is escaped";
  faq->OnClickClose();
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(PopupsTest, NameEditRequestsReachTheAccountPage) {
  AddText("NICKNAME_EDIT_TITLE,Change name\nGUILDNAME_EDIT_TITLE,Change guild name\n");
  Receiver* r = MakeReceiver();
  PopupUI& popup = PopupUI::Instance();
  popup.ShowNicknameEditPopup(&r->gameObject(), "OnChange");
  auto* page = popup.MenuPanel(Menu::NICKNAME_EDIT)->GetComponent<NickNameEditPopup>();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->isGuildMode());
  EXPECT_EQ(page->titleLabel()->text(), "Change name");
  // The popup keeps the receiver's method by name until an answer is given.
  EXPECT_EQ(popup.okFunction(), "OnChange");
  popup.Hide();
  popup.ShowGuildnameEditPopup("Night Owls", 4, true, &r->gameObject(), "OnChange");
  // Both requests share one page, so the second has to switch its mode as well as fill in the
  // guild's values: 4 is the colour id and true marks the change as free.
  EXPECT_EQ(popup.MenuPanel(Menu::NICKNAME_EDIT)->GetComponent<NickNameEditPopup>(), page) << "one panel for both";
  EXPECT_TRUE(page->isGuildMode());
  EXPECT_TRUE(page->isFree());
  EXPECT_EQ(page->colorId(), 4);
}

}  // namespace
