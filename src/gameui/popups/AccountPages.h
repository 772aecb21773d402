// The account pages of the common popup that the options screen opens: the language choice
// (stores "ZL_Locale", reloads the texts and starts the client again in the new language),
// the consent terms (the consent page's text), and the account link and account change pages,
// which say that this client signs in as a guest only and offer the logout.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

// A text page: title, text, a close button and, when asked, a logout button.
class AccountInfoPage : public engine::Component {
  ENGINE_COMPONENT(AccountInfoPage, engine::Component)
 public:
  void Setup(const char* titleKey, const char* descKey, bool offerLogout);
  void OnClickLogOut();
  void OnClickClose();
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  bool offersLogout() const { return m_isLogout; }

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  bool m_isLogout = false;
  bool m_isLoggingOut = false;  // once per page opening
};

class LanguagePage : public engine::Component {
  ENGINE_COMPONENT(LanguagePage, engine::Component)
 public:
  // The locales offered, by their stored names.
  static const std::vector<std::string>& Locales();
  // The text key of a locale's language name, which its button shows ("LANGUAGE_KOREA" for
  // "KO_KR"); empty for a locale not offered.
  static std::string NameKey(const std::string& locale);
  // Stores the locale, loads its texts and restarts the client through the lobby.
  void Choose(const std::string& locale);

 protected:
  void Awake() override;
};

// Registers the four pages with the common popup (LANGUAGE, GDPR, ACCOUNT_LINK, ACCOUNT_CHANGE).
void RegisterAccountPages();
