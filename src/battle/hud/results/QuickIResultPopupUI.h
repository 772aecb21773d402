// The quick-pass result of the infinity tower: the ranking points and coins of the answer
// counting up, then the reward tokens one by one.
#pragma once

#include "battle/hud/results/QuickPassAnswer.h"
#include "battle/hud/results/QuickPassPopupFamily.h"
#include "core/ui/ModalLayer.h"

class QuickIResultPopupUI : public ModalLayer<QuickIResultPopupUI>, public QuickPassPopupFamily {
  ENGINE_COMPONENT(QuickIResultPopupUI, ModalLayer<QuickIResultPopupUI>)

 public:
  static constexpr const char* kLayout = "UI/QuickIResultPopupUI";
  static void Bind(engine::ClassBinder<QuickIResultPopupUI>& b) {
    b.Method("ClosePopup", &QuickIResultPopupUI::ClosePopup);
    b.Method("OnClickSkip", &QuickIResultPopupUI::OnClickSkip);
  }

  QuickIResultPopupUI() : QuickPassPopupFamily(Kind::INFINITY_) {}

  void ShowQuickResult(const QuickPassAnswer& answer);
  using QuickPassPopupFamily::ClosePopup;
  using QuickPassPopupFamily::Hide;

 protected:
  void Awake() override { BuildFamily(gameObject()); }
  void Update() override { FamilyUpdate(); }
  engine::Component& Owner() override { return *this; }
  bool IsOpen() const override { return IsVisible(); }
  void ShowRoot(bool on) override { ShowCamera(on); }
  void SetCollision(bool enable) override { EnableCollision(enable); }
  bool BackKeyIsForMe() override { return BackKeyIsMine(); }
};
