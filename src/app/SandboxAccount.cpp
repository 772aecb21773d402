/*
 * Reads a sample account's device id from its JSON file and stores it, with an empty id as the
 * sign of failure between the two functions.
 */
#include "app/SandboxAccount.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/settings/StoredSettings.h"
#include "net/MemberSceneHandler.h"

namespace app {

std::string SandboxAccountDeviceId(const std::filesystem::path& sandboxDataDir, int n, std::string& error) {
  const std::filesystem::path file = sandboxDataDir / "accounts" / (std::to_string(n) + ".json");
  std::ifstream in(file);
  if (!in) {
    error = "no sample account " + std::to_string(n) + " (" + file.string() + ")";
    return {};
  }
  // With exceptions off, broken JSON gives a discarded value that is no object, so it ends in the
  // same error as a missing key.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  const auto it = doc.is_object() ? doc.find("device_id") : doc.end();
  if (it == doc.end() || !it->is_string() || it->get<std::string>().empty()) {
    error = "the sample account " + std::to_string(n) + " has no \"device_id\"";
    return {};
  }
  return it->get<std::string>();
}

bool UseSandboxAccount(const std::filesystem::path& sandboxDataDir, int n, std::string& error) {
  const std::string device = SandboxAccountDeviceId(sandboxDataDir, n, error);
  // The error text is already set here, and the secret store has not been touched.
  if (device.empty()) return false;
  engine::SecretStore::Current().Set(MemberSceneHandler::kDeviceIdKey, device);
  return true;
}

}  // namespace app
