// A stand-in for the lobby ("LobbyScene") until the lobby screens exist: the end of the login
// road. Its scene object "UIManager" shows the player's name and a logout button, and writes
// one trace line on arrival. A stage asked for on the command line starts from here once.
#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class LobbyPlaceholderUI : public engine::Component {
  ENGINE_COMPONENT(LobbyPlaceholderUI, engine::Component)

 public:
  static constexpr const char* kSceneName = "LobbyScene";
  static constexpr const char* kObjectName = "UIManager";

  static void Bind(engine::ClassBinder<LobbyPlaceholderUI>& b) {
    b.Method("OnClickLogOut", &LobbyPlaceholderUI::OnClickLogOut);
  }

  // A stage the lobby starts once on arrival (the program's --battle option); 0: none.
  static inline int pendingBattleStage = 0;

  // Logs out and fades back to the splash scene; once per lobby, as the button stays
  // touchable while the cover rises.
  void OnClickLogOut();

  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Button* logOutButton() const { return i_buttonLogOut; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine CO_StartBattle(int nStageId);
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Button* i_buttonLogOut = nullptr;
  bool m_isLoggingOut = false;  // the logout has been asked for
};

// Registers "LobbyScene".
void RegisterLobbyScene(engine::SceneManager& scenes);
