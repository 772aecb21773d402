// The headless client (no display) on the virtual clock with in-memory settings, a fixed device time, a small
// localisation table, a fresh set of service stand-ins and an empty call record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "net/services/CNativeManager.h"
#include "net/services/CNotification.h"
#include "net/services/PlatformServices.h"
#include "net/services/ServiceLog.h"
#include "net/services/StandInServices.h"
#include "support/HeadlessClient.h"

namespace servicetest {

// 2026-12-26 12:00:00 UTC.
inline const std::int64_t kNow = engine::DateTime::FromCivil(2026, 12, 26, 12, 0, 0).UnixSeconds();

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() : engine_(&client_.engine()) {
    engine::ui::Localization::LoadCsv("en",
                                      "NOTI_TITLE,Tessar\n"
                                      "NOTI_EXP_TRAINING_COMPLETE,Training done\n"
                                      "NOTI_PVP_STAMINA_MSG,Tickets full\n"
                                      "ERROR_NOT_READY,Not ready\n"
                                      "GUILD_CHAT_11,{0} bought a package\n");
    engine::ui::Localization::SetLocale("en");
    engine::WallClock::SetDeviceTime(static_cast<double>(kNow));
  }

  // Puts a new stand-in of type T into a service slot and returns it.
  template <class T, class Slot>
  static T* Use(Slot& slot) {
    auto made = std::make_unique<T>();
    T* raw = made.get();
    slot = std::move(made);
    return raw;
  }
  static services::PlatformServices& platform() { return services::PlatformServices::Current(); }
  static std::vector<std::string> Calls(const char* service) { return services::ServiceLog::Current().Of(service); }

  testsupport::HeadlessClient client_{{.platform = false, .account = testsupport::Account::LoggedOut}};
  engine::Engine* engine_;
};

}  // namespace servicetest
