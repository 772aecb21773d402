/*
 * Runs the installers of the separate event areas in a fixed order.
 */
#include "events/EventsSetup.h"

namespace events {

void InstallEvents() {
  InstallMissions();
  InstallSubQuests();
  InstallCalendar();
  InstallEventPopups();
  InstallChallenge();
  InstallBoard();
  InstallReferral();
}

}  // namespace events
