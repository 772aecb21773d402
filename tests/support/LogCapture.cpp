/*
 * Swaps in a log sink that copies lines into a list, searched by substring.
 */
#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture() {
  // The sink captures this, so the object must stay at one address.
  previous_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { engine::log::SetSink(previous_); }

bool LogCapture::Has(std::string_view part) const { return Count(part) > 0; }

int LogCapture::Count(std::string_view part) const {
  // A line counts once, however often it holds the part.
  int n = 0;
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

std::string LogCapture::Text() const {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace testsupport
