// The options screen's account pages against the sandbox: a coupon pays once, a second
// rename costs its price; and the language and account pages.
#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScreenCheck.h"
#include "gameui/popups/AccountPages.h"
#include "gameui/popups/GamePopupMenus.h"
#include "lobby/OptionPanel.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/account/CouponCodeDetail.h"
#include "support/SampleTexts.h"

using engine::GameObject;

namespace lobbytest {
namespace {

class AccountPages : public LobbyTest {
 protected:
  explicit AccountPages(bool withServer = true) : LobbyTest(withServer) { RegisterGamePopupMenus(); }
  OptionPanel& Open() {
    CLobbyUIManager& m = Enter();
    m.ShowPanel(LobbyMenu::OPTION);
    Settle();
    return *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  }
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
  }
  CLobbyUIManager& Enter() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(RunUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    return *CLobbyUIManager::Find();
  }
  bool Toasted(const std::string& text) {
    return ToastUI::HasInstance() && ToastUI::IsVisible() && ToastUI::Instance().descLabel()->text() == text;
  }
};

TEST_F(AccountPages, ASampleCouponPaysOnceAndASecondUseIsRefusedWithThePageStillOpen) {
  CUserData::Instance().userInfoData.nGems = 1200;
  OptionPanel& o = Open();
  int headerRefreshes = 0;
  NetHooks::Current().refreshPlayerStats = [&] { ++headerRefreshes; };
  o.OnClickCoupon();
  ASSERT_TRUE(PopupUI::IsVisible());
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::COUPON)->GetComponent<CouponCodeDetail>();
  ASSERT_NE(page, nullptr);
  page->SetCode("  SANDBOX100 ");
  page->OnClickSend();
  ASSERT_TRUE(RunUntil([] { return CUserData::Instance().userInfoData.nGems == 1300; }));
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
  EXPECT_TRUE(Toasted("COUPON_SUCCESS"));
  EXPECT_EQ(headerRefreshes, 1);
  o.OnClickCoupon();
  ASSERT_TRUE(RunUntil([] { return PopupUI::IsVisible(); }));
  page->SetCode("SANDBOX100");
  page->OnClickSend();
  ASSERT_TRUE(RunUntil([&] { return Toasted("SERVERERROR_COUPON_USED"); }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1300);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(client_.engine().scenes().activeSceneName(), "LobbyScene");
}

TEST_F(AccountPages, TheFirstRenameIsFreeAndTheSecondCostsItsPrice) {
  CUserData::Instance().userInfoData.nGems = 1200;
  Enter();
  int answers = 0;
  struct Counter : engine::Component {
    ENGINE_COMPONENT(Counter, engine::Component)
   public:
    static void Bind(engine::ClassBinder<Counter>& b) { b.Method("Done", &Counter::Done); }
    void Done(const std::string&) { ++*count; }
    int* count = nullptr;
  };
  Counter* counter = GameObject::Create("Renames")->AddComponent<Counter>();
  counter->count = &answers;
  CWWWConnect::Instance().Connect("profile.set.nickname.php?nickname=Warden2&color=0&free=1", &counter->gameObject(),
                                  "Done", "");
  ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1200);
  // The client says "free" again; the server charges anyway.
  CWWWConnect::Instance().Connect("profile.set.nickname.php?nickname=Warden3&color=0&free=1", &counter->gameObject(),
                                  "Done", "");
  ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1100);
  EXPECT_NE(CUserData::Instance().userInfoData.strName.find("Warden3"), std::string::npos);
}

class LocalPages : public AccountPages {
 protected:
  LocalPages() : AccountPages(false) {}
};

TEST_F(LocalPages, AGuestsAccountButtonOpensTheLinkPageWhichSaysGuestOnlyAndOffersTheLogout) {
  CLobbyUIManager& m = LobbyTest::Enter();
  m.ShowPanel(LobbyMenu::OPTION);
  LobbyTest::Settle();
  OptionPanel& o = *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  o.OnClickLogOut();
  ASSERT_TRUE(PopupUI::IsVisible());
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::ACCOUNT_LINK)->GetComponent<AccountInfoPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->descLabel()->text(), "ACCOUNT_GUEST_ONLY");
  EXPECT_TRUE(page->offersLogout());
  page->OnClickLogOut();
  ASSERT_TRUE(client_.FramesUntil([] { return GameObject::Find("splash") != nullptr; }, 900));
}

TEST_F(LocalPages, ChoosingALanguageStoresItAndStartsTheClientAgainInIt) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  LobbyTest::Enter();
  PopupUI::Instance().ShowSelectLanguagePopup();
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::LANGUAGE)->GetComponent<LanguagePage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(LanguagePage::Locales().size(), 13u);
  // Each button reads its language's name in the game's words, not the locale's code.
  for (const std::string& locale : LanguagePage::Locales()) {
    engine::Transform* frame = page->gameObject().transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    engine::Transform* button = frame->Find(locale);
    ASSERT_NE(button, nullptr) << locale;
    auto* caption = button->gameObject().GetComponentInChildren<engine::ui::Label>();
    ASSERT_NE(caption, nullptr) << locale;
    EXPECT_EQ(caption->text(), engine::ui::Localization::Get(LanguagePage::NameKey(locale))) << locale;
    EXPECT_FALSE(engine::ui::ScreenCheck::LooksLikeKey(caption->text())) << locale << ": " << caption->text();
  }
  client_.Frames(30);
  ASSERT_TRUE(client_.Tap("Korean"));
  EXPECT_EQ(engine::StoredSettings::Current().GetString("ZL_Locale", ""), "KO_KR");
  EXPECT_EQ(engine::ui::Localization::locale(), "KO_KR");
  ASSERT_TRUE(client_.FramesUntil([] { return GameObject::Find("splash") != nullptr; }, 900));
}

}  // namespace
}  // namespace lobbytest
