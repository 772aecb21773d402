// The kinds the analytics, attribution and offer-wall wrapper (CSDKManager) is called with.
#pragma once

#include <string>

// Attribution events; numbers without a name are reserved and send nothing.
enum class SDKEvent {
  LEVEL_UP = 0,
  TUTORIAL_START = 1,
  TUTORIAL_COMPLETE = 2,
  FIRST_REGION_STAGE_CLEAR = 3,
  BONUS_CLAIMED = 7,
};

enum class TJCurrencyEvent { GET_GEM = 0, USE_GEM = 1, GET_COIN = 2, USE_COIN = 3 };

// Offer-wall placements by kind; a placement's name is the kind's name. Numbers without a
// name are reserved: asking for one requests nothing.
enum class TJPlacementType {
  APP_LAUNCH = 1,
  ENTER_GACHA = 13,
  COMING_SOON = 15,
};

// The conversion funnels of the offer wall.
enum class SDKFunnel { FIRST = 1, SECOND = 2, FOURTH = 4 };

// Stage scenario kinds.
enum class StageScenario { START = 0, CLEAR = 1, RETRY_GEM = 2, RETRY_AD = 3, FAIL = 4 };

std::string SDKEventName(SDKEvent e);  // "" for a reserved number
std::string TJCurrencyEventName(TJCurrencyEvent e);
std::string TJPlacementName(TJPlacementType t);  // "" for a reserved number
std::string StageScenarioName(StageScenario s);
