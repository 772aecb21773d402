// The consent page of the login flow: a player on a Korean locale accepts the service policy,
// a device in the European Union accepts the data-processing terms. One page shows what is
// still needed and one accept button stores it on the device. The login host asks
// IsConsentNeeded before the sign-in and shows the page with a done callback when it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"

namespace engine {
class StoredSettings;
namespace ui {
class Label;
}
}  // namespace engine

namespace account {

// True for the two-letter country code (any letter case) of a member state of the European
// Union.
bool IsEU(std::string_view countryCode);

// The country part of a device locale ("DE" of "DE_DE" or "de-DE"); empty when there is none.
std::string CountryOfLocale(std::string_view locale);

// What still needs consent, as bits.
enum ConsentNeed : unsigned { kConsentNone = 0, kConsentKorea = 1, kConsentEU = 2 };

// locale: the game's locale (a post-fix such as "KO_KR"); country: the device's country code.
unsigned NeededConsents(std::string_view locale, std::string_view country, const engine::StoredSettings& settings);

}  // namespace account

class ConsentPage : public engine::Component {
  ENGINE_COMPONENT(ConsentPage, engine::Component)
 public:
  static constexpr const char* kObjectName = "ConsentPage";
  // Stored 1 once accepted.
  static constexpr const char* kKoreaConsentKey = "TESSAR_CONSENT_POLICY_KR";
  static constexpr const char* kEUConsentKey = "TESSAR_CONSENT_EU";
  static constexpr float kCameraDepth = 8.0f;

  static void Bind(engine::ClassBinder<ConsentPage>& b) { b.Method("OnClickAccept", &ConsentPage::OnClickAccept); }

  // The game's locale: the stored "ZL_Locale", else the device locale, as a post-fix.
  static std::string CurrentLocale();
  // The consents this device still needs (its locale and country, the stored answers).
  static unsigned NeededNow();
  static bool IsConsentNeeded() { return NeededNow() != account::kConsentNone; }

  // Opens the page for what is needed now; done runs once, after the accept is stored and
  // the page is gone. A page already open is reused and runs each caller's done in turn.
  static ConsentPage* Show(std::function<void()> done);
  // The open page, or null.
  static ConsentPage* Current();

  // Stores 1 under the key of each consent the page was opened for, saves, closes the page
  // and runs the done callback.
  void OnClickAccept();

  unsigned needs() const { return m_nNeeds; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }

 protected:
  void Awake() override;

 private:
  void Fill(unsigned needs, std::function<void()> done);

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  unsigned m_nNeeds = 0;  // the consents this opening asks for
  std::function<void()> m_onDone;
  bool m_isAnswered = false;  // a second tap before the page is gone does nothing
};
