// The screens of other subsystems the training menu opens: the hero card's evolution result,
// the booster shop and the tutorial overlay's steps. Until their libraries install the real
// ones (training::Neighbours() at start-up), a recording stand-in answers: it keeps each call
// as one line ("HeroDetailUI.ShowEvolutionResult 11002") and logs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"

namespace engine {
class GameObject;
}

namespace training {

struct ITrainingScreens {
  virtual ~ITrainingScreens() = default;
  // The hero card's page for an evolved hero.
  virtual void ShowEvolutionResult(const HeroInfo& hero) = 0;
  // The shop's booster page; okMethod is called by name on the receiver after a purchase.
  virtual void ShowBoosterShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
};

// The set-up panel of a room, which the menu shows in its own object: filled for a room and a
// kind, given a base hero, and the tutorial's two steps.
struct ITrainingSetPanel {
  virtual ~ITrainingSetPanel() = default;
  virtual void SetTrainingRoomInfo(const TrainingRoom& room, TrainingType kind, engine::GameObject* menu) = 0;
  virtual void SelectBase(const HeroInfo& hero) = 0;
  virtual void SelectBaseForce() = 0;
  virtual void OnClickExpTutorialStart() = 0;
};

class RecordingTrainingScreens : public ITrainingScreens {
 public:
  std::vector<std::string> calls;
  bool Called(const std::string& line) const;
  void ShowEvolutionResult(const HeroInfo& hero) override;
  void ShowBoosterShop(engine::GameObject* receiver, const std::string& okMethod) override;

 private:
  void Record(std::string line);
};

struct TrainingScreens {
  std::shared_ptr<ITrainingScreens> installed;
  // The set-up panel; until it is installed the menu records the calls itself.
  std::shared_ptr<ITrainingSetPanel> setPanel;
  std::shared_ptr<RecordingTrainingScreens> standIn = std::make_shared<RecordingTrainingScreens>();
  ITrainingScreens& Get() const { return installed ? *installed : *standIn; }
};

// The process's training neighbours.
TrainingScreens& Neighbours();

}  // namespace training
