// Opens a web address outside the game: on a desktop with a window it hands the address to
// the system opener ("xdg-open") as one argument of an argument vector, never through a
// shell; in headless runs it only records the address. Only https addresses with a host and
// no spaces or control characters are opened; anything else is refused (and recorded). The
// web view and the store page both go through here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class OpenResult { Opened, Recorded, Refused, Failed };

// Whether an address may be handed to the system opener.
bool IsOpenableAddress(std::string_view address);
// Whether a "mailto:" link names one plain address (local part, "@", dotted host) and holds
// no white space, quotes or angle brackets; its query must come percent-encoded.
bool IsMailAddress(std::string_view address);
// The address without its query and fragment (for log lines).
std::string AddressForLog(std::string_view address);

// Refused when not openable; Recorded without a window; Opened when the opener started;
// Failed when it could not be started. Every outcome is recorded under the given service.
// allowMail also lets a mail link through (the support mail); the web view never does.
OpenResult OpenExternal(const std::string& address, const std::string& service = "opener", bool allowMail = false);

// The opener program starts through NetHooks::spawnProgram (posix_spawnp by default, with
// the child reaped), and NetHooks::windowState may say whether a window is open (tests).

}  // namespace services
