/*
 * Turns quest points into a share of the goal and its percentage text, and a UTC hour into local
 * clock text.
 */
#include "guild/quests/GuildQuestBars.h"

#include "engine/ui/Format.h"

namespace guild {

float ContributionRatio(int points, int goal) {
  if (goal == 0) return points > 0 ? 1.0f : 0.0f;
  return static_cast<float>(points) / static_cast<float>(goal);
}

std::string PercentText(int points, int goal) {
  return engine::ui::Format("{0:0.0}", ContributionRatio(points, goal) * 100.0f);
}

std::string ResetTimeText(int hourUtc, engine::DateTime serverNow, int localOffsetSeconds) {
  const engine::DateTime open = engine::DateTime::FromCivil(serverNow.Year(), serverNow.Month(), serverNow.Day(),
                                                            hourUtc);
  // Added to a full date so that midnight is crossed correctly: 20:00 UTC plus 32400 seconds reads
  // "05:00".
  const engine::DateTime local = open.AddWholeSeconds(localOffsetSeconds);
  return engine::ui::Format("{0:D2}:{1:D2}", local.Hour(), local.Minute());
}

}  // namespace guild
