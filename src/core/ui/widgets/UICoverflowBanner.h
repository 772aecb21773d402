// One banner of a horizontally scrolled cover-flow strip: it fades its picture by its distance
// from the middle of the strip. The strip's scroll view and centring component move it; event
// and shop banner strips place one on each banner.
#pragma once

#include "core/ui/widgets/CoverflowCard.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

class UICoverflowBanner : public engine::Component {
  ENGINE_COMPONENT(UICoverflowBanner, engine::Component)
 public:
  static constexpr int kFrontRenderQueue = coverflow::kFrontRenderQueue;
  static constexpr int kBackRenderQueue = coverflow::kBackRenderQueue;

  engine::Ref<engine::ui::Widget> i_textureRoot;  // the banner picture
  engine::Ref<engine::ui::Panel> i_panelRoot;     // the banner's own panel
  engine::Ref<engine::GameObject> i_objOpenEffect;
  engine::Ref<engine::GameObject> i_objOffEffect;
  float cellWidth = 0.0f, cellHeight = 0.0f;

  // Brings the banner to the front (depth 2, with the centred look) or sends it back (depth 1).
  void SetDepth(bool forward);

  float dist = 0.0f;  // distance to the middle of the strip
  // Drawing order asked of the renderer; our panels order by depth alone, so it is kept here.
  int renderQueue = kBackRenderQueue;
  engine::ui::Panel* clipPanel() const { return mPanel.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Transform* mTrans = nullptr;
  engine::Ref<engine::ui::Panel> mPanel;  // the clipping panel two levels up
};
