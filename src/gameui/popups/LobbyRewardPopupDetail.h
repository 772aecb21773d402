// The page of the common popup's reward menu: a row of face-down reward tokens opened one tap
// at a time. Whatever token is tapped, the rewards come out in the order of the code list; a
// bomb ends the game, and after four rewards or the first bomb the remaining tokens open by
// themselves one second later. Opened by PopupUI::ShowRewardPopup (the mailbox uses it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "gameui/popups/DropTessarScript.h"

class LobbyRewardPopupDetail : public engine::Component, public popupmenu::IRewardDropsPanel {
  ENGINE_COMPONENT(LobbyRewardPopupDetail, engine::Component)
 public:
  static constexpr int kTokenCount = 9;
  static constexpr int kMaxRewards = 4;  // rewards a player may open by tapping

  // The currency analytics event and the warning haptic after each opening tap are
  // GameUiHooks::currencyEvent and warnHaptic; without them nothing is sent.

  void SetDrops(const std::vector<std::string>& codes) override;
  void OnClickTessar(DropTessarScript& token);
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  static void Bind(engine::ClassBinder<LobbyRewardPopupDetail>& b) {
    b.Method("OnPressOk", &LobbyRewardPopupDetail::OnPressOk);
    b.Method("OnPressCancel", &LobbyRewardPopupDetail::OnPressCancel);
    b.Method("OnClickClose", &LobbyRewardPopupDetail::OnClickClose);
  }

  // Read by tests.
  const std::vector<DropTessarScript*>& tokens() const { return dropTessars; }
  bool nextShown() const { return i_objNext->activeSelf(); }
  int value() const { return m_nValue; }
  int successCount() const { return m_nSuccessCount; }
  bool isFail() const { return m_isFail; }

 protected:
  void Awake() override;

 private:
  // The code at the current index; a list shorter than the tokens gives "" (a bomb).
  std::string CurrentCode() const;
  // Opens a token as a code: a reward face with its success effect, or a bomb with the fail
  // effect (false). A tap also plays its sound, shows the select effect, counts the reward and
  // marks a coin or gem code.
  bool OpenToken(DropTessarScript& token, const std::string& code, bool tapped);
  engine::Routine CO_OpenRest();

  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objNext = nullptr;     // the closing button's group
  std::vector<DropTessarScript*> dropTessars;  // in the order of the automatic opening
  std::vector<std::string> m_listDropList;
  int m_nValue = 0;         // index of the next code to come out
  int m_nSuccessCount = 0;  // tokens opened as a reward in this game
  bool m_isFail = false;    // a bomb came out: taps are ignored
  bool m_isCoin = false;    // a coin code came out of a tap
  bool m_isGem = false;     // a gem code came out of a tap
};
