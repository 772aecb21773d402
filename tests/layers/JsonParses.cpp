/*
 * Finds calls of a JSON text parser in source files by pattern search. CheckJsonParses gathers the
 * files that neither lie under the home folder nor stand in the allowed list, and hands the text
 * of each to JsonParseLines. That function blanks comments and literals through CodeOnly, then
 * searches line by line. Blanking adds and removes no character, so the line numbers found are
 * those of the file itself.
 */
#include "JsonParses.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {

// Reads once from left to right, and whichever construct opens first consumes its whole extent, so
// a // inside a string starts no comment.
std::string CodeOnly(std::string_view text) {
  std::string out(text);
  const std::size_t n = text.size();
  // Blanks [from, to) but its line breaks.
  auto blank = [&out](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      const std::size_t end = std::min(n, text.find('\n', i));
      blank(i, end);
      i = end;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      const std::size_t close = text.find("*/", i + 2);
      const std::size_t end = close == std::string_view::npos ? n : close + 2;
      blank(i, end);
      i = end;
    } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      const std::size_t open = text.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The closer carries the raw string's own delimiter: for R"x(a)x" it is )x", so a plain
      // quote in the body does not end it.
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      std::size_t end = text.find(close, open + 1);
      end = end == std::string_view::npos ? n : end + close.size();
      blank(i + 2, end - 1);
      i = end;
    } else if (c == '"' || c == '\'') {
      // An escape takes two characters, so \" does not close the literal. A line break ends the
      // scan, so a stray quote cannot blank the lines after it. A backslash at the very end can
      // carry j past n, hence the bounds below.
      std::size_t j = i + 1;
      while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      blank(i + 1, std::min(j, n));
      i = std::min(n, j + 1);
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<int> JsonParseLines(std::string_view text) {
  static const std::regex kCall(R"((\bjson\s*::\s*parse|\banswer\s*::\s*Parse(Object)?)\s*\()");
  std::vector<int> out;
  std::istringstream lines(CodeOnly(text));
  std::string line;
  for (int at = 1; std::getline(lines, line); ++at)
    if (std::regex_search(line, kCall)) out.push_back(at);
  return out;
}

std::vector<Violation> CheckJsonParses(const std::vector<fs::path>& folders, const fs::path& home,
                                       const std::vector<AllowedParse>& allowed, const fs::path& base) {
  std::vector<Violation> out;
  const fs::path homeNormal = home.lexically_normal();
  for (const fs::path& folder : folders) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc") continue;
      const fs::path p = e.path().lexically_normal();
      const fs::path rel = p.lexically_relative(homeNormal);
      // Compares whole path components: with home src/net, src/net/a.h gives a.h and is skipped,
      // while src/network/a.h gives ../network/a.h and stays.
      if (!rel.empty() && *rel.begin() != "..") continue;
      const std::string name = p.lexically_relative(base).generic_string();
      if (std::any_of(allowed.begin(), allowed.end(), [&name](const AllowedParse& a) { return a.file == name; }))
        continue;
      files.push_back(p);
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      for (int line : JsonParseLines(s.str()))
        out.push_back({p.lexically_relative(base).generic_string(), line,
                       "a JSON text parsed outside src/net/: read the answer in src/net/commands/ and hand on its "
                       "typed parts"});
    }
  }
  return out;
}

}  // namespace layers
