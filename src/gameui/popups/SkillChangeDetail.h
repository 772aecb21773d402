// The page of the common popup's skill-change menu: confirms a paid buff change and shows its
// price. Its OK pays through the purchase check (which reports a shortage itself) and then
// calls the receiver's OK method; the popup stays open when the player cannot pay.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"

class SkillChangeDetail : public engine::Component, public popupmenu::ISkillChangePanel {
  ENGINE_COMPONENT(SkillChangeDetail, engine::Component)
 public:
  static constexpr const char* kPriceCode = "BUFF_CHANGE";

  void ShowPopUp(engine::GameObject* objReceiver, const std::string& strOkFunction) override;
  void OnClickOkButton();
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  static void Bind(engine::ClassBinder<SkillChangeDetail>& b) {
    b.Method("OnClickOkButton", &SkillChangeDetail::OnClickOkButton);
    b.Method("OnPressOk", &SkillChangeDetail::OnPressOk);
    b.Method("OnPressCancel", &SkillChangeDetail::OnPressCancel);
    b.Method("OnClickClose", &SkillChangeDetail::OnClickClose);
  }

  engine::ui::Label* priceLabel() const { return i_labelPrice; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelPrice = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
};
