#include "social/SocialSetup.h"

namespace social {

// The hero and option-card forums with their routes.
void InstallForum() {}

}  // namespace social
