#include "social/friends/FriendsSetup.h"

namespace social {

void InstallFriends() {}

}  // namespace social
