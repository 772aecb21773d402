/*
 * Turns click and warning requests into named pulses, looking up the haptics service on every call
 * so that a replaced service takes effect at once.
 */
#include "net/services/HapticHandler.h"

#include "net/services/PlatformServices.h"

HapticHandler& HapticHandler::Instance() {
  static HapticHandler* instance = new HapticHandler();  // lives to the end of the process
  return *instance;
}

void HapticHandler::OnButtonClicked() { services::PlatformServices::Current().haptics().Pulse("click"); }
void HapticHandler::OnClickWarnFeedback() { services::PlatformServices::Current().haptics().Pulse("warn"); }
