/*
 * Keeps the screen setting in one process-wide flag, initially off.
 */
#include "engine/application/Device.h"

namespace engine {

namespace {
bool g_neverSleeps = false;
}

void Device::SetScreenNeverSleeps(bool on) { g_neverSleeps = on; }
bool Device::screenNeverSleeps() { return g_neverSleeps; }

}  // namespace engine
