// The options screen (lobby panel OPTION): switches for music, effects, screen sleep,
// rewarded-video messages, skill cut-ins and the notifications; the user code, the client
// version with the world's name, and the buttons for customer service, community, policies,
// coupons, language, nickname, account link or change and server change. Switch states live
// in stored settings or the player model; the screen keeps none of its own.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyPanel.h"

class OptionPanel : public LobbyPanel {
  ENGINE_COMPONENT(OptionPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<OptionPanel>& b);
  // Makes the panel under parent (the lobby registers it as the OPTION builder).
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;

  // Switches.
  void OnClickBGMToggle();
  void OnClickSFXToggle();
  void OnClickScreenToggle();
  void OnClickAdToggle();
  void OnClickArtActionToggle();
  void OnClickTrainingToggle();
  void OnClickStaminaFullToggle();
  void OnClickAccessToggle();
  void OnClickAWarToggle();
  void OnClickEventToggle();
  void OnClickGuildQuestToggle();
  void OnClickPVPToggle();
  void OnClickFriendToggle();
  void UpdatedPushStatus(const std::string&) {}

  // Buttons.
  void OnClickCustomerService();
  void OnClickCommunity();
  void OnClickPolicy1();
  void OnClickPolicy2();
  void OnClickCoupon();
  void OnClickLogOut();
  void OnClickServerChange();
  void OnClickId();
  void OnClickLanguage();
  void OnClickNickname();
  void SuccessEditNickname();
  void SuccessBuyGem();
  void OnClickBack();

  void OnBackKey() override { OnClickBack(); }

  // Read by tests and screenshots.
  enum Switch {
    BGM,
    SFX,
    Screen,
    Ad,
    ArtAction,
    Training,
    Event,
    StaminaFull,
    GuildQuest,
    PVP,
    Access,
    AWar,
    Friend,
    kSwitches
  };
  engine::ui::Toggle* toggle(Switch s) const { return m_toggles[s]; }
  engine::ui::Label* toggleLabel(Switch s) const { return m_labels[s]; }
  engine::ui::Sprite* accountIcon() const { return i_spriteAccountIcon; }
  engine::ui::Label* logoutLabel() const { return i_labelLogout; }
  engine::ui::Label* userCodeLabel() const { return i_labelUserName; }
  engine::ui::Label* versionLabel() const { return i_labelVersion; }

 protected:
  void Awake() override;

 private:
  void Build();
  void SetSwitch(Switch s, bool on);
  void SetAccountIcon();
  void SendPush();
  // A push switch: the model's flag follows the toggle and the four flags go to the server,
  // only when the value changed.
  void PushToggle(Switch s, bool current, void (*set)(bool));

  engine::ui::Toggle* m_toggles[kSwitches] = {};
  engine::ui::Label* m_labels[kSwitches] = {};
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelVersion = nullptr;
  engine::ui::Sprite* i_spriteAccountIcon = nullptr;
  engine::ui::Label* i_labelLogout = nullptr;
  engine::GameObject* i_objGooglePlay = nullptr;
  engine::GameObject* i_objGooglePlayButtons = nullptr;
  engine::GameObject* i_objGameCenter = nullptr;
  engine::GameObject* i_objGameCenterButtons = nullptr;
};
