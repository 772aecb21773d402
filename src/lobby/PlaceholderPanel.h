// The panel a lobby menu gets until its own screen is built: a plain card with the menu's name
// that keeps the panel contract (entrance tweens of group 9 from the side, exit tweens of
// group 8, the switch lock, the first-panel cover, the back key) and records every message the
// lobby manager sends it, so navigation can be played and tested with any menu.
#pragma once

#include <string>
#include <vector>

#include "data/game/GameEnums.h"
#include "engine/messages/Value.h"
#include "lobby/LobbyPanel.h"

namespace engine::ui {
class Label;
}

class PlaceholderPanel : public LobbyPanel {
  ENGINE_COMPONENT(PlaceholderPanel, LobbyPanel)
 public:
  static constexpr float kSlideSeconds = 0.25f;

  // Makes the panel of `menu` under parent, inactive, named by the menu's panel path.
  static engine::GameObject* Make(engine::GameObject& parent, LobbyMenu menu);

  void OnActive() override;
  void OnClose() override;
  void OnRefresh() override;
  // A named method the panel has no handler for (the method of a ShowPanel call): recorded,
  // and it activates the panel as "OnActive" would.
  void Receive(const std::string& method, const engine::Value& param);

  // The main screen's back key asks to leave the game; the other panels go back one step.
  void OnBackKey() override;

  LobbyMenu menu() const { return m_menu; }
  // The messages received, in order ("OnActive", "OnClose", "ShowTab 3"; an object by its name).
  const std::vector<std::string>& messages() const { return m_messages; }
  void ClearMessages() { m_messages.clear(); }

 protected:
  void OnEntranceFinished() override;

 private:
  void Record(const std::string& method, const engine::Value& param = {});

  LobbyMenu m_menu = LobbyMenu::NONE;
  std::vector<std::string> m_messages;
};
