#include "social/SocialSetup.h"

namespace social {

// The mentor overlay with its routes.
void InstallMentor() {}

}  // namespace social
