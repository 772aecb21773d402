#include "gameui/widgets/VIPInfo.h"

#include "engine/objects/GameObject.h"

engine::ui::Label* VIPInfo::LabelOf() {
  if (!i_label) i_label = gameObject().GetComponent<engine::ui::Label>();
  return i_label;
}

// The widget whose alpha shows or hides the whole badge: the object's own (a sprite badge with
// a child label, or the label itself), else the label.
engine::ui::Widget* VIPInfo::WidgetOf() {
  if (auto* own = gameObject().GetComponent<engine::ui::Widget>()) return own;
  return LabelOf();
}

void VIPInfo::Refresh() {
  engine::ui::Label* label = LabelOf();
  engine::ui::Widget* widget = WidgetOf();
  if (!widget) return;
  if (i_VIPBonusType == VIPBonusType::HERO_GIFT) {
    widget->SetAlpha(label && !label->text().empty() ? 1.0f : 0.0f);
    return;
  }
  CVIPManager& vip = CVIPManager::Instance();
  if (vip.IsFree(i_VIPBonusType)) {
    if (label) label->SetText(vip.GetBonusByString(i_VIPBonusType));
    widget->SetAlpha(1.0f);
  } else {
    widget->SetAlpha(0.0f);
  }
}

void VIPInfo::SetVIPLabel(const std::string& text) {
  if (engine::ui::Label* label = LabelOf()) label->SetText(text);
  Refresh();
}

bool VIPInfo::shown() const {
  const auto* own = gameObject().GetComponent<engine::ui::Widget>();
  const engine::ui::Widget* widget = own ? own : i_label;
  return widget && widget->alpha() > 0.0f;
}
