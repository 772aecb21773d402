// A memory story player for the tests: it records the stories asked for and stays closed
// unless a test opens it. The one reset of process state installs the shared one.
#pragma once

#include <vector>

#include "battle/hud/results/MemoryStoryPlayer.h"

class MemoryStoryPlayerStandIn : public MemoryStoryPlayer {
 public:
  bool IsActive() const override { return m_isActive; }
  void Show(int nStoryId) override { m_listShown.push_back(nStoryId); }

  // The stories asked for, in order.
  std::vector<int> m_listShown;
  // Tests open and close it by hand.
  bool m_isActive = false;

  static MemoryStoryPlayerStandIn& Shared() {
    static MemoryStoryPlayerStandIn standIn;
    return standIn;
  }
};
