// The reward token game of the common popup's reward menu: rewards come out in list order
// whatever token is tapped, a bomb or the fourth reward ends the taps, the rest open by
// themselves a second later, and only currencies brought out by a tap are reported.
#include "PopupsFixture.h"

using popuptest::PopupsTest;
using Face = DropTessarScript::Face;

namespace {

class TokenGameTest : public PopupsTest {
 protected:
  LobbyRewardPopupDetail* Open(const std::vector<std::string>& codes, engine::GameObject* receiver = nullptr) {
    PopupUI::Instance().ShowRewardPopup(codes, receiver, "StatUpdate");
    engine::GameObject* panel = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::REWARD);
    return panel ? panel->GetComponent<LobbyRewardPopupDetail>() : nullptr;
  }
  DropTessarScript& Token(LobbyRewardPopupDetail* page, int i) { return *page->tokens()[static_cast<std::size_t>(i)]; }
};

TEST_F(TokenGameTest, BombEndsTheTapsAndTheRestOpenInTokenOrderASecondLater) {
  LobbyRewardPopupDetail* page = Open({"C100", "X", "G5", "P12_3", "J101_2", "F30", "H7", "W5@7_1", "O10203"});
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->tokens().size(), 9u);
  EXPECT_FALSE(page->nextShown());
  page->OnClickTessar(Token(page, 4));
  EXPECT_TRUE(Token(page, 4).m_isOpen);
  EXPECT_EQ(Token(page, 4).countLabel()->text(), "x100");
  EXPECT_TRUE(Token(page, 4).successShown());
  EXPECT_TRUE(Token(page, 4).selectShown());
  page->OnClickTessar(Token(page, 0));
  EXPECT_EQ(Token(page, 0).face(), Face::BOMB);
  EXPECT_TRUE(Token(page, 0).failShown());
  EXPECT_TRUE(page->isFail());
  // Taps during the wait are ignored.
  page->OnClickTessar(Token(page, 1));
  EXPECT_FALSE(Token(page, 1).m_isOpen);
  EXPECT_EQ(page->value(), 2);
  Frames(45);  // 0.9 s
  EXPECT_FALSE(Token(page, 1).m_isOpen);
  Frames(6);
  for (DropTessarScript* t : page->tokens()) EXPECT_TRUE(t->m_isOpen);
  EXPECT_EQ(page->value(), 9);
  // Token 1 is the first closed one in token order: it gets the gem code, and so on.
  EXPECT_EQ(Token(page, 1).countLabel()->text(), "x5");
  EXPECT_FALSE(Token(page, 1).selectShown()) << "no select effect when opening by itself";
  EXPECT_EQ(Token(page, 2).countLabel()->text(), "x3");
  EXPECT_EQ(Token(page, 3).countLabel()->text(), "x2");
  EXPECT_EQ(Token(page, 5).countLabel()->text(), "x30");
  EXPECT_EQ(Token(page, 6).face(), Face::HERO);
  EXPECT_EQ(Token(page, 7).face(), Face::WEAPON);
  EXPECT_EQ(Token(page, 7).weaponEdge()->spriteName(), "weapon_edge_04");
  EXPECT_TRUE(Token(page, 7).weaponSuccessShown(3));
  EXPECT_EQ(Token(page, 8).face(), Face::OPTION);
  EXPECT_TRUE(page->nextShown());
  EXPECT_EQ(currencyEvents, (std::vector<std::string>{"GET_COIN:MESSAGE_BONUS_COIN"}))
      << "the gem came out by itself and is not reported";
  EXPECT_EQ(haptics, 2);
  EXPECT_TRUE(notices.empty()) << "the token game never broadcasts";
}

TEST_F(TokenGameTest, FourthRewardEndsTheTapsAndAnOpenTokenIsNoTap) {
  engine::GameObject* receiver = &MakeReceiver()->gameObject();
  LobbyRewardPopupDetail* page = Open({"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9"}, receiver);
  ASSERT_NE(page, nullptr);
  page->OnClickTessar(Token(page, 8));
  page->OnClickTessar(Token(page, 8));  // already open: nothing, the index stays
  EXPECT_EQ(page->value(), 1);
  EXPECT_EQ(page->successCount(), 1);
  for (int i = 0; i < 3; ++i) page->OnClickTessar(Token(page, i));
  EXPECT_EQ(page->successCount(), 4);
  page->OnClickTessar(Token(page, 5));  // the game has ended
  EXPECT_FALSE(Token(page, 5).m_isOpen);
  EXPECT_EQ(page->value(), 4);
  Frames(51);
  EXPECT_EQ(Token(page, 3).countLabel()->text(), "x5");
  EXPECT_EQ(Token(page, 7).countLabel()->text(), "x9");
  EXPECT_EQ(currencyEvents, (std::vector<std::string>{"GET_GEM:MESSAGE_BONUS_GEM"}));
  // OK on the page answers the mailbox's receiver.
  page->OnPressOk();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(receiver->GetComponent<popuptest::Receiver>()->calls, (std::vector<std::string>{"StatUpdate"}));
}

TEST_F(TokenGameTest, ShortListOpensTheLeftoverTokensAsBombsAndANewGameStartsClean) {
  LobbyRewardPopupDetail* page = Open({"C10", "C20"});
  ASSERT_NE(page, nullptr);
  page->OnClickTessar(Token(page, 0));
  page->OnClickTessar(Token(page, 1));
  page->OnClickTessar(Token(page, 2));  // no code left: a bomb, not a crash
  EXPECT_TRUE(page->isFail());
  Frames(51);
  for (DropTessarScript* t : page->tokens()) EXPECT_TRUE(t->m_isOpen);
  EXPECT_EQ(Token(page, 8).face(), Face::BOMB);
  EXPECT_EQ(currencyEvents.size(), 1u);
  // The next game on the same page: every token face down, no mark of the last game kept.
  PopupUI::Instance().Hide();
  currencyEvents.clear();
  page = Open({"X", "G1", "G1", "G1", "G1", "G1", "G1", "G1", "G1"});
  for (DropTessarScript* t : page->tokens()) {
    EXPECT_FALSE(t->m_isOpen);
    EXPECT_TRUE(t->capShown());
    EXPECT_FALSE(t->successShown() || t->failShown() || t->selectShown());
  }
  EXPECT_FALSE(page->nextShown());
  page->OnClickTessar(Token(page, 0));
  Frames(51);
  EXPECT_TRUE(currencyEvents.empty()) << "the coins of the last game are not reported again";
}

TEST_F(TokenGameTest, PrismHeroShowsItsPrismSuccess) {
  LobbyRewardPopupDetail* page = Open({"H506", "X", "X", "X", "X", "X", "X", "X", "X"});
  ASSERT_NE(page, nullptr);
  DropTessarScript& token = Token(page, 0);
  token.SetHeroTessar(506, true, 0);
  token.ShowSuccessEffect();
  EXPECT_TRUE(token.prismSuccessShown()) << "hero 506 always carries one prism";
  EXPECT_FALSE(token.successShown());
  token.SetNone();
  token.SetHeroTessar(7, true, 0);
  token.ShowSuccessEffect();
  EXPECT_TRUE(token.successShown());
  EXPECT_FALSE(token.prismSuccessShown());
}

}  // namespace
