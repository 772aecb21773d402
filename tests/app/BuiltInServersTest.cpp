// The client's built-in sandbox servers read the client's clock: with --device-time their "now"
// is the device clock's, which moves on with the engine's frames (on the virtual clock as fast
// as they run), so the guild war's hours, the day's resets and every timer a run shows are the
// same in every run; without it, the system time, however fast the frames go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "Server.h"
#include "app/BuiltInServers.h"
#include "app/CommandLine.h"
#include "engine/time/WallClock.h"
#include "sandbox/LoopbackClient.h"
#include "support/HeadlessClient.h"

namespace {

namespace fs = std::filesystem;
using sandbox_test::LoopbackClient;

// The seeded member's "now" as the world server answers it.
std::int64_t AnsweredNow(const sandbox::Server& servers) {
  const nlohmann::json a = LoopbackClient(servers.BaseAddress())
                               .World("profile.get.time.php", LoopbackClient::Account(1001, "sandbox-token-1001"));
  return a.value("now", std::int64_t{0});
}

class BuiltInServers : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir_); }
  const fs::path dir_ = fs::temp_directory_path() / ("tessar-built-in-" + std::to_string(::getpid()));
};

TEST_F(BuiltInServers, TheirNowIsTheDeviceClockWhenOneIsGiven) {
  std::unique_ptr<sandbox::Server> servers;  // outlives the engine
  testsupport::HeadlessClient client({.dataDir = dir_.string(), .platform = false});
  std::string error;
  const auto cl = app::CommandLine::Parse({"--headless", "--device-time", "1800000000"}, error);
  ASSERT_TRUE(cl) << error;
  engine::WallClock::SetDeviceTime(*cl->deviceTime);  // as main() sets it
  servers = app::StartBuiltInServers(client.engine(), *cl, error);
  ASSERT_TRUE(servers) << error;
  EXPECT_EQ(servers->Now(), 1800000000);
  client.Steps(90, 1.0);
  EXPECT_NEAR(static_cast<double>(servers->Now()), 1800000090.0, 1.0);
  EXPECT_NEAR(static_cast<double>(AnsweredNow(*servers)), 1800000090.0, 1.0);
  // The tests' own offset still moves it on.
  servers->AdvanceClock(3600);
  EXPECT_NEAR(static_cast<double>(AnsweredNow(*servers)), 1800003690.0, 1.0);
}

TEST_F(BuiltInServers, TheirNowIsTheSystemTimeWithoutADeviceTime) {
  std::unique_ptr<sandbox::Server> servers;
  testsupport::HeadlessClient client({.dataDir = dir_.string(), .platform = false});
  std::string error;
  const auto cl = app::CommandLine::Parse({"--headless"}, error);
  ASSERT_TRUE(cl) << error;
  servers = app::StartBuiltInServers(client.engine(), *cl, error);
  ASSERT_TRUE(servers) << error;
  client.Steps(60, 60.0);  // an hour of frames in no time
  EXPECT_NEAR(static_cast<double>(AnsweredNow(*servers)), static_cast<double>(std::time(nullptr)), 5.0);
}

}  // namespace
