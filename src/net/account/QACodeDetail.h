// The QA-code page of the common popup (development builds). Its panel works from its own
// controls, so opening it needs nothing from the caller.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

class QACodeDetail : public engine::Component, public popupmenu::IQAPanel {
  ENGINE_COMPONENT(QACodeDetail, engine::Component)
 public:
  // Called when the popup opens the page; the page keeps nothing of the caller.
  void ShowQAPopup(engine::GameObject* objReceiver, const std::string& strOkFunction) override {
    (void)objReceiver;
    (void)strOkFunction;
  }
};
