/*
 * Fills the common popup's menu table: each entry pairs a menu id with a function that builds its
 * page, and the builder given for the name edit attaches an adapter that turns the popup's edit
 * requests into calls on the account page.
 */
#include "gameui/popups/GamePopupMenus.h"

#include "core/ui/CorePopupMenus.h"
#include "core/ui/PopupUI.h"
#include "gameui/popups/FAQPopup.h"
#include "gameui/popups/LobbyRewardPopupDetail.h"
#include "gameui/popups/SkillChangeDetail.h"
#include "net/account/NickNameEditPopup.h"

using engine::GameObject;

namespace {

// Hands the name-edit requests to the account page; the page answers through the popup, which
// keeps the request's receiver and OK method.
class NicknameEditAdapter : public engine::Component, public popupmenu::INicknameEditPanel {
  ENGINE_COMPONENT(NicknameEditAdapter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<NicknameEditAdapter>&) {}
  void SetNicknameChange() override {
    // The page is looked up on the adapter's own object at each call, and a request is dropped
    // when it is not there.
    if (NickNameEditPopup* page = Page()) page->SetNicknameChange();
  }
  void SetGuildnameChange(const std::string& guildName, int colour, bool isFree) override {
    if (NickNameEditPopup* page = Page()) page->SetGuildnameChange(guildName, colour, isFree);
  }

 private:
  NickNameEditPopup* Page() { return gameObject().GetComponent<NickNameEditPopup>(); }
};

}  // namespace

void RegisterGamePopupMenus() {
  RegisterCorePopupMenus();
  using Menu = PopupUI::PopupMenu;
  PopupUI::RegisterMenu(Menu::REWARD, PopupUI::PageBuilder<LobbyRewardPopupDetail>(Menu::REWARD));
  PopupUI::RegisterMenu(Menu::SKILL_CHANGE, PopupUI::PageBuilder<SkillChangeDetail>(Menu::SKILL_CHANGE));
  PopupUI::RegisterMenu(Menu::FAQ, PopupUI::PageBuilder<FAQPopup>(Menu::FAQ));
  PopupUI::RegisterMenu(Menu::NICKNAME_EDIT, [](GameObject& parent) {
    GameObject* panel = NickNameEditPopup::MakePanel(parent);
    // The adapter has to sit on the same object as the page, or its lookup finds nothing.
    panel->AddComponent<NicknameEditAdapter>();
    return panel;
  });
}
