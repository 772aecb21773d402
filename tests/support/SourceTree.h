// The source tree's folder, for tests that read the sample data or the art kept there: the
// folder ctest names in TESSAR_SOURCE_DIR, else, for a test run by hand from any folder, the
// tree this header stands in. Header-only, so every test executable can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::filesystem::path SourceTree() {
  namespace fs = std::filesystem;
  const char* root = std::getenv("TESSAR_SOURCE_DIR");
  if (root && *root) return root;
  // This header's path as the compiler was given it: absolute, or relative to the build folder
  // the compiler ran in, which holds the test executable somewhere below it (the working folder
  // of a test run by hand can be any).
  const fs::path header(__FILE__);
  const auto treeOf = [](const fs::path& h) { return h.parent_path().parent_path().parent_path(); };
  if (header.is_absolute()) return treeOf(header);
  std::error_code error;
  fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (; !error && !dir.empty(); dir = dir.parent_path()) {
    std::error_code missing;
    if (fs::exists(dir / header, missing)) return fs::weakly_canonical(treeOf(dir / header), missing);
    if (dir == dir.root_path()) break;
  }
  return treeOf(header);
}

// The whole text of a file of the source tree (`relative` to its folder, as
// "sandbox/data/tables/stageData.tsv"). A file that cannot be read is a test failure naming the
// path looked at, and reads as empty.
inline std::string SourceText(const std::filesystem::path& relative) {
  const std::filesystem::path path = SourceTree() / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path.string()
                  << " (TESSAR_SOURCE_DIR names the source tree for a test run outside it)";
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
