// The quick-pass result of a stage row: the experience and coins gained counting up with the
// player's level line, a level-up screen when the level rose, then the reward tokens one by
// one; the stage row can pass again from here (quick retry) or be entered the normal way.
#pragma once

#include "battle/hud/results/QuickPassAnswer.h"
#include "battle/hud/results/QuickPassPopupFamily.h"
#include "core/ui/ModalLayer.h"
#include "data/tables/StageInfo.h"

class QuickResultPopupUI : public ModalLayer<QuickResultPopupUI>, public QuickPassPopupFamily {
  ENGINE_COMPONENT(QuickResultPopupUI, ModalLayer<QuickResultPopupUI>)

 public:
  static constexpr const char* kLayout = "UI/QuickResultPopupUI";
  static void Bind(engine::ClassBinder<QuickResultPopupUI>& b) {
    b.Method("ClosePopup", &QuickResultPopupUI::ClosePopup);
    b.Method("OnClickUserLevelUp", &QuickResultPopupUI::OnClickUserLevelUp);
    b.Method("OnClickSkip", &QuickResultPopupUI::OnClickSkip);
  }

  QuickResultPopupUI() : QuickPassPopupFamily(Kind::STAGE) {}

  // The chapter label: the localised chapter name up to its first "(".
  static std::string ChapterLabel(int nChapterId);
  // The stage label: the localised name of special, daily, trial and event stages, else the
  // stage id's last digit.
  static std::string StageLabel(const StageInfo& stage);

  void ShowQuickResult(const QuickPassAnswer& answer, const StageInfo& stage, const UserRankUpInfo& prevRankData,
                       QuickPassButton* stageButton, int nStamina);
  void OnClickUserLevelUp() { StartReveal(); }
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
