#include "CommandLiterals.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layers {

std::vector<int> CommandLiteralLines(std::string_view text) {
  std::vector<int> out;
  int line = 1;
  auto note = [&out](int at) {
    if (out.empty() || out.back() != at) out.push_back(at);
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
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      std::size_t end = text.find(close, open + 1);
      if (end == std::string_view::npos) end = n;
      const std::string_view body = text.substr(open + 1, end - open - 1);
      const int start = line;
      if (body.find(".php") != std::string_view::npos) note(start);
      line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
      i = std::min(n, end + close.size());
    } else if (c == '"') {
      const int start = line;
      std::size_t j = i + 1;
      while (j < n && text[j] != '"' && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      if (text.substr(i + 1, std::min(j, n) - i - 1).find(".php") != std::string_view::npos) note(start);
      i = std::min(n, j + 1);
    } else {
      ++i;
    }
  }
  return out;
}

std::vector<Violation> CheckCommandLiterals(const std::vector<fs::path>& folders, const fs::path& home,
                                            const fs::path& base) {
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
      if (!rel.empty() && *rel.begin() != "..") continue;
      files.push_back(p);
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      for (int line : CommandLiteralLines(s.str()))
        out.push_back({p.lexically_relative(base).string(), line,
                       "a server command text outside src/net/: build it in src/net/commands/"});
    }
  }
  return out;
}

}  // namespace layers
