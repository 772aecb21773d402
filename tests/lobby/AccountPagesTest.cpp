// The options screen's account pages against the sandbox: a coupon pays once, a second
// rename costs its price; and the language and account pages.
#include <cctype>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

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
#include "support/SourceTree.h"

using engine::GameObject;

namespace lobbytest {
namespace {

// Runs the options screen in the lobby with the popup menus registered before a test opens one.
// The server is optional, so a derived fixture can run the same pages without it.
class AccountPages : public LobbyTest {
 protected:
  explicit AccountPages(bool withServer = true) : LobbyTest(withServer) { RegisterGamePopupMenus(); }
  OptionPanel& Open() {
    CLobbyUIManager& m = Enter();
    m.ShowPanel(LobbyMenu::OPTION);
    Settle();
    return *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  }
  // Returns void because ASSERT_TRUE leaves with a plain return. A failure here ends only this
  // helper, and the calling test goes on.
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
  }
  // Loads the lobby and waits until the manager exists, has a current menu, and has finished both
  // its first panel and any switch. It returns a reference, so the wait is checked with
  // EXPECT_TRUE, as ASSERT_TRUE would not compile here.
  CLobbyUIManager& Enter() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(RunUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    return *CLobbyUIManager::Find();
  }
  // HasInstance is asked first, so a test may poll this before any toast has been made.
  bool Toasted(const std::string& text) {
    return ToastUI::HasInstance() && ToastUI::IsVisible() && ToastUI::Instance().descLabel()->text() == text;
  }
};

TEST_F(AccountPages, ASampleCouponPaysOnceAndASecondUseIsRefusedWithThePageStillOpen) {
  CUserData::Instance().userInfoData.nGems = 1200;
  OptionPanel& o = Open();
  int headerRefreshes = 0;
  // Replaces the header refresh hook with a counter, to show that one payment refreshes the header
  // once.
  NetHooks::Current().refreshPlayerStats = [&] { ++headerRefreshes; };
  o.OnClickCoupon();
  ASSERT_TRUE(PopupUI::IsVisible());
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::COUPON)->GetComponent<CouponCodeDetail>();
  ASSERT_NE(page, nullptr);
  // The code is sent with spaces around it and must still be accepted.
  page->SetCode("  SANDBOX100 ");
  page->OnClickSend();
  // The coupon adds 100 to the 1200 gems. Payment and the closing of the popup are awaited
  // separately, so the test does not depend on both falling in the same frame.
  ASSERT_TRUE(RunUntil([] { return CUserData::Instance().userInfoData.nGems == 1300; }));
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
  // The key itself is the expected text: no sample texts are loaded in this test, and a key
  // without a row reads as itself.
  EXPECT_TRUE(Toasted("COUPON_SUCCESS"));
  EXPECT_EQ(headerRefreshes, 1);
  o.OnClickCoupon();
  ASSERT_TRUE(RunUntil([] { return PopupUI::IsVisible(); }));
  // The page found at the first opening is used again, so this also relies on the popup keeping
  // its page object while hidden.
  page->SetCode("SANDBOX100");
  page->OnClickSend();
  // A refusal shows only as a toast: the gems stay at 1300, the popup stays open and the scene
  // does not change.
  ASSERT_TRUE(RunUntil([&] { return Toasted("SERVERERROR_COUPON_USED"); }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1300);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(client_.engine().scenes().activeSceneName(), "LobbyScene");
}

TEST_F(AccountPages, TheFirstRenameIsFreeAndTheSecondCostsItsPrice) {
  CUserData::Instance().userInfoData.nGems = 1200;
  Enter();
  int answers = 0;
  // Receives the server's answers through the bound name "Done" and counts them in the test's own
  // variable. The pointer must be set before the first request, because Done writes through it
  // without a check.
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
  // Each request waits for its answer before the next one goes out, so the gems read afterwards
  // belong to a known rename.
  ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1200);
  // The client says "free" again; the server charges anyway.
  CWWWConnect::Instance().Connect("profile.set.nickname.php?nickname=Warden3&color=0&free=1", &counter->gameObject(),
                                  "Done", "");
  ASSERT_TRUE(RunUntil([&] { return answers == 2; }));
  // The second rename costs 100, from 1200 to 1100, even though the request carries free=1.
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, 1100);
  // Searches within the stored name, so other text around the nickname is allowed.
  EXPECT_NE(CUserData::Instance().userInfoData.strName.find("Warden3"), std::string::npos);
}

class LocalPages : public AccountPages {
 protected:
  LocalPages() : AccountPages(false) {}
};

