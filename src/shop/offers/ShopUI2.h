// The second shop popup, with its own UI camera: the hero choice's pick page
// (SuperChoicePopupDetail) and its preview page (SuperChoicePopupPreviewUI). Opened by the
// main screen's hero-choice button, the hero-choice package tile and the item detail; the OK
// method is called after a successful pick only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UITween.h"

namespace shop {

class SuperChoicePopupDetail;
class SuperChoicePopupPreviewUI;

class ShopUI2 : public OverlayPopupFrame<ShopUI2> {
  ENGINE_COMPONENT(ShopUI2, OverlayPopupFrame<ShopUI2>)
 public:
  static constexpr const char* kMember = "ShopUI2";
  static constexpr const char* kLayout = "UI/CommonShopUI2Prefab";
  static constexpr float kDepth = 9.2f;
  static void Bind(engine::ClassBinder<ShopUI2>& b);

  void ShowSuperChoicePopup(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void ShowSuperChoicePreviewPopup();
  void Hide();
  void OnPressCancel();
  // Starts the queued alerts, then calls the OK method on the receiver with the parameter.
  void ShowSuccessBuyMsg();
  void Init() {}

  using HideListener = std::function<void(ShopUI2&)>;
  int AddDidHide(HideListener listener);
  void RemoveDidHide(int id);

  SuperChoicePopupDetail* choicePopup = nullptr;
  SuperChoicePopupPreviewUI* previewPopup = nullptr;
  engine::GameObject* i_objSuperChoice = nullptr;

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  void OnDisable() override { m_didHide.clear(); }
  // The choice page takes the back key first while its hero sub-popup is open.
  bool BackKeyStep();
  friend class OverlayPopupFrame<ShopUI2>;

 private:
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  engine::Value m_objParameter;
  std::vector<std::pair<int, HideListener>> m_didHide;
  int m_nextListener = 1;
};

}  // namespace shop
