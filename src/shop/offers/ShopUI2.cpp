/*
 * Shows two pages in one overlay frame: the hero pick and its preview. OpenFrame gates both Show
 * methods, so a call while the popup is open is only logged and the stored receiver stays as it
 * was. The receiver and method are kept until a successful pick calls ShowSuccessBuyMsg. Closing
 * goes through Hide, which tells the listeners before the frame is hidden.
 */
#include "shop/offers/ShopUI2.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "shop/offers/SuperChoicePopupDetail.h"
#include "shop/offers/SuperChoicePopupPreviewUI.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kShopUI2Area = "hero choice";
}

void ShopUI2::Bind(ClassBinder<ShopUI2>& b) {
  b.Method("Hide", &ShopUI2::Hide);
  b.Method("OnPressCancel", &ShopUI2::OnPressCancel);
}

void ShopUI2::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  auto* tween = layer.tween;
  i_objSuperChoice = GameObject::Create("SuperChoice", zoom);
  choicePopup = SuperChoicePopupDetail::Make(*i_objSuperChoice);
  previewPopup = SuperChoicePopupPreviewUI::Make(*zoom);
  // Every opening starts with both pages and the choice page's object hidden.
  SetFrameParts(tween, {i_objSuperChoice, &choicePopup->gameObject(), &previewPopup->gameObject()});
}

void ShopUI2::ShowSuperChoicePopup(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!OpenFrame()) {
    log::Info(kShopUI2Area, "the second shop popup is open already; the hero choice waits for it to close");
    return;
  }
  m_objReceiver = objReceiver;
  m_strOkFunction = strOkFunction;
  m_objParameter = Value();
  i_objSuperChoice->SetActive(true);
  choicePopup->gameObject().SetActive(true);  // its opening asks for the offer
}

void ShopUI2::ShowSuperChoicePreviewPopup() {
  if (!OpenFrame()) {
    log::Info(kShopUI2Area, "the second shop popup is open already; the preview waits for it to close");
    return;
  }
  previewPopup->gameObject().SetActive(true);
  previewPopup->Show();
}

// True means the key was used up by closing the hero sub-popup; with the pick page hidden or no
// sub-popup open it is false.
bool ShopUI2::BackKeyStep() {
  return i_objSuperChoice->activeSelf() && choicePopup->gameObject().activeSelf() && choicePopup->BackButton();
}

// Ids start at 1 and count up: the first caller gets 1, the second 2, so 0 can stand for no
// listener. OnDisable empties the list, so a listener has to be added again after that.
int ShopUI2::AddDidHide(HideListener listener) {
  m_didHide.emplace_back(m_nextListener, std::move(listener));
  return m_nextListener++;
}

void ShopUI2::RemoveDidHide(int id) {
  std::erase_if(m_didHide, [id](const auto& l) { return l.first == id; });
}

void ShopUI2::Hide() {
  if (!IsVisible()) return;
  // A copy, because a listener may call AddDidHide or RemoveDidHide, which would change the vector
  // under the loop.
  const auto listeners = m_didHide;
  for (const auto& l : listeners) l.second(*this);
  HideFrame();
}

void ShopUI2::OnPressCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void ShopUI2::ShowSuccessBuyMsg() {
  AlertUI::Instance().Show(true);
  // The receiver need not have the method: a call by name to it is no call then.
  ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, m_objParameter);
}

}  // namespace shop
