// One card of a horizontally scrolled cover-flow strip: every frame after the scroll has
// moved, it scales, fades and offsets its own panel by its distance to the middle of the strip
// and tells its listeners while it is within a cell of the middle. Hero and mode pickers use it.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/ui/widgets/CoverflowCard.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Panel.h"

class UICoverflowUnit : public engine::Component {
  ENGINE_COMPONENT(UICoverflowUnit, engine::Component)
 public:
  static constexpr float kCentreRange = 70.0f;  // closer than this shows the centred look
  static constexpr int kFrontRenderQueue = coverflow::kFrontRenderQueue;
  static constexpr int kBackRenderQueue = coverflow::kBackRenderQueue;

  engine::Ref<engine::ui::Panel> i_panelRoot;  // moved, scaled and faded
  engine::Ref<engine::GameObject> i_objOpenEffect;
  engine::Ref<engine::GameObject> i_objOffEffect;
  float cellWidth = 0.0f, cellHeight = 0.0f;

  // Card number, [moved right, right of the middle], the panel's alpha, last change of distance.
  using Listener = std::function<void(int, std::array<bool, 2>, float, float)>;
  int AddOnUpdatedCoverflow(Listener listener);
  void RemoveOnUpdatedCoverflow(int id);

  // Brings the card to the front (depth 2, with the centred look) or sends it back (depth 1).
  void SetDepth(bool forward);

  float dist = 0.0f, prevDist = 0.0f, gap = 0.0f;
  float x = 0.0f, y = 0.0f, scale = 0.0f;
  int m_nId = 0;  // the card's number, from its object's name
  bool bRight = false;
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
  std::vector<std::pair<int, Listener>> m_listeners;
  int m_nextListener = 1;
};
