// The signed-in player's shield as the server's "user_data" gives it ("SHIELD_END": the Unix
// time it ends; "SHIELD_TYPE": 1 a shield, 3 a shield plus), kept beside the account record and
// cleared with it. The shield shop's page, the shield's information panel and the pillage start
// read it by the server clock.
#pragma once

#include <cstdint>
#include <string>

struct PlayerShield {
  std::int64_t nShieldEnd = 0;  // 0 when no shield was bought
  int nShieldType = 0;

  static PlayerShield& Current();
  // Seconds the shield still runs by the server clock, 0 when none runs.
  static std::int64_t RemainSeconds();
  // 0 no shield runs, 3 a shield plus runs, 1 any other shield runs.
  static int Status();
  // The time it still runs as a short text ("23h 10m"), empty when none runs.
  static std::string TimeLeftText();
};
