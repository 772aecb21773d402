// The haptic helper the click and warning sounds call. This client produces no haptic
// feedback: each pulse only reaches the haptics service, whose Linux stand-in records it.
// A plain object made on first use.
#pragma once

class HapticHandler {
 public:
  static HapticHandler& Instance();
  void OnButtonClicked();
  void OnClickWarnFeedback();

 private:
  HapticHandler() = default;
};
