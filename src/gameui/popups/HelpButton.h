// A "?" button on a lobby screen with a help type: a tap shows the help text of that type in
// the common popup, or for a few types a toast or a picture tutorial. The type is set in the
// screen's layout or by the owning screen.
#pragma once

#include <string>

#include "engine/objects/Component.h"

class HelpButton : public engine::Component {
  ENGINE_COMPONENT(HelpButton, engine::Component)
 public:
  std::string strHelpType;

  void OnClick();

  static void Bind(engine::ClassBinder<HelpButton>& b) { b.Method("OnClick", &HelpButton::OnClick); }
};
