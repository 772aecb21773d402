// The source tree's folder, for tests that read the sample data or the art kept there: the
// folder ctest names in TESSAR_SOURCE_DIR, else, for a test run by hand, the tree this header
// stands in. Header-only, so every test executable can use it.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace testsupport {

inline std::filesystem::path SourceTree() {
  const char* root = std::getenv("TESSAR_SOURCE_DIR");
  if (root && *root) return root;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace testsupport
