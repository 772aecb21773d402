#include "teams/TeamsSetup.h"

#include "teams/team/TeamSetup.h"
#include "teams/training/TrainingSetup.h"

namespace teams {

void InstallTeams() {
  training::InstallTraining();
  InstallTeam();
}

}  // namespace teams
