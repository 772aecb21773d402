/*
 * Turns a help type into two localization keys and picks, by exact match on the type, which popup
 * or toast shows the result; an unlisted type gets the plain help popup.
 */
#include "gameui/popups/HelpButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/SettlementTime.h"

using engine::ui::Localization;

void HelpButton::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string title = Localization::Get("HELP_TITLE_" + strHelpType);
  const std::string desc = Localization::Get("HELP_DESC_" + strHelpType);
  if (strHelpType == "ARENA_CHAMPION_BAN") {
    ToastUI::Instance().Show(desc);
  } else if (strHelpType == "TEAM_COST") {
    PopupUI::Instance().ShowPicTutorialPopup(501, nullptr, "");
  } else if (strHelpType == "SKY_ARENA_INFO") {
    PopupUI::Instance().ShowPicTutorialPopup(901, nullptr, "");
  } else if (strHelpType == "ARENA_PLAY_INFO") {
    // This description is a pattern: its placeholder receives the settlement time as the device
    // shows it, such as "21:00".
    PopupUI::Instance().ShowHelpPopup(title, engine::ui::Format(desc, DailySettlementTime("RANKING_TIME")));
  } else {
    PopupUI::Instance().ShowHelpPopup(title, desc);
  }
}
