/*
 * Keeps the process-wide hooks in a function-local static and answers with a static recording shop
 * while none is set.
 */
#include "data/game/DataHooks.h"

#include "data/rules/ShopHooks.h"

DataHooks& DataHooks::Current() {
  static DataHooks hooks;
  return hooks;
}

IStaminaShop& ShopHooks::staminaShop() {
  if (IStaminaShop* shop = DataHooks::Current().staminaShop.get()) return *shop;
  static RecordingStaminaShop standIn;
  return standIn;
}
