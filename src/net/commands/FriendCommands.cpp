/*
 * Builds the friend requests as command text and decodes the list answer two of them share. The
 * builders only return text; sending it is left to the caller. ReadFriendList checks the outer
 * shape and passes the entries that are objects to ReadRow, which falls back to a default field by
 * field, so a missing field costs one value while a wrong outer shape fails the whole read.
 */
#include "net/commands/FriendCommands.h"

#include "engine/crypto/Crypto.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::friends {

std::string ListText() { return CommandText("friend.list.php"); }

std::string FindText(const std::string& name) {
  return CommandText("friend.find.php").Add("fname", engine::crypto::Base64Encode(name));
}

std::string RecommendText() { return CommandText("recommend.get.php"); }

std::string MessageSendText(std::int64_t targetId, const std::string& text) {
  return CommandText("message.send.php").Add("fmemberno", targetId).Add("message", text);
}

namespace {

int Int(const json& o, const char* key) { return net::answer::IntOr(o, key, 0); }

FriendRow ReadRow(const json& o) {
  FriendRow r;
  r.relationId = Int(o, "RELATION_ID");
  // The id is 64 bits wide, so it bypasses the helper above, whose int result could not hold a
  // large one.
  r.friendUserId = net::answer::Int(o, "FRIEND_USER_ID").value_or(0);
  r.name = net::answer::TextOr(o, "FRIEND_NAME");
  r.color = Int(o, "FRIEND_COLOR");
  r.level = Int(o, "FRIEND_LEVEL");
  r.heroId = Int(o, "FRIEND_HERO_ID");
  r.heroExp = Int(o, "FRIEND_HERO_EXP");
  r.playTime = Int(o, "FRIEND_PLAY_TIME");
  r.status = Int(o, "FRIEND_STATUS");
  r.fusionCount = Int(o, "FRIEND_FUSION_COUNT");
  r.skinCount = Int(o, "FRIEND_HERO_SKIN");
  r.type = Int(o, "FRIEND_HERO_IMAGE");
  r.activeSkill = Int(o, "FRIEND_ACTIVE_SKILL");
  r.leaderSkill = Int(o, "FRIEND_LEADER_SKILL");
  r.option1 = Int(o, "FRIEND_HERO_OP_1");
  r.option2 = Int(o, "FRIEND_HERO_OP_2");
  r.option3 = Int(o, "FRIEND_HERO_OP_3");
  r.option4 = Int(o, "FRIEND_HERO_OP_4");
  if (net::answer::Field(o, "HERO_ETC_1")) {
    r.subStat1 = Int(o, "HERO_ETC_1");
    r.subStat2 = net::answer::TextOr(o, "HERO_ETC_2");
    r.subStat3 = Int(o, "HERO_ETC_3");
  }
  return r;
}

}  // namespace

engine::Result<std::vector<FriendRow>> ReadFriendList(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  // The list pointer refers into the document held by parsed, which must therefore outlive the
  // loop below.
  const json* list = net::answer::NeedArray(*parsed, "friend_list", error);
  if (!list) return engine::Error{error};
  std::vector<FriendRow> out;
  // An empty list gives an empty vector, not an error.
  for (const json& e : *list)
    if (e.is_object()) out.push_back(ReadRow(e));
  return out;
}

}  // namespace net::friends
