/*
 * Turns the JSON text of a figure into shared, read-only skeleton data and keeps the results so
 * that equal texts are parsed once. Parse asks the process-wide store first, calls Read on a miss
 * and stores what Read returns. Read checks the text from the top down and gives up at the first
 * fatal fault, so a caller gets complete data or null. The store is guarded by a mutex, while
 * parsing itself runs outside the lock.
 */
#include "engine/figure/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace engine::figure {

namespace {
// Skeleton data read so far, by the text it was read from: a unit spawned at a wave, a hero
// shown again on a screen, reuses the data read for the same text (the data is never changed
// once read). Bounded: past the limit the oldest reads are dropped all at once.
class ReadFigures {
 public:
  static constexpr std::size_t kLimit = 256;

  // Hands out a shared pointer, so data a caller holds stays valid when the store is cleared
  // later.
  std::shared_ptr<const SkeletonData> Find(const std::string& text) {
    std::lock_guard lock(mutex_);
    auto it = byText_.find(text);
    return it == byText_.end() ? nullptr : it->second;
  }
  void Keep(const std::string& text, std::shared_ptr<const SkeletonData> data) {
    std::lock_guard lock(mutex_);
    // With 256 texts kept, the next Keep empties the map and leaves just its own entry.
    if (byText_.size() >= kLimit) byText_.clear();
    // If two threads read the same text at once, emplace keeps the first result and the second
    // caller goes on with its own equal copy.
    byText_.emplace(text, std::move(data));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    byText_.clear();
  }
  std::size_t Size() {
    std::lock_guard lock(mutex_);
    return byText_.size();
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byText_;
};

ReadFigures& TheReadFigures() {
  static ReadFigures* r = new ReadFigures;  // outlives every figure, whenever it goes
  return *r;
}
}  // namespace

// The error string is written only on failure; a success leaves its old content alone. Failures
// are not kept, so a bad text is parsed again on each call.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, std::string* error) {
  if (auto kept = TheReadFigures().Find(text)) return kept;
  auto data = Read(text, error);
  if (data) TheReadFigures().Keep(text, data);
  return data;
}

void SkeletonData::ForgetReadTexts() { TheReadFigures().Clear(); }

std::size_t SkeletonData::ReadTextCount() { return TheReadFigures().Size(); }

std::shared_ptr<const SkeletonData> SkeletonData::Read(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonData> {
    if (error) *error = why;
    return nullptr;
  };
  // The false argument turns off exceptions: malformed text comes back as a discarded value,
  // tested on the next line.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("skeleton data is not a JSON object");
  auto data = std::make_shared<SkeletonData>();
  if (auto s = j.find("skins"); s != j.end()) {
    if (s->is_array()) {
      // Entries of other kinds are skipped without an error: ["red", {"name": "blue"}, 5] gives
      // red and blue.
      for (const auto& e : *s)
        if (e.is_string()) data->skins_.push_back(e.get<std::string>());
        else if (e.is_object() && e.contains("name") && e["name"].is_string())
          data->skins_.push_back(e["name"].get<std::string>());
    } else if (s->is_object()) {
      // The library's default object type sorts its keys, so these skins come in key order, not in
      // the order of the text.
      for (auto it = s->begin(); it != s->end(); ++it) data->skins_.push_back(it.key());
    } else {
      return fail("\"skins\" must be a list or an object");
    }
  }
  // Covers both a missing and an empty "skins", so skins() holds at least one name after a
  // successful read.
  if (data->skins_.empty()) data->skins_.push_back("default");
  auto a = j.find("animations");
  if (a != j.end() && !a->is_object()) return fail("\"animations\" must be an object");
  if (a != j.end()) {
    for (auto it = a->begin(); it != a->end(); ++it) {
      if (!it->is_object()) return fail("animation '" + it.key() + "' is not an object");
      AnimationData anim;
      anim.name = it.key();
      const auto& v = *it;
      if (auto d = v.find("duration"); d != v.end()) {
        if (!d->is_number()) return fail("animation '" + it.key() + "' has a bad duration");
        anim.duration = d->get<float>();
      }
      // Tested after the conversion to float, since a valid JSON number such as 1e39 is too large
      // for a float. A missing duration stays 0 and passes.
      if (!std::isfinite(anim.duration) || anim.duration < 0.0f)
        return fail("animation '" + it.key() + "' has a bad duration");
      if (auto ev = v.find("events"); ev != v.end()) {
        if (!ev->is_array()) return fail("animation '" + it.key() + "' has bad events");
        for (const auto& e : *ev) {
          if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
            return fail("animation '" + it.key() + "' has an event without a name");
          EventData ed;
          ed.name = e["name"].get<std::string>();
          // Optional values of the wrong type are ignored and keep their defaults: "int": 2.0 is a
          // floating-point number to the library, so intValue stays 0.
          if (e.contains("time") && e["time"].is_number()) ed.time = e["time"].get<float>();
          if (e.contains("int") && e["int"].is_number_integer()) ed.intValue = e["int"].get<int>();
          if (e.contains("float") && e["float"].is_number()) ed.floatValue = e["float"].get<float>();
          if (e.contains("string") && e["string"].is_string()) ed.stringValue = e["string"].get<std::string>();
          // One bad event time rejects the whole text. The time is not compared with the
          // animation's duration.
          if (!std::isfinite(ed.time) || ed.time < 0.0f) return fail("event '" + ed.name + "' has a bad time");
          anim.events.push_back(std::move(ed));
        }
        // Stable, so events with equal times keep their order in the text.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const EventData& x, const EventData& y) { return x.time < y.time; });
      }
      // The index operator copies the name as key before the move assignment takes it out of anim.
      data->animations_[anim.name] = std::move(anim);
    }
  }
  return data;
}

bool SkeletonData::HasSkin(const std::string& name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// The pointer leads into this object's map, so the caller must hold the skeleton data for as long
// as it uses the result. An unknown name gives null.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

}  // namespace engine::figure
