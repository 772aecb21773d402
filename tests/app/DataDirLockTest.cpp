// The data folder's lock: while one holder has it, a second on the same folder (from this
// process too, as a second client would be) is refused; once the first goes, the folder is
// free again. A folder where no file can be made is reported unusable, not busy.
#include "app/DataDirLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

using app::DataDirLock;

TEST(DataDirLock, ASecondHolderOfOneFolderIsRefusedUntilTheFirstGoes) {
  const auto dir = std::filesystem::temp_directory_path() / ("tessar-lock-" + std::to_string(::getpid())) / "data";
  std::filesystem::remove_all(dir.parent_path());

  auto first = std::make_unique<DataDirLock>(dir);  // makes the folder
  ASSERT_EQ(first->state(), DataDirLock::State::Held);
  EXPECT_TRUE(std::filesystem::exists(dir / DataDirLock::kFileName));
  {
    const DataDirLock second(dir);
    EXPECT_EQ(second.state(), DataDirLock::State::Busy);
  }
  // Another folder is no business of this lock.
  EXPECT_EQ(DataDirLock(dir.parent_path() / "other").state(), DataDirLock::State::Held);

  first.reset();
  EXPECT_EQ(DataDirLock(dir).state(), DataDirLock::State::Held);
  std::filesystem::remove_all(dir.parent_path());
}

TEST(DataDirLock, AFolderWhereNothingCanBeMadeIsUnusableNotBusy) {
  EXPECT_EQ(DataDirLock("/proc/x").state(), DataDirLock::State::Unusable);
}

}  // namespace
