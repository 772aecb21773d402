// One guild quest on offer or running: its kind, goal and the three rewards the client shows
// (completion, participation, and the gems of the top contributors as a price code "G{n}").
// A plain record, filled from the quest list answer by the guild lobby.
#pragma once

#include <string>

namespace guild {

struct GuildQuest {
  int nType = 0;  // a GuildQuestType number
  int nGoal = 0;  // the points the guild must reach
  int nStage = 0;
  std::string strRewardNormal;         // the completion reward code
  std::string strRewardParticipation;  // the participation reward code
  std::string strRewardTop;            // "G" and the contributors' gems
  int nCurrent = 0;
};

}  // namespace guild
