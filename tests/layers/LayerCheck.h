// The include checker of the layer test: it reads the layer table CMake writes at configure
// time (cmake/TessarLayers.cmake) and every `#include "..."` and `#include <...>` of the source
// folders, and reports each include of a header whose library the including file's library does
// not link.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

namespace fs = std::filesystem;

// One broken rule: the file (relative to the checked base), the line (1-based) and what is wrong.
struct Violation {
  std::string file;
  int line = 0;
  std::string message;
};
std::string ToString(const Violation& v);

class LayerTable {
 public:
  // Reads the table's tab-separated lines; relative paths in it are taken against base. Lines
  // that do not read are reported in `errors` and skipped.
  static LayerTable Parse(std::string_view text, const fs::path& base, std::vector<std::string>* errors = nullptr);
  // Empty when the file cannot be read.
  static std::optional<LayerTable> Load(const fs::path& file, std::vector<std::string>* errors = nullptr);

  // The target a file belongs to: the one that builds it, else the one owning the deepest
  // folder that holds it. Empty when none does.
  std::optional<std::string> OwnerOf(const fs::path& file) const;
  // The target links `to` itself or through its dependencies (every target links itself).
  bool Links(const std::string& from, const std::string& to) const;
  // The listed exceptions: a header a target may include without linking its library.
  bool Allowed(const std::string& target, const fs::path& header) const;
  // Where an include is looked for (a quoted one after the including file's folder): the include
  // paths of the targets it links, then every other project include path.
  std::vector<fs::path> SearchPath(const std::string& target) const;
  bool HasTarget(const std::string& target) const { return links_.count(target) != 0; }

 private:
  std::map<std::string, std::set<std::string>> links_;
  std::map<fs::path, std::string> roots_;    // folder -> target
  std::map<fs::path, std::string> sources_;  // file -> target
  std::map<std::string, std::vector<fs::path>> includes_;
  std::set<std::pair<std::string, fs::path>> allowed_;
};

// One include line: its 1-based line, the name between the marks, and whether the marks are
// angle brackets (looked for on the include path only) or quotes (the file's folder first).
struct Include {
  int line = 0;
  std::string name;
  bool angled = false;
  bool operator==(const Include&) const = default;
};

// The includes of one source text, quoted and angled, in order; commented-out ones skipped.
std::vector<Include> Includes(std::string_view text);

// Checks every .h, .hpp, .cpp and .cc file under the folders. A file that belongs to no target,
// or an include that resolves to a project file of no target, is reported too; an include that
// resolves to nothing in the project (a system or package header such as <vector> or
// <nlohmann/json.hpp>) is not checked.
std::vector<Violation> CheckIncludes(const LayerTable& table, const std::vector<fs::path>& folders,
                                     const fs::path& base);

}  // namespace layers
