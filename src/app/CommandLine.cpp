/*
 * Turns the argument list into a CommandLine and supplies the help text and the default data
 * folder. Parse walks the arguments once, from left to right, and stops at the first bad one with
 * a message in error and no result. Options that take a value consume the argument after them, and
 * numbers go through one strict reader. Rules that join two options are checked after the walk, so
 * the order in which they are given does not matter. Usage is plain text kept by hand, so a change
 * to an option in Parse needs the same change there.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace app {

namespace {
// Accepts the text only when all of it is one number in T's range. from_chars skips no leading
// spaces and takes no plus sign, and it stops at the first character that does not fit: "12x"
// yields 12 with ptr at the x, so the comparison with end rejects it. Empty text and overflow come
// back as an error code, and a minus sign fails for an unsigned T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Fetches the current option's value. On failure it has already filled error, so callers just
    // return.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i here keeps the loop from reading the value as an option. The value is taken
      // whatever it looks like, so "--seconds -1" gets as far as the range check and its own
      // message.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--virtual-clock") {
      cl.virtualClock = true;
    } else if (a == "--trace") {
      cl.trace = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      // Written as a negated comparison because from_chars also reads "nan" into a double: NaN
      // fails every ordering, so s < 0 would let it through.
      if (!ParseNumber(v, s) || !(s >= 0)) {
        error = "--seconds takes a number of seconds, not '" + v + "'";
        return std::nullopt;
      }
      cl.seconds = s;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n)) {
        error = "--seed takes a whole number, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = n;
    } else if (a == "--device-time") {
      double t = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, t) || !(t >= 0)) {
        error = "--device-time takes UTC seconds since 1970, not '" + v + "'";
        return std::nullopt;
      }
      cl.deviceTime = t;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--request-log") {
      if (!value(cl.requestLog)) return std::nullopt;
    } else if (a == "--play") {
      if (!value(cl.play)) return std::nullopt;
      // An empty name is refused because an empty play stands for "not given" in the --shots check
      // after the loop.
      if (cl.play.empty()) {
        error = "--play takes the file of a script to play";
        return std::nullopt;
      }
    } else if (a == "--shots") {
      if (!value(cl.shotsDir)) return std::nullopt;
    } else if (a == "--server-list") {
      if (!value(cl.serverList)) return std::nullopt;
    } else if (a == "--account") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      // A whole number only: it names a sample file and must not be able to name any other path.
      if (!ParseNumber(v, n) || n <= 0) {
        error = "--account takes the number of a sample account, such as 1101, not '" + v + "'";
        return std::nullopt;
      }
      cl.account = n;
    } else if (a == "--open") {
      if (!value(cl.openRoute)) return std::nullopt;
      if (cl.openRoute.empty()) {
        error = "--open takes a lobby panel or route, such as OPTION";
        return std::nullopt;
      }
    } else if (a == "--battle") {
      if (!value(v)) return std::nullopt;
      static constexpr std::string_view kStage = "stage:";
      int id = 0;
      if (v == "infinity") {
        cl.battleInfinity = true;
        continue;
      }
      if (v == "pvp") {
        cl.battlePvp = true;
        continue;
      }
      if (v == "replay") {
        cl.battleReplay = true;
        continue;
      }
      // The whole word is stored, suffix included, so "arena:event" stays distinct from "arena".
      if (v == "arena" || v == "arena:event" || v == "arena:test" || v == "sanc" || v == "fmatch" || v == "skyarena" ||
          v == "raid" || v == "maze" || v == "guildwar" || v == "awar" || v == "memory") {
        cl.battleMode = v;
        continue;
      }
      // The prefix test must come first: substr throws when v is shorter than the prefix, and the
      // short circuit prevents that. For "stage:1011" the prefix is six characters, leaving "1011"
      // and id 1011; "stage:" leaves empty text, which is refused.
      if (v.rfind(kStage, 0) != 0 || !ParseNumber(v.substr(kStage.size()), id) || id <= 0) {
        error =
            "--battle takes stage:ID, such as stage:1011, infinity, pvp, replay, arena, arena:event, arena:test, "
            "sanc, fmatch, skyarena, raid, maze, guildwar, awar or memory, not '" +
            v + "'";
        return std::nullopt;
      }
      cl.battleStage = id;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      int w = 0, h = 0;
      // "720x1280" splits at index 3 into 720 and 1280. The npos test leads because npos + 1 wraps
      // to 0. A second x stays in the height text and fails there. Both sides must lie within 16
      // to 16384.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 16 ||
          h < 16 || w > 16384 || h > 16384) {
        error = "--window takes WIDTHxHEIGHT, such as 720x1280, not '" + v + "'";
        return std::nullopt;
      }
      cl.windowWidth = w;
      cl.windowHeight = h;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // Checked only now because --play may follow --shots.
  if (!cl.shotsDir.empty() && cl.play.empty()) {
    error = "--shots names the folder of a script's pictures; it needs --play";
    return std::nullopt;
  }
  if (cl.account && !cl.serverList.empty()) {
    error = "--account signs in to the built-in sandbox only; it cannot be used with --server-list";
    return std::nullopt;
  }
  return cl;
}

std::string CommandLine::Usage() {
  return "usage: tessar [options]\n"
         "  --headless          no window; with --seconds or --play a virtual clock, as fast as the\n"
         "                      machine goes; else real time, sleeping between frames\n"
         "  --virtual-clock     in a window too: the virtual clock, as fast as the machine goes\n"
         "  --seconds S         stop after S seconds\n"
         "  --seed N            seed the random source\n"
         "  --device-time T     start the device clock at T (UTC seconds since 1970); it moves with the run\n"
         "  --data-dir DIR      stored settings, secrets and the download cache\n"
         "  --trace             one line on stderr per scene change and server command; also\n"
         "                      warns of labels that overflow their box or cover each other\n"
         "  --screenshot FILE   write the last frame as PNG\n"
         "  --window WxH        window or image size (720x1280 by default)\n"
         "  --server-list URL   use real servers instead of the built-in sandbox\n"
         "  --request-log FILE  the built-in sandbox writes each world command it receives to FILE\n"
         "  --account N         sign in as the sandbox's sample account N (sandbox/data/accounts/N.json)\n"
         "  --open ROUTE        once the lobby's main screen shows, open a panel (OPTION, TEAM, ...)\n"
         "                      or a route a lobby screen registered\n"
         "  --battle stage:ID   once in the lobby, start that stage\n"
         "  --battle infinity   once in the lobby, start a run of the infinity tower\n"
         "  --battle pvp        once in the lobby, start a PvP battle against a sample opponent\n"
         "  --battle replay     once in the lobby, play the replay of a sample PvP battle\n"
         "  --battle MODE       the same for arena, arena:event, arena:test (3 repeats), sanc, fmatch,\n"
         "                      skyarena, raid, maze, guildwar, awar or memory\n"
         "  --play FILE         play the script FILE as the player, through the input path, and exit\n"
         "                      0 when every step was done (its '# args:' line adds options)\n"
         "  --shots DIR         where the script's shot steps write NAME.png (the current folder by default)\n";
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the path would become relative to
  // the current folder.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (std::filesystem::path(x) / "tessar").string();
  if (const char* h = std::getenv("HOME"); h && *h)
    return (std::filesystem::path(h) / ".local" / "share" / "tessar").string();
  // Reached only when neither variable has a value.
  return (std::filesystem::temp_directory_path() / "tessar").string();
}

}  // namespace app
