// The login panel host of the title scene: after the title's downloads it asks for consent
// when needed, signs in with the stored login kind (guest on this platform), lets the player
// choose a world, loads the static tables and sends the token login. Every failure ends in
// "InitTitle", the logout back to "SplashScene".
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"

class MemberServerPanel;
class ConsentPage;

class MemberSceneHandler : public engine::Component {
  ENGINE_COMPONENT(MemberSceneHandler, engine::Component)
 public:
  // The secret-store keys of the member account from the login server.
  static constexpr const char* kMemberNoKey = "MEMBER_NO";
  static constexpr const char* kMemberTokenKey = "MEMBER_TOKEN";
  static constexpr const char* kDeviceIdKey = "DEVICE_ID";

  static void Bind(engine::ClassBinder<MemberSceneHandler>& b);

  // The guest account's device id: made once from the system's entropy and kept in the secret
  // store (whoever has it can sign in as that guest).
  static std::string DeviceId();

  // Hides the panels, shows "INIT_VUX_LOGIN" and starts the login flow.
  void GoFirst();
  // The data-file error popup's OK: logs out.
  void InitTitle();
  bool IsServerSelectOpen() const;
  void CloseServerSelect();
  MemberServerPanel* serverPanel() const { return i_serverPanel.Get(); }
  bool IsProcessing() const { return m_isProcessing; }

  // Starts the game on the chosen world (the server panel's start button).
  void StartGame(int worldKey);

 protected:
  void Awake() override;

 private:
  void CheckLoginType();
  void SignInAsGuest();
  void ShowServerPanel();
  engine::Routine GameStartProcess(int worldKey);
  engine::Routine AutoStart();
  engine::Routine AutoAccept(engine::Ref<ConsentPage> page);
  void SetStatus(const std::string& key);

  engine::Ref<engine::ui::Label> i_labelStatus;
  engine::Ref<MemberServerPanel> i_serverPanel;
  bool m_isProcessing = false;  // the game start is running: the start button is ignored
};
