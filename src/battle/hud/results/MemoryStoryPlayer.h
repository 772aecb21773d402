// The memory story player as the memory result uses it: whether it is open, and opening it at
// a story. The stage library installs its story screen through SetCurrent at start; with none
// installed the result opens no story (logged) and the player counts as closed.
#pragma once

class MemoryStoryPlayer {
 public:
  virtual ~MemoryStoryPlayer() = default;

  // True while the memory story player is open.
  virtual bool IsActive() const = 0;
  // Opens the memory story player at that story.
  virtual void Show(int nStoryId) = 0;

  // The installed player, or null.
  static MemoryStoryPlayer* Current();
  // Installs a player (null: none); the caller keeps it alive.
  static void SetCurrent(MemoryStoryPlayer* player);
};
