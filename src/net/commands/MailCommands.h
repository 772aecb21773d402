// The mailbox's commands (answered by the sandbox's MailCommands.cpp, and the battle mails' by
// PvpCommands.cpp): the list, the status command of each mail kind, the take-all, the battle
// mail's replay and defence reward, and the typed answers the mailbox reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/BoxDraws.h"

namespace net::mail {

// "message.list.php": every mail of the player.
std::string ListText();

// One row of "message_list", as the server writes it (double quotes of "REWARD_VALUE" kept).
struct MailRow {
  std::int64_t messageId = 0;  // "MESSAGE_ID"
  int messageType = 0;         // "MESSAGE_TYPE"
  std::string rewardKey;       // "REWARD_KEY": the mail's kind
  std::string title;           // "TITLE"
  std::string rewardValue;     // "REWARD_VALUE"
  int outdate = 0;             // "OUTDATE": seconds left
  std::int64_t friendId = 0;   // "FRIEND_ID"
  std::string friendName;      // "FRIEND_NAME"
  int level = 0;               // "LEVEL"
  std::string information;     // "INFORMATION"
  int status = 0;              // "STATUS"
};
// The rows of "message_list"; a row that is no object, or whose "MESSAGE_ID" is no number, is
// skipped. An answer that is no JSON object, or without the list, is an error.
engine::Result<std::vector<MailRow>> ReadList(const std::string& answer);

// The status command of a mail kind: "friend.set.status.php" (FRIEND), "guild.set.invite.php"
// (INVITE), "guild.set.regist.php" (REGIST), "ticket.set.item.php" (TICKET_ITEM), else
// "message.set.status.php"; with the mail id and the status sent.
std::string StatusText(const std::string& kind, std::int64_t messageId, int status);
// "message.set.multi.php": the ids joined by "|", the kind, the sum of their values, the status.
std::string MultiText(const std::vector<std::int64_t>& ids, const std::string& kind, std::int64_t count, int status);
// "battle.replay.php": the attacker and the replay id (a battle mail's value text, or its first
// field).
std::string ReplayText(std::int64_t battleUser, const std::string& replayId);
// "battle.reward.php": a defence reward mail's claim.
std::string RewardText(std::int64_t messageId);

// The replay answer: "shield_time" (0 when absent) and "replay_data" (empty when absent).
struct ReplayAnswer {
  int shieldTime = 0;
  std::string replayData;
};
engine::Result<ReplayAnswer> ReadReplay(const std::string& answer);

// The revenge check's answer: "shield_time" and "battle_info"."BATTLE_TICKET" (0 when absent).
struct RevengeCheck {
  int shieldTime = 0;
  int tickets = 0;
};
RevengeCheck ReadRevengeCheck(const std::string& answer);

// What a claim answer says was received; each list empty when absent.
struct ClaimAnswer {
  std::optional<std::pair<std::string, int>> boxItem;  // "box_item": "REWARD_KEY", "REWARD_VALUE"
  std::optional<std::vector<std::string>> rewardFactor;
  std::vector<std::int64_t> gachaList, bGachaList;  // hero inventory ids
  std::vector<std::string> opGachaList;             // option-card codes
  // "j_gacha_list", "r_gacha_list", "e_gacha_list": ("key", "value") pairs.
  std::vector<std::pair<std::string, int>> jGachaList, rGachaList, eGachaList;
  // What the box drew (the answer's list of the box's reward key's kind).
  net::box::BoxDraw boxDraw;
};
// Any JSON object reads (keys of the wrong type read as absent); no JSON object is an error.
engine::Result<ClaimAnswer> ReadClaim(const std::string& answer);

// A refusal's "reason" key; nothing when the answer has none.
std::optional<std::string> ReadReason(const std::string& answer);

}  // namespace net::mail
