// One mail of the mailbox, as the list answer gives it, and the mailbox's tabs. The panel keeps
// one list per tab; the cells draw one mail each.
#pragma once

#include <cstdint>
#include <string>

struct MessageInfo {
  std::int64_t nMessageId = 0;
  int nMessageType = 0;          // kept; nothing reads it
  std::string strMessageMode;    // the kind: a reward code or an action kind
  std::string strTitle;          // may hold "{0}"
  std::string strValues;         // the kind's value; double quotes removed
  int nRemindTime = 0;           // seconds before it expires
  std::int64_t nFromUserId = 0;  // the sending player
  std::string strFromUserName;
  int nFromUserLevel = 0;       // kept; nothing reads it
  std::string strFromUserHero;  // ad marker, hero text, ticket number or title argument
  int nMessageStatus = 0;       // 0 new, 2 battle action, 3 accept, 4 refuse
};

enum class MessageMode { Normal = 0, Pvp = 1, Friend = 2 };
