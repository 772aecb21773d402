// Installs the friends list and the friend message and request pages with their routes.
#pragma once

namespace social {
void InstallFriends();
}
