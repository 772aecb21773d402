// A widget whose top and bottom anchor offsets follow the screen's shape: the normal pair on
// screens at least 0.49 wide for their height, the tall pair on narrower ones, by the kind of
// screen it sits on (lobby, battle, title, prologue, alert).
#pragma once

#include "engine/objects/Component.h"

class GuideWidget : public engine::Component {
  ENGINE_COMPONENT(GuideWidget, engine::Component)
 public:
  enum class GuideType { LOBBY = 0, GAME = 1, INITSCENE = 2, INTRO = 3, ALERT = 4 };
  struct Offsets {
    int top, bottom;
  };
  // The offsets of a kind for a screen of this width / height.
  static Offsets For(int guideType, float aspect);

  int m_nGuideType = 0;
  int nNormalTop = 0, nNormalBottom = 0, nNewTop = 0, nNewBottom = 0;

  // Chooses the offsets for the current screen and applies them to the widget's anchors.
  void Apply();

 protected:
  void Awake() override { Apply(); }
};
