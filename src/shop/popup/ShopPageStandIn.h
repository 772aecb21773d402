// A part of the item-shop popup that later work builds (the option-card event popup): it shows
// its name, and records and logs every call the popup makes on it, so the popup's road stays
// whole and testable.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace shop {

class ShopPageStandIn : public engine::Component {
  ENGINE_COMPONENT(ShopPageStandIn, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ShopPageStandIn>& b);
  static ShopPageStandIn* Make(engine::GameObject& parent, const std::string& name, const std::string& titleKey);

  void Record(const std::string& call);
  bool Called(const std::string& call) const;
  // The messages the popup sends by name after a purchase.
  void RefreshCoinInfo() { Record("RefreshCoinInfo"); }
  void GetServerData() { Record("GetServerData"); }
  void HideWarning() { Record("HideWarning"); }
  void RefreshLimitInfo(const std::string& limits) { Record("RefreshLimitInfo " + limits); }
  void Show() { Record("Show"); }

  std::vector<std::string> calls;
  engine::ui::Label* i_labelNote = nullptr;
};

}  // namespace shop
