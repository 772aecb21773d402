#include "core/ui/OverlayPopupFrame.h"

namespace {

const OverlayPolicy kCommonRow{"", 0.1f, true, 0.85f};

}  // namespace

const std::vector<OverlayPolicy>& OverlayPolicies::All() {
  static const std::vector<OverlayPolicy> rows = {
      {"ShopUI", 0.1f, true, 0.85f},      {"ShopUI2", 0.1f, true, 0.85f},      {"GemShopUI", 0.1f, true, 0.85f},
      {"CoinShopUI", 0.1f, true, 0.85f},  {"GoblinShopUI", 0.1f, true, 0.85f}, {"ArenaPopupUI", 0.1f, true, 0.85f},
      {"ArenaTeamUI", 0.1f, true, 0.85f}, {"SancTeamUI", 0.1f, true, 0.85f},
      {"QuizPopupUI", 0.1f, true, 0.85f},
  };
  return rows;
}

const OverlayPolicy& OverlayPolicies::Of(std::string_view member) {
  for (const OverlayPolicy& row : All())
    if (member == row.member) return row;
  return kCommonRow;
}
