/*
 * Derives the seconds left, the status and the short text from one shared record and the server
 * clock, each by way of RemainSeconds, so they agree on whether a shield runs.
 */
#include "data/rules/PlayerShield.h"

#include <algorithm>

#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"

PlayerShield& PlayerShield::Current() {
  static PlayerShield shield;
  return shield;
}

std::int64_t PlayerShield::RemainSeconds() {
  return std::max<std::int64_t>(0, Current().nShieldEnd - CUtils::GetServerTime().UnixSeconds());
}

std::string PlayerShield::TimeLeftText() {
  // Capped at the largest int before the cast, which a far end time could otherwise overflow.
  const std::int64_t left = std::min<std::int64_t>(RemainSeconds(), 0x7fffffff);
  std::string text = CTimerManager::GetShortTimeString(static_cast<int>(left));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int PlayerShield::Status() {
  if (RemainSeconds() <= 0) return 0;
  return Current().nShieldType == 3 ? 3 : 1;
}
