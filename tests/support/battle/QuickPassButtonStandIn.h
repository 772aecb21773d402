// A quick-pass popup's stage row for the popup tests: it records the calls and, when given a
// sender, sends the pass itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/hud/results/QuickPassButton.h"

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
  // Sends the pass again; none: only recorded.
  std::function<void()> onQuickPass;
};
