/*
 * Builds the address of the login server's list and turns the list's text into plain structs.
 * ReadList does the parsing: it trims the body, parses it once and hands the same JSON object to
 * ReadWorlds twice, once with each platform's keys. ReadVersion goes through ReadList as well, so
 * a body that one refuses the other refuses with the same error text. Nothing is kept between
 * calls.
 */
#include "net/commands/ServerListCommands.h"

#include "net/commands/AnswerFields.h"

namespace net::serverlist {

namespace {

using nlohmann::json;

// A text value; empty when absent or of another type.
std::string Text(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

}  // namespace

std::string ListAddress(std::string_view loginServer, std::int64_t ticks) {
  return std::string(loginServer) + "/" + std::string(kListFile) + "?pv=" + std::to_string(ticks);
}

// The file name is cut only at the very end, so an address that still carries the "?pv=" of
// ListAddress comes back unchanged.
std::string LoginServerOf(std::string_view listAddress) {
  std::string base(listAddress);
  const std::string file = "/" + std::string(kListFile);
  // The size test must come first: on a shorter address the subtraction would wrap around.
  if (base.size() >= file.size() && base.compare(base.size() - file.size(), file.size(), file) == 0)
    base.erase(base.size() - file.size());
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

Worlds ReadWorlds(const json& list, bool apple) {
  Worlds out;
  if (!list.is_object()) return out;
  out.chatServer = answer::TextOr(list, apple ? "chatserver_i" : "chatserver");
  // "category" has no Apple key, so both platforms' Worlds get the same categories.
  if (const json* cats = answer::Field(list, "category"); cats && cats->is_array())
    for (const json& c : *cats) {
      if (!c.is_object() || !c.contains("key")) continue;
      out.categories.push_back({answer::IntOr(c, "key", 0), answer::TextOr(c, "name"), answer::IntOr(c, "begin", 0),
                                answer::IntOr(c, "end", 0)});
    }
  if (const json* servers = answer::Field(list, apple ? "serverlist_i" : "serverlist"); servers && servers->is_array())
    for (const json& s : *servers) {
      if (!s.is_object() || !s.contains("key")) continue;
      ServerInfo info;
      info.nKey = answer::IntOr(s, "key", 0);
      info.strName = answer::TextOr(s, "name");
      info.strURL = answer::TextOr(s, "url");
      // -1 keeps a missing status apart from a 0 the server sent.
      info.nStatus = answer::IntOr(s, "status", -1);
      info.strLanguage = answer::TextOr(s, "language");
      info.strCoupon = answer::TextOr(s, "coupon");
      out.servers.push_back(std::move(info));
    }
  return out;
}

engine::Result<ServerList> ReadList(const std::string& body) {
  // For "  {}\n" a is 2 and b is 3, so substr(2, 2) gives "{}". With nothing but blanks both are
  // npos, which the test on a catches before substr would throw.
  const std::size_t a = body.find_first_not_of(" \t\r\n"), b = body.find_last_not_of(" \t\r\n");
  if (a == std::string::npos) return engine::Error{"the server list is empty"};
  auto list = answer::ParseObject(body.substr(a, b - a + 1));
  if (!list) return engine::Error{list.error()};
  ServerList out;
  out.loginServer = Text(*list, "loginserver");
  out.authServer = Text(*list, "authserver");
  out.patchServer = Text(*list, "patchserver");
  out.updateServer = Text(*list, "updateserver");
  // A whole number too large for an int also leaves -1.
  if (const json* close = answer::Field(*list, "server_close"); close && close->is_number_integer())
    out.endType = answer::WholeAs<int>(*close).value_or(-1);
  if (const json* v = answer::Field(*list, "version"); v && v->is_object()) {
    out.market = Text(*v, "m");
    out.requiredVersion = Text(*v, "r");
  }
  out.worlds = ReadWorlds(*list, false);
  out.appleWorlds = ReadWorlds(*list, true);
  return out;
}

engine::Result<VersionAnswer> ReadVersion(const std::string& body) {
  auto list = ReadList(body);
  if (!list) return engine::Error{list.error()};
  // Only 1 counts as closed; a missing value (-1) or another number reads as open.
  return VersionAnswer{list->requiredVersion, list->endType == 1};
}

}  // namespace net::serverlist
