// The consent rule (Korean locale, EU device, stored answers) and the page's accept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/application/Engine.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "net/account/ConsentPage.h"

namespace {

TEST(ConsentRule, KoreanLocaleAndEuDeviceEachNeedTheirOwnStoredAnswer) {
  engine::Engine engine;
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  const struct {
    const char* locale;
    const char* country;
    int korea, eu;  // stored answers (-1: none)
    unsigned needs;
  } cases[] = {
      {"KO_KR", "KR", -1, -1, account::kConsentKorea},
      {"KO_KR", "KR", 1, -1, account::kConsentNone},
      {"KO_KR", "KR", 0, -1, account::kConsentKorea},  // only 1 is an accept
      {"KO", "US", -1, -1, account::kConsentKorea},    // the locale, not the country
      {"EN_US", "KR", -1, -1, account::kConsentNone},
      {"EN_US", "DE", -1, -1, account::kConsentEU},
      {"EN_US", "de", -1, 1, account::kConsentNone},
      {"EN_US", "DE", 1, -1, account::kConsentEU},  // the Korean answer is not the EU one
      {"KO_KR", "FR", -1, -1, account::kConsentKorea | account::kConsentEU},
      {"KO_KR", "FR", 1, -1, account::kConsentEU},
      {"FR_FR", "GB", -1, -1, account::kConsentNone},  // no longer a member state
      {"EN_US", "CH", -1, -1, account::kConsentNone},
      {"EN_US", "", -1, -1, account::kConsentNone},
  };
  for (const auto& c : cases) {
    settings.DeleteAll();
    if (c.korea >= 0) settings.SetInt(ConsentPage::kKoreaConsentKey, c.korea);
    if (c.eu >= 0) settings.SetInt(ConsentPage::kEUConsentKey, c.eu);
    EXPECT_EQ(account::NeededConsents(c.locale, c.country, settings), c.needs)
        << c.locale << " " << c.country << " " << c.korea << " " << c.eu;
  }
  settings.DeleteAll();
}

TEST(ConsentRule, CountryOfTheDeviceLocale) {
  EXPECT_EQ(account::CountryOfLocale("DE_DE"), "DE");
  EXPECT_EQ(account::CountryOfLocale("fr-be"), "BE");
  EXPECT_EQ(account::CountryOfLocale("en_IE.UTF-8"), "IE");
  EXPECT_EQ(account::CountryOfLocale("ZH_HANT_TW"), "TW");
  EXPECT_EQ(account::CountryOfLocale("EN"), "");
  for (const char* eu : {"AT", "ie", "GR", "EL", "HR", "SE"}) EXPECT_TRUE(account::IsEU(eu)) << eu;
  for (const char* other : {"GB", "NO", "US", "KR", "", "D", "DEU"}) EXPECT_FALSE(account::IsEU(other)) << other;
}

// Presses the page's accept twice from its update, as two taps landing in one frame do.
class TwoAccepts : public engine::Component {
  ENGINE_COMPONENT(TwoAccepts, engine::Component)
 public:
  engine::Ref<ConsentPage> page;
  int accepts = 0;
  void Update() override {
    for (int i = 0; i < 2; ++i) {
      if (ConsentPage* p = page.Get()) {
        p->OnClickAccept();
        ++accepts;
      }
    }
  }
};

TEST(ConsentPageTest, AcceptStoresWhatTheDeviceNeededAndRunsDoneOnce) {
  const char* saved = std::getenv("LC_ALL");
  const std::string keep = saved ? saved : "";
  ::setenv("LC_ALL", "de_AT.UTF-8", 1);
  {
    engine::Engine engine;
    engine::StoredSettings& settings = engine::StoredSettings::Current();
    settings.DeleteAll();
    settings.SetString("ZL_Locale", "KO_KR");  // the game's locale wins over the device's language
    EXPECT_EQ(ConsentPage::NeededNow(), account::kConsentKorea | account::kConsentEU);
    EXPECT_TRUE(ConsentPage::IsConsentNeeded());

    int done = 0;
    ConsentPage* page = ConsentPage::Show([&] { ++done; });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ConsentPage::Show([&] { done += 10; }), page) << "an open page is reused";
    EXPECT_EQ(page->needs(), account::kConsentKorea | account::kConsentEU);
    EXPECT_NE(page->descLabel()->text().find("CONSENT_DESC_KR"), std::string::npos);
    EXPECT_NE(page->descLabel()->text().find("CONSENT_DESC_EU"), std::string::npos);
    // A double tap: two accepts in one frame, where the page lasts until the frame's end.
    auto* taps = engine::GameObject::Create("Taps")->AddComponent<TwoAccepts>();
    taps->page = engine::Ref<ConsentPage>(page);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(taps->accepts, 2);
    EXPECT_EQ(done, 11) << "each opening's callback, once";
    EXPECT_EQ(settings.GetInt(ConsentPage::kKoreaConsentKey), 1);
    EXPECT_EQ(settings.GetInt(ConsentPage::kEUConsentKey), 1);
    EXPECT_FALSE(ConsentPage::IsConsentNeeded());
    EXPECT_EQ(ConsentPage::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find(ConsentPage::kObjectName), nullptr);

    // Only the EU answer missing: the page asks for that alone and stores nothing else.
    settings.DeleteKey(ConsentPage::kEUConsentKey);
    settings.DeleteKey(ConsentPage::kKoreaConsentKey);
    settings.SetString("ZL_Locale", "EN_US");
    page = ConsentPage::Show(nullptr);
    EXPECT_EQ(page->needs(), account::kConsentEU);
    page->OnClickAccept();
    EXPECT_FALSE(settings.HasKey(ConsentPage::kKoreaConsentKey));
    EXPECT_EQ(settings.GetInt(ConsentPage::kEUConsentKey), 1);
    settings.DeleteAll();
  }
  if (saved) ::setenv("LC_ALL", keep.c_str(), 1);
  else ::unsetenv("LC_ALL");
}

}  // namespace
