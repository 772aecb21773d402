// Device services that game code asks of the platform: whether the screen may sleep. The
// window backend applies it; headless runs only keep the value.
#pragma once

namespace engine {

class Device {
 public:
  static void SetScreenNeverSleeps(bool on);
  static bool screenNeverSleeps();
};

}  // namespace engine
