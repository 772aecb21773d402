// The first-purchase popup (the common popup's FIRST_GEM menu), asked by the main screen's
// first-purchase button: what the first purchase brings, OK (the opener then shows the
// first-purchase package page) and close; the second reward's picture toasts who it is.
#pragma once

#include "engine/objects/Component.h"

namespace shop {

class FirstGemPopup : public engine::Component {
  ENGINE_COMPONENT(FirstGemPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FirstGemPopup>& b);
  static void Register();

  void OnClickOK();
  void OnClickClose();
  void OnClickReward1() {}
  void OnClickReward2();
  void OnClickReward3() {}

 protected:
  void Awake() override;
};

}  // namespace shop
