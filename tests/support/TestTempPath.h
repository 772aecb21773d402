// Files and folders a test writes under the system's temporary folder go when the test ends: a
// passing (or skipped) test leaves nothing behind there, a failing one keeps them for a look and
// prints where they are. With TESSAR_KEEP_TEST_FILES set (to anything but empty), a passing test
// keeps them too, for a look at the pictures a test writes. Header-only (GoogleTest alone), so
// every test executable can use it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

// What the tests of a process handed over, settled when each test ends (and, for what was
// handed over outside a test, when the program ends).
class TestTempPaths : public ::testing::EmptyTestEventListener {
 public:
  // The process's one instance, listening to the test run from its first use on.
  static TestTempPaths& Instance() {
    static TestTempPaths* const paths = [] {
      auto* p = new TestTempPaths;
      ::testing::UnitTest::GetInstance()->listeners().Append(p);  // the listener list owns it
      return p;
    }();
    return *paths;
  }

  void Add(const std::filesystem::path& path) {
    (::testing::UnitTest::GetInstance()->current_test_info() ? test_ : program_).push_back(path);
  }
  // Removes what `paths` holds, or keeps it and says where when `failed` or asked to keep;
  // empties the list.
  static void Settle(std::vector<std::filesystem::path>& paths, bool failed) {
    const char* keep = std::getenv("TESSAR_KEEP_TEST_FILES");
    for (const auto& path : paths) {
      std::error_code ec;
      if (failed || (keep && *keep)) std::printf("kept for a look: %s\n", path.c_str());
      else std::filesystem::remove_all(path, ec);
    }
    paths.clear();
  }

  void OnTestEnd(const ::testing::TestInfo& info) override { Settle(test_, info.result()->Failed()); }
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override { Settle(program_, unit.Failed()); }

 private:
  std::vector<std::filesystem::path> test_, program_;
};

// Removes `path` (a file, or a folder with what it holds) when the running test ends, unless the
// test failed. Outside a test, when the program ends, unless a test failed.
inline void RemoveWhenTestEnds(const std::filesystem::path& path) { TestTempPaths::Instance().Add(path); }

// A path under the system's temporary folder named `name` and this process (runs side by side
// never share one), removed when the running test ends as RemoveWhenTestEnds says. Nothing is
// made there; what was there before is gone.
inline std::filesystem::path TestTempPath(const std::string& name) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  RemoveWhenTestEnds(path);
  return path;
}

}  // namespace testsupport
