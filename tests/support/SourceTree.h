// The source tree's folder, for tests that read the sample data or the art kept there: the
// folder ctest names in TESSAR_SOURCE_DIR, else, for a test run by hand, the tree this header
// stands in. Header-only, so every test executable can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::filesystem::path SourceTree() {
  const char* root = std::getenv("TESSAR_SOURCE_DIR");
  if (root && *root) return root;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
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
