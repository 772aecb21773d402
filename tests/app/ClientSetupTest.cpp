// The client's assembly: once installed, the popup layers follow the account's tutorial flag,
// and the account's server notices and restriction show on the common error popup.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ClientSetup.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ModalLayer.h"
#include "data/player/CUserData.h"
#include "engine/ui/Localization.h"
#include "support/HeadlessClient.h"

namespace {

struct ClientSetupTest : ::testing::Test {
  ClientSetupTest() {
    // The texts are loaded before the install, and the "Banned until" row is the one the
    // restriction test looks for.
    engine::ui::Localization::LoadCsv("en", "ALERT,Notice\nBASIC_OK,OK\nUSER_BAN_INFO_3,Banned until {0}\n");
    engine::ui::Localization::SetLocale("en");
    app::InstallClient();
  }
  // As a member it is built before the constructor body, so the engine side exists when the texts
  // load and InstallClient runs.
  testsupport::HeadlessClient client;
};

TEST_F(ClientSetupTest, LayersFollowTheAccountsTutorialFlag) {
  // Both values are set after the install, so a copy of the flag taken at install time would fail
  // one of the two checks.
  CUserData::Instance().userInfoData.isTutorial = true;
  EXPECT_TRUE(ModalLayerRules::InTutorial());
  CUserData::Instance().userInfoData.isTutorial = false;
  EXPECT_FALSE(ModalLayerRules::InTutorial());
}

TEST_F(ClientSetupTest, AccountNoticesAndTheRestrictionShowOnTheErrorPopup) {
  CUserData& user = CUserData::Instance();
  ASSERT_TRUE(user.ApplyAnswer(nlohmann::json::parse(R"({"result":1,"user_data":{"notiList":["maintenance at 5"]}})")));
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "maintenance at 5");
  // Without this, the next visibility check could pass on the notice's popup.
  ErrorPopupUI::Instance().Hide();

  ASSERT_TRUE(user.ApplyAnswer(
      nlohmann::json::parse(R"({"result":1,"user_data":{"RETRICTION_TYPE":3,"RETRICTION_EXPIRE_TIME":0}})")));
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  // Only the fixed words are matched, as the time put in for {0} isn't pinned.
  EXPECT_NE(ErrorPopupUI::Instance().descLabel()->text().find("Banned until"), std::string::npos)
      << ErrorPopupUI::Instance().descLabel()->text();
}

}  // namespace
