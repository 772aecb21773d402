// The battle unit's figure port over the engine's figure component: plays on track 0, relays
// the figure's events, and swaps skeleton data through a loader (transformations). The figure
// sits on its own object under the unit's, whose transform is the figure's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/unit/IUnitFigure.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Ref.h"

class CUnitFigure : public IUnitFigure {
 public:
  // Gives the skeleton data of a name ("hero_10002"); an empty name gives the unit's own.
  using SkeletonLoader = std::function<std::shared_ptr<const engine::figure::SkeletonData>(const std::string&)>;

  explicit CUnitFigure(engine::figure::Figure* figure, SkeletonLoader loader = {});

  bool HasAnimation(const std::string& name) const override;
  float AnimationLength(const std::string& name) const override;
  bool Play(const std::string& name, bool loop) override;
  std::string CurrentAnimation() const override;
  bool IsLooping() const override;
  void SetTimeScale(float scale) override;
  float TimeScale() const override;
  int AddEventHandler(EventHandler handler) override;
  void RemoveEventHandler(int id) override;
  bool SetSkeleton(const std::string& name) override;
  void ResetSkeleton() override;
  std::string WornSkeleton() const override { return worn_; }
  void SetAlpha(float alpha) override;
  void SetTint(engine::Color color, float amount, bool grey, engine::Color outline, float outlineWidth) override;
  void SetFacing(bool towardsPositiveX) override;
  void ResetWithSkin(const std::string& skin) override;
  engine::Transform* transform() const override;
  void SetScale(float scale) override;
  float Scale() const override;

  engine::figure::Figure* figure() const { return figure_.Get(); }

 private:
  engine::Ref<engine::figure::Figure> figure_;
  SkeletonLoader loader_;
  std::shared_ptr<const engine::figure::SkeletonData> own_;  // kept while another one is worn
  bool swapped_ = false;
  std::string worn_;  // the name of the borrowed data, empty with our own
};
