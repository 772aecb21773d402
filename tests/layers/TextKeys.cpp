/*
 * Source files are scanned here as plain characters to find which localisation keys they look up.
 * Comments are blanked first, then each lookup call's argument is cut out by counting brackets,
 * and the string literals inside it become whole keys or prefixes. These steps share offsets into
 * one text, so blanking must keep its length and its line breaks. The folder check runs that scan
 * on each file and tests the results against a sorted key set, which is what makes the prefix
 * search cheap.
 */
#include "TextKeys.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace layers {
namespace {

// The text with comments turned into blanks (line breaks kept), so positions and lines stay.
std::string WithoutComments(std::string_view text) {
  std::string out(text);
  std::size_t i = 0;
  const std::size_t n = out.size();
  while (i < n) {
    if (out[i] == '"' || out[i] == '\'') {
      // Literals are stepped over unchanged, so a "//" within quotes does not start a comment. A
      // backslash skips two characters, which keeps an escaped quote from ending the literal.
      const char q = out[i++];
      while (i < n && out[i] != q && out[i] != '\n') i += out[i] == '\\' ? 2 : 1;
      ++i;
    } else if (out[i] == '/' && i + 1 < n && out[i + 1] == '/') {
      while (i < n && out[i] != '\n') out[i++] = ' ';
    } else if (out[i] == '/' && i + 1 < n && out[i + 1] == '*') {
      while (i < n && !(out[i] == '*' && i + 1 < n && out[i + 1] == '/')) {
        if (out[i] != '\n') out[i] = ' ';
        ++i;
      }
      // Blanks the closing star and slash; the bound on i covers a comment that runs to the end of
      // the text.
      for (int k = 0; k < 2 && i < n; ++k) out[i++] = ' ';
    } else {
      ++i;
    }
  }
  return out;
}

bool IsKey(std::string_view s) {
  // "STAGE_NAME_" passes, while "x" is too short and "Lowercase" has small letters. The casts
  // matter because the character tests are undefined for negative char values.
  if (s.size() < 2 || !std::isupper(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  });
}

bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

char NextNonSpace(std::string_view s, std::size_t at) {
  while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
  // An offset past the end gives '\0', so callers may ask about the place after a literal that was
  // never closed.
  return at < s.size() ? s[at] : '\0';
}

char PreviousNonSpace(std::string_view s, std::size_t at) {
  while (at > 0 && std::isspace(static_cast<unsigned char>(s[at - 1]))) --at;
  return at > 0 ? s[at - 1] : '\0';
}

// The literals of one lookup's argument text [from, to) of `code`.
void ReadArgument(std::string_view code, std::size_t from, std::size_t to, int lineAtFrom, std::vector<KeyUse>& out) {
  int line = lineAtFrom;
  for (std::size_t i = from; i < to; ++i) {
    if (code[i] == '\n') ++line;
    if (code[i] == '\'') {
      // Skips a character literal, so that '"' does not open a string.
      ++i;
      while (i < to && code[i] != '\'') i += code[i] == '\\' ? 2 : 1;
      continue;
    }
    if (code[i] != '"') continue;
    std::size_t j = i + 1;
    while (j < to && code[j] != '"') j += code[j] == '\\' ? 2 : 1;
    const std::string_view literal = code.substr(i + 1, j - i - 1);
    // A literal after a "+" is the tail of a built key and is dropped: prefix + "TITLE" names
    // nothing that can be looked up alone.
    const bool afterPlus = PreviousNonSpace(code, i) == '+';
    const bool beforePlus = NextNonSpace(code, j + 1) == '+';
    if (!afterPlus) {
      // In "STAGE_NAME_{0}" the brace is at 11 and follows "_", so the prefix is "STAGE_NAME_".
      // "{0}_TITLE_{1}" has its brace at 0 and gives nothing.
      if (const std::size_t brace = literal.find('{'); brace != std::string_view::npos) {
        // A format whose text starts with a key prefix and goes on with a placeholder.
        if (brace > 0 && literal[brace - 1] == '_' && IsKey(literal.substr(0, brace)))
          out.push_back({std::string(literal.substr(0, brace)), true, line});
      } else if (IsKey(literal)) {
        out.push_back({std::string(literal), beforePlus, line});
      }
    }
    // Moves to the closing quote, which the loop's own step then passes; otherwise it would be
    // taken for an opening one.
    i = j;
  }
}

}  // namespace

