// An entry of an account's "eventList" that runs on every day and hour from 2020 to 2099, of
// one kind ("OPTION_KEY") with its two values: the stage-event cases of the stage tests.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox_test {

inline nlohmann::json RunningEvent(const char* kind, const char* value1, const char* value2) {
  return {{"NO", 1},
          {"OPTION_KEY", kind},
          {"STIME", 2020010100},
          {"ETIME", 2099010100},
          {"OPTION_STIME", 0},
          {"OPTION_ETIME", 0},
          {"OPTION_DAY", 7},
          {"OPTION_VALUE1", value1},
          {"OPTION_VALUE2", value2}};
}

}  // namespace sandbox_test
