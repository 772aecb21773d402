// Local reminders: the pending set, the stored switches that leave kinds out, the due times
// read from stored texts, and the cancel on focus.
#include <algorithm>
#include <optional>

#include "ServicesFixture.h"
#include "data/rules/CTimerManager.h"
#include "engine/settings/StoredSettings.h"

using namespace servicetest;

namespace {

// The stored keys end in this id. Some tests below spell it out, as in "PVP_PUSH_42", so both have
// to change together.
constexpr std::int64_t kUid = 42;

class NotificationTest : public ServicesTest {
 protected:
  // Starts each test with an account and with the PVP and event switches on, so a reminder that is
  // missing later comes from what the test itself changed.
  NotificationTest() {
    device_ = Use<services::StandInLocalNotifications>(platform().m_notifications);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = kUid;
    u.isPVPNoti = true;
    u.isEventNoti = true;
  }
  static void Store(const std::string& key, const std::string& value) {
    engine::StoredSettings::Current().SetString(key, value);
  }
  // Every stored reminder one hour ahead, and a training room finishing in ten minutes.
  void StoreAllAhead() {
    // The format writes no zone, so the UTC offset is added by hand to get the same shape as the
    // stored texts used further down.
    const std::string ahead = engine::DateTime::FromUnixSeconds(kNow + 3600).Format("yyyy-MM-ddTHH:mm:ss") + "+00:00";
    for (const char* key : {"NOTI_ACCESS_REWARD_", "NOTI_ACCESS_TOMORROW_", "AWAR_PUSH_", "PVP_PUSH_"})
      Store(key + std::to_string(kUid), ahead);
    // Training reminders come from no stored time: this call puts one straight into the pending
    // set.
    CNotification::Instance().AddLocalNotification(NotificationType::TRAINING_ROOM_2, 600, "EXP");
  }
  // Looks at what reached the device, not at the pending set. The two can differ: after focus
  // returns, a reminder may be pending without being scheduled.
  std::optional<std::int64_t> ScheduledDue(NotificationType type) const {
    for (const auto& n : device_->scheduled)
      if (n.id == static_cast<int>(type)) return n.dueUtc;
    return std::nullopt;
  }

