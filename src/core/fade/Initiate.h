// Starts a scene fade: a fresh object named "Fader" with its fade settings. Every call makes a
// new, independent fader. Logout, scene changes and the tutorial's skip go through it.
#pragma once

#include <string>

#include "engine/objects/Math.h"

class Fader;

class Initiate {
 public:
  static Fader* Fade(const std::string& scene, engine::Color col, float dampin, float dampout);
};
