/*
 * Picks a pair of top and bottom anchor offsets from a fixed table by guide type and screen shape,
 * and writes it into the Widget on the same object.
 */
#include "core/ui/GuideWidget.h"

#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Widget.h"

GuideWidget::Offsets GuideWidget::For(int type, float aspect) {
  struct Row {
    int normalTop, normalBottom, tallTop, tallBottom;
  };
  static constexpr Row kRows[] = {
      {-150, 150, -200, 170}, {-33, 0, -70, 70}, {0, 0, -30, 30}, {-33, 0, -60, 0}, {2, 0, -32, 0}};
  static constexpr Row kOther = {-150, 150, -250, 180};
  // A type outside 0 to 4 takes the fallback row. Type 1 gives -33 and 0 at 720 x 1280 (0.5625),
  // but -70 and 70 at 720 x 1560 (about 0.46).
  const Row& r = type >= 0 && type < 5 ? kRows[type] : kOther;
  return aspect >= 0.49f ? Offsets{r.normalTop, r.normalBottom} : Offsets{r.tallTop, r.tallBottom};
}

void GuideWidget::Apply() {
  const auto& s = engine::render::CurrentScreen();
  const float aspect = s.pixelHeight > 0 ? static_cast<float>(s.pixelWidth) / static_cast<float>(s.pixelHeight)
                                         : 0.5625f;
  // 1.0 and 0.0 lie on either side of the 0.49 limit, so both pairs are fetched whatever the real
  // screen is.
  const Offsets normal = For(m_nGuideType, 1.0f), tall = For(m_nGuideType, 0.0f);
  nNormalTop = normal.top;
  nNormalBottom = normal.bottom;
  nNewTop = tall.top;
  nNewBottom = tall.bottom;
  const Offsets o = aspect >= 0.49f ? normal : tall;
  if (auto* w = gameObject().GetComponent<engine::ui::Widget>()) {
    w->EditAnchor(engine::ui::Edge::Top).absolute = static_cast<float>(o.top);
    w->EditAnchor(engine::ui::Edge::Bottom).absolute = static_cast<float>(o.bottom);
  }
}
