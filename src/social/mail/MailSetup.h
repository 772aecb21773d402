// Installs the mailbox and the lotto ticket with their routes.
#pragma once

namespace social {
void InstallMail();
}
