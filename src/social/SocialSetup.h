// Installs chat and the other social screens with their routes.
#pragma once

namespace social {
void InstallSocial();

// Mentoring: the mentor overlay, its rewards, gifts and chat (src/social/mentor/).
void InstallMentor();
// The hero and option-card forums with the write and grade pages (src/social/forum/).
void InstallForum();
}  // namespace social
