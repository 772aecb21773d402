// `tessar --account N`: the client signs in to the built-in sandbox as its sample account N,
// by putting that account's guest device id (sandbox/data/accounts/N.json, "device_id") in the
// secret store before the first scene, so the guest sign-in finds it.
#pragma once

#include <filesystem>
#include <string>

namespace app {

// The device id of sample account n under the sandbox's data folder; empty with an error when
// the file is missing or has none.
std::string SandboxAccountDeviceId(const std::filesystem::path& sandboxDataDir, int n, std::string& error);

// Stores it as the device id of the guest sign-in; false with an error when it cannot be read.
bool UseSandboxAccount(const std::filesystem::path& sandboxDataDir, int n, std::string& error);

}  // namespace app
