// The missions' lobby fixture against the sandbox: the lobby with the quest popup and the
// mission list installed, signed in as a mission sample account, the sample texts loaded, and
// readers of what reached the sandbox.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "events/EventsSetup.h"
#include "lobby/LobbyFixture.h"
#include "lobby/main/MainMissionDetail.h"
#include "support/SampleTexts.h"

namespace missiontest {

class MissionTest : public lobbytest::LobbyTest {
 protected:
  explicit MissionTest(int account) : LobbyTest(true, [] { events::InstallMissions(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    VictoryLevelUpDetail::RegisterPopupMenu();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = account;
    u.strLoginToken = "sandbox-token-" + std::to_string(account);
    u.eventList.clear();
  }
  ~MissionTest() override { lobby::MissionLinks::Current() = {}; }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  static EventInfo Event(GameEventType type, const std::string& v1 = "", const std::string& v2 = "") {
    EventInfo e;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.nEventType = type;
    e.strValue1 = v1;
    e.strValue2 = v2;
    return e;
  }
};

}  // namespace missiontest
