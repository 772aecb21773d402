// Battle tickets that refill one by one on a timer, as the pillage panel (and the defence war)
// show them: the held and maximum count, the seconds per ticket, and a TimerData countdown to
// the next ticket set from the server's "now" and charge time. Updating adds every ticket
// that came due while the countdown ran, up to the maximum. The real time is passed in, so
// the counting does not depend on a frame.
#pragma once

#include <cstdint>
#include <string>

#include "data/rules/TimerData.h"

namespace modes {

class TicketTimer {
 public:
  int tickets = 0;
  int maxTickets = 0;
  int coolTime = 0;  // seconds per ticket
  TimerData timer;

  // The countdown to the charge time, first moved past now by whole cool times (no ticket is
  // added by the set-up itself).
  void Setup(std::int64_t now, std::int64_t chargeTime, float realNow);
  // Whole seconds to the next ticket (rounded up), after adding the tickets that came due; 0
  // when full or stopped.
  int Update(float realNow);
  // Seconds until the tickets are full: 0 when full.
  int FullTime(float realNow);
  bool full() const { return tickets >= maxTickets; }
  // "{tickets}/{max} ({time or the localised BASIC_MAX})".
  std::string Label(float realNow);

  // The ticket reminder's stored time: UTC now, plus the server's time gap, plus the seconds,
  // as "yyyy-MM-ddTHH:mm:ss+00:00".
  static std::string ReminderTime(double utcNow, std::int64_t timeGap, std::int64_t seconds);
};

}  // namespace modes
