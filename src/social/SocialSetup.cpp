#include "social/SocialSetup.h"

#include "social/chat/ChatNeighbour.h"

namespace social {

void InstallSocial() { ChatNeighbour::Install(); }

}  // namespace social
