// The headless client (no display) with the player model, the game manager's tables and a small localisation table
// for the rule tests that report through the popups; the recording shop stand-ins are read
// back to see what a check opened.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/base/CoreHooks.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/DataHooks.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/ShopHooks.h"
#include "engine/application/Engine.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "support/HeadlessClient.h"

namespace ruletest {

class RuleTest : public ::testing::Test {
 protected:
  RuleTest() {
    engine::ui::Localization::LoadCsv("en",
                                      "ERROR_ITEM_DESC,{0}: {1} missing ({2} of {3})\n"
                                      "ITEM_TITLE_P5,Stamina potion\n"
                                      "ITEM_TITLE_J,{0} piece\n"
                                      "HERO_NAME_17,Arthur\n"
                                      "ERROR_FPOINTS,Hearts {0}/{1}\n"
                                      "ERROR_LEVEL,Level {0}/{1}\n"
                                      "ERROR_FRIEND,Friends {0}/{1}\n"
                                      "WARNING_WEAPON_INVEN,Weapon bag full\n"
                                      "QUEST_TITLE_M3,Clear three stages\n"
                                      "MAIN_MISSION_CLEAR_POPUP,done!\n"
                                      "SMISSION_CLEAR_POPUP,Sub {0} done\n"
                                      "SMISSION_CLEAR_POPUP2,Event day {0} done\n"
                                      "SMISSION_CLEAR_POPUP3,Third {0} done\n"
                                      "BASIC_LV,Lv\n");
    engine::ui::Localization::SetLocale("en");
    auto shop = std::make_shared<RecordingMiniShop>();
    miniShop = shop.get();
    CoreHooks::Current().miniShop = std::move(shop);
    auto stamina = std::make_shared<RecordingStaminaShop>();
    staminaShop = stamina.get();
    DataHooks::Current().staminaShop = std::move(stamina);
  }
  UserInfo& account() { return CUserData::Instance().userInfoData; }
  CGameData& tables() { return CGameManager::Instance().GameData(); }
  // The toast's text when one shows, else empty.
  std::string ToastText() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }

  testsupport::HeadlessClient client_{{.platform = false}};
  RecordingMiniShop* miniShop = nullptr;
  RecordingStaminaShop* staminaShop = nullptr;
};

}  // namespace ruletest
