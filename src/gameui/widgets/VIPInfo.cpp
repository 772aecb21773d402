#include "gameui/widgets/VIPInfo.h"

#include "engine/objects/GameObject.h"

engine::ui::Label* VIPInfo::LabelOf() {
  if (!i_label) i_label = gameObject().GetComponent<engine::ui::Label>();
  return i_label;
}

void VIPInfo::Refresh() {
  engine::ui::Label* label = LabelOf();
  if (!label) return;
  if (i_VIPBonusType == VIPBonusType::HERO_GIFT) {
    label->SetAlpha(label->text().empty() ? 0.0f : 1.0f);
    return;
  }
  CVIPManager& vip = CVIPManager::Instance();
  if (vip.IsFree(i_VIPBonusType)) {
    label->SetText(vip.GetBonusByString(i_VIPBonusType));
    label->SetAlpha(1.0f);
  } else {
    label->SetAlpha(0.0f);
  }
}

void VIPInfo::SetVIPLabel(const std::string& text) {
  if (engine::ui::Label* label = LabelOf()) label->SetText(text);
  Refresh();
}

bool VIPInfo::shown() const { return i_label && i_label->alpha() > 0.0f; }
