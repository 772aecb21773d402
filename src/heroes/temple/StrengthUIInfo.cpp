/*
 * Drives one sprite between two pictures with a routine. Enabling puts it on the attribute mark
 * and, for a high enough hero data version, starts an endless cycle. The running cycle is kept in
 * m_cycle, so that a new start can replace it.
 */
#include "heroes/temple/StrengthUIInfo.h"

#include <algorithm>

#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace heroes {
namespace {
constexpr int kCycleVersion = 131;  // versions above this one alternate
}

void StrengthUIInfo::Bind(engine::ClassBinder<StrengthUIInfo>& b) {
  b.Method("StartSwitch", &StrengthUIInfo::StartSwitch);
  b.Method("SwitchNext", &StrengthUIInfo::SwitchNext);
  b.Method("OnClick", &StrengthUIInfo::OnClick);
}

void StrengthUIInfo::Awake() {
  m_spriteStrength = gameObject().GetComponent<engine::ui::Sprite>();
  if (!m_spriteStrength) m_spriteStrength = gameObject().AddComponent<engine::ui::Sprite>();
}

void StrengthUIInfo::OnEnable() {
  if (!m_spriteStrength) return;
  m_spriteStrength->SetSpriteName(kAttribute);
  m_spriteStrength->MakePixelPerfect();
  if (CUserData::Instance().NHeroVersion() > kCycleVersion) StartSwitch();
}

void StrengthUIInfo::SetAlphaSprite(float alpha) {
  if (m_spriteStrength) m_spriteStrength->SetAlpha(alpha);
}

// A value tween applied as the sprite's alpha.
engine::Routine StrengthUIInfo::CO_Fade(float from, float to) {
  float t = 0.0f;
  SetAlphaSprite(from);
  while (t < kFade) {
    co_await engine::NextFrame{};
    // Time is added after the frame wait, and the ratio is capped so the fade ends exactly on its
    // target: at t = 0.12 it is 1, not 1.2.
    t += engine::Time::deltaTime();
    SetAlphaSprite(from + (to - from) * std::min(t / kFade, 1.0f));
  }
}

// Hold, fade out, swap, fade in, for as long as the object lives.
engine::Routine StrengthUIInfo::CO_Cycle() {
  for (;;) {
    co_await engine::WaitSeconds{kHold};
    co_await CO_Fade(1.0f, 0.0f);
    // Swapped while the alpha is 0, so the change itself is not seen.
    SwitchNext();
    co_await CO_Fade(0.0f, 1.0f);
  }
}

void StrengthUIInfo::StartSwitch() {
  // Two cycles at once would both write the alpha and swap the picture.
  StopRoutine(m_cycle);
  m_cycle = StartRoutine(CO_Cycle());
}

void StrengthUIInfo::SwitchNext() {
  if (!m_spriteStrength) return;
  m_spriteStrength->SetSpriteName(m_spriteStrength->spriteName() == kAttribute ? kJob : kAttribute);
  m_spriteStrength->MakePixelPerfect();
}

}  // namespace heroes
