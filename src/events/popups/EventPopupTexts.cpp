#include "events/popups/EventPopupTexts.h"

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace events::popups {

engine::GameObject* Child(engine::GameObject& root, std::string_view path) {
  engine::Transform* t = &root.transform();
  while (t && !path.empty()) {
    const auto at = path.find('/');
    t = t->Find(path.substr(0, at));
    path = at == std::string_view::npos ? std::string_view() : path.substr(at + 1);
  }
  return t ? &t->gameObject() : nullptr;
}

const EventInfo* ActiveEvent(GameEventType type) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return &e;
  return nullptr;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string TimeLeftText(const std::string& key, const EventInfo& event) {
  return Trim(engine::ui::Format(engine::ui::Localization::Get(key), Trim(CTimerManager::GetVeryShortTimeString(
                                                                         CUtils::GetEventActiveByEventInfo(event)))));
}

void ToastText(const std::string& text) { ToastUI::Instance().Show(text); }
void Toast(const std::string& key) { ToastText(engine::ui::Localization::Get(key)); }

void RefreshMainMenu(bool refresh) {
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  if (!lobby || lobby->CurrentManu() != LobbyMenu::MAIN) return;
  // Both methods of the main screen take no value (the false of the call is their default).
  lobby->SendToPanelSlot(LobbyMenu::MAIN, refresh ? "OnRefresh" : "GetServerInfo");
}

}  // namespace events::popups
