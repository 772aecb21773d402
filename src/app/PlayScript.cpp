/*
 * Turns a script's text into the list of steps PlayRunner plays, or into a single error that names
 * the file and line. LoadPlayScript reads the file and hands its text to ParsePlayScript, which
 * cuts it into lines, trims each, splits it with Tokens and lets ReadStep build one step from the
 * result. The first bad line ends the parse, so a caller gets a whole script or none. Nothing is
 * kept between calls; everything travels in the arguments and results.
 */
#include "app/PlayScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace app {
namespace {

constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr float kMaxSeconds = 86400.0f;
constexpr float kMaxDragUnits = 4000.0f;

// The flag keeps a keyword apart from a text spelled the same: in `tap "until" until text "A"` the
// first until is the target, the second the keyword.
struct Token {
  bool quoted = false;
  std::string text;
};

// Counting '\r' as blank lets lines that end in "\r\n" parse like the others, since the parser
// cuts only at '\n'.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

// Splits a line into words and quoted texts; an unquoted `#` starts a comment. A quoted text
// takes \" and \\ for a quote and a backslash.
engine::Result<std::vector<Token>> Tokens(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Reached only where a token would start, so `a#b` is one word with the '#' in it.
    if (line[i] == '#') break;
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character stays in the text as it is, so "a\n" is four
        // characters typed as three: a, backslash, n.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.text += line[i++];
          continue;
        }
        t.text += c;
      }
      if (!closed) return engine::Error{"the text is not closed by a double quote"};
      // So `"A""B"` is refused, while `"A"#note` is a text followed by a comment.
      if (i < line.size() && !IsBlank(line[i]) && line[i] != '#')
        return engine::Error{"a blank must follow the closing double quote"};
    } else {
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') return engine::Error{"a text in double quotes must stand apart from '" + t.text + "'"};
        t.text += line[i++];
      }
    }
    out.push_back(std::move(t));
  }
  return out;
}

std::optional<float> Seconds(const std::string& text) {
  float v = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole word must be the number: "2s" stops at the s and is refused. from_chars also reads
  // "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v <= 0.0f || v > kMaxSeconds) return std::nullopt;
  return v;
}

// A drag's distance on one axis: screen units, at most a few screens either way.
std::optional<float> Distance(const std::string& text) {
  float v = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // Zero passes here because a drag may be straight along one axis; the drag step itself refuses
  // two zeros.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v) || std::fabs(v) > kMaxDragUnits)
    return std::nullopt;
  return v;
}

bool GoodShotName(const std::string& name) {
  // The name becomes a file name in PlayRunner, with ".png" added. Without slashes or a leading
  // dot it stays a plain name in the shots folder.
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
          c == '.'))
      return false;
  return true;
}

