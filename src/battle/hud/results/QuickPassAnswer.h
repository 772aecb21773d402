// The quick-pass answer as the three quick-pass popups read it, read by the stage commands'
// quick-pass reader: every key has a default, a missing or ill-typed key reads 0 or empty.
#pragma once

#include <string>
#include <vector>

struct QuickPassAnswer {
  int nStageExp = 0;   // "stage_info"."stage_exp"
  int nStageCoin = 0;  // "stage_info"."stage_coin"
  std::vector<std::string> listRewardFactor;
  int nSBonus = 0;  // "sbonus"
  int nBBonus = 0;  // "bbonus"
  int nRankingPoint = 0;
  int nRewardCoin = 0;
  int nFloor = 0;
  bool isObject = false;  // the text was a JSON object

  static QuickPassAnswer Parse(const std::string& text);
};
