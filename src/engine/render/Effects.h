// Stand-ins for the effect parts of a scene that artists place: particle systems, lights and
// colour gradients. With no art shipped nothing is emitted or lit; the components keep their
// state (playing, simulated time, start size, intensity) for the behaviours that drive them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::render {

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem, Component)
 public:
  // The constant start size of new particles.
  float startSize = 1.0f;
  // A looping system plays until stopped; a one-shot system ends `duration` seconds of play
  // after it starts (it is then neither playing nor alive).
  bool loop = true;
  float duration = 5.0f;
  // Restarts and plays whenever its object is switched on (one-shot effects taken from a pool).
  bool playOnEnable = false;

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Playing or paused, and not past the end of a one-shot play (with the systems under it).
  bool IsAlive(bool withChildren = true) const;
  // Holds the play where it is; Play goes on from there.
  void Pause(bool withChildren = true);
  // Seconds of simulated play since the last restart.
  float time() const { return time_; }
  int playCount() const { return playCount_; }

  // Starts playing (and the systems under it when asked).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Advances by t seconds now, whatever the time scale; restart sets the time back first.
  void Simulate(float t, bool withChildren = true, bool restart = false);
  // The systems on this object and under it, switched-off ones included, as the calls above
  // reach them with their children: kept while nothing under the object was made, destroyed,
  // switched or moved (a pooled effect hears every pause and resume of a battle).
  const std::vector<ParticleSystem*>& SystemsUnder();

 protected:
  void Update() override;
  void OnEnable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  int playCount_ = 0;
  std::vector<ParticleSystem*> under_;
  std::uint64_t underStamp_ = ~0ull;  // the object's structure stamp when under_ was found
};

// A light; switched off by disabling the component.
class Light : public Component {
  ENGINE_COMPONENT(Light, Component)
 public:
  float intensity = 1.0f;
};

// Colours at times from 0 to 1, blended linearly between keys.
class Gradient {
 public:
  struct Key {
    float time;
    Color color;
  };
  void SetKeys(std::vector<Key> keys);
  const std::vector<Key>& keys() const { return keys_; }
  // The colour at t (clamped to the first and last key); white without keys.
  Color Evaluate(float t) const;

 private:
  std::vector<Key> keys_;  // by time
};

}  // namespace engine::render
