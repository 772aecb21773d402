// Where the client's command builders meet the built-in sandbox: each area's test file lists,
// one row a command, the text its builder makes and the reader of its answer; one test sends
// every row to a fresh sandbox and checks that the command is known there and that the reader
// reads what the sandbox answered.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace command_meet {

struct Row {
  std::string name;  // the command and what the row shows
  std::string text;  // the builder's text, "path?query"
  // Reads the answer text: the reader's error, empty when it read the answer.
  std::function<std::string(const std::string&)> read;
  std::vector<std::string> before;  // commands sent first, for the state this one needs
  std::int64_t account = 1101;      // a sample account of the sandbox (signed in with its sample token)
  int result = 1;                   // the "result" the sandbox answers
};
using Table = std::vector<Row>;

struct Register {
  Register(const char* area, Table (*rows)());
};
std::vector<std::pair<std::string, Table (*)()>>& Areas();

// A reader returning engine::Result<T> or std::optional<T>, as a row's read.
template <class Reader>
std::function<std::string(const std::string&)> Reads(Reader reader) {
  return [reader](const std::string& answer) -> std::string {
    auto r = reader(answer);
    if constexpr (requires { r.error(); }) {
      return r ? std::string() : (r.error().empty() ? std::string("unreadable") : r.error());
    } else {
      return r ? std::string() : std::string("unreadable");
    }
  };
}

}  // namespace command_meet

// Defines an area's rows: COMMAND_MEET_ROWS(Stage) { return { {...}, {...} }; }
#define COMMAND_MEET_ROWS(area)                                                   \
  static command_meet::Table area##MeetRows();                                    \
  static const command_meet::Register area##MeetRegister(#area, &area##MeetRows); \
  static command_meet::Table area##MeetRows()
