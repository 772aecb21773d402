// The source of real time for the frame loop. The window runs on the machine's steady clock;
// tests and headless runs use a virtual clock that moves only when a frame is taken, by a
// fixed frame length, as fast as the machine goes.
#pragma once

#include <chrono>

namespace engine {

// Seconds on the machine's steady clock from its own fixed start: for measuring real spans (a
// battle's duration reported to a server) whatever the frame clock does.
inline double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock was made.
  virtual double Now() const = 0;
  // Called once per frame before it starts; a virtual clock moves by one frame here.
  virtual void BeginFrame(double frameLength) {}
  // Whether frames must be paced to the target frame rate by sleeping.
  virtual bool Paced() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  bool Paced() const override { return true; }

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  void BeginFrame(double frameLength) override { now_ += frameLength; }
  bool Paced() const override { return false; }

 private:
  double now_ = 0.0;
};

}  // namespace engine
