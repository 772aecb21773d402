// The event popups' lobby fixture against the sandbox: the lobby with the popups installed,
// signed in as the event sample account 2101 with its running events, the sample texts, the
// arrivals of a command at the sandbox and the shown toast.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/HeroBaseInfo.h"
#include "events/EventsSetup.h"
#include "lobby/LobbyFixture.h"
#include "support/SampleTexts.h"

namespace eventpopuptest {

class EventPopupTest : public lobbytest::LobbyTest {
 protected:
  static constexpr int kAccount = 2101;
  explicit EventPopupTest(bool withServer = true) : LobbyTest(withServer, [] { events::InstallEventPopups(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nUserId = kAccount;
    u.strLoginToken = "sandbox-token-" + std::to_string(kAccount);
    u.eventList.clear();
    // The design rows of the sample's heroes.
    for (const auto& [id, name] :
         {std::pair{671, "Doran"}, std::pair{429, "Aria"}, std::pair{664, "Mira"}, std::pair{531, "Sable"}}) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = id;
      row->nBaseHeroId = id;
      row->nRarity = 5;
      row->nMaxEvolutionRarirty = 6;
      row->strName = name;
      CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    }
    for (GameEventType t : {GameEventType::OPEN_PICKUP, GameEventType::EVENT_GOLD_BOX, GameEventType::EVENT_RENTAL})
      u.eventList.push_back(Event(t));
  }
  static EventInfo Event(GameEventType type) {
    EventInfo e;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.nEventType = type;
    return e;
  }
  // How often that command reached the sandbox; never without one.
  std::size_t Count(const std::string& path) const { return Queries(path).size(); }
  // Runs until `path` reached the sandbox more than `before` times and its answer was handled.
  void Await(const std::string& path, std::size_t before) {
    EXPECT_TRUE(RunUntil([&] { return Count(path) > before; })) << path;
    Idle();
  }
  void Idle(double s = 0.4) {
    if (world_) RunUntil([] { return false; }, s);
    else Seconds(s);
  }
  // Runs until a toast shows (false when none does within the limit).
  bool AwaitToast() {
    return RunUntil([] { return !Toast().empty(); }, 3.0);
  }
  static std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string();
  }
  static int Held(const std::string& item) {
    const auto* n = CUserData::Instance().userInfoData.itemList.Find(item);
    return n ? *n : 0;
  }
};

}  // namespace eventpopuptest
