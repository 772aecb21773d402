/*
 * Carries the shared exit and reload steps of the ladder panels. RefusedThenBack goes through
 * LeaveSoon to CO_PressBack, which waits and then calls the virtual OnClickBack, so a panel that
 * overrides it changes the delayed exit too. Inner layers are registered as pairs of callbacks,
 * and CloseInnerPopup asks them when the back key comes.
 */
#include "modes/ladder/LadderPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"

namespace modes {

bool LadderPanel::CloseInnerPopup() {
  for (const InnerLayer& layer : m_innerLayers) {
    if (!layer.isOpen()) continue;
    layer.close();
    return true;
  }
  return false;
}

void LadderPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

void LadderPanel::AddInnerLayer(std::function<bool()> isOpen, std::function<void()> close) {
  m_innerLayers.push_back({std::move(isOpen), std::move(close)});
}

void LadderPanel::RefusedThenBack(const std::string& reason, std::initializer_list<std::string_view> staysOpenOn) {
  ToastUI::Instance().Show(engine::ui::Localization::Get(reason.empty() ? std::string("SERVERERROR_UNKNOWN") : reason));
  // An empty reason is not looked up in the list, so a refusal without a reason leaves the panel
  // whatever staysOpenOn holds.
  if (!reason.empty() && std::find(staysOpenOn.begin(), staysOpenOn.end(), reason) != staysOpenOn.end()) return;
  LeaveSoon();
}

void LadderPanel::LeaveSoon() {
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->IsPanelSwitch(false);
  StartRoutine(CO_PressBack());
}

engine::Routine LadderPanel::CO_PressBack() {
  if (m_backOnRealClock) co_await engine::WaitRealSeconds{1.0f};
  else co_await engine::WaitSeconds(1.0f);
  OnClickBack();
}

void LadderPanel::OnApplicationPause(bool paused) {
  if (paused || !ReloadsOnResume()) return;
  engine::log::Info(LogArea(), "back from the background: the panel reloads");
  Reload();
}

}  // namespace modes