std::vector<KeyUse> LookupKeys(std::string_view text) {
  const std::string code = WithoutComments(text);
  std::vector<KeyUse> out;
  static constexpr std::string_view kCalls[] = {"Localization::Get(", "L("};
  std::vector<std::size_t> lineStarts{0};
  for (std::size_t i = 0; i < code.size(); ++i)
    if (code[i] == '\n') lineStarts.push_back(i + 1);
  auto lineOf = [&](std::size_t at) {
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - lineStarts.begin());
  };
  for (std::string_view call : kCalls) {
    for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
      // "L(" also ends longer names such as CELL( and follows qualifiers in member calls, so the
      // character before it decides whether this is the reader's own call.
      if (call == "L(" && at > 0 &&
          (IdentChar(code[at - 1]) || code[at - 1] == ':' || code[at - 1] == '.' || code[at - 1] == '>' ||
           code[at - 1] == '~'))
        continue;
      // A declaration or definition of the reader's L names a parameter, not a key.
      const std::size_t open = at + call.size() - 1;
      std::size_t close = open + 1;
      int depth = 1;
      for (; close < code.size() && depth > 0; ++close) {
        const char c = code[close];
        // Brackets inside a literal must not change the depth, so the whole literal is skipped.
        if (c == '"' || c == '\'') {
          const char q = c;
          ++close;
          while (close < code.size() && code[close] != q) close += code[close] == '\\' ? 2 : 1;
        } else if (c == '(') {
          ++depth;
        } else if (c == ')') {
          --depth;
        }
      }
      // The loop stops one past the matching bracket, hence close - 1 as the end of the argument.
      ReadArgument(code, open + 1, close - 1, lineOf(open), out);
    }
  }
  // The scan handles one call spelling at a time, so the two groups of results have to be merged
  // by line.
  std::sort(out.begin(), out.end(), [](const KeyUse& a, const KeyUse& b) { return a.line < b.line; });
  return out;
}

std::set<std::string> CsvKeys(std::string_view csv) {
  std::set<std::string> keys;
  std::istringstream in{std::string(csv)};
  std::string row;
  bool first = true;
  bool quoted = false;
  while (std::getline(in, row)) {
    // A row inside a quoted text that spans lines has no key of its own.
    const bool inside = quoted;
    // The quote state carries over to the next row. After `B,"two` it is open, so `C lines"` is
    // skipped as a key but still closes it. A doubled quote flips the state twice and changes
    // nothing.
    for (char c : row)
      if (c == '"') quoted = !quoted;
    if (inside) continue;
    // getline removes only the line feed; on a row without a comma the carriage return would stay
    // in the key.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    const std::string key = row.substr(0, row.find(','));
    if (first) {
      first = false;
      if (key == "KEY") continue;
    }
    if (!key.empty()) keys.insert(key);
  }
  return keys;
}

std::vector<Violation> CheckTextKeys(const std::vector<fs::path>& folders, const std::set<std::string>& keys,
                                     const fs::path& base) {
  std::vector<Violation> out;
  for (const fs::path& folder : folders) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc") files.push_back(e.path().lexically_normal());
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      for (const KeyUse& use : LookupKeys(s.str())) {
        bool found = keys.count(use.key) > 0;
        if (use.prefix) {
          // Keys that start with the prefix sort together from this position, so looking at the
          // first one is enough.
          auto it = keys.lower_bound(use.key);
          found = it != keys.end() && it->compare(0, use.key.size(), use.key) == 0;
        }
        if (!found)
          out.push_back({p.lexically_relative(base).generic_string(), use.line,
                         use.prefix ? "no row starts with " + use.key : "no row for " + use.key});
      }
    }
  }
  return out;
}

}  // namespace layers
