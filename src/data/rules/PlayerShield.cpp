#include "data/rules/PlayerShield.h"

#include <algorithm>

#include "data/rules/CUtils.h"

PlayerShield& PlayerShield::Current() {
  static PlayerShield shield;
  return shield;
}

std::int64_t PlayerShield::RemainSeconds() {
  return std::max<std::int64_t>(0, Current().nShieldEnd - CUtils::GetServerTime().UnixSeconds());
}

int PlayerShield::Status() {
  if (RemainSeconds() <= 0) return 0;
  return Current().nShieldType == 3 ? 3 : 1;
}
