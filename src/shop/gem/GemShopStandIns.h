// The gem shop's page of an event's limited-time package (GuerrilaEventPopupDetail): it holds
// the one package tile of the offer the shop opened it for, made from the package templates
// ("UI/GuerillaEvent/GEM_07") and named by the offer's package key.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"

namespace shop {

class ShopPackageItem;

class GuerrilaEventPopupDetail : public engine::Component {
  ENGINE_COMPONENT(GuerrilaEventPopupDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuerrilaEventPopupDetail>&) {}
  // The package key of an offer: "GEM_{0:D2}" of its event id ("GEM_07").
  static std::string PackageKey(int eventId);
  // Replaces the holder's tile with the tile of the offer; an offer without a template shows
  // nothing.
  void SetInfo(int eventId);
  // The tile shown, or null.
  ShopPackageItem* tile() const;

  engine::GameObject* i_gridPackage = nullptr;  // the tile's parent
  engine::ui::Label* i_labelNote = nullptr;     // shown while no tile is

 protected:
  void Awake() override;
};

}  // namespace shop
