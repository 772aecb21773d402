// The skeleton side of a battle figure that attachments follow: named bones (position and
// rotation in the figure's space), the two flip flags, a render queue, a validity flag and a
// reset event. It sits on the figure's object; the unit templates give their figures the bones
// their rings and effects use.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"

class CFigureSkeleton : public engine::Component {
  ENGINE_COMPONENT(CFigureSkeleton, engine::Component)

 public:
  struct Bone {
    float worldX = 0.0f, worldY = 0.0f;  // in the figure's space
    float worldRotation = 0.0f;          // degrees
  };

  bool valid = true;
  bool flipX = false, flipY = false;
  int renderQueue = 3000;
  std::map<std::string, Bone> bones;

  const Bone* FindBone(const std::string& name) const {
    auto it = bones.find(name);
    return it == bones.end() ? nullptr : &it->second;
  }
  // The figure drawn on this object (alpha of a ring).
  engine::figure::Figure* Figure() const { return gameObject().GetComponent<engine::figure::Figure>(); }

  int AddResetHandler(std::function<void()> handler) {
    handlers_.push_back({next_, std::move(handler)});
    return next_++;
  }
  void RemoveResetHandler(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  // The skeleton was rebuilt: followers bind again.
  void Reset() {
    const auto copy = handlers_;
    for (const auto& h : copy) h.second();
  }
  std::size_t ResetHandlerCount() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, std::function<void()>>> handlers_;
  int next_ = 1;
};
