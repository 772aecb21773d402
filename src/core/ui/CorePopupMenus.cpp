#include "core/ui/CorePopupMenus.h"

#include "core/ui/GameTipDetail.h"
#include "core/ui/HelpDetail.h"
#include "core/ui/PopupUI.h"

using engine::GameObject;

namespace {
template <class Page>
PopupUI::MenuBuilder PageBuilder(PopupUI::PopupMenu menu) {
  return [menu](GameObject& parent) {
    GameObject* panel = GameObject::Create(PopupUI::MenuPath(menu), &parent);
    panel->AddComponent<Page>();
    return panel;
  };
}
}  // namespace

void RegisterCorePopupMenus() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::HELP, PageBuilder<HelpDetail>(PopupUI::PopupMenu::HELP));
  PopupUI::RegisterMenu(PopupUI::PopupMenu::GAME_TIP, PageBuilder<GameTipDetail>(PopupUI::PopupMenu::GAME_TIP));
}
