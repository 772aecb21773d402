// Helpers of the table tests: rows built from cells, bodies from rows, and a catcher of the
// log lines that faulty rows produce.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/tables/TableCells.h"
#include "engine/application/Log.h"

namespace tabletest {

inline std::string Join(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

inline std::string RowOf(const std::vector<std::string>& cells) { return Join(cells, "\t"); }
inline std::string BodyOf(const std::vector<std::string>& rows) { return Join(rows, "\n"); }

// Views of owned cells, for the functions that take a row's cells.
inline tables::Cells ViewsOf(const std::vector<std::string>& cells) {
  return tables::Cells(cells.begin(), cells.end());
}

// Collects log lines while alive.
class LogCatcher {
 public:
  LogCatcher() {
    previous_ = engine::log::SetSink([this](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
  }
  ~LogCatcher() { engine::log::SetSink(previous_); }
  bool Has(std::string_view part) const {
    for (const auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;

 private:
  engine::log::Sink previous_;
};

}  // namespace tabletest
