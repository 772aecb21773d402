// The stage row behind a quick-pass popup, as the popup uses it: the quick retry (a new pass
// with its own ticket and stamina checks), the normal entry, and the account snapshot taken
// before the pass. The stage lists' StageButton and MemoryStageButton implement it;
// QuickPassButtonStandIn records the calls and, when given a sender, sends the pass itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

class QuickPassButtonStandIn : public QuickPassButton {
 public:
  void OnQuickButtonClick() override {
    calls.push_back("OnQuickButtonClick");
    if (onQuickPass) onQuickPass();
  }
  void OnButtonClick() override { calls.push_back("OnButtonClick"); }
  const UserRankUpInfo& PrevRankData() const override { return prevRankData; }

  std::vector<std::string> calls;
  UserRankUpInfo prevRankData;
  // Sends the pass again (the lobby's sample route sets it); none: only recorded.
  std::function<void()> onQuickPass;
};
