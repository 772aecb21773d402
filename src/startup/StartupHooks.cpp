/*
 * Keeps the shared hooks in a function-local static, built on first use.
 */
#include "startup/StartupHooks.h"

StartupHooks& StartupHooks::Current() {
  static StartupHooks hooks;
  return hooks;
}
