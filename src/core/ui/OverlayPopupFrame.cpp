#include "core/ui/OverlayPopupFrame.h"

#include "core/base/CoreHooks.h"

namespace {

const OverlayPolicy kCommonRow{"", 0.1f, true, 0.85f};

}  // namespace

const std::vector<OverlayPolicy>& OverlayPolicies::All() {
  static const std::vector<OverlayPolicy> rows = {
      {"ShopUI", 0.1f, true, 0.85f},
      {"ShopUI2", 0.1f, true, 0.85f},
      {"GemShopUI", 0.1f, true, 0.85f},
      {"CoinShopUI", 0.1f, true, 0.85f},
      {"GoblinShopUI", 0.1f, true, 0.85f},
      {"ArenaPopupUI", 0.1f, true, 0.85f},
      {"ArenaTeamUI", 0.1f, true, 0.85f},
      {"SancTeamUI", 0.1f, true, 0.85f},
      {"QuizPopupUI", 0.1f, true, 0.85f},
      // The lobby's event, quest, chat and mentor overlays.
      {"PickupEventPopupUI", 0.1f, true, 0.85f, true, false, true, true},
      {"GoldBoxPopupUI", 0.1f, true, 0.85f},
      {"BeginnerEventPopupUI", 0.1f, true, 0.85f},
      {"TicketPopupUI", 0.1f, true, 0.85f},
      {"RentEventPopupUI", 0.1f, true, 0.85f},
      {"StampPopupUI", 0.1f, true, 0.85f, true, false, true, true},
      {"QuestPopupUI", 0.1f, true, 0.85f},
      {"AlbaPopupUI", 0.1f, false, 0.85f, true, true},
      // The chat stays on while hidden (its notices post from it), has no zoom, and its Hide
      // plays the close sound.
      {"ChatUI", 0.1f, false, 1.0f, false, true, false},
      {"MentoUI", 0.1f, false, 0.85f, true, true, true, false, false},
      {"SpecialChallengeUI", 0.1f, true, 0.85f, true, false, true, true},
      // The ladder reward popup of the defence war (and the arenas).
      {"AwarPopupUI", 0.1f, true, 0.85f},
      // The error layer's mini shop: its back key (the second button) on the frame's rule; it
      // opens and closes with the error layer, which has no zoom of the frame's.
      {"MiniShopDetail", 0.1f, false, 1.0f, false, false, false},
  };
  return rows;
}

bool OverlayPolicies::BoardOpen() {
  const auto& state = CoreHooks::Current().benefitBoard.state;
  if (state) return state() == static_cast<int>(tavrik::PopupOpenStates::OPENED);
  return tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::OPENED;
}

const OverlayPolicy& OverlayPolicies::Of(std::string_view member) {
  for (const OverlayPolicy& row : All())
    if (member == row.member) return row;
  return kCommonRow;
}
