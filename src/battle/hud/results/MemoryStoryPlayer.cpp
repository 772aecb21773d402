#include "battle/hud/results/MemoryStoryPlayer.h"

namespace {

MemoryStoryPlayer*& Installed() {
  static MemoryStoryPlayer* player = nullptr;
  return player;
}

}  // namespace

MemoryStoryPlayerStandIn& MemoryStoryPlayerStandIn::Shared() {
  static MemoryStoryPlayerStandIn standIn;
  return standIn;
}

MemoryStoryPlayer& MemoryStoryPlayer::Current() {
  return Installed() ? *Installed() : MemoryStoryPlayerStandIn::Shared();
}

void MemoryStoryPlayer::SetCurrent(MemoryStoryPlayer* player) { Installed() = player; }
