/*
 * Ties the help and tips entries of PopupUI's menu to builders for their page components.
 */
#include "core/ui/CorePopupMenus.h"

#include "core/ui/GameTipDetail.h"
#include "core/ui/HelpDetail.h"
#include "core/ui/PopupUI.h"

void RegisterCorePopupMenus() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::HELP, PopupUI::PageBuilder<HelpDetail>(PopupUI::PopupMenu::HELP));
  PopupUI::RegisterMenu(PopupUI::PopupMenu::GAME_TIP,
                        PopupUI::PageBuilder<GameTipDetail>(PopupUI::PopupMenu::GAME_TIP));
}
