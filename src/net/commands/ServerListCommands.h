// The login server's server list ("serverlist_v2.json", served by the sandbox's Server.cpp) as
// the lobby header reads it again while playing: the version the client needs and whether the
// servers are closed for maintenance.
#pragma once

#include <string>

#include "engine/crypto/Result.h"

namespace net::serverlist {

struct VersionAnswer {
  std::string requiredVersion;  // "version" -> "r"; empty when absent
  bool serverClose = false;     // "server_close" is 1
};
// An error only when the list (spaces around it allowed) is no JSON object.
engine::Result<VersionAnswer> ReadVersion(const std::string& body);

}  // namespace net::serverlist
