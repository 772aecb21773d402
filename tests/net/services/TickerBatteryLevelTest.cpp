// The battery level read from the kernel's power-supply capacity files: the first file that
// holds a whole percent wins, a missing one is passed over, a broken one is an error only when
// no other file reads, and no file at all is no battery. The files are never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "net/services/BatteryLevel.h"

namespace {

using services::BatteryLevel;

class TickerBatteryLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("ticker-battery-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    BatteryLevel::SetCapacityFiles(std::nullopt);
    std::filesystem::remove_all(dir_);
  }
  // A capacity file with the text, read-only as the kernel's are.
  std::string File(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    ::chmod(path.c_str(), 0444);
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(TickerBatteryLevel, TheFirstReadablePercentWins) {
  const struct {
    std::vector<std::pair<std::string, std::string>> files;  // name, text; "" text: not made
    int level;                                               // -1: no battery; -2: an error
  } cases[] = {
      {{{"BAT0", "87\n"}}, 87},
      {{{"BAT0", "0"}}, 0},
      {{{"BAT0", "100\n"}}, 100},
      {{{"gone", ""}, {"BAT1", "42\n"}}, 42},
      {{{"bad", "full\n"}, {"BAT1", "7\n"}}, 7},
      {{{"bad", "101\n"}}, -2},
      {{{"bad", "-3\n"}}, -2},
      {{{"bad", ""}, {"worse", "12%\n"}}, -2},
      {{{"huge", std::string(4096, '9')}}, -2},
      {{}, -1},
      {{{"gone", ""}}, -1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> paths;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const auto& [name, text] : c.files) {
      if (text.empty() && name != "bad") paths.push_back((dir_ / name).string());
      else paths.push_back(File(name, text));
    }
    BatteryLevel::SetCapacityFiles(paths);
    const auto reading = BatteryLevel::Read();
    const std::string what = c.files.empty() ? "no files" : c.files.front().first + " " + c.files.front().second;
    if (c.level == -2) {
      ASSERT_FALSE(reading) << what;
      EXPECT_NE(reading.error().find(dir_.string()), std::string::npos) << reading.error();
      continue;
    }
    ASSERT_TRUE(reading) << what << ": " << reading.error();
    if (c.level == -1) {
      EXPECT_FALSE(reading->has_value()) << what;
      continue;
    }
    ASSERT_TRUE(reading->has_value()) << what;
    EXPECT_EQ((*reading)->level, c.level) << what;
    EXPECT_EQ((*reading)->scale, 100) << what;
  }
}

TEST_F(TickerBatteryLevel, ReadingLeavesTheFileAsItWas) {
  const std::string path = File("BAT0", "55\n");
  const auto before = std::filesystem::last_write_time(path);
  BatteryLevel::SetCapacityFiles(std::vector<std::string>{path});
  ASSERT_TRUE(BatteryLevel::Read());
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "55\n");
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

// The kept reading of the notice bar: a file written again is read once the interval has
// passed (not before), at once when the files are set again or the clock went back.
TEST_F(TickerBatteryLevel, TheKeptReadingSeesAChangedFileAfterTheInterval) {
  const std::string path = File("BAT0", "80\n");
  BatteryLevel::SetCapacityFiles(std::vector<std::string>{path});
  const auto level = [](double now) {
    const auto reading = BatteryLevel::ReadKept(now);
    return reading && reading->has_value() ? (*reading)->level : -1;
  };
  const double t0 = 100.0;
  EXPECT_EQ(level(t0), 80);
  ::chmod(path.c_str(), 0644);
  std::ofstream(path, std::ios::trunc) << "30\n";
  EXPECT_EQ(level(t0 + 1.0), 80);
  EXPECT_EQ(level(t0 + BatteryLevel::kLevelSeconds - 0.01), 80);
  EXPECT_EQ(level(t0 + BatteryLevel::kLevelSeconds), 30);
  std::ofstream(path, std::ios::trunc) << "55\n";
  EXPECT_EQ(level(t0 + BatteryLevel::kLevelSeconds + 1.0), 30);
  EXPECT_EQ(level(t0 - 50.0), 55) << "a clock that went back reads again";
  std::ofstream(path, std::ios::trunc) << "12\n";
  BatteryLevel::SetCapacityFiles(std::vector<std::string>{path});
  EXPECT_EQ(level(t0 - 49.0), 12) << "files set again read at once";
  // A broken file stays an error while kept, and a mended one is read after the interval.
  std::ofstream(path, std::ios::trunc) << "full\n";
  BatteryLevel::SetCapacityFiles(std::vector<std::string>{path});
  EXPECT_FALSE(BatteryLevel::ReadKept(t0));
  std::ofstream(path, std::ios::trunc) << "64\n";
  EXPECT_FALSE(BatteryLevel::ReadKept(t0 + 1.0));
  EXPECT_EQ(level(t0 + BatteryLevel::kLevelSeconds), 64);
}

TEST_F(TickerBatteryLevel, TheSystemListNamesOnlyCapacityFiles) {
  for (const std::string& path : BatteryLevel::SystemCapacityFiles()) {
    EXPECT_EQ(path.rfind("/sys/class/power_supply/", 0), 0u) << path;
    EXPECT_EQ(std::filesystem::path(path).filename(), "capacity") << path;
  }
}

}  // namespace
