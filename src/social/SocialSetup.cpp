/*
 * Runs the installers of chat, mail, friends, mentoring and forum in that order.
 */
#include "social/SocialSetup.h"

#include "social/chat/ChatNeighbour.h"
#include "social/friends/FriendsSetup.h"
#include "social/mail/MailSetup.h"

namespace social {

void InstallSocial() {
  ChatNeighbour::Install();
  InstallMail();
  InstallFriends();
  InstallMentor();
  InstallForum();
}

}  // namespace social
