// The store purchases' manager. Of billing only the guild notice after a purchase is part of
// this client: SetGuildMessage posts "GUILD_CHAT_11" with the player's name to the guild chat.
// Scene-object singleton.
#pragma once

#include <functional>
#include <string>

#include "core/base/CSingletonGameObj.h"

class CBillingManager : public CSingletonGameObj<CBillingManager> {
  ENGINE_COMPONENT(CBillingManager, CSingletonGameObj<CBillingManager>)
 public:
  // When the player has a guild, posts the guild notice (nothing otherwise) through
  // NetHooks::guildMessageDirect; without that hook the post is only recorded.
  void SetGuildMessage();
};
