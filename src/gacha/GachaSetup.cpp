/*
 * Runs the gacha library's three installers one after another, results first, in one call.
 */
#include "gacha/GachaSetup.h"

#include "gacha/results/ResultsSetup.h"
#include "gacha/side/GachaSideSetup.h"
#include "gacha/summon/SummonSetup.h"

namespace gacha {

void InstallGacha() {
  InstallResults();
  InstallSummon();
  InstallGachaSide();
}

}  // namespace gacha
