/*
 * Builds the language page and the three account text pages in code and registers a builder for
 * each with the common popup. The text pages share one component and differ only in the values a
 * table hands to Setup; the language page makes its buttons from the locale table. Callbacks that
 * act on a page hold a Ref and test it, so a tap that arrives after the page is gone does nothing.
 * RegisterAccountPages has to run before one of these menus is opened.
 */
#include "gameui/popups/AccountPages.h"

#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "gameui/GameUiHooks.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace {
GameObject* Frame(GameObject* page, int h) {
  return &layerui::MakeSprite("Frame", page, {0, 0, 0}, 600, h, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10)
              ->gameObject();
}
}  // namespace

void AccountInfoPage::Setup(const char* titleKey, const char* descKey, bool offerLogout) {
  m_isLogout = offerLogout;
  GameObject* frame = Frame(&gameObject(), 560);
  i_labelTitle = layerui::MakeLabel("Title", frame, {0, 220, 0}, 540, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetText(Localization::Get(titleKey));
  i_labelDesc = layerui::MakeLabel("Desc", frame, {0, 40, 0}, 520, 260, 24, 12);
  i_labelDesc->SetText(Localization::Get(descKey));
  Ref<AccountInfoPage> self(this);
  // With a logout button the two stand side by side at -140 and 140; alone, the close button is
  // centred.
  layerui::MakeButton("Close", frame, {offerLogout ? -140.0f : 0.0f, -200, 0}, 240, 80,
                      Localization::Get("BUTTON_CLOSE"), [self] {
                        if (AccountInfoPage* p = self.Get()) p->OnClickClose();
                      });
  if (offerLogout)
    layerui::MakeButton("LogOut", frame, {140, -200, 0}, 240, 80, Localization::Get("LOGOUT"), [self] {
      if (AccountInfoPage* p = self.Get()) p->OnClickLogOut();
    });
}

void AccountInfoPage::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().OnPressClose();
}

void AccountInfoPage::OnClickLogOut() {
  // The first test makes logout do nothing on a page that does not offer it. The second drops
  // repeated taps, so one page asks for a logout once at most.
  if (!m_isLogout || m_isLoggingOut) return;
  m_isLoggingOut = true;
  // The page is closed before the logout starts, and no member is used after this call.
  PopupUI::Instance().OnPressClose();
  CWWWConnect::Instance().LogOut();
}

namespace {
// The locales offered, in the page's order, each with its language's name.
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"EN_US", "LANGUAGE_ENGLISH"},  {"KO_KR", "LANGUAGE_KOREA"},   {"JA_JP", "LANGUAGE_JAPAN"},
    {"ZH_TW", "LANGUAGE_TAIWAN"},   {"ZH_CN", "LANGUAGE_CHINESE"}, {"DE_DE", "LANGUAGE_GERMANY"},
    {"FR_FR", "LANGUAGE_FRANCE"},   {"ES_ES", "LANGUAGE_SPAIN"},   {"PT_PT", "LANGUAGE_PORTUGAL"},
    {"TH_TH", "LANGUAGE_THAILAND"}, {"VI_VN", "LANGUAGE_VIETNAM"}, {"ID_ID", "LANGUAGE_INDONESIA"},
    {"MS_MY", "LANGUAGE_MALAYSIA"},
};
}  // namespace

const std::vector<std::string>& LanguagePage::Locales() {
  // Built once, on the first call, from the table above, so the order of the buttons is the order
  // of its rows.
  static const std::vector<std::string> kLocales = [] {
    std::vector<std::string> v;
    for (const auto& [locale, name] : kLanguages) v.emplace_back(locale);
    return v;
  }();
  return kLocales;
}

std::string LanguagePage::NameKey(const std::string& locale) {
  for (const auto& [code, name] : kLanguages)
    if (locale == code) return name;
  return {};
}

void LanguagePage::Awake() {
  GameObject* frame = Frame(&gameObject(), 760);
  Label* title = layerui::MakeLabel("Title", frame, {0, 320, 0}, 540, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  title->SetText(Localization::Get("OPTION_LANGUAGE"));
  Ref<LanguagePage> self(this);
  const auto& locales = Locales();
  for (std::size_t i = 0; i < locales.size(); ++i) {
    // Each callback captures its own copy of the locale, since it runs long after this loop has
    // ended.
    const std::string locale = locales[i];
    // Three columns 180 apart and rows 90 apart, by integer division. Index 4 is column 1, row 1,
    // at (0, 130); the thirteenth locale, index 12, stands alone in the fifth row at (-180, -140).
    const float x = -180.0f + 180.0f * static_cast<float>(i % 3);
    const float y = 220.0f - 90.0f * static_cast<float>(i / 3);
    // The button is named by the locale and reads the language's name, never the code.
    layerui::MakeButton(locale.c_str(), frame, {x, y, 0}, 160, 70, Localization::Get(NameKey(locale)), [self, locale] {
      if (LanguagePage* p = self.Get()) p->Choose(locale);
    });
  }
  layerui::MakeButton("Close", frame, {250, 330, 0}, 64, 64, "X", [] { PopupUI::Instance().OnPressClose(); });
}

void LanguagePage::Choose(const std::string& locale) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  auto& settings = StoredSettings::Current();
  // The stored value must be compared before it is overwritten below, or a change could not be
  // seen. Choosing the current language again closes the page without a restart.
  const bool changed = settings.GetString("ZL_Locale", "") != locale;
  settings.SetString("ZL_Locale", locale);
  settings.Save();
  Localization::SetLocale(locale);
  PopupUI::Instance().OnPressClose();
  // Every screen is built in its texts' language: the lobby starts again from the splash.
  if (changed)
    if (const auto& restart = GameUiHooks::Current().restartLobby) restart();
}

void RegisterAccountPages() {
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::LANGUAGE, PopupUI::PageBuilder<LanguagePage>(Menu::LANGUAGE));
  struct Info {
    Menu menu;
    const char* title;
    const char* desc;
    bool logout;
  };
  // The link and change pages show the same text and differ in menu and title; the last value
  // decides whether logout is offered.
  static constexpr Info kPages[] = {
      {Menu::GDPR, "CONSENT_TITLE", "CONSENT_DESC_EU", false},
      {Menu::ACCOUNT_LINK, "ACCOUNT_LINK_TITLE", "ACCOUNT_GUEST_ONLY", true},
      {Menu::ACCOUNT_CHANGE, "ACCOUNT_CHANGE_TITLE", "ACCOUNT_GUEST_ONLY", true},
  };
  for (const Info& info : kPages)
    PopupUI::RegisterMenu(info.menu, [info](GameObject& parent) {
      GameObject* panel = GameObject::Create(PopupUI::MenuPath(info.menu), &parent);
      // The component builds nothing by itself, so the page stays blank until Setup has run.
      panel->AddComponent<AccountInfoPage>()->Setup(info.title, info.desc, info.logout);
      return panel;
    });
}
