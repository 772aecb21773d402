// Client environment queries: locale post-fixes, the localisation file and its fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/crypto/TableEnvelope.h"
#include "engine/settings/StoredSettings.h"
#include "support/GlobalState.h"

namespace {

TEST(EnvironmentTest, LocalePostFixes) {
  // Covers the exact names, a lower-case short form, and regions that share a file (ZH_SG reads
  // ZH_CN, ZH_HK reads ZH_TW). An unknown or empty locale ends at EN_US.
  const std::pair<const char*, const char*> cases[] = {
      {"EN_GB", "EN_US"}, {"en", "EN_US"},    {"KO_KR", "KO_KR"}, {"ZH_SG", "ZH_CN"}, {"ZH_CN", "ZH_CN"},
      {"ZH_HK", "ZH_TW"}, {"MS_MY", "MS_MY"}, {"VI_VN", "VI_VN"}, {"XX", "EN_US"},    {"", "EN_US"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(CUtils::GetLocalizationPostFix(in), out) << in;
}

TEST(EnvironmentTest, DefaultLanguageFollowsTheProcessLocale) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because the setenv calls below may invalidate the pointer from getenv. Later, saved
  // serves only to tell an unset variable from an empty one.
  const std::string keep = saved ? saved : "";
  // Malay gives English here, although the post-fix table above knows MS_MY: the default language
  // follows a narrower list. French is matched by language, so fr_CA gives FR_FR.
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "KO_KR"}, {"zh_CN.UTF-8", "ZH_CN"}, {"zh_TW.UTF-8", "ZH_TW"},
      {"ms_MY.UTF-8", "EN_US"}, {"C", "EN_US"},           {"fr_CA.UTF-8", "FR_FR"},
  };
  for (auto [in, out] : cases) {
    ::setenv("LC_ALL", in, 1);
    EXPECT_EQ(CUtils::GetDefaultLanguage(), out) << in;
  }
  ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(CUtils::GetDeviceLocale(), "KO_KR");
  // A variable that was not set has to be removed again; setting it to an empty text would leave a
  // different environment for later tests.
  if (saved) ::setenv("LC_ALL", keep.c_str(), 1);
  else ::unsetenv("LC_ALL");
}

TEST(EnvironmentTest, LocalisationFileFallsBackToEnglishWhenTheLocaleHasNone) {
  engine::Engine engine;
  engine::assets::BundleWriter w;
  // The bundle holds just Korean and English, so VI_VN, a locale the client does know, has no file
  // and must fall back.
  ASSERT_TRUE(w.Add("Localization_KO_KR", engine::assets::AssetKind::Text, "KEY,KO_KR").ok());
  ASSERT_TRUE(w.Add("Localization_EN_US", engine::assets::AssetKind::Text, "KEY,EN_US").ok());
  CAssetBundleManager::Instance().AddBundle(std::move(engine::assets::Bundle::Parse(w.Finish())).value());
  auto& settings = engine::StoredSettings::Current();
  settings.SetString("ZL_Locale", "KO_KR");
  EXPECT_EQ(CUtils::GetLocalizationFileName(), "Localization_KO_KR");
  settings.SetString("ZL_Locale", "VI_VN");
  EXPECT_EQ(CUtils::GetLocalizationFileName(), "Localization_EN_US");
  // World 1 is the old server and world 2 already counts as new.
  CUserData::Instance().userInfoData.nWorldId = 1;
  EXPECT_FALSE(CUtils::IsNewServer());
  CUserData::Instance().userInfoData.nWorldId = 2;
  EXPECT_TRUE(CUtils::IsNewServer());
  testsupport::ResetGlobalState();
  EXPECT_EQ(CUtils::GetCurrentDevice(), "A");
  EXPECT_EQ(CUtils::GetCurrentDeviceType(), "AD");
}

// Zero and negative ids mean that no world is chosen and give an empty name, not "world_icon_0".
TEST(EnvironmentTest, AWorldsMarkIsNamedByItsIdAndNoWorldHasNone) {
  const struct {
    int world;
    const char* icon;
  } cases[] = {{1, "world_icon_1"}, {2, "world_icon_2"}, {17, "world_icon_17"}, {0, ""}, {-3, ""}};
  for (const auto& c : cases) EXPECT_EQ(CUtils::GetServerIcon(c.world), c.icon) << c.world;
}

TEST(EnvironmentTest, ExactNameListIsDecipheredAtEachCheck) {
  engine::Engine engine;
  ZLSettings settings;
  // The list is sealed with this same key further down, so the override must be in place before
  // the first check that has a list to read.
  settings.mainKey = "0123456789abcdef0123456789abcdef";
  ZLSettings::Override(settings);
  EXPECT_TRUE(CUtils::CheckBadWordIB("GameMaster"));  // no list: every name passes
  // Names are separated by line breaks; the second one is not ASCII, so the check also covers
  // multi-byte text.
  auto sealed = engine::crypto::SealTableEnvelope("GameMaster\n운영자", settings.mainKey);
  ASSERT_TRUE(sealed.ok());
  engine::assets::BundleWriter w;
  ASSERT_TRUE(w.Add("bad_ib", engine::assets::AssetKind::Text, *sealed).ok());
  CAssetBundleManager::Instance().AddBundle(std::move(engine::assets::Bundle::Parse(w.Finish())).value());
  // False means the name is refused. The bundle was added after the first check, so the earlier
  // "no list" result is not kept.
  EXPECT_FALSE(CUtils::CheckBadWordIB("GameMaster"));
  EXPECT_FALSE(CUtils::CheckBadWordIB("운영자"));
  EXPECT_TRUE(CUtils::CheckBadWordIB("GameMasterX"));  // whole names only
  // The settings are global; putting the default ones back keeps this key out of later tests.
  ZLSettings::Override(ZLSettings{});
}

}  // namespace
