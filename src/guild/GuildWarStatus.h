// The guild war's status as the guild lobby shows it (the lobby also takes -1: no war yet,
// its detail button off). The guild-war screens use the same values.
#pragma once

namespace guild {

enum GuildWarStatus {
  GUILD_WAR_STATUS_BEFORE_REQUEST = 0,
  GUILD_WAR_STATUS_IN_PROGRESS_GAME = 1,
  GUILD_WAR_STATUS_IN_PROGRESS_REQUEST = 2,
  GUILD_WAR_STATUS_FINISH_REQUEST = 3,
  GUILD_WAR_STATUS_WAIT_MATCH = 4,
  GUILD_WAR_STATUS_ALREADY_STARTED = 5,
  GUILD_WAR_STATUS_DEFAULT = 6,
};

}  // namespace guild
