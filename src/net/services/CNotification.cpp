/*
 * Keeps a list of pending reminders, one per kind, and hands it to the device when the game goes
 * to the background. Training-room reminders come in through AddLocalNotification and survive a
 * rebuild; the other kinds are thrown away and worked out again from stored times, the stamina
 * timer and the event list. Adding or deleting changes just the list, and the device hears of it
 * at the next loss of focus. Times are whole Unix seconds in UTC.
 */
#include "net/services/CNotification.h"

#include <algorithm>
#include <cmath>

#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "net/services/CNativeManager.h"
#include "net/services/PlatformServices.h"

namespace {

using engine::ui::Localization;

std::int64_t NowUtc() { return static_cast<std::int64_t>(std::floor(engine::WallClock::UtcNow())); }

// A missing key reads as 0, so a reminder stays on until a 1 is stored.
bool SwitchOn(const char* key) { return engine::StoredSettings::Current().GetInt(key, 0) != 1; }

// Body keys of the reminders the server does not name.
const char* BodyKey(NotificationType type) {
  switch (type) {
    case NotificationType::AWAR_STAMINA: return "NOTI_AWAR_STAMINA_MSG";
    case NotificationType::STAMINA_FULL: return "NOTI_STAMINA_FULL_MSG";
    case NotificationType::ACCESS_REWARD: return "NOTI_ACCESS_REWARD_MSG";
    case NotificationType::ACCESS_TOMORROW: return "NOTI_ACCESS_TOMORROW_MSG";
    case NotificationType::PVP_STAMINA: return "NOTI_PVP_STAMINA_MSG";
    case NotificationType::SPECIAL_STAGE: return "NOTI_SPECIAL_STAGE_MSG";
    default: return "";
  }
}

// Reads exactly n digits at text[pos].
bool Digits(std::string_view text, std::size_t pos, std::size_t n, int& out) {
  // The length is checked before a character is read. A bad character can leave out half filled,
  // so its value counts only after true.
  if (pos + n > text.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string CNotification::TypeName(NotificationType type) {
  if (IsTraining(type)) return "TRAINING_ROOM_" + std::to_string(static_cast<int>(type));
  switch (type) {
    case NotificationType::AWAR_STAMINA: return "AWAR_STAMINA";
    case NotificationType::STAMINA_FULL: return "STAMINA_FULL";
    case NotificationType::ACCESS_REWARD: return "ACCESS_REWARD";
    case NotificationType::ACCESS_TOMORROW: return "ACCESS_TOMORROW";
    case NotificationType::PVP_STAMINA: return "PVP_STAMINA";
    case NotificationType::SPECIAL_STAGE: return "SPECIAL_STAGE";
    default: return std::to_string(static_cast<int>(type));
  }
}

// Tries each kind's TypeName in turn, so the two directions cannot drift apart. A kind added past
// SPECIAL_STAGE is not found until the loop's upper bound moves with it.
std::optional<NotificationType> CNotification::TypeFromName(std::string_view name) {
  for (int n = static_cast<int>(NotificationType::TRAINING_ROOM_1);
       n <= static_cast<int>(NotificationType::SPECIAL_STAGE); ++n)
    if (TypeName(static_cast<NotificationType>(n)) == name) return static_cast<NotificationType>(n);
  return std::nullopt;
}

std::optional<std::int64_t> CNotification::ParseStoredTime(std::string_view t) {
  int y, mo, d, h, mi, s;
  // The order matters: the size test stands before the first t[...] access, so a short or empty
  // text is refused without reading past its end.
  if (!Digits(t, 0, 4, y) || t.size() < 19 || t[4] != '-' || !Digits(t, 5, 2, mo) || t[7] != '-' ||
      !Digits(t, 8, 2, d) || (t[10] != 'T' && t[10] != ' ') || !Digits(t, 11, 2, h) || t[13] != ':' ||
      !Digits(t, 14, 2, mi) || t[16] != ':' || !Digits(t, 17, 2, s))
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  std::size_t pos = 19;
  if (pos < t.size() && t[pos] == '.') {
    ++pos;
    while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') ++pos;
  }
  int offset = 0;  // seconds east of UTC
  if (pos < t.size()) {
    if (t[pos] == 'Z' && pos + 1 == t.size()) {
      pos = t.size();
    } else if (t[pos] == '+' || t[pos] == '-') {
      const int sign = t[pos] == '-' ? -1 : 1;
      int oh = 0, om = 0;
      if (!Digits(t, pos + 1, 2, oh)) return std::nullopt;
      // The colon and the minutes are optional: +09:00, +0900 and +09 all give 32400 seconds.
      std::size_t p = pos + 3;
      if (p < t.size() && t[p] == ':') ++p;
      if (p < t.size() && !Digits(t, p, 2, om)) return std::nullopt;
      if (p < t.size()) p += 2;
      if (p != t.size() || oh > 14 || om > 59) return std::nullopt;
      offset = sign * (oh * 3600 + om * 60);
      pos = t.size();
    }
    // Leftover characters refuse the whole text, such as a Z with more behind it.
    if (pos != t.size()) return std::nullopt;
  }
  // Taking the offset off gives UTC: 09:00:00+09:00 less 32400 seconds is 00:00:00, and
  // 09:00:00-05:00 plus 18000 is 14:00:00.
  return engine::DateTime::FromCivil(y, mo, d, h, mi, s).UnixSeconds() - offset;
}

// The pointer leads into m_pending, so it holds only until the list next changes.
const CNotification::Pending* CNotification::Find(NotificationType type) const {
  for (const Pending& p : m_pending)
    if (p.type == type) return &p;
  return nullptr;
}

// Deleting first keeps one entry per kind and moves a renewed one to the end. The body must not
// refer to a string inside m_pending, as the delete runs before it is copied.
void CNotification::Put(NotificationType type, std::int64_t dueUtc, const std::string& body) {
  DelLocalNotification(type);
  m_pending.push_back({type, Localization::Get("NOTI_TITLE"), body, dueUtc});
}

// The text matters for training rooms only; other kinds take their body from BodyKey. A zero or
// negative time is stored but never scheduled.
void CNotification::AddLocalNotification(NotificationType type, int seconds, const std::string& text) {
  const std::string body = IsTraining(type) ? Localization::Get("NOTI_" + text + "_TRAINING_COMPLETE")
                                            : Localization::Get(BodyKey(type));
  Put(type, NowUtc() + seconds, body);
}

void CNotification::DelLocalNotification(NotificationType type) {
  std::erase_if(m_pending, [type](const Pending& p) { return p.type == type; });
}

void CNotification::Rebuild(std::int64_t now) {
  // Only the training rooms come from the answers; every other kind is read again here.
  std::erase_if(m_pending, [](const Pending& p) { return !IsTraining(p.type); });
  const UserInfo& user = CUserData::Instance().userInfoData;
  const auto& settings = engine::StoredSettings::Current();
  // Drops a missing or past time, so an unreadable stored text adds nothing.
  auto putAt = [&](NotificationType type, std::optional<std::int64_t> due) {
    if (due && *due > now) Put(type, *due, Localization::Get(BodyKey(type)));
  };
  auto stored = [&](const std::string& key) { return ParseStoredTime(settings.GetString(key)); };

  if (SwitchOn(kStaminaSwitch)) {
    const int seconds = CTimerManager::Instance().GetStaminaFullTime();
    if (seconds >= 1) putAt(NotificationType::STAMINA_FULL, now + seconds);
  }
  if (user.nUserId <= 0) return;  // the other reminders belong to a loaded account
  const std::string uid = std::to_string(user.nUserId);
  if (SwitchOn(kAccessSwitch)) {
    putAt(NotificationType::ACCESS_REWARD, stored("NOTI_ACCESS_REWARD_" + uid));
    putAt(NotificationType::ACCESS_TOMORROW, stored("NOTI_ACCESS_TOMORROW_" + uid));
  }
  if (SwitchOn(kAWarSwitch)) putAt(NotificationType::AWAR_STAMINA, stored("AWAR_PUSH_" + uid));
  if (user.isPVPNoti) putAt(NotificationType::PVP_STAMINA, stored("PVP_PUSH_" + uid));
  if (user.isEventNoti) {
    // The next opening of a special stage among the account's special-stage events.
    std::optional<std::int64_t> next;
    for (const EventInfo& e : user.eventList) {
      if (e.nEventType != GameEventType::SPECIAL_STAGE || CUtils::IsEventActiveByEventInfo(e)) continue;
      const int seconds = CUtils::GetStartEventRemindSecondByEventInfo(e);
      // Keeps the nearest opening: with now at 1000, events opening in 300 and 120 seconds give
      // 1300, then 1120.
      if (seconds > 0 && (!next || now + seconds < *next)) next = now + seconds;
    }
    putAt(NotificationType::SPECIAL_STAGE, next);
  }
}

void CNotification::OnFocus(bool hasFocus) {
  if (hasFocus) {
    CNativeManager::Instance().CancelLocalNotifications();
    return;
  }
  const std::int64_t now = NowUtc();
  Rebuild(now);
  const bool training = SwitchOn(kTrainingSwitch);
  auto& device = services::PlatformServices::Current().notifications();
  for (const Pending& p : m_pending) {
    // Training reminders outlive Rebuild, so one may have run out by now.
    if (p.dueUtc <= now) continue;  // already due: nothing to remind of
    // A switched-off training reminder is held back but stays in the list, so it can still go out
    // at a later loss of focus once the switch is on.
    if (IsTraining(p.type) && !training) continue;
    device.Schedule({static_cast<int>(p.type), p.title, p.body, p.dueUtc});
  }
}
