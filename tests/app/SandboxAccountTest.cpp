// `tessar --account N`: the sample account's device id, and the clear errors for a missing
// file or one without a device id.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Server.h"
#include "app/SandboxAccount.h"

namespace {

TEST(SandboxAccountTest, TheLobbySampleAccountSignsInByItsDeviceId) {
  std::string error;
  EXPECT_EQ(app::SandboxAccountDeviceId(sandbox::DefaultDataDir(), 1101, error), "sandbox-device-1101") << error;
}

TEST(SandboxAccountTest, AMissingAccountOrOneWithoutADeviceIdIsAnError) {
  const auto dir = std::filesystem::temp_directory_path() / ("tessar-accounts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "accounts");
  std::ofstream(dir / "accounts" / "7.json") << R"({"memberno": 7})";
  std::ofstream(dir / "accounts" / "8.json") << "not json";
  for (int n : {6, 7, 8}) {
    std::string error;
    EXPECT_EQ(app::SandboxAccountDeviceId(dir, n, error), "") << n;
    EXPECT_FALSE(error.empty()) << n;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