  services::StandInLocalNotifications* device_ = nullptr;
};

TEST_F(NotificationTest, EachSwitchLeavesOutOnlyItsOwnKinds) {
  using T = NotificationType;
  struct Case {
    const char* name;
    std::function<void()> switchOff;
    std::vector<T> missing;
  };
  const std::vector<T> all = {T::TRAINING_ROOM_2, T::ACCESS_REWARD, T::ACCESS_TOMORROW, T::AWAR_STAMINA,
                              T::PVP_STAMINA};
  // Returns the action instead of running it, because the loop wipes all stored settings first and
  // a switch set here would be lost. The key is captured by value, since the parameter is gone by
  // the time the action runs.
  auto setOff = [](const char* key) { return [key] { engine::StoredSettings::Current().SetInt(key, 1); }; };
  const Case cases[] = {
      {"all on", [] {}, {}},
      {"training off", setOff("NOTI_TRAINING"), {T::TRAINING_ROOM_2}},
      {"access off", setOff("NOTI_ACCESS"), {T::ACCESS_REWARD, T::ACCESS_TOMORROW}},
      {"defence war off", setOff("NOTI_AWAR_STAMINA_FULL"), {T::AWAR_STAMINA}},
      {"pvp push off", [] { CUserData::Instance().userInfoData.isPVPNoti = false; }, {T::PVP_STAMINA}},
      // Only 1 means off: any other stored value keeps the kind on.
      {"access 0 stays on", [] { engine::StoredSettings::Current().SetInt("NOTI_ACCESS", 0); }, {}},
      {"training 2 stays on", [] { engine::StoredSettings::Current().SetInt("NOTI_TRAINING", 2); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from nothing: stored switches and times, the PVP flag (a field of the
    // account, which DeleteAll does not reach), the pending set and the device's list. Otherwise a
    // reminder left by the case before could hide a missing one.
    engine::StoredSettings::Current().DeleteAll();
    CUserData::Instance().userInfoData.isPVPNoti = true;
    CNotification::Instance().Clear();
    device_->scheduled.clear();
    StoreAllAhead();
    // Switched off after the reminders are in place, so the training case shows that the switch
    // counts when focus is lost, even for a reminder that is already pending.
    c.switchOff();
    // Losing focus is the step that hands the reminders to the device.
    CNotification::Instance().OnFocus(false);
    for (const T t : all) {
      // Every kind is checked in every case, so a switch that also silences a neighbour fails just
      // like one that does nothing.
      const bool expectMissing = std::find(c.missing.begin(), c.missing.end(), t) != c.missing.end();
      EXPECT_EQ(ScheduledDue(t).has_value(), !expectMissing) << CNotification::TypeName(t);
    }
  }
}

// The clock stands at 12:00:00 UTC. 21:30 at +09:00 and 07:00 at -05:30 are both 12:30 UTC, hence
// 1800 seconds ahead. A fraction of a second is dropped: 12:00:10.250 is due at 10 seconds.
TEST_F(NotificationTest, StoredTimesGiveTheDueMomentAndPastOrBadOnesAreRemoved) {
  struct Case {
    const char* stored;
    std::optional<std::int64_t> due;
  } cases[] = {
      {"2026-12-26T13:00:00+00:00", kNow + 3600},
      {"2026-12-26T21:30:00+09:00", kNow + 1800},  // the zone is taken off
      {"2026-12-26T07:00:00-05:30", kNow + 1800},
      {"2026-12-26T12:00:10Z", kNow + 10},
      {"2026-12-26T12:00:10.250+00:00", kNow + 10},
      {"2026-12-26T12:00:00+00:00", std::nullopt},  // due now: nothing to remind of
      {"2026-12-25T12:00:00+00:00", std::nullopt},  // past
      {"not a time", std::nullopt},
      {"", std::nullopt},
      {"2026-13-01T00:00:00+00:00", std::nullopt},
      {"2026-12-26T13:00:00+0x:00", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Only the device's list is cleared. The pending set carries over between rows, so the first
    // row without a due time has to remove the reminder left by the row before it.
    device_->scheduled.clear();
    Store("PVP_PUSH_42", c.stored);
    CNotification::Instance().OnFocus(false);
    EXPECT_EQ(ScheduledDue(NotificationType::PVP_STAMINA), c.due);
    EXPECT_EQ(CNotification::Instance().Find(NotificationType::PVP_STAMINA) != nullptr, c.due.has_value())
        << "a reminder without a future time leaves the pending set";
  }
}

TEST_F(NotificationTest, ARemovedStoredTimeDropsAReminderPendingFromAnEarlierPause) {
  Store("AWAR_PUSH_42", "2026-12-26T14:00:00+00:00");
  CNotification::Instance().OnFocus(false);
  ASSERT_NE(CNotification::Instance().Find(NotificationType::AWAR_STAMINA), nullptr);
  // The reminder is still pending from the first pause. The second pause has to notice that its
  // stored time is gone, not merely skip reading it.
  engine::StoredSettings::Current().DeleteKey("AWAR_PUSH_42");
  CNotification::Instance().OnFocus(false);
  EXPECT_EQ(CNotification::Instance().Find(NotificationType::AWAR_STAMINA), nullptr);
}

TEST_F(NotificationTest, TrainingRemindersAreAddedReplacedAndDeleted) {
  CNotification& n = CNotification::Instance();
  n.AddLocalNotification(NotificationType::TRAINING_ROOM_3, 600, "EXP");
  n.AddLocalNotification(NotificationType::TRAINING_ROOM_5, 900, "EXP");
  n.AddLocalNotification(NotificationType::TRAINING_ROOM_3, 1200, "EXP");  // replaces the first
  // Three calls leave two entries, because there is one per kind: room 3 moves from 600 to 1200
  // seconds and room 5 stays.
  ASSERT_EQ(n.pending().size(), 2u);
  const auto* room3 = n.Find(NotificationType::TRAINING_ROOM_3);
  ASSERT_NE(room3, nullptr);
  EXPECT_EQ(room3->dueUtc, kNow + 1200);
  EXPECT_EQ(room3->title, "Tessar");
  EXPECT_EQ(room3->body, "Training done");
  n.DelLocalNotification(NotificationType::TRAINING_ROOM_5);
  n.DelLocalNotification(NotificationType::TRAINING_ROOM_7);  // none pending: nothing happens
  ASSERT_EQ(n.pending().size(), 1u);

  // Regaining focus cancels the device's reminders but keeps the pending training rooms, so
  // the next pause schedules them again.
  n.OnFocus(false);
  EXPECT_EQ(ScheduledDue(NotificationType::TRAINING_ROOM_3), kNow + 1200);
  n.OnFocus(true);
  EXPECT_TRUE(device_->scheduled.empty());
  EXPECT_EQ(Calls("notifications").back(), "CancelAll()");
  n.OnFocus(false);
  EXPECT_EQ(ScheduledDue(NotificationType::TRAINING_ROOM_3), kNow + 1200);
}

TEST_F(NotificationTest, FullStaminaIsDueWhenTheTimerSaysAndNotWhenFullOrOff) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nMaxStamina = 12;
  u.nCurrentStamina = 10;
  CTimerManager& timer = CTimerManager::Instance();
  timer.SetupStaminaChargeTimer(1000, 1030, 12, 60);
  const int seconds = timer.GetStaminaFullTime();
  // The expected moment is taken from the timer itself. Zero would mean stamina is already full,
  // and there would be no reminder to check.
  ASSERT_GE(seconds, 1);
  CNotification::Instance().OnFocus(false);
  EXPECT_EQ(ScheduledDue(NotificationType::STAMINA_FULL), kNow + seconds);

  engine::StoredSettings::Current().SetInt("NOTI_STAMINA_FULL", 1);
  device_->scheduled.clear();
  CNotification::Instance().OnFocus(false);
  EXPECT_FALSE(ScheduledDue(NotificationType::STAMINA_FULL));

  // The switch goes back on, so that only the full stamina can explain the missing reminder below.
  engine::StoredSettings::Current().DeleteKey("NOTI_STAMINA_FULL");
  u.nCurrentStamina = 12;  // full: no reminder
  CNotification::Instance().OnFocus(false);
  EXPECT_FALSE(ScheduledDue(NotificationType::STAMINA_FULL));
}

TEST_F(NotificationTest, NoAccountReadsNoPerPlayerTimes) {
  // This is the key that id 0 would produce, with a time one hour ahead. The reminder can
  // therefore be missing only because the account is not set, not because the time is absent or
  // past.
  Store("PVP_PUSH_0", "2026-12-26T13:00:00+00:00");
  CUserData::Instance().userInfoData.nUserId = 0;
  CNotification::Instance().OnFocus(false);
  EXPECT_TRUE(device_->scheduled.empty());
}

TEST_F(NotificationTest, SpecialStagesRemindOfTheNextOpeningWhileEventPushIsOn) {
  // Device time 12:00 UTC is 21:00 in event time; the stage opens daily at 22:00.
  EventInfo later;
  later.nEventType = GameEventType::SPECIAL_STAGE;
  later.nSDate = 2026122000;
  later.nEDate = 2027010100;
  later.nSTime = 22;
  later.nETime = 23;
  later.nDays = 7;
  // Both copies differ from the wanted event in few fields: this one opens at 20:00 and is running
  // at 21:00, the other has an earlier start but the wrong kind. The wanted event comes last in
  // the list, so the search must get past both. 22:00 minus 21:00 gives the 3600 seconds.
  EventInfo open = later;  // open now: nothing to remind of
  open.nSTime = 20;
  EventInfo other = later;  // another kind
  other.nEventType = GameEventType::NORMAL_STAGE;
  other.nSTime = 21;
  CUserData::Instance().userInfoData.eventList = {open, other, later};
  CNotification::Instance().OnFocus(false);
  EXPECT_EQ(ScheduledDue(NotificationType::SPECIAL_STAGE), kNow + 3600);

  CUserData::Instance().userInfoData.isEventNoti = false;
  device_->scheduled.clear();
  CNotification::Instance().OnFocus(false);
  EXPECT_FALSE(ScheduledDue(NotificationType::SPECIAL_STAGE));
}

TEST(NotificationNamesTest, NamesRoundTrip) {
  // Goes through the numeric values 1 to 15, so a kind whose name is missing or shared shows up
  // with its number.
  for (int n = 1; n <= 15; ++n) {
    const auto type = static_cast<NotificationType>(n);
    EXPECT_EQ(CNotification::TypeFromName(CNotification::TypeName(type)), type) << n;
  }
  EXPECT_EQ(CNotification::TypeName(NotificationType::TRAINING_ROOM_9), "TRAINING_ROOM_9");
  // A known name with one more digit must not be taken for a kind.
  EXPECT_FALSE(CNotification::TypeFromName("TRAINING_ROOM_10"));
}

}  // namespace
