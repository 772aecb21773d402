#include "social/SocialSetup.h"

namespace social {

void InstallSocial() {}

}  // namespace social
