/*
 * Builds the process's one set of hooks on first use.
 */
#include "core/base/CoreHooks.h"

CoreHooks& CoreHooks::Current() {
  static CoreHooks hooks;
  return hooks;
}
