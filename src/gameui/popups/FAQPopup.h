// The page of the common popup's FAQ menu: opens the FAQ page in the in-app web view, or the
// device's mail composer with a support mail already filled with the player's name and user
// code, the device, the client version and the world server.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"

class FAQPopup : public engine::Component {
  ENGINE_COMPONENT(FAQPopup, engine::Component)
 public:
  // The web view and the mail composer are GameUiHooks::openWebView and openMail; without
  // them nothing opens.

  // Form encoding of a text with blanks written as "%20" (no "+" is left in the result).
  static std::string EscapeMailText(const std::string& text);
  // The whole support-mail link for the current player, device and server.
  static std::string SupportMailLink();

  void OnClickFAQ();
  void OnClickCustomerService();
  void OnClickClose();

  static void Bind(engine::ClassBinder<FAQPopup>& b) {
    b.Method("OnClickFAQ", &FAQPopup::OnClickFAQ);
    b.Method("OnClickCustomerService", &FAQPopup::OnClickCustomerService);
    b.Method("OnClickClose", &FAQPopup::OnClickClose);
  }

 protected:
  void Awake() override;
  void Update() override;
};
