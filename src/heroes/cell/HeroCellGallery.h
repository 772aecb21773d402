// A page of sample hero cells in their main modes (team cells in select mode, training cells,
// option-card and special cells), opened by `tessar --open cells` to look at the cell's faces
// and marks. It is its own owner screen: the team cells read its team and costs.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "lobby/neighbours/HeroCellOwner.h"

namespace heroes {

class HeroCellGallery : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(HeroCellGallery, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroCellGallery>&) {}
  static constexpr float kDepth = 8.0f;

  // Opens the page over the lobby (one page at a time).
  static void Open();

  std::vector<int> CurrentTeam() const override { return {1, 2, 0, 0, 0}; }
  bool IsSelectMode() const override { return true; }
  int CurrentCost() const override { return 20; }

 protected:
  void Awake() override;

 private:
  std::vector<std::unique_ptr<HeroInfo>> m_heroes;  // the sample heroes the cells show
};

// The training screen's side of the page: a room of level 4 whose chosen base hero is the
// page's first training hero.
class HeroCellGalleryTraining : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(HeroCellGalleryTraining, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroCellGalleryTraining>&) {}
  const HeroInfo* base = nullptr;
  int TrainingRoomLevel() const override { return 4; }
  int TrainingKind() const override { return 13; }  // no kind chosen yet
  const HeroInfo* TrainingBaseHero() const override { return base; }
};

// A page of the small hero cells over the lobby, opened by `tessar --open hero-tokens`: the
// account's heroes as animated tokens and plain thumbnails, under the hero gift popup's title.
class SmallHeroGallery : public engine::Component {
  ENGINE_COMPONENT(SmallHeroGallery, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SmallHeroGallery>& b);
  static constexpr float kDepth = 8.0f;
  static void Open();
  void OnClickTessar() {}

 protected:
  void Awake() override;
};

// The stage information panel's owned-hero cells (part of heroes::InstallHeroes).
void InstallStageHeroCells();

}  // namespace heroes
