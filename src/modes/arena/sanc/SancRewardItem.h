// One row of the Sanc reward table's grade tab: the common reward row (title and reward icons)
// with the point range of its price-table row ("{0} ~ {1}", or "{0} + " when open upwards).
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class CommonRewardItem;

namespace modes {

class SancRewardItem : public engine::Component {
  ENGINE_COMPONENT(SancRewardItem, engine::Component)
 public:
  // A reward row under parent with its range label.
  static SancRewardItem* Make(engine::GameObject& parent, const char* name);
  // Fills the row from the price table's "SANC_{type}_REWARD_{n}" row; clears it when none.
  void SetRewardInfo(const std::string& type, int n);
  // The range text of a row's bounds.
  static std::string RangeText(int count, int bonusCount);

  CommonRewardItem* item() const { return m_item; }
  engine::ui::Label* pointLabel() const { return i_LabelPoint; }

 private:
  CommonRewardItem* m_item = nullptr;
  engine::ui::Label* i_LabelPoint = nullptr;
};

}  // namespace modes
