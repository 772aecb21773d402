// One package bought in an event ("epurchasedList"): its key, the offer it was bought under,
// the purchases still allowed and its end.
#pragma once

#include <string>

// Package ids (GuerillaEvent) and the other value types of the package and shop rules.
#include "data/rules/PlayerRuleTypes.h"

class PurchasedPackageInfo {
 public:
  std::string strKey;  // a package key such as "BEGINNER"
  int nEventNo = 0;
  int nEtc = 0;    // purchases still allowed
  int nETime = 0;  // end, Unix seconds
};
