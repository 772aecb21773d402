/*
 * Enabling starts an endless routine that shows the current name, waits and moves on; disabling
 * stops it through the stored handle.
 */
#include "core/ui/widgets/SpriteAni.h"

#include "core/base/CommonExtension.h"

namespace tavrik {

void SpriteAni::Awake() { cachedSprite = GetComponent<engine::ui::Sprite>(); }

void SpriteAni::OnEnable() { CommonExtension::SafeStartCoroutine(CO_Ani(), this, routineAni); }

void SpriteAni::OnDisable() { CommonExtension::SafeStopCoroutine(this, routineAni); }

engine::Routine SpriteAni::CO_Ani() {
  while (true) {
    if (!spriteNames.empty()) {
      // Wraps at the end of the list, and also covers a list or index changed from outside: with 3
      // names, index 3 becomes 0.
      if (index < 0 || static_cast<std::size_t>(index) >= spriteNames.size()) index = 0;
      if (engine::ui::Sprite* s = cachedSprite.Get()) s->SetSpriteName(spriteNames[static_cast<std::size_t>(index)]);
    }
    co_await engine::WaitSeconds(interval);
    // A zero interval would never give the frame back.
    if (interval <= 0.0f) co_await engine::NextFrame();
    // The index moves only after the wait, so a stop during it leaves the same sprite to be shown
    // next.
    if (!spriteNames.empty()) ++index;
  }
}

}  // namespace tavrik
