// Local notifications: the reminders the game leaves on the device while it is in the
// background. The player model adds and removes the training-room reminders as answers
// arrive; when the application loses focus the full set is rebuilt from the stored due times
// and handed to the device, leaving out the kinds the player switched off ("NOTI_..." = 1 in
// the stored settings, or the account's push switches); when it regains focus everything on
// the device is cancelled. Plain singleton.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/CSingleton.h"

enum class NotificationType {
  TRAINING_ROOM_1 = 1,
  TRAINING_ROOM_2,
  TRAINING_ROOM_3,
  TRAINING_ROOM_4,
  TRAINING_ROOM_5,
  TRAINING_ROOM_6,
  TRAINING_ROOM_7,
  TRAINING_ROOM_8,
  TRAINING_ROOM_9,
  AWAR_STAMINA = 10,  // defence-war stamina full
  STAMINA_FULL = 11,
  ACCESS_REWARD = 12,  // today's access reward
  ACCESS_TOMORROW = 13,
  PVP_STAMINA = 14,    // PvP tickets full
  SPECIAL_STAGE = 15,  // a special stage opens
};

class CNotification : public CSingleton<CNotification> {
 public:
  struct Pending {
    NotificationType type;
    std::string title;
    std::string body;
    std::int64_t dueUtc;  // Unix seconds
  };

  // Stored switches: 1 = off, anything else (or none) = on.
  static constexpr const char* kStaminaSwitch = "NOTI_STAMINA_FULL";
  static constexpr const char* kTrainingSwitch = "NOTI_TRAINING";
  static constexpr const char* kAccessSwitch = "NOTI_ACCESS";
  static constexpr const char* kAWarSwitch = "NOTI_AWAR_STAMINA_FULL";

  // Pending reminder of the kind, due in the seconds from the device's UTC now, titled
  // "NOTI_TITLE"; a training room's body is "NOTI_<text>_TRAINING_COMPLETE" (text = the
  // training kind's name). Replaces a pending one of the same kind.
  void AddLocalNotification(NotificationType type, int seconds, const std::string& text);
  void DelLocalNotification(NotificationType type);
  // true: cancels everything on the device; false: rebuilds the pending set and schedules it.
  void OnFocus(bool hasFocus);

  const std::vector<Pending>& pending() const { return m_pending; }
  const Pending* Find(NotificationType type) const;
  void Clear() { m_pending.clear(); }

  // "TRAINING_ROOM_1" and back (the player model names the kinds).
  static std::string TypeName(NotificationType type);
  static std::optional<NotificationType> TypeFromName(std::string_view name);
  static bool IsTraining(NotificationType type) {
    return type >= NotificationType::TRAINING_ROOM_1 && type <= NotificationType::TRAINING_ROOM_9;
  }
  // A stored UTC time "yyyy-MM-ddTHH:mm:ss" with an optional fraction and zone ("+09:00",
  // "Z"; none = UTC) as Unix seconds; nothing when the text does not read.
  static std::optional<std::int64_t> ParseStoredTime(std::string_view text);

 private:
  friend class CSingleton<CNotification>;
  CNotification() = default;

  void Put(NotificationType type, std::int64_t dueUtc, const std::string& body);
  void Rebuild(std::int64_t now);

  std::vector<Pending> m_pending;  // one per kind, in the order they were added
};
