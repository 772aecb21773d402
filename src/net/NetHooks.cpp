/*
 * Holds the process's one NetHooks, created on the first Current call.
 */
#include "net/NetHooks.h"

NetHooks& NetHooks::Current() {
  static NetHooks hooks;
  return hooks;
}
