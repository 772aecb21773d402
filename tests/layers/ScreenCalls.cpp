/*
 * Finds places where a screen class is opened through Instance() from a library that does not
 * declare it. ScreenClasses first maps the screen class names in the headers to the libraries
 * declaring them. CheckScreenCalls then searches the sources for such calls and looks each class
 * name up in that map. Both work on text from CodeOnly, so names in comments and strings do not
 * count.
 */
#include "ScreenCalls.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "JsonParses.h"

namespace layers {
namespace {

std::string ScreenCallsRead(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The library a file under src belongs to: the first folder below src.
std::string LibraryOf(const fs::path& file, const fs::path& src) {
  // Both paths are normalized so that the first component is the folder below src:
  // src/shop/popup/ShopItem.h gives shop. A file lying directly in src gives its own file name.
  const fs::path rel = file.lexically_normal().lexically_relative(src.lexically_normal());
  return rel.empty() ? std::string() : rel.begin()->string();
}

std::vector<fs::path> Sources(const fs::path& src) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(src))
    if (e.is_regular_file() && IsSource(e.path())) out.push_back(e.path().lexically_normal());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::map<std::string, std::vector<std::string>> ScreenClasses(const fs::path& src) {
  static const std::regex kScreen(
      R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+\s*::\s*)*(?:ModalLayer|OverlayPopupFrame)\s*<)");
  std::map<std::string, std::vector<std::string>> out;
  for (const fs::path& p : Sources(src)) {
    const std::string ext = p.extension().string();
    if (ext != ".h" && ext != ".hpp") continue;
    const std::string code = CodeOnly(ScreenCallsRead(p));
    // Searches the whole text rather than single lines, so a declaration may break before its base
    // class. The matches point into code, which therefore has to be a named string that outlives
    // the loop.
    for (std::sregex_iterator m(code.begin(), code.end(), kScreen), end; m != end; ++m) {
      std::vector<std::string>& libs = out[(*m)[1].str()];
      const std::string lib = LibraryOf(p, src);
      // A class name declared in several libraries keeps each of them once, in the order of the
      // sorted files.
      if (std::find(libs.begin(), libs.end(), lib) == libs.end()) libs.push_back(lib);
    }
  }
  return out;
}

std::vector<Violation> CheckScreenCalls(const fs::path& src, const std::vector<std::string>& shared,
                                        const std::vector<std::string>& wiring, const fs::path& base) {
  // Captures the last name before Instance, so heroes::CardUI::Instance() yields CardUI. The name
  // is taken whole, so a longer one ending in CardUI is not mistaken for it.
  static const std::regex kCall(R"(\b(\w+)\s*::\s*Instance\s*\(\s*\))");
  const auto screens = ScreenClasses(src);
  auto in = [](const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  std::vector<Violation> out;
  for (const fs::path& p : Sources(src)) {
    const std::string lib = LibraryOf(p, src);
    if (in(wiring, lib)) continue;
    const std::string stem = p.stem().string();
    // The size test must come first: for a shorter stem the subtraction would wrap around and
    // compare would throw.
    if (stem.size() >= 5 && stem.compare(stem.size() - 5, 5, "Setup") == 0) continue;
    std::istringstream lines(CodeOnly(ScreenCallsRead(p)));
    std::string line;
    for (int at = 1; std::getline(lines, line); ++at) {
      for (std::sregex_iterator m(line.begin(), line.end(), kCall), end; m != end; ++m) {
        const auto found = screens.find((*m)[1].str());
        if (found == screens.end() || in(found->second, lib)) continue;
        const std::vector<std::string>& owners = found->second;
        // Passes only if every declaring library is shared; a name declared in both core and
        // heroes is still reported when shop calls it.
        if (std::all_of(owners.begin(), owners.end(), [&](const std::string& o) { return in(shared, o); })) continue;
        out.push_back({p.lexically_relative(base).generic_string(), at,
                       "the screen " + found->first + " of " + owners.front() + " opened by class from " + lib +
                           ": call it through its face in src/lobby/neighbours/ (LobbyHooks::Current().neighbours)"});
      }
    }
  }
  return out;
}

}  // namespace layers
