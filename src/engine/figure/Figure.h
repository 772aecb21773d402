// A figure: the stand-in for a skeletal-animated hero, enemy or NPC. It plays named
// animations of its skeleton data on tracks, looping or once, with animations queued behind
// them, at its own time scale (0 holds it still), and reports each animation event to its
// handlers on the physics step on which the event's time is reached. It has a skin, a tint
// (colour, amount, grey, outline), an alpha and a flip, and is drawn as the hero's token: a
// circle with a ring in the colour of its element and a short name.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/figure/SkeletonData.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"

namespace engine::figure {

struct TrackEntry {
  std::string animation;
  bool loop = false;
  float duration = 0.0f;
  float delay = 0.0f;      // for a queued entry: when it starts after the one before began
  float timeScale = 1.0f;  // of this entry, times the figure's
  double time = 0.0;       // seconds into the animation (grows past the duration when looping)
  bool complete = false;   // a one-shot entry that reached its end
  int track = 0;
  // The animation as found when the entry was made, with the skeleton that holds it and the
  // name it was found by, so a step need not look the name up again (nor read the skeleton's
  // own copy of it) while the figure keeps that skeleton and the entry keeps that name.
  std::shared_ptr<const SkeletonData> skeleton;
  const AnimationData* data = nullptr;
  std::string foundAs;
};

class Figure : public Component {
  ENGINE_COMPONENT(Figure, Component)
 public:
  using EventHandler = std::function<void(TrackEntry& entry, int track, const EventData& event)>;
  using CompleteHandler = std::function<void(TrackEntry& entry, int track)>;

  void SetSkeleton(std::shared_ptr<const SkeletonData> data, const std::string& startSkin = "");
  const SkeletonData* skeleton() const { return data_.get(); }

  // Replaces what the track plays (queued entries dropped). Null for an unknown animation.
  TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  // Queues after the track's last entry; delay <= 0 starts it when the one before ends (plus
  // the delay), a positive delay that long after the one before began.
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
  TrackEntry* GetCurrent(int track);
  void ClearTrack(int track);
  void ClearTracks();

  bool HasAnimation(const std::string& name) const;
  // Length in seconds of a named animation; 0 when there is none.
  float AnimationLength(const std::string& name) const;

  float timeScale = 1.0f;
  // Advances the tracks by seconds of animation time before the figure's time scale (the
  // physics step does this; tests may too). Events and completions are reported from here.
  void Advance(float seconds);

  int AddEventHandler(EventHandler h);
  int AddCompleteHandler(CompleteHandler h);
  void RemoveHandler(int id);

  // Skin.
  bool SetSkin(const std::string& name);
  void ResetSkin();
  const std::string& skin() const { return skin_; }

  // Look.
  Color tintColor = Color::White();
  float tintAmount = 0.0f;  // 0: own colours, 1: all tint
  bool grey = false;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0.0f;
  float alpha = 1.0f;
  bool flipX = false;
  std::string element;    // "F", "W", "T", "K", "L"; sets the ring colour
  std::string shortName;  // drawn in the token; the art table's "token_{shortName}" picture when it has one
  int rarity = 0;         // stars on the token's picture (0: none)
  std::string unitClass;  // the class emblem on the token's picture ("A".."G"; empty: none)
  float radius = 48.0f;   // token radius in screen units at scale 1
  int sortingOrder = 0;   // higher draws over lower, before depth in the world is looked at

  static Color ElementColor(const std::string& element);
  // The fill colour after tint and grey.
  Color FillColor() const;
  // Draws the token at a point in screen units with a scale.
  void DrawToken(render::Canvas& canvas, Vec2 centre, float scale) const;

 protected:
  void FixedUpdate() override;

 private:
  // What one track plays now (null: nothing yet) and the entries queued behind it. A figure
  // has a few tracks, kept in track order.
  struct Track {
    int index = 0;
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queued;
  };
  Track* FindTrack(int index);
  Track& TrackAt(int index);  // made when missing
  void AdvanceTrack(Track& track, double seconds);
  std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  struct Pending {
    std::shared_ptr<TrackEntry> entry;
    const EventData* event;  // null: the entry completed
  };
  std::vector<Pending> pending_, spare_;
  std::string skin_, startSkin_;
  struct Handler {
    int id;
    EventHandler onEvent;
    CompleteHandler onComplete;
  };
  using Handlers = std::vector<Handler>;
  // Replaced whole when a handler is added or removed, so a report in progress keeps calling
  // the list it began with.
  std::shared_ptr<const Handlers> handlers_ = std::make_shared<const Handlers>();
  int nextHandler_ = 1;
};

}  // namespace engine::figure
