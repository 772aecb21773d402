// Keeps every log line while it lives, for a test to read; the previous sink comes back after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/application/Log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Some line holds the part.
  bool Has(std::string_view part) const;
  // How many lines hold the part.
  int Count(std::string_view part) const;
  // Every line, each ending in a line break.
  std::string Text() const;

  std::vector<std::string> lines;

 private:
  engine::log::Sink previous_;
};

}  // namespace testsupport
