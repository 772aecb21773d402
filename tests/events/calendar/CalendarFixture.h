// The lobby with the hero gift page and the three calendar pages installed, English texts
// loaded; with the server, signed in as the event sample account 2101.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "events/EventsSetup.h"
#include "lobby/LobbyFixture.h"
#include "support/SampleTexts.h"

namespace calendartest {

class CalendarTest : public lobbytest::LobbyTest {
 protected:
  explicit CalendarTest(bool withServer) : LobbyTest(withServer, [] { events::InstallCalendar(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.eventList.clear();
    if (withServer) {
      u.nUserId = 2101;
      u.strLoginToken = "sandbox-token-2101";
    }
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  // The page component of a shown menu, or null.
  template <class Page>
  static Page* PageOf() {
    return engine::GameObject::FindObjectOfType<Page>();
  }
};

}  // namespace calendartest
