/*
 * Keeps one unowned player pointer; Current falls back to the shared MStoryUIStandIn while it is
 * null, so callers need no null check.
 */
#include "battle/hud/results/MStoryUI.h"

namespace {

MStoryUI*& Installed() {
  static MStoryUI* player = nullptr;
  return player;
}

}  // namespace

MStoryUIStandIn& MStoryUIStandIn::Shared() {
  static MStoryUIStandIn standIn;
  return standIn;
}

MStoryUI& MStoryUI::Current() { return Installed() ? *Installed() : MStoryUIStandIn::Shared(); }

void MStoryUI::SetCurrent(MStoryUI* player) { Installed() = player; }
