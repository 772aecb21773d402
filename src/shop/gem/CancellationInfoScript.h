// The cancellation notice of the gem page: shown on Korean devices only; a tap opens the
// cancellation terms ("KOR_CANCEL_INFO_URL") in the web view.
#pragma once

#include "engine/objects/Component.h"

namespace shop {

class CancellationInfoScript : public engine::Component {
  ENGINE_COMPONENT(CancellationInfoScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CancellationInfoScript>& b);
  void OnClick();

 protected:
  void OnEnable() override;
};

}  // namespace shop
