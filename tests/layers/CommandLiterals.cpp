/*
 * Finds string literals that contain ".php" in C++ sources and checks where they are written. A
 * small scanner walks the text of a file, passing over comments and character literals, and yields
 * each matching literal with its line. One check reports such literals in files outside a home
 * folder; the other looks inside the home folder and reports a command path that more than one
 * file builds. Both read files in sorted order and give paths relative to a base folder, so their
 * results are the same from run to run.
 */
#include "CommandLiterals.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace layers {

// Works on the raw text in one pass, with line holding the number of the line at i. Each branch
// starts at the first character of its token and leaves i behind the token, so quotes inside
// comments never open a string.
std::vector<Literal> CommandLiterals(std::string_view text) {
  std::vector<Literal> out;
  int line = 1;
  auto note = [&out](int at, std::string_view body) {
    if (body.find(".php") != std::string_view::npos) out.push_back({at, std::string(body)});
  };
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      while (i < n && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      // Newlines within the comment are counted as they are passed, which keeps the line right for
      // a literal behind it. An unclosed comment runs to the end of the text and ends the scan.
      i += 2;
      while (i < n && !(text[i] == '*' && i + 1 < n && text[i + 1] == '/')) line += text[i++] == '\n';
      i += 2;
    } else if (c == '\'') {
      // A character literal (or a digit separator, which is followed by a digit and closed the
      // same way within a few characters).
      ++i;
      while (i < n && text[i] != '\'' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      // R"delim( ... )delim"
      const std::size_t open = text.find('(', i + 2);
      if (open == std::string_view::npos) break;
      // The delimiter is part of the closing mark: R"x(a)x" ends at )x" and a plain )" in its body
      // does not close it.
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      std::size_t end = text.find(close, open + 1);
      if (end == std::string_view::npos) end = n;
      const std::string_view body = text.substr(open + 1, end - open - 1);
      // Noted before the body's newlines are added, so a raw literal is reported at the line where
      // it opens.
      note(line, body);
      line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
      i = std::min(n, end + close.size());
    } else if (c == '"') {
      const int start = line;
      std::size_t j = i + 1;
      while (j < n && text[j] != '"' && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      // A backslash skips two characters, so an escaped quote does not end the literal. That step
      // can carry j past the end of the text, hence the min here and below.
      note(start, text.substr(i + 1, std::min(j, n) - i - 1));
      i = std::min(n, j + 1);
    } else {
      ++i;
    }
  }
  return out;
}

// Literals come in line order, so comparing with the last entry is enough to list a line once.
std::vector<int> CommandLiteralLines(std::string_view text) {
  std::vector<int> out;
  for (const Literal& l : CommandLiterals(text))
    if (out.empty() || out.back() != l.line) out.push_back(l.line);
  return out;
}

namespace {

// The .h/.hpp/.cpp/.cc files under folder, sorted, with those under `skip` left out.
std::vector<fs::path> Sources(const fs::path& folder, const fs::path* skip) {
  std::vector<fs::path> files;
  const fs::path skipNormal = skip ? skip->lexically_normal() : fs::path();
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".hpp" && ext != ".cpp" && ext != ".cc") continue;
    const fs::path p = e.path().lexically_normal();
    if (skip) {
      // A file under skip has a relative path that does not begin with "..": with skip at src/net,
      // src/net/a.h gives "a.h" and is dropped, while src/lobby/Screen.h gives "../lobby/Screen.h"
      // and stays.
      const fs::path rel = p.lexically_relative(skipNormal);
      if (!rel.empty() && *rel.begin() != "..") continue;
    }
    files.push_back(p);
  }
  // Directory iteration has no fixed order; CheckCommandPaths also relies on getting each file
  // once, in sequence.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string CommandPathOf(std::string_view literal) {
  const std::size_t end = literal.find(".php");
  if (end == std::string_view::npos) return {};
  // The 4 is the length of ".php": "gbattle.glog.php?&guild_id=" becomes "gbattle.glog.php".
  const std::string_view path = literal.substr(0, end + 4);
  // A path is one word of letters, digits, ".", "_", "-" and "/"; a sentence naming one is none.
  for (char c : path)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '/')) return {};
  return std::string(path);
}

std::vector<Violation> CheckCommandPaths(const fs::path& home, const fs::path& base) {
  std::map<std::string, std::vector<std::pair<fs::path, int>>> where;  // path: its first literal in each file
  for (const fs::path& p : Sources(home, nullptr))
    for (const Literal& l : CommandLiterals(Read(p))) {
      const std::string path = CommandPathOf(l.text);
      if (path.empty()) continue;
      auto& files = where[path];
      // Files are read one after another, so a repeat within the same file can only match the last
      // entry. Each file thus counts once, with its first line.
      if (files.empty() || files.back().first != p) files.emplace_back(p, l.line);
    }
  std::vector<Violation> out;
  for (const auto& [path, files] : where) {
    // Repeats inside one file are allowed; from two files on, each of them gets its own violation.
    if (files.size() < 2) continue;
    for (const auto& [p, line] : files)
      out.push_back({p.lexically_relative(base).string(), line,
                     "\"" + path + "\" is built in " + std::to_string(files.size()) +
                         " files: give the command one builder and call it"});
  }
  return out;
}

std::vector<Violation> CheckCommandLiterals(const std::vector<fs::path>& folders, const fs::path& home,
                                            const fs::path& base) {
  std::vector<Violation> out;
  for (const fs::path& folder : folders)
    for (const fs::path& p : Sources(folder, &home))
      for (int line : CommandLiteralLines(Read(p)))
        out.push_back({p.lexically_relative(base).string(), line,
                       "a server command text outside src/net/: build it in src/net/commands/"});
  return out;
}

}  // namespace layers
