/*
 * Passes both calls to the current platform's games service, looked up each time, and keeps no
 * connection state itself.
 */
#include "net/services/CGooglePlayServiceManager.h"

#include "net/services/PlatformServices.h"

bool CGooglePlayServiceManager::IsConnected() const {
  return services::PlatformServices::Current().games().IsConnected();
}

void CGooglePlayServiceManager::Connect() {
  auto& games = services::PlatformServices::Current().games();
  if (!games.IsConnected()) games.Connect();
}
