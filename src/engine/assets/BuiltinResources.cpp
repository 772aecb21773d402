/*
 * Maps relative resource names to regular files under one root folder and reads them whole. A name
 * passes two gates in Resolve: a check of its text before the disk is touched, then a check of the
 * real location after links are followed. Read and Exists both go through Resolve, so they agree
 * on which file a name means.
 */
#include "engine/assets/BuiltinResources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace engine::assets {
namespace {

// Compares whole path parts, so the root /a/assets does not accept /a/assets2/x. Both paths must
// already be canonical.
bool Inside(const fs::path& root, const fs::path& file) {
  auto r = root.begin();
  auto f = file.begin();
  for (; r != root.end(); ++r, ++f) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (f == file.end() || *r != *f) return false;
  }
  return true;
}

}  // namespace

BuiltinResources::BuiltinResources(fs::path root) {
  std::error_code ec;
  // Resolve compares canonical paths against this root, so links in the root itself are followed
  // here.
  root_ = fs::weakly_canonical(root, ec);
  if (ec) root_ = std::move(root);
}

fs::path BuiltinResources::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TESSAR_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside;
  }
  // The source tree's assets/ folder, named by the build.
  return TESSAR_SOURCE_ASSETS_DIR;
}

bool BuiltinResources::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The <= lets a trailing slash yield a last, empty part: for "a/" the second round starts at 2,
  // equal to the size, and is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (const char ch : part) {
      // As unsigned, UTF-8 bytes from 0x80 up do not compare as negative and pass.
      const auto c = static_cast<unsigned char>(ch);
      if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    start = end + 1;
  }
  return true;
}

Result<fs::path> BuiltinResources::Resolve(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return Error{"refused resource path \"" + std::string(path) + "\""};
  const fs::path wanted = root_ / fs::path(std::string(path));
  std::error_code ec;
  fs::path found;
  if (fs::is_regular_file(wanted, ec)) {
    found = wanted;
  } else {
    const fs::path dir = wanted.parent_path();
    const std::string stem = wanted.filename().string();
    std::vector<fs::path> candidates;
    for (const auto& f : fs::directory_iterator(dir, ec)) {
      // stem() drops just the last extension: "heroData" matches heroData.json but not
      // heroData.tar.gz.
      if (f.is_regular_file(ec) && f.path().stem() == stem) candidates.push_back(f.path());
    }
    if (candidates.empty()) return Error{"no built-in resource \"" + std::string(path) + "\""};
    // Directory order is unspecified; sorting makes the choice repeatable, a.json before a.txt.
    std::sort(candidates.begin(), candidates.end());
    found = candidates.front();
  }
  const fs::path real = fs::weakly_canonical(found, ec);
  if (ec || !Inside(root_, real)) return Error{"resource \"" + std::string(path) + "\" lies outside the assets folder"};
  return real;
}

Result<std::string> BuiltinResources::Read(std::string_view path) const {
  auto file = Resolve(path);
  if (!file) return Error{file.error()};
  std::ifstream in(*file, std::ios::binary);
  if (!in) return Error{"built-in resource \"" + std::string(path) + "\" cannot be read"};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool BuiltinResources::Exists(std::string_view path) const { return Resolve(path).ok(); }

}  // namespace engine::assets
