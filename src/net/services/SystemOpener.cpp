/*
 * Checks an address, decides whether there is a window to open it from, and starts the system
 * opener. OpenExternal runs these steps in that order, so a bad address is refused in headless
 * runs too. Each way out writes one entry to the ServiceLog, named after the result it returns.
 * NetHooks can replace both the window test and the program start.
 */
#include "net/services/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/application/Log.h"
#include "engine/render/Display.h"
#include "net/NetHooks.h"
#include "net/services/ServiceLog.h"

extern char** environ;

namespace services {

namespace {

bool DefaultSpawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which must stay alive and unchanged until the spawn
  // call returns. The const_cast is needed only because posix_spawnp takes non-const pointers.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument vector has to end with a null pointer.
  args.push_back(nullptr);
  pid_t pid = 0;
  // Zero means the child was created; whether the opener then managed to show the page is not
  // known here.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // The opener hands the address to the browser and ends; reap it so no zombie stays.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool HasWindow() {
  // A negative state means no override, so the display decides; 1 means a window is open, and 0 or
  // any other value means none.
  if (const int state = NetHooks::Current().windowState; state >= 0) return state == 1;
  const engine::render::Display* d = engine::render::Display::Current();
  return d && !d->headless();
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// White space, control characters, quotes, angle brackets, backslashes or backticks.
bool HasUnsafeCharacter(std::string_view address) {
  for (const char c : address) {
    // Without this conversion, bytes from 0x80 up would be negative where char is signed and would
    // be caught by the 0x20 test.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '\\' || c == '"' || c == '<' || c == '>' || c == '`') return true;
  }
  return false;
}
}  // namespace

bool IsOpenableAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (!StartsWithNoCase(address, kScheme) || HasUnsafeCharacter(address)) return false;
  const std::string_view rest = address.substr(kScheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  // For "host:8080/a?b" this is "host:8080". When no delimiter follows, hostEnd is npos and substr
  // takes everything that is left.
  const std::string_view authority = rest.substr(0, hostEnd);
  // A host must be there; a user part ("name@host") is refused so the shown host is the real one.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  return authority.front() != ':' && authority.front() != '.';
}

bool IsMailAddress(std::string_view address) {
  constexpr std::string_view kScheme = "mailto:";
  if (!StartsWithNoCase(address, kScheme) || HasUnsafeCharacter(address)) return false;
  // One plain address before the query: local part, "@", a dotted host.
  const std::string_view to = address.substr(kScheme.size(), address.find('?') - kScheme.size());
  const std::size_t at = to.find('@');
  // Both sides of the "@" must be non-empty. A second "@" ends up in the host part, where the
  // character check below rejects it.
  if (at == 0 || at == std::string_view::npos || at + 1 >= to.size()) return false;
  const auto ok = [](std::string_view part, std::string_view extra) {
    for (const char c : part) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      if (!plain && extra.find(c) == std::string_view::npos) return false;
    }
    return true;
  };
  const std::string_view host = to.substr(at + 1);
  return ok(to.substr(0, at), "._%+-") && ok(host, ".-") && host.find('.') != std::string_view::npos &&
         host.front() != '.' && host.front() != '-';
}

std::string AddressForLog(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}

OpenResult OpenExternal(const std::string& address, const std::string& service, bool allowMail) {
  const std::string shown = AddressForLog(address);
  auto record = [&](const char* call) {
    // The stored entry keeps the full address, while the trace line gets the one without query and
    // fragment.
    const std::vector<std::string> traceArgs{shown};
    ServiceLog::Current().Record(service, call, {address}, &traceArgs);
  };
  if (!IsOpenableAddress(address) && !(allowMail && IsMailAddress(address))) {
    record("Refused");
    engine::log::Warning(std::string("opener: refused an address that is not ") +
                         (allowMail ? "https or mailto: " : "https: ") + shown.substr(0, 80));
    return OpenResult::Refused;
  }
  if (!HasWindow()) {
    record("Recorded");
    return OpenResult::Recorded;
  }
  const std::vector<std::string> argv{"xdg-open", address};
  const auto& spawn = NetHooks::Current().spawnProgram;
  // An empty hook falls back to DefaultSpawn.
  if (!(spawn ? spawn(argv) : DefaultSpawn(argv))) {
    record("Failed");
    engine::log::Warning("opener", "could not start xdg-open for " + shown);
    return OpenResult::Failed;
  }
  record("Opened");
  return OpenResult::Opened;
}

}  // namespace services
