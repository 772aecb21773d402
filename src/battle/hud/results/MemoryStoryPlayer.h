// The memory story player as the memory result uses it: whether it is open, and opening it at
// a story. The story screens can install theirs through SetCurrent; until then MemoryStoryPlayerStandIn
// records the stories asked for and stays closed.
#pragma once

#include <vector>

class MemoryStoryPlayer {
 public:
  virtual ~MemoryStoryPlayer() = default;

  // True while the memory story player is open.
  virtual bool IsActive() const = 0;
  // Opens the memory story player at that story.
  virtual void Show(int nStoryId) = 0;

  // The installed player, or the shared stand-in.
  static MemoryStoryPlayer& Current();
  // Installs a player (null: back to the stand-in); the caller keeps it alive.
  static void SetCurrent(MemoryStoryPlayer* player);
};

class MemoryStoryPlayerStandIn : public MemoryStoryPlayer {
 public:
  bool IsActive() const override { return m_isActive; }
  void Show(int nStoryId) override { m_listShown.push_back(nStoryId); }

  // The stories asked for, in order.
  std::vector<int> m_listShown;
  // Tests open and close it by hand.
  bool m_isActive = false;

  // The shared stand-in behind Current() when nothing is installed.
  static MemoryStoryPlayerStandIn& Shared();
};
