/*
 * Checks the includes of source files against a table of targets, their links and their folders.
 * LayerTable::Parse builds the table from text, and Load does so from a file. CheckIncludes then
 * walks the folders, asks OwnerOf for the target of each file, takes the include lines from
 * Includes and resolves the names along SearchPath. The header found gets its own owner, and Links
 * and Allowed decide whether the pair passes. Paths are compared by their text, so table entries
 * and lookups both go through Normal.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layers {
namespace {

fs::path Normal(const fs::path& p) { return p.lexically_normal(); }

// Empty cells are kept and a line without tabs gives one cell, so the number of cells tells
// whether a line is complete. The views point into the line and must not outlive its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

bool IsSourceFile(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::string Display(const fs::path& file, const fs::path& base) {
  fs::path rel = file.lexically_relative(base);
  return (rel.empty() || *rel.begin() == "..") ? file.string() : rel.string();
}

// An empty file gives an empty string, not nullopt, so callers can tell it from a file that does
// not open.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string ToString(const Violation& v) { return v.file + ":" + std::to_string(v.line) + ": " + v.message; }

LayerTable LayerTable::Parse(std::string_view text, const fs::path& base, std::vector<std::string>* errors) {
  LayerTable t;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so an error names the line's real place
    // in the table.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto cells = SplitTabs(line);
    if (cells.size() != 3 || cells[1].empty() || cells[2].empty()) {
      if (errors) errors->push_back("line " + std::to_string(number) + ": " + std::string(line));
      continue;
    }
    const std::string kind(cells[0]), target(cells[1]), value(cells[2]);
    // Done for every complete line, whatever its kind, so a target without a link line still has
    // an entry holding itself. SearchPath needs that entry to reach the target's own include
    // paths.
    t.links_[target].insert(target);
    if (kind == "link") {
      t.links_[target].insert(value);
    } else if (kind == "root") {
      // The / operator drops base when value is an absolute path, so a table may mix absolute and
      // relative paths.
      t.roots_[Normal(base / value)] = target;
    } else if (kind == "source") {
      t.sources_[Normal(base / value)] = target;
    } else if (kind == "include") {
      t.includes_[target].push_back(Normal(base / value));
    } else if (kind == "allow") {
      t.allowed_.emplace(target, Normal(base / value));
    } else if (errors) {
      errors->push_back("line " + std::to_string(number) + ": unknown kind " + kind);
    }
  }
  return t;
}

std::optional<LayerTable> LayerTable::Load(const fs::path& file, std::vector<std::string>* errors) {
  auto text = ReadFile(file);
  if (!text) return std::nullopt;
  return Parse(*text, file.parent_path(), errors);
}

std::optional<std::string> LayerTable::OwnerOf(const fs::path& file) const {
  const fs::path f = Normal(file);
  if (auto it = sources_.find(f); it != sources_.end()) return it->second;
  // Climbs from the file's own folder, so the deepest root wins: with a root at /base/src/a, the
  // file /base/src/a/x/File.h tries /base/src/a/x first, then matches /base/src/a.
  for (fs::path dir = f.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (auto it = roots_.find(dir); it != roots_.end()) return it->second;
    // The parent of a root path is that path itself, so without this stop an absolute path with no
    // owner would loop forever.
    if (dir == dir.root_path()) break;
  }
  return std::nullopt;
}

// Looks up the listed pair and follows no chain, so an indirect dependency counts only if the
// table has a link line for it.
bool LayerTable::Links(const std::string& from, const std::string& to) const {
  auto it = links_.find(from);
  return from == to || (it != links_.end() && it->second.count(to) != 0);
}

bool LayerTable::Allowed(const std::string& target, const fs::path& header) const {
  return allowed_.count({target, Normal(header)}) != 0;
}

std::vector<fs::path> LayerTable::SearchPath(const std::string& target) const {
  std::vector<fs::path> out;
  auto add = [&out](const fs::path& p) {
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  if (auto it = links_.find(target); it != links_.end())
    for (const std::string& linked : it->second)
      if (auto inc = includes_.find(linked); inc != includes_.end())
        for (const fs::path& p : inc->second) add(p);
  // The paths of unlinked targets are added too, after the linked ones. Without them a forbidden
  // header reached by its include path would not be found, and CheckIncludes would pass it over as
  // a system header.
  for (const auto& [owner, paths] : includes_)
    for (const fs::path& p : paths) add(p);
  return out;
}

std::vector<Include> Includes(std::string_view text) {
  std::vector<Include> out;
  bool inBlockComment = false;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (inBlockComment) {
      std::size_t close = line.find("*/");
      if (close == std::string_view::npos) continue;
      inBlockComment = false;
      line.remove_prefix(close + 2);
    }
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) continue;
    line.remove_prefix(i);
    if (line.starts_with("/*")) {
      std::size_t close = line.find("*/", 2);
      if (close == std::string_view::npos) {
        inBlockComment = true;
        continue;
      }
      line.remove_prefix(close + 2);
      line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    }
    if (!line.starts_with("#")) {
      // A block comment opened after code on this line.
      std::size_t open = line.find("/*");
      if (open != std::string_view::npos && line.find("//") > open &&
          line.find("*/", open + 2) == std::string_view::npos)
        inBlockComment = true;
      continue;
    }
    line.remove_prefix(1);
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    if (!line.starts_with("include")) continue;
    line.remove_prefix(7);
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    // An include that names a macro has neither mark here and is skipped, as is include_next,
    // which leaves "_next" at the front.
    if (line.empty() || (line.front() != '"' && line.front() != '<')) continue;
    const bool angled = line.front() == '<';
    std::size_t close = line.find(angled ? '>' : '"', 1);
    if (close == std::string_view::npos) continue;
    out.push_back({number, std::string(line.substr(1, close - 1)), angled});
  }
  return out;
}

