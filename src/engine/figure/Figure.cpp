#include "engine/figure/Figure.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/render/Art.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

namespace engine::figure {
namespace {
// Animation times are summed from single-precision step lengths; an event or an end that is
// missed by less than this still counts as reached.
constexpr double kEpsilon = 1e-5;
}  // namespace

void Figure::SetSkeleton(std::shared_ptr<const SkeletonData> data, const std::string& startSkin) {
  data_ = std::move(data);
  tracks_.clear();
  startSkin_ = startSkin;
  if (data_ && (startSkin_.empty() || !data_->HasSkin(startSkin_))) startSkin_ = data_->skins().front();
  skin_ = startSkin_;
}

Figure::Track* Figure::FindTrack(int index) {
  for (Track& t : tracks_)
    if (t.index == index) return &t;
  return nullptr;
}

Figure::Track& Figure::TrackAt(int index) {
  auto it = std::find_if(tracks_.begin(), tracks_.end(), [index](const Track& t) { return t.index >= index; });
  if (it != tracks_.end() && it->index == index) return *it;
  return *tracks_.insert(it, Track{index, nullptr, {}});
}

std::shared_ptr<TrackEntry> Figure::Make(int track, const std::string& name, bool loop) const {
  const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) return nullptr;
  auto e = std::make_shared<TrackEntry>();
  e->animation = name;
  e->loop = loop;
  e->duration = a->duration;
  e->track = track;
  e->skeleton = data_;
  e->data = a;
  e->foundAs = name;
  return e;
}

TrackEntry* Figure::SetAnimation(int track, const std::string& name, bool loop) {
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(track);
  t.queued.clear();
  t.current = e;
  return e.get();
}

TrackEntry* Figure::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  auto e = Make(track, name, loop);
  if (!e) return nullptr;
  e->delay = delay;
  Track& t = TrackAt(track);
  if (!t.current) {
    e->delay = std::max(0.0f, delay);  // nothing plays: starts after its delay from now
    if (e->delay <= 0.0f) {
      t.current = e;
      return e.get();
    }
    // Hold an empty slot until the delay has passed.
    auto hold = std::make_shared<TrackEntry>();
    hold->track = track;
    hold->duration = 0.0f;
    hold->complete = true;
    t.current = hold;
  }
  t.queued.push_back(e);
  return e.get();
}

TrackEntry* Figure::GetCurrent(int track) {
  const Track* t = FindTrack(track);
  return !t || !t->current || t->current->animation.empty() ? nullptr : t->current.get();
}

void Figure::ClearTrack(int track) {
  std::erase_if(tracks_, [track](const Track& t) { return t.index == track; });
}

void Figure::ClearTracks() { tracks_.clear(); }

bool Figure::HasAnimation(const std::string& name) const { return data_ && data_->FindAnimation(name); }

float Figure::AnimationLength(const std::string& name) const {
  const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
  return a ? a->duration : 0.0f;
}

int Figure::AddEventHandler(EventHandler h) {
  auto list = std::make_shared<Handlers>(*handlers_);
  list->push_back({nextHandler_, std::move(h), nullptr});
  handlers_ = std::move(list);
  return nextHandler_++;
}

int Figure::AddCompleteHandler(CompleteHandler h) {
  auto list = std::make_shared<Handlers>(*handlers_);
  list->push_back({nextHandler_, nullptr, std::move(h)});
  handlers_ = std::move(list);
  return nextHandler_++;
}

void Figure::RemoveHandler(int id) {
  if (std::none_of(handlers_->begin(), handlers_->end(), [id](const Handler& h) { return h.id == id; })) return;
  auto list = std::make_shared<Handlers>(*handlers_);
  std::erase_if(*list, [id](const Handler& h) { return h.id == id; });
  handlers_ = std::move(list);
}

bool Figure::SetSkin(const std::string& name) {
  if (!data_ || !data_->HasSkin(name)) return false;
  skin_ = name;
  return true;
}

void Figure::ResetSkin() { skin_ = startSkin_; }

void Figure::FixedUpdate() {
  // Nothing to move (a figure not playing, or held still): the step has nothing to report.
  if (tracks_.empty() || timeScale <= 0.0f) return;
  Advance(Time::fixedDeltaTime());
}

void Figure::AdvanceTrack(Track& track, double seconds) {
  if (!track.current) return;
  const std::shared_ptr<TrackEntry>& e = track.current;  // not used once the track moves on
  // The name is looked up in the figure's skeleton; the entry's own find stands for it while
  // the skeleton and the name are those it was made with.
  const AnimationData* anim = e->data && e->skeleton == data_ && e->foundAs == e->animation
                                  ? e->data
                                  : (data_ ? data_->FindAnimation(e->animation) : nullptr);
  const double prev = e->time;
  const double now = prev + seconds * static_cast<double>(e->timeScale);
  e->time = now;
  const double d = e->duration;
  const bool fresh = prev == 0.0;
  auto reached = [&](double at) { return (at > prev + kEpsilon || (fresh && at <= kEpsilon)) && at <= now + kEpsilon; };
  if (anim && !e->complete) {
    if (e->loop && d > 0.0) {
      if (!anim->events.empty()) {
        const long first = static_cast<long>(std::floor(prev / d));
        const long last = static_cast<long>(std::floor((now + kEpsilon) / d));
        for (long k = first; k <= last; ++k)
          for (const EventData& ev : anim->events)
            if (ev.time <= d + kEpsilon && reached(k * d + ev.time)) pending_.push_back({e, &ev});
      }
    } else {
      for (const EventData& ev : anim->events)
        if (ev.time <= d + kEpsilon && reached(ev.time)) pending_.push_back({e, &ev});
      if (now + kEpsilon >= d) {
        e->complete = true;
        pending_.push_back({e, nullptr});
      }
    }
  }
  // The next queued entry takes over when its start time is reached.
  auto& q = track.queued;
  if (q.empty()) return;
  std::shared_ptr<TrackEntry> next = q.front();
  const double startAt = next->delay > 0.0f ? next->delay : d + next->delay;
  if (now + kEpsilon < startAt) return;
  q.erase(q.begin());
  track.current = next;
  const double leftover = std::max(0.0, now - startAt);
  if (leftover > kEpsilon) AdvanceTrack(track, leftover / std::max(1e-6f, next->timeScale));
}

