// One order button of the shared sort popup: the sort order it selects.
#pragma once

#include "data/rules/SortingUtils.h"
#include "engine/objects/Component.h"

namespace tavrik {

class SortOderButton : public engine::Component {
  ENGINE_COMPONENT(SortOderButton, engine::Component)

 public:
  SortingOrderTypes order = SortingOrderTypes::DESCENDING;
};

}  // namespace tavrik
