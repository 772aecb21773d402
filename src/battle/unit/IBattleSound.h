// What a battle unit and its shots sound: battle sounds (voices, attack, hit and death sounds)
// and skill clips, each on the audio source of the unit named. The battle controller plays them
// through the sound manager (silent headless); tests record them.
#pragma once

#include <string>

#include "core/assets/UISound.h"

class CAIBaseScript;

class IBattleSound {
 public:
  virtual ~IBattleSound() = default;
  virtual void PlaySFX(CAIBaseScript& source, SFXSound sound) = 0;
  virtual void PlaySkillSFX(CAIBaseScript& source, const std::string& clip) = 0;
};