void Figure::Advance(float seconds) {
  if (timeScale <= 0.0f || seconds <= 0.0f) return;
  const double dt = static_cast<double>(seconds * timeScale);
  // Moving a track replaces entries but never adds or removes a track.
  for (Track& t : tracks_) AdvanceTrack(t, dt);
  if (pending_.empty()) return;
  // Report after the tracks have moved, so handlers may set new animations (and tracks) safely.
  // The list reported takes the spare buffer's room; a report from within a handler finds the
  // spare taken and starts its own.
  std::vector<Pending> pending;
  pending.swap(spare_);
  pending.swap(pending_);
  const std::shared_ptr<const Handlers> handlers = handlers_;  // a handler may add or remove handlers
  for (Pending& p : pending)
    for (const Handler& h : *handlers) {
      if (p.event && h.onEvent) h.onEvent(*p.entry, p.entry->track, *p.event);
      if (!p.event && h.onComplete) h.onComplete(*p.entry, p.entry->track);
    }
  pending.clear();
  if (pending.capacity() > spare_.capacity()) pending.swap(spare_);
}

Color Figure::ElementColor(const std::string& e) {
  if (e == "F") return {0.93f, 0.26f, 0.18f, 1.0f};  // fire
  if (e == "W") return {0.24f, 0.56f, 0.96f, 1.0f};  // ice
  if (e == "T") return {0.26f, 0.78f, 0.30f, 1.0f};  // wood
  if (e == "K") return {0.58f, 0.28f, 0.80f, 1.0f};  // dark
  if (e == "L") return {0.98f, 0.86f, 0.30f, 1.0f};  // light
  return {0.75f, 0.75f, 0.75f, 1.0f};
}

Color Figure::FillColor() const {
  Color base = render::ColorFromName(shortName.empty() ? gameObject().name() : shortName);
  base = {base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1.0f};  // darker, so the name reads
  const float k = Clamp01(tintAmount);
  Color c{base.r + (tintColor.r - base.r) * k, base.g + (tintColor.g - base.g) * k, base.b + (tintColor.b - base.b) * k,
          1.0f};
  if (tintAmount <= 0.0f) c = {base.r * tintColor.r, base.g * tintColor.g, base.b * tintColor.b, 1.0f};
  if (grey) c = ui::Greyed(c);
  c.a = Clamp01(alpha) * tintColor.a;
  return c;
}

void Figure::DrawToken(render::Canvas& canvas, Vec2 centre, float scale) const {
  const float r = radius * std::fabs(scale);
  if (r <= 0.0f || alpha <= 0.0f) return;
  const float a = Clamp01(alpha);
  if (outlineWidth > 0.0f && outlineColor.a > 0.0f)
    canvas.Ring(centre, r + outlineWidth, outlineWidth,
                {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * a});
  Color ring = ElementColor(element);
  if (render::Art::Loaded() && !shortName.empty() &&
      render::Art::DrawToken(canvas, shortName, {ring, rarity, unitClass}, centre, r, a, grey)) {
    // A tint (a hit's flash, a freeze) lies over the picture.
    if (tintAmount > 0.0f)
      canvas.FillCircle(centre, r, {tintColor.r, tintColor.g, tintColor.b, Clamp01(tintAmount) * 0.6f * a});
    ring.a = a;
    canvas.FillCircle({centre.x + (flipX ? -r : r) * 0.8f, centre.y + r * 0.8f}, r * 0.12f,
                      grey ? ui::Greyed(ring) : ring);
    return;
  }
  canvas.FillCircle(centre, r, FillColor());
  if (grey) ring = ui::Greyed(ring);
  ring.a = a;
  canvas.Ring(centre, r, std::max(3.0f, r * 0.16f), ring);
  if (!shortName.empty()) {
    const float size = r * 0.5f;
    const Vec2 m = render::Canvas::MeasureText(shortName, size, canvas.screen());
    canvas.DrawText(shortName, {centre.x - m.x * 0.5f, centre.y - m.y * 0.5f}, size, {1, 1, 1, a});
  }
  if (flipX) {
    // A small mark on the side the figure faces.
    canvas.FillCircle({centre.x - r * 0.8f, centre.y + r * 0.8f}, r * 0.12f, ring);
  } else {
    canvas.FillCircle({centre.x + r * 0.8f, centre.y + r * 0.8f}, r * 0.12f, ring);
  }
}

}  // namespace engine::figure
