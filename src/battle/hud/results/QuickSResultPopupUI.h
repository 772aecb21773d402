// The quick-pass result of a memory stage: the player block counts up the experience and coins
// gained since the stage row's snapshot (at time scale 10), then the reward tokens open, items
// counted by the event multiplier and pieces and weapons by the boost, each with its mark; the
// row can pass again from here or be entered the normal way.
#pragma once

#include "battle/hud/results/QuickPassAnswer.h"
#include "battle/hud/results/QuickPassPopupFamily.h"
#include "core/ui/ModalLayer.h"
#include "data/tables/StageInfo.h"

class QuickSResultPopupUI : public ModalLayer<QuickSResultPopupUI>, public QuickPassPopupFamily {
  ENGINE_COMPONENT(QuickSResultPopupUI, ModalLayer<QuickSResultPopupUI>)

 public:
  static constexpr const char* kLayout = "UI/QuickSResultPopupUI";
  static void Bind(engine::ClassBinder<QuickSResultPopupUI>& b) {
    b.Method("ClosePopup", &QuickSResultPopupUI::ClosePopup);
    b.Method("OnClickSkip", &QuickSResultPopupUI::OnClickSkip);
  }

  QuickSResultPopupUI() : QuickPassPopupFamily(Kind::MEMORY) {}

  void ShowQuickResult(const QuickPassAnswer& answer, const StageInfo& stage, QuickPassButton* stageButton,
                       int nStamina, int nSBonus, int nBBonus);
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
