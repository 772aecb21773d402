#include "social/mail/MailSetup.h"

namespace social {

void InstallMail() {}

}  // namespace social
