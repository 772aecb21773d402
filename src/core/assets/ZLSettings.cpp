/*
 * Holds the one settings object in a function-local slot that Instance fills from the built-in
 * resource and Override replaces. FromJson does the reading, key by key, and leaves the default in
 * place for whatever is absent or of the wrong type.
 */
#include "core/assets/ZLSettings.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/application/Log.h"
#include "engine/assets/BuiltinResources.h"

namespace {
std::unique_ptr<ZLSettings>& Slot() {
  static std::unique_ptr<ZLSettings> instance;
  return instance;
}

// A string setting takes only a JSON string. A number setting takes an integer or a text that
// starts with one, so 12 and "12" both give 12; a text that stoll rejects keeps the default.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->template get<std::string>();
  } else {
    if (it->is_number_integer()) out = it->template get<T>();
    else if (it->is_string()) {
      try {
        out = static_cast<T>(std::stoll(it->template get<std::string>()));
      } catch (...) {
      }
    }
  }
}
}  // namespace

ZLSettings ZLSettings::FromJson(std::string_view text, bool* ok) {
  ZLSettings s;
  // With exceptions turned off, broken text gives a discarded value, which is not an object and so
  // ends in the same early return as a list or a bare number.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (ok) *ok = j.is_object();
  if (!j.is_object()) return s;
  Read(j, "mainKey", s.mainKey);
  Read(j, "loginServer", s.loginServer);
  Read(j, "loginServerTavrik", s.loginServerTavrik);
  Read(j, "fileServer", s.fileServer);
  Read(j, "serverVersion", s.serverVersion);
  Read(j, "clientVersion", s.clientVersion);
  Read(j, "dataVersion", s.dataVersion);
  Read(j, "cdnDataVersion", s.cdnDataVersion);
  Read(j, "replayDataVersion", s.replayDataVersion);
  Read(j, "communityLinkWord", s.communityLinkWord);
  return s;
}

const ZLSettings& ZLSettings::Instance() {
  auto& slot = Slot();
  if (!slot) {
    // Filled before the resource is read, so a missing or unusable resource leaves an empty object
    // and is not tried again on later calls.
    slot = std::make_unique<ZLSettings>();
    engine::assets::BuiltinResources resources(engine::assets::BuiltinResources::DefaultRoot());
    if (auto text = resources.Read("ZLSettings")) {
      bool ok = false;
      ZLSettings read = FromJson(*text, &ok);
      if (ok) {
        *slot = std::move(read);
      } else {
        engine::log::Warning("the built-in settings asset is not a settings object; using empty settings");
      }
    }
    // A key of another length is reported but kept; an empty one passes without a warning.
    if (!slot->mainKey.empty() && slot->mainKey.size() != 32)
      engine::log::Warning("the table key of the settings asset is not 32 bytes long");
  }
  return *slot;
}

// The old object is destroyed here, so a reference taken from Instance earlier must not be used
// afterwards. Called before the first Instance, it keeps the resource from being read.
void ZLSettings::Override(ZLSettings settings) { Slot() = std::make_unique<ZLSettings>(std::move(settings)); }
