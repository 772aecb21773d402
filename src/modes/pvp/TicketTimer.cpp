/*
 * Counts a ticket stock forward on a clock value handed in by the caller. Setup anchors the
 * countdown, and Update then moves it and adds the tickets; FullTime and Label both run Update
 * first, so asking for a time or a text can change the ticket count.
 */
#include "modes/pvp/TicketTimer.h"

#include <cmath>

#include "data/rules/CTimerManager.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace modes {

void TicketTimer::Setup(std::int64_t now, std::int64_t chargeTime, float realNow) {
  if (chargeTime != 0 && chargeTime <= now && coolTime > 0) {
    // The extra step keeps the charge time later than now even when the gap divides evenly. With
    // now 1000, charge 900 and 60 seconds a ticket, 100 / 60 + 1 = 2 steps give 1020, so 20
    // seconds remain.
    const std::int64_t steps = (now - chargeTime) / coolTime + 1;
    chargeTime += steps * coolTime;
  }
  timer.remainTime = (chargeTime != 0 && now != 0 && chargeTime >= now) ? static_cast<float>(chargeTime - now) : 0.0f;
  timer.timeStamp = realNow;
}

int TicketTimer::Update(float realNow) {
  if (timer.remainTime <= 0.0f) return 0;
  const float elapsed = realNow - timer.timeStamp;
  timer.timeStamp = realNow;
  if (elapsed < timer.remainTime) {
    timer.remainTime -= elapsed;
  } else {
    // With 10 seconds left, 75 elapsed and 30 a ticket, 65 are over: 1 + 2 tickets are gained and
    // 30 - 5 = 25 seconds remain.
    const float over = elapsed - timer.remainTime;
    const float cool = static_cast<float>(coolTime > 0 ? coolTime : 1);
    const int gained = 1 + static_cast<int>(over / cool);
    timer.remainTime = cool - std::fmod(over, cool);
    if (tickets < maxTickets) tickets += gained;
    if (tickets >= maxTickets) {
      tickets = maxTickets;
      timer.remainTime = 0.0f;
    }
  }
  return static_cast<int>(std::ceil(timer.remainTime));
}

int TicketTimer::FullTime(float realNow) {
  if (full()) return 0;
  const int next = Update(realNow);
  if (full()) return 0;
  return next + coolTime * (maxTickets - tickets - 1);
}

std::string TicketTimer::Label(float realNow) {
  const int next = Update(realNow);
  const std::string time = full() ? engine::ui::Localization::Get("BASIC_MAX") : CTimerManager::GetTimeString(next);
  return engine::ui::Format("{0}/{1} ({2})", tickets, maxTickets, time);
}

std::string TicketTimer::ReminderTime(double utcNow, std::int64_t timeGap, std::int64_t seconds) {
  const auto at = engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(utcNow) + timeGap + seconds);
  return at.Format("yyyy-MM-ddTHH:mm:ss") + "+00:00";
}

}  // namespace modes
