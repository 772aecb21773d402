/*
 * Builds one overlay holding a reward page and a season result page, and opens one of them at a
 * time through the shared popup frame. Each opener claims the frame first, then turns its page on
 * and stores whom to answer and by which method name. Closing goes through Hide, and the stored
 * answer is sent only after it. The result page can take more than one cancel press, so its close
 * button runs through OnPressCancel rather than straight to OnPressOk.
 */
#include "modes/popups/ArenaPopupUI.h"

#include "battle/hud/results/ArenaResultPopup.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"
#include "modes/popups/ArenaRewardDetail.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {
constexpr const char* kArea = "arena popups";
}

void ArenaPopupUI::Bind(ClassBinder<ArenaPopupUI>& b) {
  b.Method("OnPressOk", &ArenaPopupUI::OnPressOk);
  b.Method("OnPressCancel", &ArenaPopupUI::OnPressCancel);
  b.Method("OnFinish", &ArenaPopupUI::OnFinish);
  b.Method("Hide", &ArenaPopupUI::Hide);
}

void ArenaPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  m_rewardDetail = ArenaRewardDetail::Make(*zoom);
  i_objRewardInfoPopup = &m_rewardDetail->gameObject();
  i_objResultPopup = GameObject::Create("ArenaResultPopup", zoom);
  m_resultPopup = i_objResultPopup->AddComponent<ArenaResultPopup>();
  // The result page's closing step goes through the host: its answer closes the overlay.
  layerui::MakeButton(
      "ResultClose", i_objResultPopup, {0, -400, 0}, 220, 70, Localization::Get("BASIC_OK"),
      [this] { OnPressCancel(); }, nullptr, 10);
  SetFrameParts(i_tweenCamera, {i_objRewardInfoPopup, i_objResultPopup});
}

void ArenaPopupUI::ShowRewardInfoPopup(int league) {
  if (!OpenFrame()) {
    log::Info(kArea, "the arena popup host is open already; the reward page waits for it to close");
    return;
  }
  i_objRewardInfoPopup->SetActive(true);
  // The league has to be set before OnClickFirst, which picks the reward list by it. The answer
  // fields are cleared as well, so a receiver kept from an earlier result page is not called from
  // here.
  m_rewardDetail->m_nType = league;
  m_rewardDetail->OnClickFirst();
  m_objReceiver.Reset();
  m_strOkFunction.clear();
  m_objParameter = Value();
  m_strCancelFunction = "";
}

void ArenaPopupUI::ShowResultInfoPopup(GameObject* receiver, const std::string& okFunction) {
  if (!OpenFrame()) {
    log::Info(kArea, "the arena popup host is open already; the result page waits for it to close");
    return;
  }
  i_objResultPopup->SetActive(true);
  m_objReceiver = receiver;
  m_strOkFunction = okFunction;
  m_strCancelFunction = "";
  m_objParameter = Value();
}

void ArenaPopupUI::CallOk() {
  if (!m_strOkFunction.empty()) ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, m_objParameter);
}

void ArenaPopupUI::OnPressOk() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Hide();
  CallOk();
}

// With the result page up, the cancel name is never used: OnClickClose returning true counts as an
// OK, and false leaves the overlay open.
void ArenaPopupUI::OnPressCancel() {
  if (i_objResultPopup->activeSelf()) {
    // The result page closes at its last step; before it, the cancel moves it on.
    if (m_resultPopup->OnClickClose()) OnPressOk();
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Hide();
  if (!m_strCancelFunction.empty()) ModalLayerRules::CallByName(m_objReceiver, m_strCancelFunction, m_objParameter);
}

// Gives the same answer as OnPressOk, without the click sound.
void ArenaPopupUI::OnFinish() {
  Hide();
  CallOk();
}

void ArenaPopupUI::Hide() { HideFrame(); }

}  // namespace modes
