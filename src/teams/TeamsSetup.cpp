#include "teams/TeamsSetup.h"

#include <memory>

#include "heroes/card/HeroDetailUI.h"
#include "teams/team/TeamSetup.h"
#include "teams/training/TrainingNeighbours.h"
#include "teams/training/TrainingSetup.h"

namespace teams {

namespace {
// The training menu's screens of the hero library: an evolved hero is shown on its card. The
// booster page stays with what answered before (the shop installs its own over this one).
class TrainingHeroScreens : public training::ITrainingScreens {
 public:
  void ShowEvolutionResult(const HeroInfo& hero) override {
    heroes::HeroDetailUI::Instance().ShowEvolutionResult(hero);
  }
  void ShowBoosterShop(engine::GameObject* receiver, const std::string& okMethod) override {
    training::Neighbours().standIn->ShowBoosterShop(receiver, okMethod);
  }
};
}  // namespace

void InstallTeams() {
  training::InstallTraining();
  training::Neighbours().installed = std::make_shared<TrainingHeroScreens>();
  InstallTeam();
}

}  // namespace teams
