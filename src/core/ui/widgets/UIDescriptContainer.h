// A text box that fits its labels to a fixed height: it scales the font of every active label
// inside it by the ratio of the target height to a measuring widget's height (shrinking, or
// growing up to a size cap), then redoes an optional table layout. Description panels use it.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Widget.h"

class UIDescriptContainer : public engine::Component {
  ENGINE_COMPONENT(UIDescriptContainer, engine::Component)
 public:
  static void Bind(engine::ClassBinder<UIDescriptContainer>& b) {
    b.Method("Reposition", &UIDescriptContainer::Reposition);
  }

  int fontSize = 0;                       // 0: no cap and no growing; otherwise the largest size, growing allowed
  int height = 100;                       // the height the ruler should have
  engine::Ref<engine::ui::Widget> ruler;  // measured widget
  engine::Ref<engine::ui::Table> lateTableReposition;  // layout redone after a fit

  // A true value asks for a fit at the end of the frame.
  void setRepositionNow(bool on) {
    if (on) mReposition = true;
  }
  bool repositionRequested() const { return mReposition; }
  bool initDone() const { return mInitDone; }
  int lastRulerHeight() const { return tempHeight; }

  // Fits the labels now.
  virtual void Reposition();
  virtual void Init() { mInitDone = true; }

 protected:
  void Start() override;
  void LateUpdate() override;
  // The per-frame check: a ruler at least as tall as at the last fit asks for a fit.
  virtual void CheckFit();

  bool mReposition = false;
  bool mInitDone = false;
  int tempHeight = 0;  // the ruler's height at the last fit
};
