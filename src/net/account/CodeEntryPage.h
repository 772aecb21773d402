// The common shape of the code pages of the common popup (coupon, QA code): a title, one text
// field, a send button and a close button, built in code. A page derives and sends the code.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

class CodeEntryPage : public engine::Component {
  ENGINE_COMPONENT(CodeEntryPage, engine::Component)
 public:
  // The typed code, trimmed of blanks.
  std::string Code() const;
  void SetCode(const std::string& code);
  void OnClickSend();
  void OnClickClose();

  engine::ui::Label* titleLabel() const { return i_labelTitle; }

 protected:
  // Builds the page with its title key.
  void BuildPage(const char* titleKey);
  virtual void Send(const std::string& code) = 0;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelCode = nullptr;
  engine::ui::TextInput* i_inputCode = nullptr;
};
