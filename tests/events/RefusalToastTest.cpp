// Screens of several wings answering a refused request against the sandbox: the queue hands the
// refusal (result 2 with its reason) to the screen's failure method by name, and the screen
// toasts that reason in the player's words. One case per screen, each with its own reason.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "events/EventsSetup.h"
#include "events/quests/DailyMissionDetail.h"
#include "events/quests/QuestPopupUI.h"
#include "gacha/summon/SummonSetup.h"
#include "lobby/LobbyFixture.h"
#include "net/CWWWConnect.h"
#include "net/commands/WorldCommands.h"
#include "shop/ShopSetup.h"
#include "support/SampleTexts.h"

namespace {

class RefusalToastTest : public lobbytest::LobbyTest {
 protected:
  RefusalToastTest()
      : LobbyTest(true, [] {
          events::InstallMissions();
          gacha::InstallSummon();
          shop::InstallShop();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nLevel = 25;
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  engine::GameObject* Menu(LobbyMenu menu) {
    CLobbyUIManager::Find()->ShowPanel(menu);
    EXPECT_TRUE(RunUntil([menu] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m->CurrentManu() == menu && !m->IsPanelSwitch();
    }));
    return CLobbyUIManager::Find()->Panel(menu);
  }
};

TEST_F(RefusalToastTest, EachScreenToastsTheReasonOfItsRefusal) {
  Enter();
  // A code redeemed once is refused as used the second time; an unknown one as invalid.
  CWWWConnect::Instance().Connect(net::world::CouponText("SANDBOX100"), nullptr, "", "");
  ASSERT_TRUE(AwaitAnswers());
  struct Case {
    const char* screen;
    std::function<engine::GameObject*()> open;
    const char* failMethod;
    const char* code;
    const char* reason;
  };
  const Case cases[] = {
      {"mission list", [&] { return Menu(LobbyMenu::MISSION); }, "ClaimRefused", "SANDBOX100",
       "SERVERERROR_COUPON_USED"},
      {"summon screen", [&] { return Menu(LobbyMenu::GACHA); }, "FailGacha", "NO-SUCH-CODE",
       "SERVERERROR_COUPON_INVALID"},
      {"shop", [&] { return Menu(LobbyMenu::SHOP); }, "FailOptionCardGacha", "SANDBOX100", "SERVERERROR_COUPON_USED"},
      {"daily missions",
       [&]() -> engine::GameObject* {
         events::QuestPopupUI::Instance().ShowDailyMission(true, nullptr, "");
         EXPECT_TRUE(AwaitAnswers());
         auto* d = events::QuestPopupUI::Instance().dailyMission();
         return d ? &d->gameObject() : nullptr;
       },
       "ClaimRefused", "NO-SUCH-CODE", "SERVERERROR_COUPON_INVALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    engine::GameObject* screen = c.open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(AwaitAnswers());
    if (ToastUI::HasInstance()) ToastUI::Instance().Hide();
    ASSERT_TRUE(Toast().empty());
    CWWWConnect::Instance().Connect(net::world::CouponText(c.code), screen, "", c.failMethod);
    ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), engine::ui::Localization::Get(c.reason));
    EXPECT_NE(Toast(), c.reason) << "the reason shows in the player's words";
  }
}

}  // namespace