// Reads one step from its tokens; the error says what is wrong with it.
engine::Result<PlayStep> ReadStep(const std::vector<Token>& t) {
  using Kind = PlayStep::Kind;
  PlayStep step;
  // Index of the first token not yet used. Each part that is read moves it on, and whatever
  // remains at the end is an error. The caller skips lines without tokens, so t[0] exists.
  std::size_t next = 1;
  const std::string& word = t[0].text;
  if (t[0].quoted) return engine::Error{"a step starts with its name (tap, drag, type, back, wait, expect, shot)"};

  // The quoted text at position i, for the step named `usage`.
  auto text = [&](std::size_t i, const char* usage) -> std::optional<engine::Error> {
    if (i >= t.size() || !t[i].quoted) return engine::Error{std::string("needs a text in double quotes: ") + usage};
    if (t[i].text.empty()) return engine::Error{"an empty text finds nothing"};
    step.text = t[i].text;
    next = i + 1;
    return std::nullopt;
  };
  bool takesWithin = false;
  // A tap's or a drag's `in "Y"` and `number N` after its text.
  auto where = [&]() -> std::optional<engine::Error> {
    // The order is fixed, `in` before `number`: `tap "A" number 2 in "B"` ends with "unexpected
    // 'in'".
    if (next < t.size() && !t[next].quoted && t[next].text == "in") {
      if (next + 1 >= t.size() || !t[next + 1].quoted || t[next + 1].text.empty())
        return engine::Error{"in takes the name of an object in double quotes: tap \"NormalButton\" in \"1011\""};
      step.under = t[next + 1].text;
      next += 2;
    }
    if (next < t.size() && !t[next].quoted && t[next].text == "number") {
      int n = 0;
      const std::string value = next + 1 < t.size() && !t[next + 1].quoted ? t[next + 1].text : std::string();
      const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      // 0 is refused because a step's number 0 means that none was given.
      if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || n < 1 || n > 1000)
        return engine::Error{"number takes a count from 1, such as tap \"Tessar\" number 2"};
      step.number = n;
      next += 2;
    }
    return std::nullopt;
  };
  // `until text|trace "Z"`, and for a drag also `until "Z"`.
  auto until = [&](bool seen) -> std::optional<engine::Error> {
    // A missing until is no error: step.until stays empty, which PlayRunner takes as a tap or drag
    // done once.
    if (next >= t.size() || t[next].quoted || t[next].text != "until") return std::nullopt;
    if (seen && next + 1 < t.size() && t[next + 1].quoted && !t[next + 1].text.empty()) {
      step.untilSeen = true;
      step.until = t[next + 1].text;
      next += 2;
      return std::nullopt;
    }
    if (next + 2 >= t.size() || t[next + 1].quoted || (t[next + 1].text != "text" && t[next + 1].text != "trace") ||
        !t[next + 2].quoted || t[next + 2].text.empty())
      return engine::Error{seen
                               ? "until takes a text in double quotes, or text or trace and one: drag \"Strip\" -300 0 "
                                 "until \"Sanc\""
                               : "until takes text or trace and a text in double quotes: tap \"Text\" until text "
                                 "\"START\""};
    step.untilTrace = t[next + 1].text == "trace";
    step.until = t[next + 2].text;
    next += 3;
    return std::nullopt;
  };
  if (word == "tap") {
    step.kind = Kind::Tap;
    if (auto e = text(1, "tap \"GAME START\"")) return *e;
    takesWithin = true;
    if (auto e = where()) return *e;
    if (auto e = until(false)) return *e;
  } else if (word == "drag") {
    step.kind = Kind::Drag;
    if (auto e = text(1, "drag \"Strip\" -300 0")) return *e;
    takesWithin = true;
    if (auto e = where()) return *e;
    // For `drag "Strip" -300 0`, next is 2 here, so the tokens at 2 and 3 give dx -300 and dy 0,
    // and next becomes 4.
    const bool two = next + 1 < t.size() && !t[next].quoted && !t[next + 1].quoted;
    const auto dx = two ? Distance(t[next].text) : std::nullopt;
    const auto dy = two ? Distance(t[next + 1].text) : std::nullopt;
    if (!dx || !dy || (*dx == 0.0f && *dy == 0.0f))
      return engine::Error{
          "drag takes the move across and up in screen units, not both 0, such as drag \"Strip\" -300 0"};
    step.dx = *dx;
    step.dy = *dy;
    next += 2;
    if (auto e = until(true)) return *e;
  } else if (word == "type") {
    step.kind = Kind::Type;
    if (auto e = text(1, "type \"Mirela\"")) return *e;
  } else if (word == "back") {
    step.kind = Kind::Back;
  } else if (word == "expect") {
    if (t.size() < 2 || t[1].quoted || t[1].text != "text")
      return engine::Error{"expect takes text and a text in double quotes: expect text \"VICTORY\""};
    step.kind = Kind::ExpectText;
    if (auto e = text(2, "expect text \"VICTORY\"")) return *e;
  } else if (word == "wait") {
    // A missing or quoted second token leaves this empty, so it falls through to the error below.
    const std::string kind = t.size() >= 2 && !t[1].quoted ? t[1].text : std::string();
    if (kind == "trace") {
      step.kind = Kind::WaitTrace;
      if (auto e = text(2, "wait trace \"lobby: arrived\"")) return *e;
      takesWithin = true;
    } else if (kind == "text") {
      step.kind = Kind::WaitText;
      if (auto e = text(2, "wait text \"VICTORY\"")) return *e;
      takesWithin = true;
    } else if (kind == "seconds") {
      step.kind = Kind::WaitSeconds;
      const auto s = t.size() >= 3 && !t[2].quoted ? Seconds(t[2].text) : std::nullopt;
      if (!s) return engine::Error{"wait seconds takes a number of seconds above 0, such as wait seconds 2"};
      // Here the time is the step itself: PlayRunner moves on when it runs out instead of failing.
      // takesWithin must stay false, or the default time-out would overwrite this value.
      step.seconds = *s;
      next = 3;
    } else {
      return engine::Error{"wait takes trace, text or seconds, not '" + (t.size() >= 2 ? t[1].text : "") + "'"};
    }
  } else if (word == "shot") {
    step.kind = Kind::Shot;
    if (t.size() < 2 || t[1].quoted || !GoodShotName(t[1].text))
      return engine::Error{"shot takes a name of letters, digits, '-', '_' and '.', such as shot lobby"};
    step.text = t[1].text;
    next = 2;
  } else {
    return engine::Error{"unknown step '" + word + "' (steps: tap, drag, type, back, wait, expect, shot)"};
  }
  if (takesWithin) {
    // The default goes in first, and a `within` replaces it. With until, this one limit covers all
    // the repeated taps or drags.
    step.seconds = kPlayDefaultTimeout;
    if (next < t.size() && !t[next].quoted && t[next].text == "within") {
      const auto s = next + 1 < t.size() && !t[next + 1].quoted ? Seconds(t[next + 1].text) : std::nullopt;
      if (!s) return engine::Error{"within takes a number of seconds above 0, such as within 30"};
      step.seconds = *s;
      next += 2;
    }
  }
  if (next < t.size()) return engine::Error{"unexpected '" + t[next].text + "' after the step"};
  return step;
}

}  // namespace

