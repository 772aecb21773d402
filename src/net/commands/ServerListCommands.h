// The login server's server list ("serverlist_v2.json", served by the sandbox's Server.cpp): its
// address, and its one reader, which the title reads at start-up (the servers, the worlds, the
// version gate) and the lobby header reads again while playing (the version the client needs
// and whether the servers are closed for maintenance).
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/ServerInfo.h"

namespace net::serverlist {

// The list's file under the login server.
inline constexpr std::string_view kListFile = "serverlist_v2.json";
// "{login}/serverlist_v2.json?pv={ticks}": the list's address, the ticks keeping caches away.
std::string ListAddress(std::string_view loginServer, std::int64_t ticks);
// The login server of a list address ("http://h/serverlist_v2.json" gives "http://h"): the
// address without a trailing "/serverlist_v2.json" and without trailing "/".
std::string LoginServerOf(std::string_view listAddress);

// The worlds of one platform's lists: "chatserver", "category" and "serverlist" (or
// "chatserver_i" and "serverlist_i" on Apple). Entries that are no object or have no "key"
// are skipped; addresses are as given (the member handler checks them).
struct Worlds {
  std::string chatServer;
  std::vector<ServerCategory> categories;
  std::vector<ServerInfo> servers;
};
Worlds ReadWorlds(const nlohmann::json& list, bool apple);

struct ServerList {
  // "loginserver", "authserver", "patchserver", "updateserver": texts, empty when absent.
  std::string loginServer, authServer, patchServer, updateServer;
  int endType = -1;             // "server_close" when a whole number, else -1
  std::string market;           // "version"."m": the store page; empty when absent
  std::string requiredVersion;  // "version"."r": the oldest client the servers take; empty when absent
  Worlds worlds, appleWorlds;
};
// An error only when the list (spaces around it allowed) is no JSON object. A value of
// another type reads as absent.
engine::Result<ServerList> ReadList(const std::string& body);

// What the lobby header needs of the list.
struct VersionAnswer {
  std::string requiredVersion;  // "version"."r"; empty when absent
  bool serverClose = false;     // "server_close" is 1
};
engine::Result<VersionAnswer> ReadVersion(const std::string& body);

}  // namespace net::serverlist
