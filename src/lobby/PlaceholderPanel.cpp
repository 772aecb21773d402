/*
 * Builds a plain card for a lobby menu and logs what it is told as lines of text. Make creates the
 * widgets and slide tweens, then tags the component with its menu; after that the handlers write
 * through Record, and the ones that open the panel also start the entrance. When the entrance
 * ends, some menus pass control on to the lobby manager.
 */
#include "lobby/PlaceholderPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"

using namespace engine;
using namespace engine::ui;

GameObject* PlaceholderPanel::Make(GameObject& parent, LobbyMenu menu) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(menu), &parent);
  // Below the header (which takes the top 200 units) and above the bottom menu row.
  Sprite* card = layerui::MakeSprite("Card", panel, {0, -40, 0}, 660, 880, "panel_card",
                                     Color::FromBytes(0x2e, 0x38, 0x4c), 10);
  (void)card;
  Label* title = layerui::MakeLabel("Title", panel, {0, 300, 0}, 600, 60, 40, 12);
  title->SetText(lobby::MenuName(menu));
  Label* note = layerui::MakeLabel("Note", panel, {0, 200, 0}, 600, 60, 26, 12, Color::FromBytes(0xb0, 0xb8, 0xc8));
  // Asking Exists first leaves the note blank when the string table lacks the key.
  note->SetText(Localization::Exists("LOBBY_PANEL_SOON") ? Localization::Get("LOBBY_PANEL_SOON") : "");

  AddSlideTweens(*panel, kSlideSeconds);

  // The menu stays NONE until this assignment, and the back key and the entrance's end both branch
  // on it.
  panel->AddComponent<PlaceholderPanel>()->m_menu = menu;
  return panel;
}

void PlaceholderPanel::Record(const std::string& method, const Value& param) {
  std::string line = method;
  if (param.kind() == Value::Kind::Object) {
    // An object is recorded by its name: a hero cell handed over reads as the cell it is.
    line += " " + (param.AsObject() ? param.AsObject()->name() : std::string("(gone)"));
  } else if (!param.IsNone()) {
    // What is neither an object, nothing nor text is read as a whole number.
    line += " " + (param.kind() == Value::Kind::Text ? param.AsText() : std::to_string(param.AsInt()));
  }
  m_messages.push_back(std::move(line));
}

void PlaceholderPanel::OnActive() {
  Record("OnActive");
  BeginEntrance();
}

void PlaceholderPanel::OnClose() { Record("OnClose"); }
void PlaceholderPanel::OnRefresh() { Record("OnRefresh"); }

void PlaceholderPanel::Receive(const std::string& method, const Value& param) {
  Record(method, param);
  // A close or refresh that arrives by name is recorded but must not replay the entrance.
  if (method != "OnClose" && method != "OnRefresh") BeginEntrance();
}

void PlaceholderPanel::OnBackKey() {
  if (m_menu != LobbyMenu::MAIN) {
    LobbyPanel::OnBackKey();
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // The popup gets the game manager's object and a method name, so the exit is handled there and
  // not by this panel.
  ErrorPopupUI::Instance().Show("", Localization::Get("ANDROID_GAME_EXIT"), 2, &CGameManager::Instance().gameObject(),
                                "ExitGame");
}

void PlaceholderPanel::OnEntranceFinished() {
  // The main screen and the mode panels run the start-up popup chain once they show.
  switch (m_menu) {
    case LobbyMenu::MAIN:
    case LobbyMenu::STAGE_INFO:
    case LobbyMenu::SPECIAL_STAGE:
    case LobbyMenu::TRIAL_INFO:
    case LobbyMenu::LOST_STAGE:
    case LobbyMenu::MEMORY_INFO:
    case LobbyMenu::DUNGEON:
      // Without a lobby manager the popup chain is skipped.
      if (CLobbyUIManager* m = uiManager()) m->CheckPopup();
      break;
    default: break;
  }
}
