/*
 * Keeps the play state and clock of particle systems and blends gradient colours; nothing is drawn
 * here. Play, Stop, Pause and Simulate go through ForSystems, to one system or to the list held by
 * SystemsUnder. Update then moves the clock of a playing system and ends a one-shot, while IsAlive
 * reads the same flags and clock.
 */
#include "engine/render/Effects.h"

#include <algorithm>

#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine::render {

namespace {
template <class F>
void ForSystems(ParticleSystem& self, bool withChildren, F&& f) {
  if (!withChildren) {
    f(self);
    return;
  }
  for (ParticleSystem* p : self.SystemsUnder()) f(*p);
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::SystemsUnder() {
  const std::uint64_t stamp = gameObject().StructureStamp();
  // With the frame caches off, found by a walk at every call.
  if (underStamp_ != stamp || !FrameCachesOn()) {
    under_ = gameObject().GetComponentsInChildren<ParticleSystem>(true);
    underStamp_ = stamp;
  }
  return under_;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& p) {
    // Counts only the change into playing: a second Play while playing adds nothing, a resume
    // after Pause adds one. The clock is left alone.
    if (!p.playing_) ++p.playCount_;
    p.playing_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& p) {
    // A stopped system must not become paused, since IsAlive counts paused ones as alive.
    if (!p.playing_) return;
    p.playing_ = false;
    p.paused_ = true;
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& p) { return (p.playing_ || p.paused_) && (p.loop || p.time_ < p.duration); };
  if (!withChildren || alive(*this)) return alive(*this);
  // Every system on the object and under it, switched off ones included (an effect's pool asks
  // each physics step): walked in place, without gathering a list.
  auto anyAlive = [&alive](const GameObject& o, auto& self) -> bool {
    for (const auto& c : o.components())
      if (const auto* p = ClassCast<ParticleSystem>(c.get()); p && !c->IsDestroying() && alive(*p)) return true;
    for (const GameObject* child : o.transform().children())
      if (self(*child, self)) return true;
    return false;
  };
  return anyAlive(gameObject(), anyAlive);
}

void ParticleSystem::OnEnable() {
  if (!playOnEnable) return;
  // A new play from the start.
  time_ = 0.0f;
  // Cleared first so that Play counts this start even if the system was still marked playing.
  playing_ = false;
  Play(false);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForSystems(*this, withChildren, [t, restart](ParticleSystem& p) {
    if (restart) p.time_ = 0.0f;
    // The flags stay as they are: a one-shot of 5 seconds moved to 6 is no longer alive at once,
    // but reads as playing until its next Update.
    p.time_ += t;
  });
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // A one-shot play ends by itself.
  if (!loop && time_ >= duration) playing_ = false;
}

void Gradient::SetKeys(std::vector<Key> keys) {
  // Evaluate relies on this order. Keys with equal times keep the order given, which makes a hard
  // step: at that time the first one's colour shows, just after it the last one's.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return Color::White();
  if (t <= keys_.front().time) return keys_.front().color;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // With keys at 0, 0.5 and 1, t = 0.75 gives 0.25 / 0.5, halfway between the last two.
      return span <= 0.0f ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
    }
  }
  return keys_.back().color;
}

}  // namespace engine::render
