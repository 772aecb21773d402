/*
 * Shows a small help page whose buttons open the FAQ web page or a support mail, or close the
 * popup. Opening goes through the optional GameUiHooks, so on a platform without them the buttons
 * only play their click. The mail is handed over as one mailto link, already filled with details
 * of the account, device, game and server.
 */
#include "gameui/popups/FAQPopup.h"

#include <sys/utsname.h>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/GameUiHooks.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The device model and the operating system text of this machine.
std::pair<std::string, std::string> DeviceTexts() {
  struct utsname u {};
  // If the system call fails, both texts become "unknown", so the mail can still be written.
  if (uname(&u) != 0) return {"unknown", "unknown"};
  return {u.machine, std::string(u.sysname) + " " + u.release};
}
}  // namespace

std::string FAQPopup::EscapeMailText(const std::string& text) {
  // Form encoding writes a blank as "+", which mail programs would show as it stands; a "+" of
  // the text itself is already "%2B" there, so every "+" left is a blank.
  std::string out;
  // For example "a b+c" is first escaped to "a+b%2Bc" and then becomes "a%20b%2Bc".
  for (const char c : engine::crypto::FormEscape(text)) {
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

std::string FAQPopup::SupportMailLink() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  const auto [device, os] = DeviceTexts();
  const std::string subject = Format(Localization::Get("OPTION_CUSTOMER_SERVICE_MAIL_TITLE"), user.strRealName);
  const std::string body = Format(
      "UserID : {0}({1})\nDevice : {2}\nOS Version : {3}\nGame Version : {4}\nServer : {5}\n\n{6}", user.strRealName,
      CUtils::EncodingUserId(user.nUserId), device, os, CUtils::GetCurrentVersion(),
      CWWWConnect::m_currentServer.strName, Localization::Get("OPTION_CUSTOMER_SERVICE_MAIL_TEXT"));
  // Subject and body are escaped one by one before they are joined. Escaping the finished link
  // would also encode the "?", "=" and "&" that separate its parts, and leaving a text raw would
  // let an "&" in it end the field early.
  return Format("mailto:{0}?subject={1}&body={2}", Localization::Get("CUSTOMER_SERVICE_EMAIL"), EscapeMailText(subject),
                EscapeMailText(body));
}

void FAQPopup::Awake() {
  GameObject& page = gameObject();
  layerui::MakeSprite("BG", &page, {0, 0, 0}, 600, 460, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", &page, {0, 180, 0}, 520, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("OPTION_FAQ"));
  layerui::MakeButton("FAQ", &page, {0, 60, 0}, 420, 80, Localization::Get("OPTION_FAQ"), [this] { OnClickFAQ(); });
  layerui::MakeButton("CustomerService", &page, {0, -50, 0}, 420, 80, Localization::Get("OPTION_CUSTOMER_SERVICE"),
                      [this] { OnClickCustomerService(); });
  layerui::MakeButton("Close", &page, {0, -170, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

void FAQPopup::OnClickFAQ() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The condition tests whether the hook is set, and the URL is looked up only then.
  if (const auto& openWebView = GameUiHooks::Current().openWebView) openWebView(Localization::Get("FAQ_URL"));
}

void FAQPopup::OnClickCustomerService() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (const auto& openMail = GameUiHooks::Current().openMail) openMail(SupportMailLink());
}

void FAQPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void FAQPopup::Update() {
  // The back key takes the same path as the Close button, sound included.
  if (PopupUI::PageBackKeyPressed()) OnClickClose();
}
