// The device's battery level for the lobby's notice bar: read from the kernel's power-supply
// class, the "capacity" file of each supply (/sys/class/power_supply/<name>/capacity, a whole
// percent), opened read-only and never written; no program is started to ask. A desktop
// without a battery has no such file. Tests give their own list of files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace services {

// What the device says of its battery: the level out of the scale; -1 where it says nothing.
struct BatteryReading {
  int level = -1;
  int scale = -1;
};

class BatteryLevel {
 public:
  // The first capacity file, in the list's order, holding a whole number from 0 to 100 gives
  // that level on the scale 100. No file there: nothing (no battery). Files there but none
  // readable as such a number: an error naming the last bad one.
  static engine::Result<std::optional<BatteryReading>> Read();
  // Read as the notice bar's clock uses it, once a second: the reading is kept and the files
  // read again only once kLevelSeconds have passed on the caller's clock (the bar's segments
  // are quarters; a level moves slowly), and the kernel's list of supplies (a walk of a
  // folder) is kept for kListSeconds. A clock that went back (a new session) or files set
  // again read at once.
  static engine::Result<std::optional<BatteryReading>> ReadKept(double now);
  static constexpr double kLevelSeconds = 10.0;
  static constexpr double kListSeconds = 60.0;
  // The capacity files of the supplies the kernel lists now, sorted by supply name.
  static std::vector<std::string> SystemCapacityFiles();
  // The files Read looks at instead of the kernel's; nothing puts the kernel's back. Either
  // way ReadKept forgets what it kept.
  static void SetCapacityFiles(std::optional<std::vector<std::string>> files);

 private:
  static engine::Result<std::optional<BatteryReading>> ReadFiles(const std::vector<std::string>& files);
};

}  // namespace services