TEST_F(LocalPages, AGuestsAccountButtonOpensTheLinkPageWhichSaysGuestOnlyAndOffersTheLogout) {
  // AccountPages hides the base fixture's Enter and Settle with its own, so the base versions have
  // to be named in full.
  CLobbyUIManager& m = LobbyTest::Enter();
  m.ShowPanel(LobbyMenu::OPTION);
  LobbyTest::Settle();
  OptionPanel& o = *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  // For a guest this button opens the link page and does not log out; only the logout on that page
  // leads back to the splash.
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
  // The texts must be loaded before the page is built, or its captions would be keys.
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  LobbyTest::Enter();
  PopupUI::Instance().ShowSelectLanguagePopup();
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::LANGUAGE)->GetComponent<LanguagePage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(LanguagePage::Locales().size(), 13u);
  // Each button reads its language's name in the game's words, not the locale's code.
  for (const std::string& locale : LanguagePage::Locales()) {
    // The buttons under "Frame" are named by locale code, which ties each caption to its locale.
    engine::Transform* frame = page->gameObject().transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    engine::Transform* button = frame->Find(locale);
    ASSERT_NE(button, nullptr) << locale;
    auto* caption = button->gameObject().GetComponentInChildren<engine::ui::Label>();
    ASSERT_NE(caption, nullptr) << locale;
    // This comparison alone would also pass for a missing row, since the lookup then returns the
    // key on both sides. The LooksLikeKey check catches that case.
    EXPECT_EQ(caption->text(), engine::ui::Localization::Get(LanguagePage::NameKey(locale))) << locale;
    EXPECT_FALSE(engine::ui::ScreenCheck::LooksLikeKey(caption->text())) << locale << ": " << caption->text();
  }
  client_.Frames(30);
  ASSERT_TRUE(client_.Tap("Korean"));
  // Both the stored choice and the locale in use must change; the splash then shows that the
  // client has started again.
  EXPECT_EQ(engine::StoredSettings::Current().GetString("ZL_Locale", ""), "KO_KR");
  EXPECT_EQ(engine::ui::Localization::locale(), "KO_KR");
  ASSERT_TRUE(client_.FramesUntil([] { return GameObject::Find("splash") != nullptr; }, 900));
}

// The sample Korean table reads every key of the English one: its own row with the English
// row's "{0}" holes and colour marks, or the English row in its place; a key neither has still
// shows as itself.
TEST(SampleTexts, EveryEnglishKeyReadsInKoreanWithTheEnglishHolesAndMarks) {
  ASSERT_TRUE(testsupport::LoadSampleTexts("KO_KR"));
  const auto rows = engine::ui::Localization::ParseCsv(
      testsupport::SourceText("sandbox/data/localization/Localization_EN_US.csv"));
  // Guards against a table that was read empty or cut short, with which the loop below would pass
  // without testing much.
  ASSERT_GT(rows.size(), 1000u);
  // The holes and marks of a text, in order of kind: what a translation keeps.
  const auto slots = [](const std::string& text) {
    static const std::regex slot(R"(\{[0-9]+(:[^}]*)?\}|\[([0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?|-)\])");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it) {
      std::string s = it->str();
      for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out.insert(s);
    }
    return out;
  };
  // Counts rows whose shown text differs from the English, or whose English is empty. The limit of
  // nine tenths leaves room for texts that are the same in both languages: 2000 rows need more
  // than 1800.
  std::size_t korean = 0;
  // Starts at 1 to pass over the header row.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() < 2 || rows[r][0].empty()) continue;
    const std::string& key = rows[r][0];
    std::string english = rows[r][1];
    // The table writes a line break as a backslash and an n. Without this change, an English row
    // shown in place of a Korean one would differ from it and be counted as Korean.
    for (std::size_t at; (at = english.find("\\n")) != std::string::npos;) english.replace(at, 2, "\n");
    const std::string shown = engine::ui::Localization::Get(key);
    EXPECT_TRUE(engine::ui::Localization::Exists(key)) << key;
    if (shown != english || english.empty()) ++korean;
    EXPECT_EQ(slots(shown), slots(english)) << key << ": " << shown;
  }
  // The Korean table is complete for the sample texts: its rows, not the English ones, are read.
  EXPECT_GT(korean, rows.size() * 9 / 10);
  EXPECT_EQ(engine::ui::Localization::Get("NO_SUCH_TEXT_KEY"), "NO_SUCH_TEXT_KEY");
}

// After the switch to Korean the main screen reads in Korean: no label shows a key.
TEST_F(LocalPages, AKoreanMainScreenShowsNoKey) {
  ASSERT_TRUE(testsupport::LoadSampleTexts("KO_KR"));
  LobbyTest::Enter();
  LobbyTest::Settle();
  Seconds(2);
  std::size_t shown = 0;
  for (engine::ui::Label* l : GameObject::FindObjectsOfType<engine::ui::Label>()) {
    // Labels that are not on screen are left out, so only what a player could see is judged.
    if (!l->gameObject().activeInHierarchy()) continue;
    ++shown;
    EXPECT_FALSE(engine::ui::ScreenCheck::LooksLikeKey(l->shownText()))
        << l->gameObject().name() << ": " << l->shownText();
  }
  // Makes sure that labels were really examined, as an empty screen would pass the loop.
  EXPECT_GT(shown, 10u);
  // English text would also pass the key check, so one known Korean word proves which table is in
  // use.
  EXPECT_EQ(engine::ui::Localization::Get("MAIN_SIDE_QUEST"), "퀘스트");
}

}  // namespace
}  // namespace lobbytest
