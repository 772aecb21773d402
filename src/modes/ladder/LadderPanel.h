// What every ladder's lobby panel (the league arena, the sky arena, the Sanc, the defence war)
// does alike: a refused request is toasted and, unless the panel stays open on that reason,
// the panel goes back a second later; the back key closes the panel's inner layers one by one,
// the one on top first, before the panel itself; a return from the background reloads the
// panel's main view when the panel says it should; Back plays the close sound and leaves.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "lobby/LobbyPanel.h"

namespace modes {

class LadderPanel : public LobbyPanel {
  ENGINE_COMPONENT(LadderPanel, LobbyPanel)

 public:
  // Closes the first open inner layer, in the order they were added; true when one was open.
  bool CloseInnerPopup() override;
  // The close sound, and the lobby goes back one panel.
  virtual void OnClickBack();

 protected:
  // Adds a layer the back key closes while `isOpen` says it is shown; a layer added earlier
  // is closed first.
  void AddInnerLayer(std::function<bool()> isOpen, std::function<void()> close);

  // Toasts a refusal's reason (an empty reason as "SERVERERROR_UNKNOWN"); unless the reason is
  // one of `staysOpenOn`, releases the lobby's switch lock and goes back after a second.
  void RefusedThenBack(const std::string& reason, std::initializer_list<std::string_view> staysOpenOn = {});
  // Releases the lobby's switch lock and goes back after a second.
  void LeaveSoon();
  // Whether that second runs on the device's clock (the default) or the scaled game clock.
  bool m_backOnRealClock = true;

  // Back from the background, the panel reloads when this says so.
  virtual bool ReloadsOnResume() const { return false; }
  virtual void Reload() {}
  void OnApplicationPause(bool paused) override;

  // Where the panel's log lines go ("arena", "sanc", ...).
  virtual const char* LogArea() const = 0;

 private:
  struct InnerLayer {
    std::function<bool()> isOpen;
    std::function<void()> close;
  };
  engine::Routine CO_PressBack();
  std::vector<InnerLayer> m_innerLayers;
};

}  // namespace modes
