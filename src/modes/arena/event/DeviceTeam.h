// The six-slot team the event and test arenas keep on the device only, under
// "{prefix}_{0}_{user id}" ("E_A_TEAM", "T_A_TEAM"): read back on the panel's first main answer
// and written on leaving after a change and before every start.
#pragma once

#include <string>
#include <vector>

namespace modes {

struct DeviceTeam {
  static constexpr int kSlots = 6;
  static constexpr const char* kDefault = "0|0|0|0|0|0";

  // The stored settings key of the signed-in account.
  static std::string Key(const std::string& prefix);
  // The stored team: a text of fewer than six "|" parts reads as the empty team; an owned id
  // stays only while the account owns that hero and its rental runs (else 0); 0 and, when
  // `keepNegative`, rented (negative) ids stay as they are, otherwise they read 0. Each loss is
  // logged.
  static std::vector<int> Load(const std::string& prefix, bool keepNegative);
  static void Save(const std::string& prefix, const std::vector<int>& ids);
};

}  // namespace modes
