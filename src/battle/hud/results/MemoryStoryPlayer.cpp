/*
 * Keeps the one installed player in a function-local static pointer that both accessors reach
 * through the same reference.
 */
#include "battle/hud/results/MemoryStoryPlayer.h"

namespace {

MemoryStoryPlayer*& Installed() {
  static MemoryStoryPlayer* player = nullptr;
  return player;
}

}  // namespace

MemoryStoryPlayer* MemoryStoryPlayer::Current() { return Installed(); }

void MemoryStoryPlayer::SetCurrent(MemoryStoryPlayer* player) { Installed() = player; }
