#include "teams/training/TrainingNeighbours.h"

#include <algorithm>

#include "engine/application/Log.h"

namespace training {

TrainingScreens& Neighbours() {
  static TrainingScreens screens;
  return screens;
}

bool RecordingTrainingScreens::Called(const std::string& line) const {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

void RecordingTrainingScreens::Record(std::string line) {
  // The line is logged first because the push below moves its text away.
  engine::log::Trace("training", "stand-in: " + line);
  calls.push_back(std::move(line));
}

void RecordingTrainingScreens::ShowEvolutionResult(const HeroInfo& hero) {
  Record("HeroDetailUI.ShowEvolutionResult " + std::to_string(hero.nId));
}

void RecordingTrainingScreens::ShowBoosterShop(engine::GameObject*, const std::string& okMethod) {
  Record("ShopUI.ShowBoosterShop " + okMethod);
}

}  // namespace training
