// The "user_data" reader's training and VIP sections: training rooms with their booster
// credit and reminders, card end times, the login mark and world, VIP, restrictions, the
// daily access reward and the hero grades.
#include <algorithm>
#include <cctype>

#include "data/player/CUserDataReaderSections.h"
#include "data/player/TrainingClock.h"
#include "data/rules/CUtils.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"

namespace user_data_reader {

namespace {

// The match is exact and case-sensitive, so Training upper-cases the name first. An unknown name
// gives nullopt rather than NONE, because "NONE" is itself an accepted name.
std::optional<TrainingType> TrainingTypeFromName(const std::string& name) {
  static const std::pair<const char*, TrainingType> kNames[] = {{"EXP", TrainingType::EXP},
                                                                {"EXP_1", TrainingType::EXP_1},
                                                                {"EXP_2", TrainingType::EXP_2},
                                                                {"EXP_3", TrainingType::EXP_3},
                                                                {"FUSION", TrainingType::FUSION},
                                                                {"EVOLUTION", TrainingType::EVOLUTION},
                                                                {"UPGRADE", TrainingType::UPGRADE},
                                                                {"SKILL", TrainingType::SKILL},
                                                                {"LEADER", TrainingType::LEADER},
                                                                {"LIMIT_BREAK", TrainingType::LIMIT_BREAK},
                                                                {"PRISM", TrainingType::PRISM},
                                                                {"MAX_EXP", TrainingType::MAX_EXP},
                                                                {"MAX_FUSION", TrainingType::MAX_FUSION},
                                                                {"NONE", TrainingType::NONE}};
  for (const auto& [n, t] : kNames) {
    if (name == n) return t;
  }
  return std::nullopt;
}
std::string TrainingTypeName(TrainingType type) {
  // Indexed by the enumerator's numeric value, so the names must stay in the enum's order; a value
  // outside 0 to 13 reads as "NONE".
  static const char* kNames[] = {"EXP",   "EXP_1",  "EXP_2",       "EXP_3", "FUSION",  "EVOLUTION",  "UPGRADE",
                                 "SKILL", "LEADER", "LIMIT_BREAK", "PRISM", "MAX_EXP", "MAX_FUSION", "NONE"};
  const int i = static_cast<int>(type);
  return (i >= 0 && i < 14) ? kNames[i] : "NONE";
}

}  // namespace

// 10. Training rooms, their booster credit, the finished count and the reminders.
void Reader::Training() {
  // Without the key the staged rooms stay as they are; a present but empty list clears them and
  // cancels all nine reminders.
  if (!Present("trainingList")) return;
  const json& list = ArrayOf(ud_, "trainingList");
  UserInfo& u = I();
  u.trainingList.clear();
  u.nTrainingCompleteCount = 0;
  // One reading of the clock serves every room, so the finished count and the reminder delays
  // agree.
  const engine::DateTime now = ServerTime();
  const TrainingBooster* booster = u.trainingBooster.get();
  for (const json& e : list) {
    TrainingRoom room;
    room.nRoomId = IntOf(e, "ROOM_NO");
    room.nRoomLv = IntOf(e, "ROOM_LV");
    room.nRoomStatus = IntOf(e, "TRAINING_STATUS");
    room.nBoosterEnd = IntOf(e, "BOOSTER_END");
    room.nStartTime = TimeOf(LongOf(e, "TRAINING_STIME"), "TRAINING_STIME");
    room.nFinishTime = TimeOf(LongOf(e, "TRAINING_ETIME"), "TRAINING_ETIME");
    if (room.nRoomStatus != 0) {
      // TimeLeft is handed the room itself, so its times and booster end are filled in beforehand.
      room.fRemindTime = training_clock::TimeLeft(room, booster, now);
      if (room.fRemindTime <= 0) {
        u.nTrainingCompleteCount += 1;
        // Held at exactly 0, which the reminder loop below takes as finished and cancels the
        // room's reminder.
        room.fRemindTime = 0;
      }
      room.nHeroId = IntOf(e, "INVEN_ID");
      std::string name = TextOf(e, "TRAINING_TYPE");
      // The unsigned char parameter matters: std::toupper is undefined for negative char values.
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      if (StartsWith(name, "PRISM")) {
        const std::size_t at = name.find('_');
        if (at == std::string::npos) Fail("prism training \"" + name + "\" has no count");
        // The count is the text between the first two underscores: "PRISM_3_1" has them at 5 and
        // 7, so one character, "3", is read. In "PRISM_12" the second search gives npos, and
        // substr cuts the huge length at the end of the text, giving "12".
        room.nCount = CUtils::ParseInt(name.substr(at + 1, name.find('_', at + 1) - at - 1));
        name = name.substr(0, at);
      } else if (StartsWith(name, "MAX_LEVEL")) {
        // The whole name is replaced, so whatever follows the prefix is dropped before the lookup.
        name = "MAX_EXP";
      } else if (StartsWith(name, "MAX_ENCHANT")) {
        name = "MAX_FUSION";
      }
      const auto type = TrainingTypeFromName(name);
      if (!type) Fail("training type \"" + name + "\" is unknown");
      room.nTrainingType = *type;
      // Looking through HeroesView first avoids copying the live hero list into the stage for a
      // hero that is not held; Heroes() makes that copy on the first change.
      if (HeroesView().Contains(room.nHeroId)) Heroes().Find(room.nHeroId)->isTraining = true;
    } else {
      room.nHeroId = 0;
      room.nTrainingType = TrainingType::NONE;
      room.fRemindTime = 0;
    }
    room.nMaxTime = WholeSeconds(room.nFinishTime.SecondsSince(room.nStartTime), "a training room's length");
    u.trainingList.push_back(room);
  }
  // Reminders go by position in the list, not by ROOM_NO. With three rooms, tags 4 to 9 have no
  // room and are cancelled, as are those of idle and finished rooms.
  for (std::size_t p = 1; p <= 9; ++p) {
    const std::string type = "TRAINING_ROOM_" + std::to_string(p);
    if (p <= u.trainingList.size()) {
      const TrainingRoom& room = u.trainingList[p - 1];
      if (room.nRoomStatus != 0 && room.fRemindTime > 0) {
        const int delay = WholeSeconds(training_clock::ReminderDelay(room, booster, now),
                                       "a training reminder's delay");
        // Only queued here: if a later section throws, no reminder has been touched.
        Call(services_.addLocalNotification, type, delay, TrainingTypeName(room.nTrainingType));
        continue;
      }
    }
    Call(services_.delLocalNotification, type);
  }
}

// 11. Card end times with their tags, the login mark and the world.
void Reader::CardTag(std::int64_t& field, const char* key, const char* tag) {
  // A value below 1 keeps the end already held. A field still 0 after that means no end is known,
  // and no tag is sent; an end already past sends the tag as false.
  const std::int64_t v = Long(V(key));
  if (v >= 1) field = TimeSecondsOf(v, key);
  if (field != 0) {
    const bool running = engine::DateTime::FromUnixSeconds(field) > ServerTime();
    Call(services_.setOfferwallTag, std::string(tag), running);
  }
}

void Reader::CardsAndWorld() {
  UserInfo& u = I();
  if (Present("MONTHLY_TIME")) CardTag(u.nMonthlyCardTime, "MONTHLY_TIME", "P_DAILY");
  if (Present("MONTHLY_PLUS_TIME")) CardTag(u.nMonthlyPlusCardTime, "MONTHLY_PLUS_TIME", "P_DAILY_PLUS");
  // Stored as sent, without CardTag's below-1 rule, and no tag follows from it.
  if (Present("WEEKLY_TIME")) u.nWeeklyCardTime = TimeSecondsOf(Long(V("WEEKLY_TIME")), "WEEKLY_TIME");
  // The key's presence alone counts; its value is not read.
  if (Present("LOGIN_STATUS")) {
    Call(services_.startPush);
    st_.firstLogin = true;
  }
  if (Present("WORLD_ID")) {
    u.nWorldId = Int(V("WORLD_ID"));
    // World 3 gives the cohort "SERVER_3" and the push tag "3".
    Call(services_.setOfferwallCohort, 2, "SERVER_" + std::to_string(u.nWorldId));
    Call(services_.setPushTag, std::string("server"), std::to_string(u.nWorldId));
  }
}

// 12. VIP, restrictions, the daily access reward and the hero grades.
void Reader::VipAndRestrictions() {
  UserInfo& u = I();
  if (Present("vipData")) {
    const json& v = ObjectOf(ud_, "vipData");
    VIPInfoData& d = u.vipInfo;
    // Keys missing from vipData keep their earlier values, so a partial object updates only what
    // it names; a present value that does not read becomes 0.
    auto i = [&v](const char* k, int& f) {
      if (Has(v, k)) f = IntOf(v, k);
    };
    auto f = [&v](const char* k, float& field) {
      if (Has(v, k)) field = Float(Sub(v, k));
    };
    i("VIP", d.nLevel);
    i("POINT", d.nPoint);
    i("BX_2", d.nFreeBooster_2);
    i("BX_3", d.nFreeBooster_3);
    i("BX_5", d.nFreeBooster_5);
    i("BX_10", d.nFreeBooster_10);
    i("SH_CNT", d.nFreeBlackMarketRefresh);
    i("RE_STAMINA", d.nStaminaTime);
    f("BS_EXP", d.fStageExp);
    f("BS_COIN", d.fStageCoin);
    f("BS_BATTLE", d.fPVPBonus);
    f("BS_SELL", d.fHeroSellBonus);
    f("BS_INFINITY", d.fInfiniyBonus);
    f("TR_EXP", d.fTrainingExp);
  }
  if (Present("RETRICTION_TYPE")) Restriction(Int(V("RETRICTION_TYPE")));
  if (Present("eventDaily")) {
    const json& d = ObjectOf(ud_, "eventDaily");
    const int limit = IntOf(d, "DAILY_TYPE") == 1 ? 20 : 4;
    // Either count can end the reward. With CURRENT_COUNT 2 and MAX_COUNT 12, DAILY_TYPE 1 goes on
    // (12 is under 20), while any other type stops (12 is over 4).
    if (IntOf(d, "CURRENT_COUNT") >= 4 || IntOf(d, "MAX_COUNT") >= limit) {
      u.bSetAccessEvent = false;
    } else {
      const int seconds = IntOf(d, "REWARD_DATE");
      // The same marker value switches the event off in CUserData::SetAccessRewardRemainTime.
      if (seconds == -10000) {
        u.bSetAccessEvent = false;
      } else {
        u.bSetAccessEvent = true;
        // Counted from the device clock and shifted by nTimeGap, so the gap must be staged before
        // this section: a gap of 5 and 300 seconds give a moment 305 seconds ahead of the device's
        // time.
        u.dateAccessEvent = engine::DateTime::FromUnixSeconds(DeviceUtcNow()).AddWholeSeconds(u.nTimeGap + seconds);
      }
    }
  }
  // Grades are kept as pairs in the order sent, repeats included, apart from the staged record.
  if (Present("grade_list")) {
    for (const json& e : ArrayOf(ud_, "grade_list"))
      st_.grades.emplace_back(IntOf(e, "HERO_NO"), Float(Sub(e, "GRADE")));
  }
}

// The type is stored whatever it is, then picks one of three paths: a notice with the chat ban
// cleared, a chat ban end, or just a cleared chat ban. An absent expiry reads as 0.
void Reader::Restriction(int t) {
  UserInfo& u = I();
  u.nBanType = t;
  const std::int64_t expire = Long(V("RETRICTION_EXPIRE_TIME"));
  if (t == 1 || t == 3 || t == 4 || t == 5) {
    // Called only for its range check; the result is dropped, and an end out of range throws
    // before any text is built.
    TimeOf(expire, "RETRICTION_EXPIRE_TIME");
    // The end in the device's local time; at the very ends of the range it is held there.
    const auto local = static_cast<std::int64_t>(engine::WallClock::LocalOffsetSeconds(static_cast<double>(expire)));
    // The offset is added to the seconds before formatting, so at UTC+9 the text shows a time nine
    // hours later than UTC.
    const std::string when = engine::DateTime::FromUnixSeconds(expire + local).Format("yyyy-MM-dd HH:mm");
    Call(services_.showRestriction, engine::ui::Format(L("USER_BAN_INFO_" + std::to_string(t)), when));
    u.nChatBan = 0;
  } else if (t == 2 || t == 6 || t == 7) {
    // An expiry below 1 leaves the earlier chat ban end in place.
    if (expire >= 1) u.nChatBan = TimeSecondsOf(expire, "RETRICTION_EXPIRE_TIME");
  } else {
    u.nChatBan = 0;
  }
}

}  // namespace user_data_reader
