// Skeleton data of a figure, read from the JSON text of a figure asset:
//   {"skins": ["default", "red"],
//    "animations": {"attack": {"duration": 0.8, "events": [{"name": "attack", "time": 0.5}]}}}
// Skins may also be an object keyed by skin name. Event entries may carry "int", "float" and
// "string" values. Bad text gives an error message, never an exception. A text read before
// gives the data read then (kept for the process, a bounded number of texts).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::figure {

struct EventData {
  std::string name;
  float time = 0.0f;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;
  std::vector<EventData> events;  // by time
};

class SkeletonData {
 public:
  static std::shared_ptr<const SkeletonData> Parse(const std::string& json, std::string* error = nullptr);
  // Drops the kept reads (tests); how many texts are kept.
  static void ForgetReadTexts();
  static std::size_t ReadTextCount();

  const std::vector<std::string>& skins() const { return skins_; }
  bool HasSkin(const std::string& name) const;
  const AnimationData* FindAnimation(const std::string& name) const;
  const std::map<std::string, AnimationData>& animations() const { return animations_; }

 private:
  static std::shared_ptr<const SkeletonData> Read(const std::string& json, std::string* error);

  std::vector<std::string> skins_;
  std::map<std::string, AnimationData> animations_;
};

}  // namespace engine::figure