engine::Result<PlayScript> ParsePlayScript(std::string_view text, const std::string& file) {
  PlayScript script;
  script.file = file;
  int number = 0;
  std::size_t start = 0;
  // With <=, an empty text still makes one pass and yields a script with no steps. The last line
  // sets start past the size, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++number;
    auto fail = [&](const std::string& why) { return engine::Error{file + ":" + std::to_string(number) + ": " + why}; };
    static constexpr std::string_view kArgs = "# args:";
    // Options count only ahead of the first step; later such a line is an ordinary comment.
    // Several of these lines add up.
    if (script.steps.empty() && line.rfind(kArgs, 0) == 0) {
      // Words are split at white space with no quoting: `# args: --battle infinity` gives two
      // arguments, and no argument can hold a blank.
      std::istringstream words(line.substr(kArgs.size()));
      for (std::string w; words >> w;) {
        if (w == "--play") return fail("--play cannot be given in the script's own options");
        script.args.push_back(w);
      }
      continue;
    }
    auto tokens = Tokens(line);
    if (!tokens) return fail(tokens.error());
    if (tokens->empty()) continue;
    auto step = ReadStep(*tokens);
    if (!step) return fail(step.error());
    // ReadStep sees only tokens, so the line number and text that failure messages quote are
    // filled in here.
    step->line = number;
    step->source = line;
    script.steps.push_back(std::move(*step));
  }
  return script;
}

engine::Result<PlayScript> LoadPlayScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return engine::Error{path + ": cannot be read"};
  std::string text;
  char buffer[4096];
  // The last read usually comes up short and fails, yet gcount still tells what arrived. A
  // 5000-byte file gives 4096 bytes, then 904, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return engine::Error{path + ": too long for a script"};
  }
  // Reaching the end of the file also stops the loop; bad() singles out a real read error, so a
  // partly read script is not parsed.
  if (in.bad()) return engine::Error{path + ": cannot be read"};
  return ParsePlayScript(text, path);
}

}  // namespace app
