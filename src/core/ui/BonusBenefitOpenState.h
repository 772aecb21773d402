// The benefits board's open state, known before any board exists: while the board is open, a
// screen it opened goes back to it when closed; Exit forgets it (a quest that leads away from
// the board). With it the flag by which a screen over the board that closes on the back key
// keeps the board from closing on the same press. The base of tavrik::BonusBenefitPopup;
// CoreHooks::benefitBoard.state reads it.
#pragma once

namespace tavrik {

enum class PopupOpenStates { NONE = 0, OPENED = 1 };

class BonusBenefitOpenState {
 public:
  using PopupOpenStates = tavrik::PopupOpenStates;
  static PopupOpenStates State() { return state; }
  static void State(PopupOpenStates s) { state = s; }
  static void Exit() { state = PopupOpenStates::NONE; }
  // The hook's reading: 1 while the board is open.
  static int StateNumber() { return static_cast<int>(state); }

  inline static bool willPerformEscaping = false;

 protected:
  inline static PopupOpenStates state = PopupOpenStates::NONE;
};

}  // namespace tavrik
