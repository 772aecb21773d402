// A VIP bonus label: bound to one bonus type, it shows itself (its object's widget, with the
// bonus text in its label when it has one) while the player's VIP grants that bonus and hides
// (alpha 0, keeping its place) otherwise, each time it is shown and
// whenever its owner asks again. The training menu's booster strip and the result screens
// carry one.
#pragma once

#include <string>

#include "data/rules/CVIPManager.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class VIPInfo : public engine::Component {
  ENGINE_COMPONENT(VIPInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<VIPInfo>& b) { b.Method("Refresh", &VIPInfo::Refresh); }

  VIPBonusType i_VIPBonusType = VIPBonusType::TRAINING_BOOSTER_LOBBY;
  engine::ui::Label* i_label = nullptr;  // the object's own label when not set; may be absent

  void Refresh();
  // The text of a gift bonus, which the owner sets; such a label shows only while it has one.
  void SetVIPLabel(const std::string& text);
  bool shown() const;

 protected:
  void OnEnable() override { Refresh(); }

 private:
  engine::ui::Label* LabelOf();
  engine::ui::Widget* WidgetOf();
};
