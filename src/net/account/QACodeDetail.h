// The QA-code page of the common popup, a tool of development builds only: it takes a code
// and, with no QA server in this client, tells the tester so.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "net/account/CodeEntryPage.h"

class QACodeDetail : public CodeEntryPage, public popupmenu::IQAPanel {
  ENGINE_COMPONENT(QACodeDetail, CodeEntryPage)
 public:
  void ShowQAPopup(engine::GameObject*, const std::string&) override { SetCode(""); }

 protected:
  void Awake() override { BuildPage("QA_TITLE"); }
  void Send(const std::string& code) override;
};
