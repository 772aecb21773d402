/*
 * Works out which consents the device still lacks, shows them on a single page and stores the
 * accept. Show creates or reuses the page held in g_page, and Fill sets its text and queues the
 * caller's callback. OnClickAccept writes the stored answers that NeededConsents reads, so an
 * accepted consent is not asked for again. The Korean consent follows the game's locale, the
 * European one the device's country.
 */
#include "net/account/ConsentPage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace account {

bool IsEU(std::string_view code) {
  // The member states of the European Union (ISO 3166-1 alpha-2; Greece also as "EL").
  static constexpr std::array<std::string_view, 28> kMembers = {
      "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GR", "HR",
      "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
  if (code.size() != 2) return false;
  std::string upper(code);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(kMembers.begin(), kMembers.end(), upper) != kMembers.end();
}

// The result is not checked to be a country: "zh_Hant" gives "HANT", which IsEU then refuses by
// its length. A locale without a separator, such as "de", gives an empty string.
std::string CountryOfLocale(std::string_view locale) {
  const std::size_t cut = locale.find_first_of("_-");
  if (cut == std::string_view::npos) return {};
  std::string_view rest = locale.substr(cut + 1);
  // "zh_Hant_TW": the country is the last part; "en_US.UTF-8": the encoding is not part of it.
  rest = rest.substr(0, rest.find_first_of(".@"));
  const std::size_t last = rest.find_last_of("_-");
  if (last != std::string_view::npos) rest = rest.substr(last + 1);
  std::string out(rest);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The two needs are independent: a Korean game locale with country "DE" and nothing accepted gives
// 1 | 2 = 3. A stored value other than 1 counts as not accepted.
unsigned NeededConsents(std::string_view locale, std::string_view country, const StoredSettings& settings) {
  unsigned needs = kConsentNone;
  if (CUtils::GetLocalizationPostFix(locale) == "KO_KR" && settings.GetInt(ConsentPage::kKoreaConsentKey) != 1)
    needs |= kConsentKorea;
  if (IsEU(country) && settings.GetInt(ConsentPage::kEUConsentKey) != 1) needs |= kConsentEU;
  return needs;
}

}  // namespace account

namespace {
Ref<ConsentPage> g_page;
}

std::string ConsentPage::CurrentLocale() {
  const StoredSettings& settings = StoredSettings::Current();
  const std::string locale = settings.HasKey("ZL_Locale") ? settings.GetString("ZL_Locale") : CUtils::GetDeviceLocale();
  return CUtils::GetLocalizationPostFix(locale);
}

unsigned ConsentPage::NeededNow() {
  // The country comes from the device locale, not from "ZL_Locale", so changing the game's
  // language does not lift the European consent.
  return account::NeededConsents(CurrentLocale(), account::CountryOfLocale(CUtils::GetDeviceLocale()),
                                 StoredSettings::Current());
}

ConsentPage* ConsentPage::Current() { return g_page.Get(); }

ConsentPage* ConsentPage::Show(std::function<void()> done) {
  ConsentPage* page = g_page.Get();
  if (!page) {
    GameObject* object = GameObject::Create(kObjectName);
    page = object->AddComponent<ConsentPage>();
    g_page = page;
  }
  // Fill writes to the labels that Awake creates, so Awake must have run by the time AddComponent
  // returns. On a reused page the needs are worked out afresh.
  page->Fill(NeededNow(), std::move(done));
  return page;
}

void ConsentPage::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kCameraDepth);
  GameObject* root = &cam->gameObject();
  Sprite* shade = layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", {0, 0, 0, 0.6f}, 0);
  shade->SetType(SpriteType::Simple);
  shade->SetTouchable(true);  // the screens below take no touches while the page is open
  GameObject* frame = &layerui::MakeSprite("Frame", root, {0, 0, 0}, 640, 820, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  i_labelTitle = layerui::MakeLabel("Title", frame, {0, 350, 0}, 580, 70, 36, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelDesc = layerui::MakeLabel("Desc", frame, {0, 30, 0}, 580, 520, 26, 12);
  i_labelDesc->SetAlignment(TextAlign::Left);
  layerui::MakeButton("Accept", frame, {0, -330, 0}, 320, 90, Localization::Get("CONSENT_ACCEPT"),
                      [this] { OnClickAccept(); });
}

// An empty done on a reused page leaves the callbacks already waiting in place. With needs 0 the
// description is empty, and an accept stores no consent but still runs the callbacks.
void ConsentPage::Fill(unsigned needs, std::function<void()> done) {
  m_nNeeds = needs;
  // Opened again while open: every caller hears of the one accept, in the order they asked.
  if (m_onDone && done) {
    // The waiting callback is moved into the new closure before m_onDone is overwritten, so a
    // third caller simply wraps the pair once more.
    m_onDone = [first = std::move(m_onDone), then = std::move(done)] {
      first();
      then();
    };
  } else if (done) {
    m_onDone = std::move(done);
  }
  m_isAnswered = false;
  i_labelTitle->SetText(Localization::Get("CONSENT_TITLE"));
  std::string text;
  if (needs & account::kConsentKorea) text = Localization::Get("CONSENT_DESC_KR");
  if (needs & account::kConsentEU) {
    if (!text.empty()) text += "\n\n";
    text += Localization::Get("CONSENT_DESC_EU");
  }
  i_labelDesc->SetText(text);
}

void ConsentPage::OnClickAccept() {
  if (m_isAnswered) return;
  m_isAnswered = true;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  StoredSettings& settings = StoredSettings::Current();
  if (m_nNeeds & account::kConsentKorea) settings.SetInt(kKoreaConsentKey, 1);
  if (m_nNeeds & account::kConsentEU) settings.SetInt(kEUConsentKey, 1);
  settings.Save();
  // The callback is taken out of the member before the object is destroyed, because it has to run
  // last. By then the answers are saved and g_page is cleared, so a done that calls Show gets a
  // new page instead of the closing one.
  auto done = std::move(m_onDone);
  m_onDone = nullptr;
  if (g_page.Get() == this) g_page.Reset();
  GameObject::Destroy(&gameObject());
  if (done) done();
}
