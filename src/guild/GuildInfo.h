// One guild as the guild screens hold it (the guild lobby, the guild list's rows): filled from
// a guild object of an answer by MakeGuildInfo (GuildRecords.h). A plain record.
#pragma once

#include <cstdint>
#include <string>

namespace guild {

class GuildInfo {
 public:
  std::int64_t nGuildId = 0;  // 0: none
  std::string strGuildName;   // cleaned, without colour marks
  int nNameColor = 0;         // colour id of the name
  int nMemberCount = 0;
  int nMemberMaxCount = 0;
  int nSymbol = 0;           // ribbon 1 to 17 ("guild_ribbon_{0}")
  int nStatus = 0;           // join type 0, 1 or 2; 0 joins at once
  std::string strGuildDesc;  // cleaned title line
  int nServerId = 0;         // world of the guild (the lobby's answers only)
  bool bFreeNameChange = false;
};

}  // namespace guild
