// Runs with no player at the screen (headless demos and end-to-end runs) answer the start-up
// road's questions the way a player who accepts everything would: the download alert, the
// start button of the login panel and the naming page. Off unless main() or a test turns it on.
#pragma once

namespace tavrik {

struct AutoAnswer {
  static inline bool enabled = false;
  // Seconds a screen waits before it answers by itself, so a trace or screenshot shows it.
  static constexpr float kDelaySeconds = 1.0f;
};

}  // namespace tavrik
