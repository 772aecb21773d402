// A mark sprite that alternates between the attribute mark and the job mark: still on the
// attribute mark for accounts whose hero data version is 131 or lower; above that, every
// 2.5 s it fades out over 0.1 s, swaps, and fades back in over 0.1 s, as long as it lives.
#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class StrengthUIInfo : public engine::Component {
  ENGINE_COMPONENT(StrengthUIInfo, engine::Component)
 public:
  static constexpr const char* kAttribute = "00_mark_attribute";
  static constexpr const char* kJob = "mark_job";
  static constexpr float kHold = 2.5f, kFade = 0.1f;
  static void Bind(engine::ClassBinder<StrengthUIInfo>& b);

  // Starts the cycle (again from its hold).
  void StartSwitch();
  // Swaps the two pictures ("00_mark_attribute" <-> "mark_job"; any other becomes the first).
  void SwitchNext();
  void SetAlphaSprite(float alpha);
  void OnClick() {}

  engine::ui::Sprite* sprite() const { return m_spriteStrength; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine CO_Cycle();
  engine::Routine CO_Fade(float from, float to);
  engine::RoutineHandle m_cycle;
  engine::ui::Sprite* m_spriteStrength = nullptr;
};

}  // namespace heroes
