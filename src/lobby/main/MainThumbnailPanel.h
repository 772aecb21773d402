// The main screen's thumbnail strip: a small picture for each mode door scrolled into view and
// open, opened and closed with its own tweens. The main screen's CheckMode decides which.
#pragma once

#include <array>

#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"

namespace engine {
class GameObject;
}

class MainThumbnailPanel : public engine::Component {
  ENGINE_COMPONENT(MainThumbnailPanel, engine::Component)
 public:
  static constexpr std::size_t kThumbnails = 9;

  // Builds the strip and its nine thumbnails (each with an opening and a closing tween, in
  // that component order), all off.
  static MainThumbnailPanel* Make(engine::GameObject& parent);
  // The thumbnail of a stage type, -1 for a stage type that has none.
  static int IndexOf(StageType type);

  // Shows a thumbnail that is off, playing its opening tween from the start.
  void ShowMenu(StageType type);
  // Closes a thumbnail that is on with its closing tween, which switches it off at its end.
  void Hide(StageType type);
  // Every thumbnail off at once.
  void HideAll();
  bool Shown(StageType type) const;

  std::array<engine::GameObject*, kThumbnails> i_objMenu{};
};
