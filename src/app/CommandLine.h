// The options of the `tessar` program, read from its command line. main() uses them to pick
// the backend, the clock and the data folder; tests parse sample command lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  bool virtualClock = false;          // --virtual-clock: the window's frames on the virtual clock too
  std::optional<double> seconds;      // stop after this many seconds
  std::optional<std::uint64_t> seed;  // seeds the shared random source
  std::optional<double> deviceTime;   // the device clock's start, UTC seconds since 1970
  std::string dataDir;                // stored settings, secrets and the download cache
  bool trace = false;                 // one line per scene change and server command
  std::string screenshot;             // PNG of the last frame
  int windowWidth = 720, windowHeight = 1280;
  std::string serverList;       // real servers' list address; empty: the sandbox
  std::optional<int> account;   // sign in as the sandbox's sample account N
  std::string openRoute;        // a lobby panel or route to open once MAIN shows
  int battleStage = 0;          // --battle stage:<id>: the lobby starts that stage once
  bool battleInfinity = false;  // --battle infinity: the lobby starts a tower run once
  bool battlePvp = false;       // --battle pvp: the lobby starts a PvP battle with a sample opponent once
  std::string battleMode;       // --battle arena|arena:event|arena:test|sanc|fmatch|skyarena|raid|maze|guildwar|awar:
                                // that mode's sample battle once
  bool battleReplay = false;    // --battle replay: the lobby plays a sample PvP replay once
  std::string requestLog;       // the built-in sandbox writes each world command it receives here
  std::string play;             // a script the client plays as its player (PlayScript)
  std::string shotsDir;         // where the script's shot steps write; empty: the current folder
  bool help = false;

  // Parses the arguments after the program name. On a bad option returns nothing and sets
  // error to a one-line message.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

// The user's data folder when --data-dir is not given: $XDG_DATA_HOME/tessar, else
// ~/.local/share/tessar.
std::string DefaultDataDir();

}  // namespace app
