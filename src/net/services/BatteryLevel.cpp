/*
 * Tries a list of capacity files in order and takes the first that parses as a percent. The list
 * is the injected one when set, otherwise the result of a walk through the power-supply folder.
 * Read does all of this on each call, while ReadKept puts a timed store, held in a function-local
 * static, in front of the same ReadFiles.
 */
#include "net/services/BatteryLevel.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace services {

namespace {

constexpr const char* kSupplyFolder = "/sys/class/power_supply";
constexpr std::size_t kMaxRead = 32;  // a capacity file holds a few digits and a line break

std::optional<std::vector<std::string>>& InjectedFiles() {
  static std::optional<std::vector<std::string>> files;
  return files;
}

// What ReadKept keeps between its calls, with the caller's clock at the time it was taken.
struct Kept {
  // Three layers: an empty outer optional means nothing was read yet, an error means no file held
  // a percent, and an empty inner optional means no battery.
  std::optional<engine::Result<std::optional<BatteryReading>>> reading;
  double readAt = 0.0;
  std::optional<std::vector<std::string>> systemFiles;
  double listedAt = 0.0;
};

Kept& KeptState() {
  static Kept kept;
  return kept;
}

// Whether a value taken at `at` is still good at `now` for `seconds`.
bool Fresh(double at, double now, double seconds) { return now >= at && now - at < seconds; }

// The whole number the text holds between white space, or nothing.
std::optional<int> ReadPercent(std::string_view text) {
  // from_chars skips no leading white space and stops at the first odd character, so the text is
  // trimmed first and must then be used up: "57\n" gives 57, while "57%" and "101" give nothing.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t\r\n");
  text = text.substr(first, last - first + 1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 100) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> BatteryLevel::SystemCapacityFiles() {
  std::vector<std::string> files;
  // With the error code, a missing folder yields an empty list instead of an exception.
  std::error_code ec;
  std::filesystem::directory_iterator it(kSupplyFolder, ec);
  if (ec) return files;
  for (const auto& entry : it) {
    std::filesystem::path capacity = entry.path() / "capacity";
    if (std::filesystem::exists(capacity, ec)) files.push_back(capacity.string());
  }
  // A directory walk has no promised order; sorting keeps the first match the same from call to
  // call.
  std::sort(files.begin(), files.end());
  return files;
}

void BatteryLevel::SetCapacityFiles(std::optional<std::vector<std::string>> files) {
  InjectedFiles() = std::move(files);
  // Without this, a reading of the former files could be served for up to ten more seconds.
  KeptState() = Kept{};
}

engine::Result<std::optional<BatteryReading>> BatteryLevel::Read() {
  // An injected empty list still counts as set, so it reads as no battery and doesn't fall back to
  // the kernel's files.
  return ReadFiles(InjectedFiles() ? *InjectedFiles() : SystemCapacityFiles());
}

engine::Result<std::optional<BatteryReading>> BatteryLevel::ReadKept(double now) {
  Kept& kept = KeptState();
  // A reading taken at 100.0 serves until just before 110.0. Errors and "no battery" are kept for
  // as long as a level is.
  if (kept.reading && Fresh(kept.readAt, now, kLevelSeconds)) return *kept.reading;
  const std::vector<std::string>* files = nullptr;
  if (InjectedFiles()) {
    files = &*InjectedFiles();
  } else {
    // The listing ages on its own clock, so several readings in a row reuse one folder walk.
    if (!kept.systemFiles || !Fresh(kept.listedAt, now, kListSeconds)) {
      kept.systemFiles = SystemCapacityFiles();
      kept.listedAt = now;
    }
    files = &*kept.systemFiles;
  }
  kept.reading = ReadFiles(*files);
  kept.readAt = now;
  return *kept.reading;
}

engine::Result<std::optional<BatteryReading>> BatteryLevel::ReadFiles(const std::vector<std::string>& files) {
  std::optional<std::string> bad;
  for (const std::string& path : files) {
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) continue;  // gone since it was listed, or never there
    char buffer[kMaxRead] = {};
    in.read(buffer, sizeof buffer);
    const auto got = static_cast<std::size_t>(in.gcount());
    // A read that fills all 32 bytes may have been cut short, so it counts as bad and isn't
    // parsed.
    if (got < sizeof buffer) {
      if (const auto percent = ReadPercent(std::string_view(buffer, got)))
        return std::optional<BatteryReading>(BatteryReading{*percent, 100});
    }
    // Only noted, because a later file may still give a level; the error is returned once none
    // has.
    bad = path;
  }
  if (bad) return engine::Error{"the battery capacity in " + *bad + " is no percent"};
  return std::optional<BatteryReading>();
}

}  // namespace services
