// A test's copy of the sample data (SampleDataCopy.h), like everything a test hands over with
// support/TestTempPath.h, goes when the test that made it ends: it stays only when the test
// failed, or when TESSAR_KEEP_TEST_FILES asks to keep it. Each case runs a helper case of this
// executable in a process of its own and looks at the folder the helper made once it is over.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SampleDataCopy.h"

namespace {

namespace fs = std::filesystem;

// The helper: makes a copy, writes its path into TESSAR_COPY_NOTE and fails when TESSAR_COPY_FAIL
// is set. Disabled, so only the case below runs it.
TEST(SampleDataCopyHelper, DISABLED_MakesACopy) {
  const char* note = std::getenv("TESSAR_COPY_NOTE");
  if (!note) GTEST_SKIP() << "run by SampleDataCopy.GoesWithItsTestUnlessItFailed";
  const fs::path dir = sandbox_test::SampleDataWith("tessar-copy-check", 1001, {{"LEVEL", 9}});
  std::ofstream(note) << dir.string();
  ASSERT_TRUE(fs::exists(dir / "accounts" / "1001.json"));
  if (std::getenv("TESSAR_COPY_FAIL")) ADD_FAILURE() << "failing as asked";
}

TEST(SampleDataCopy, GoesWithItsTestUnlessItFailed) {
  struct Case {
    const char* what;
    const char* env;  // what the helper's process is given
    int exitCode;
    bool kept;
  };
  const Case cases[] = {
      {"a passing test", "", 0, false},
      {"a failing test", "TESSAR_COPY_FAIL=1", 1, true},
      {"a passing test asked to keep its files", "TESSAR_KEEP_TEST_FILES=1", 0, true},
  };
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path note = fs::temp_directory_path() / ("tessar-copy-note-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(note);
    const std::string command =
        std::string("env -u TESSAR_KEEP_TEST_FILES ") + c.env + " TESSAR_COPY_NOTE='" + note.string() + "' '" +
        self.string() +
        "' --gtest_also_run_disabled_tests --gtest_filter=SampleDataCopyHelper.DISABLED_MakesACopy"
        " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    std::string folder;
    std::getline(std::ifstream(note), folder);
    fs::remove(note);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::exists(folder), c.kept) << folder;
    fs::remove_all(folder);
  }
}

}  // namespace
