/*
 * Builds a popup frame around one reward board in Awake and reuses both for every opening.
 * ShowRewardPopup opens the frame, then gives the board its mode before calling its OnClickFirst.
 * The press handlers play a sound, hide the frame and call back by name, and Bind registers them
 * under their own names.
 */
#include "modes/pvp/awar/AwarPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/CommonRewardDetail.h"

using namespace engine;
using engine::ui::Localization;

namespace modes {

void AwarPopupUI::Bind(ClassBinder<AwarPopupUI>& b) {
  b.Method("OnPressOk", &AwarPopupUI::OnPressOk);
  b.Method("OnPressCancel", &AwarPopupUI::OnPressCancel);
  b.Method("OnFinish", &AwarPopupUI::OnFinish);
  b.Method("Hide", &AwarPopupUI::Hide);
}

void AwarPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  i_tweenCamera = layer.tween;
  i_objReward = GameObject::Create("RewardView", layer.zoom);
  m_board = i_objReward->AddComponent<CommonRewardDetail>();
  // The board's own close button closes the shared popup layer, which does not hold this
  // board; this popup's close takes its place inside the board's frame.
  if (Transform* own = i_objReward->transform().Find("Close")) own->gameObject().SetActive(false);
  layerui::MakeButton(
      "Close", i_objReward, {0, -460, 0}, 220, 70, Localization::Get("BUTTON_CLOSE"), [this] { OnPressCancel(); },
      nullptr, 10);
  SetFrameParts(i_tweenCamera, {i_objReward});
}

void AwarPopupUI::ShowRewardPopup(const std::string& mode) {
  // A refused opening returns before anything is changed, so the board's mode and the callback
  // fields stay as they were.
  if (!OpenFrame()) {
    log::Info("awar popup", "the reward popup is open already; it keeps its board");
    return;
  }
  i_objReward->SetActive(true);
  m_board->SetMode(mode);
  m_board->OnClickFirst();
  // Clearing the receiver, both names and the parameter keeps a callback from an earlier opening
  // from firing in this one.
  m_objReceiver.Reset();
  m_strOkFunction.clear();
  m_strCancelFunction.clear();
  m_objParameter = Value();
}

void AwarPopupUI::Call(const std::string& method) {
  // An empty name means that no callback was asked for.
  if (!method.empty()) ModalLayerRules::CallByName(m_objReceiver, method, m_objParameter);
}

void AwarPopupUI::OnPressOk() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Hide();
  Call(m_strOkFunction);
}

void AwarPopupUI::OnPressCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
  Call(m_strCancelFunction);
}

// Takes the same path as OnPressOk but without the click sound.
void AwarPopupUI::OnFinish() {
  Hide();
  Call(m_strOkFunction);
}

void AwarPopupUI::Hide() { HideFrame(); }

}  // namespace modes
