// The main screen's hero-choice and purchase-reward buttons with the whole client installed:
// each opens the real screen (the hero choice popup on its pick page, the purchase-bonus board
// of the common popup), not the recording stand-in.
#include <gtest/gtest.h>

#include "app/ClientSetup.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbySetup.h"
#include "lobby/main/MainPanel.h"
#include "shop/offers/PurchaseRewardPopup.h"
#include "shop/offers/ShopUI2.h"
#include "support/HeadlessClient.h"

namespace {

// The lobby on the virtual clock with no world server (commands are dropped).
class OffersSideButtonsTest : public ::testing::Test {
 protected:
  // The fixed frame length and seed make runs repeatable. The links and the client are installed
  // before any test loads the lobby scene.
  OffersSideButtonsTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    lobby::InstallLobbyLinks();
    app::InstallClient();
    lobby::RegisterLobbyScene(client_.engine().scenes());
    // A bare object stands in for the splash screen, so a switch to that scene finds something to
    // load.
    client_.engine().scenes().Register("SplashScene", [] { engine::GameObject::Create("splash"); });
    UserInfo& u = CUserData::Instance().userInfoData;
    // With no server to answer, the account is filled in by hand.
    u.nUserId = 1101;
    u.strName = "Warden";
    u.nLevel = 10;
    u.isClearList = true;
    CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  }
  // Each call loads the lobby scene again, so a panel from an earlier call must not be used
  // afterwards. The wait is checked with EXPECT because ASSERT can't be used in a function that
  // returns a value.
  MainPanel& Main() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(client_.FramesUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      // A menu being chosen isn't enough: the first panel must also have settled and no panel
      // switch may be running, or the test would act on a lobby still in motion.
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    return *CLobbyUIManager::Find()->Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>();
  }
  testsupport::HeadlessClient client_;
};

TEST_F(OffersSideButtonsTest, TheButtonsOpenTheRealScreens) {
  EventInfo bonus;
  bonus.nEventType = GameEventType::ADD_PURCHASE_BONUS;
  // A start in 2000 and an end in 2099 keep the event running whatever the clock says.
  bonus.nSDate = 2000010100;
  bonus.nEDate = 2099010100;
  bonus.nDays = 7;
  // Set before Main(), so the lobby is already built with the event in place.
  CUserData::Instance().userInfoData.eventList = {bonus};
  MainPanel& main = Main();
  auto& standIn = *LobbyHooks::Current().neighbours.mainScreens->standIn;

  // Calls the handler by name, past the button itself, so this test says nothing about whether the
  // button shows or can be tapped.
  main.gameObject().SendMessage("OnClickSuperChoiceEventReward");
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_TRUE(shop::ShopUI2::IsVisible());
  EXPECT_TRUE(shop::ShopUI2::Instance().i_objSuperChoice->activeSelf());
  EXPECT_FALSE(standIn.Called("Open SuperChoice"));
  shop::ShopUI2::Instance().Hide();
  client_.Steps(3, 1.0 / 60.0);

  main.gameObject().SendMessage("OnClickEventReward");
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(PopupUI::IsVisible());
  auto* board = engine::GameObject::FindObjectOfType<shop::PurchaseRewardPopup>();
  ASSERT_NE(board, nullptr);
  EXPECT_GT(board->m_nRemainTime, 0);
}

// Each button shows only while its event runs, and a tap on it (where the player sees it)
// opens its screen.
TEST_F(OffersSideButtonsTest, EachButtonShowsWhileItsEventRunsAndATapOpensItsScreen) {
  auto event = [](GameEventType type) {
    EventInfo e;
    e.nEventType = type;
    e.nSDate = 2000010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    return e;
  };
  {
    // The event list is still empty on this first entry. The block keeps the panel's reference
    // from being used after the next Main() reloads the scene.
    MainPanel& none = Main();
    EXPECT_FALSE(none.i_objEventReward.button->activeSelf());
    EXPECT_FALSE(none.i_objSuperChoiceEventReward.button->activeSelf());
  }
  CUserData::Instance().userInfoData.eventList = {event(GameEventType::ADD_PURCHASE_BONUS),
                                                  event(GameEventType::CHOICE_HEROES)};
  MainPanel& main = Main();
  // 120 frames of 1/60 s are two seconds of game time.
  client_.Steps(120, 1.0 / 60.0);  // the second entry's fade clears
  // Stricter than activeSelf above: the parents must be active too, as the player has to see the
  // button.
  ASSERT_TRUE(main.i_objEventReward.button->activeInHierarchy());
  ASSERT_TRUE(main.i_objSuperChoiceEventReward.button->activeInHierarchy());

  // The tap itself is asserted, so the test stops here if it can't be delivered to the icon.
  ASSERT_TRUE(client_.Tap(main.i_objSuperChoiceEventReward.button->transform().Find("Icon")->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_TRUE(shop::ShopUI2::IsVisible());
  EXPECT_TRUE(shop::ShopUI2::Instance().i_objSuperChoice->activeSelf());
  // Closed before the second tap, so this screen can't lie over the other button.
  shop::ShopUI2::Instance().Hide();
  client_.Steps(3, 1.0 / 60.0);

  ASSERT_TRUE(client_.Tap(main.i_objEventReward.button->transform().Find("Icon")->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(PopupUI::IsVisible());
  auto* board = engine::GameObject::FindObjectOfType<shop::PurchaseRewardPopup>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->gameObject().activeInHierarchy());
}

}  // namespace