std::vector<Violation> CheckIncludes(const LayerTable& table, const std::vector<fs::path>& folders,
                                     const fs::path& base) {
  std::vector<fs::path> files;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file(ec) && IsSourceFile(it->path())) files.push_back(Normal(it->path()));
  }
  // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
  std::sort(files.begin(), files.end());

  std::vector<Violation> out;
  for (const fs::path& file : files) {
    const std::string shown = Display(file, base);
    const auto owner = table.OwnerOf(file);
    if (!owner) {
      out.push_back({shown, 1, "belongs to no library or program of the build"});
      continue;
    }
    const auto text = ReadFile(file);
    if (!text) {
      out.push_back({shown, 1, "cannot be read"});
      continue;
    }
    const std::vector<fs::path> search = table.SearchPath(*owner);
    for (const auto& [line, name, angled] : Includes(*text)) {
      std::optional<fs::path> found;
      std::error_code ec;
      if (fs::path local = Normal(file.parent_path() / name); !angled && fs::is_regular_file(local, ec)) found = local;
      for (auto dir = search.begin(); !found && dir != search.end(); ++dir)
        if (fs::path p = Normal(*dir / name); fs::is_regular_file(p, ec)) found = p;
      if (!found) continue;  // not a project header
      // Ownership follows from where the header lies, not from whose include path led to it. A
      // header of one target found through another's path is still judged as its real owner's.
      const auto target = table.OwnerOf(*found);
      const std::string shownName = angled ? "<" + name + ">" : "\"" + name + "\"";
      if (!target) {
        out.push_back({shown, line,
                       *owner + " includes " + shownName + " (" + Display(*found, base) +
                           "), which belongs to no library"});
      } else if (!table.Links(*owner, *target) && !table.Allowed(*owner, *found)) {
        out.push_back({shown, line,
                       *owner + " includes " + shownName + " of " + *target + ", which " + *owner + " does not link"});
      }
    }
  }
  return out;
}

}  // namespace layers
