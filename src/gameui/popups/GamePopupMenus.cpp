#include "gameui/popups/GamePopupMenus.h"

#include "core/ui/ToastUI.h"
#include "engine/ui/Localization.h"
#include "net/services/SystemOpener.h"

#include "gameui/popups/DropTessarScript.h"
#include "gameui/popups/FAQPopup.h"
#include "gameui/popups/LobbyRewardPopupDetail.h"
#include "gameui/popups/SkillChangeDetail.h"
#include "core/ui/CorePopupMenus.h"
#include "core/ui/PopupUI.h"
#include "net/CMessageManager.h"
#include "net/account/NickNameEditPopup.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"
#include "net/services/HapticHandler.h"

using engine::GameObject;

namespace {

// Hands the name-edit requests to the account page; the page answers through the popup, which
// keeps the request's receiver and OK method.
class NicknameEditAdapter : public engine::Component, public popupmenu::INicknameEditPanel {
  ENGINE_COMPONENT(NicknameEditAdapter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<NicknameEditAdapter>&) {}
  void SetNicknameChange() override {
    if (NickNameEditPopup* page = Page()) page->SetNicknameChange();
  }
  void SetGuildnameChange(const std::string& guildName, int colour, bool isFree) override {
    if (NickNameEditPopup* page = Page()) page->SetGuildnameChange(guildName, colour, isFree);
  }

 private:
  NickNameEditPopup* Page() { return gameObject().GetComponent<NickNameEditPopup>(); }
};

ALARM_MESSAGE_TYPE NoticeKind(const std::string& kind) {
  return kind == "WEAPON_DUNGEON" ? ALARM_MESSAGE_TYPE::WEAPON_DUNGEON : ALARM_MESSAGE_TYPE::OPTIONCARD_STAGE;
}
}  // namespace

void RegisterGamePopupMenus() {
  RegisterCorePopupMenus();
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::REWARD, PopupUI::PageBuilder<LobbyRewardPopupDetail>(Menu::REWARD));
  PopupUI::RegisterMenu(Menu::SKILL_CHANGE, PopupUI::PageBuilder<SkillChangeDetail>(Menu::SKILL_CHANGE));
  PopupUI::RegisterMenu(Menu::FAQ, PopupUI::PageBuilder<FAQPopup>(Menu::FAQ));
  PopupUI::RegisterMenu(Menu::NICKNAME_EDIT, [](GameObject& parent) {
    GameObject* panel = NickNameEditPopup::MakePanel(parent);
    panel->AddComponent<NicknameEditAdapter>();
    return panel;
  });

  LobbyRewardPopupDetail::currencyEvent = [](const std::string& kind, const std::string& text) {
    CSDKManager::Instance().SetTJCurrencyEvent(kind == "GET_GEM" ? TJCurrencyEvent::GET_GEM : TJCurrencyEvent::GET_COIN,
                                               text);
  };
  LobbyRewardPopupDetail::warnHaptic = [] { HapticHandler::Instance().OnClickWarnFeedback(); };
  DropTessarScript::postWorldNotice = [](const std::string& text, const std::string& kind) {
    CMessageManager::SendMessageToServer(text, NoticeKind(kind));
  };
  FAQPopup::openWebView = [](const std::string& address) {
    CNativeManager::Instance().ShowWebView(address, nullptr, "");
  };
  // The support mail goes to the desktop's mail program; a link that is not a plain mail
  // address is refused.
  FAQPopup::openMail = [](const std::string& link) {
    if (services::OpenExternal(link, "mail", true) == services::OpenResult::Refused)
      ToastUI::Instance().Show(engine::ui::Localization::Get("ERROR_NOT_READY"));
  };
}
