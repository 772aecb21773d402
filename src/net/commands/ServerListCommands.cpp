#include "net/commands/ServerListCommands.h"

#include "net/commands/AnswerFields.h"

namespace net::serverlist {

engine::Result<VersionAnswer> ReadVersion(const std::string& body) {
  const std::size_t a = body.find_first_not_of(" \t\r\n"), b = body.find_last_not_of(" \t\r\n");
  if (a == std::string::npos) return engine::Error{"the server list is empty"};
  auto list = answer::ParseObject(body.substr(a, b - a + 1));
  if (!list) return engine::Error{list.error()};
  VersionAnswer out;
  if (const nlohmann::json* v = answer::Field(*list, "version"); v && v->is_object())
    if (const nlohmann::json* r = answer::Field(*v, "r"); r && r->is_string())
      out.requiredVersion = r->get<std::string>();
  const nlohmann::json* close = answer::Field(*list, "server_close");
  out.serverClose = close && close->is_number_integer() && answer::Whole(*close) == 1;
  return out;
}

}  // namespace net::serverlist
