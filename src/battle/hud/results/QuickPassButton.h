// The stage row behind a quick-pass popup, as the popup uses it: the quick retry (a new pass
// with its own ticket and stamina checks), the normal entry, and the account snapshot taken
// before the pass. The stage lists' StageButton and MemoryStageButton implement it.
#pragma once

#include "data/rules/PlayerRuleTypes.h"

class QuickPassButton {
 public:
  virtual ~QuickPassButton() = default;

  // A new quick pass of the same stage; its answer reopens the popup.
  virtual void OnQuickButtonClick() = 0;
  // The normal entry of the stage.
  virtual void OnButtonClick() = 0;
  // The account before the last pass.
  virtual const UserRankUpInfo& PrevRankData() const = 0;
};
