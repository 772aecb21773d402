// The question before a choice Tessar box is opened (the common popup's menu CHOICE_TESSAR_BOX):
// the box keys the player holds (item 34) and OK, which opens the box through the receiver the
// summon screen's tile gave; without a key the OK button gives way to a button to the shop.
#pragma once

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace shop {

class ChoiceTessarBoxDetail : public engine::Component, public popupmenu::IChoiceTessarBoxPanel {
  ENGINE_COMPONENT(ChoiceTessarBoxDetail, engine::Component)
 public:
  static constexpr int kKeyItem = 34;
  static void Bind(engine::ClassBinder<ChoiceTessarBoxDetail>&) {}
  static void Register();

  void ShowChoiceBox() override { Refresh(); }
  // The key count and which of OK and the shop button shows.
  void Refresh();
  void OnClickMove();
  void OnClickClose();
  void OnPressOk();
  void OnPressCancel();

  engine::ui::Label* i_labelTessarOpenItemCount = nullptr;
  engine::GameObject* i_objButtonOK = nullptr;
  engine::GameObject* i_objButtonMove = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Update() override;
};

}  // namespace shop
