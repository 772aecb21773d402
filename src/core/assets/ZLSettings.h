// The client's build-time settings: the login server, version folders, the client and
// server versions, and the key of the static data tables. A built-in resource named
// "ZLSettings" (JSON), read once and kept for the life of the process; nothing writes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ZLSettings {
 public:
  std::string mainKey;  // 32 one-byte characters: the AES-256 key of the tables
  std::string loginServer;
  std::string loginServerTavrik;
  std::string fileServer;
  std::string serverVersion;
  std::string clientVersion;
  std::string dataVersion;
  std::int32_t cdnDataVersion = 0;
  std::int32_t replayDataVersion = 0;
  // The word that marks a link text as a community article (the rest names the article).
  std::string communityLinkWord;

  // Loads the built-in resource on first use; an empty instance when it is missing or not a
  // settings object. Later calls return the same object.
  static const ZLSettings& Instance();
  static const std::string& LoginServer() { return Instance().loginServer; }

  // Reads settings from JSON text; nothing is set from a text that is not a JSON object.
  static ZLSettings FromJson(std::string_view text, bool* ok = nullptr);
  // Replaces the instance (tests, and a client started against its own sandbox).
  static void Override(ZLSettings settings);
};
