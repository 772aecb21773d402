// The lobby with the benefits board, the level-up rewards and the watch-ad board installed (and
// the sub-quest page the lecture banner opens), English texts loaded and helpers to hand the
// screens their answers and read what they show.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "events/EventsSetup.h"
#include "events/board/BonusBenefitPopup.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "net/services/ServiceLog.h"
#include "shop/gem/GemShopSetup.h"
#include "support/SampleTexts.h"

namespace boardtest {

class BoardTest : public lobbytest::LobbyTest {
 protected:
  explicit BoardTest(bool withServer = false)
      : LobbyTest(withServer, [] {
          // The real main screen, whose benefits mark the board sets.
          LobbyHooks::Current().panels[LobbyMenu::MAIN] = [](engine::GameObject& p) { return MainPanel::Make(p); };
          events::InstallSubQuests();
          events::InstallBoard();
          // The package banners open the gem shop through its lobby face.
          shop::InstallGemShopFace();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    tavrik::BonusBenefitPopup::Exit();
    tavrik::BonusBenefitPopup::willPerformEscaping = false;
  }
  ~BoardTest() override {
    tavrik::BonusBenefitPopup::Exit();
    tavrik::BonusBenefitPopup::willPerformEscaping = false;
  }

  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  static bool Logged(const char* service, const std::string& part) {
    for (const std::string& c : services::ServiceLog::Current().Of(service))
      if (c.find(part) != std::string::npos) return true;
    return false;
  }
  template <class T>
  static T* Shown() {
    auto* page = engine::GameObject::FindObjectOfType<T>();
    return page && page->gameObject().activeInHierarchy() ? page : nullptr;
  }
};

}  // namespace boardtest
