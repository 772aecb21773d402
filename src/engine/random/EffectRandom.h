// The presentation's own uniform source: camera turns and shakes, and the HUD's flying icons
// draw here, apart from the shared source (Random.h) that decides the game, so that what is
// shown never moves the game's rolls: one seed plays one battle with or without a HUD or a
// camera rig. Random::Seed seeds it too, with a seed of its own derived from the same number.
#pragma once

namespace engine {

class EffectRandom {
 public:
  // A uniform float in [0, 1], both ends included.
  static float value();
  // A uniform integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [min, max], both ends included.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
