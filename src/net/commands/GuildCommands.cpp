/*
 * Builds the guild requests and decodes their answers into plain rows. ReadGuild parses the text
 * and hands over to ReadGuildDocument, which can also be called with a document parsed elsewhere;
 * from there ReadRow, ReadMember and ReadQuestObject each decode one object. The required outer
 * objects and lists give an error when missing, while fields inside rows fall back to defaults.
 * Values whose absence must differ from 0 go through MaybeInt and stay empty.
 */
#include "net/commands/GuildCommands.h"

#include "engine/crypto/Crypto.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/GuildWarCommands.h"

using nlohmann::json;

namespace net::guild {
namespace {

using net::answer::Field;
using net::answer::Int;
using net::answer::IntOr;
using net::answer::TextOr;

// The notice text as the guild keeps it: quotes dropped, then "\n", "\t", "\\" and the like
// read as the characters they stand for; an unknown escape keeps its character, a lone
// backslash at the end is dropped.
std::string UnescapeNotice(const std::string& raw) {
  // Two passes: this one strips the quotes, the next resolves the escapes. The raw characters
  // "a\nb", quotes included, come out as a, a line break and b.
  std::string text;
  text.reserve(raw.size());
  for (char c : raw)
    if (c != '"') text += c;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the escaped character, and the loop's own increment then steps past it. A second
    // backslash is thus used up here and can't open another escape: two backslashes and an n give
    // one backslash and an n, not a line break.
    if (++i >= text.size()) break;
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += text[i]; break;
    }
  }
  return out;
}

// Keeps "not sent" apart from 0, which IntOr with a default of 0 would merge. It matters where 0
// has a meaning of its own, as in "gvip_connect", where it says the attendance is due.
std::optional<int> MaybeInt(const json& o, const char* key) {
  const json* v = Field(o, key);
  return v ? net::answer::WholeAs<int>(*v) : std::nullopt;
}

// A guild object read leniently: a missing or ill-typed number reads 0, a name "".
GuildRow ReadRow(const json& o) {
  GuildRow g;
  // A missing id becomes 0 here without an error; ReadGuildDocument tests the key itself before it
  // calls this.
  g.nGuildId = Int(o, "GUILD_ID").value_or(0);
  g.nMember = IntOr(o, "MEMBER", 0);
  g.nMaxMember = IntOr(o, "MAX_MEMBER", 0);
  g.nSymbol = IntOr(o, "SYMBOL", 0);
  g.nStatus = IntOr(o, "STATUS", 0);
  g.strName = TextOr(o, "NAME");
  g.nColor = IntOr(o, "COLOR", 0);
  g.strTitle = TextOr(o, "TITLE");
  g.nWorldId = IntOr(o, "WORLD_ID", 0);
  g.nFree = MaybeInt(o, "FREE");
  g.nQuestId = MaybeInt(o, "QUEST_ID");
  return g;
}

}  // namespace

// Has no way to report an error: missing values become 0 or empty text. ReadGuildDocument filters
// out entries that are no objects before calling it.
MemberRow ReadMember(const json& o) {
  MemberRow m;
  m.nUserId = Int(o, "USER_ID").value_or(0);
  m.nGuildId = Int(o, "GUILD_ID").value_or(0);
  m.nRank = IntOr(o, "RANK", 0);
  m.nPoint = IntOr(o, "POINT", 0);
  m.strName = TextOr(o, "NAME");
  m.nColor = IntOr(o, "COLOR", 0);
  m.nLevel = IntOr(o, "LEVEL", 0);
  m.nItemId = IntOr(o, "ITEM_ID", 0);
  m.nExp = IntOr(o, "EXP", 0);
  m.nPlayTime = IntOr(o, "PLAY_TIME", 0);
  m.nBattleCnt = IntOr(o, "BATTLE_CNT", 0);
  m.nQuestCnt = IntOr(o, "QUEST_CNT", 0);
  m.nCrownCnt = IntOr(o, "CROWN_CNT", 0);
  m.nPayCnt = IntOr(o, "PAY_CNT", 0);
  m.nArenaCnt = IntOr(o, "ARENA_CNT", 0);
  m.nGBattlePower = IntOr(o, "GBATTLE_POWER", 0);
  m.nActiveSkill = IntOr(o, "HERO_ACTIVE_SKILL", 0);
  m.nLeaderSkill = IntOr(o, "HERO_LEADER_SKILL", 0);
  m.nImage = IntOr(o, "HERO_IMAGE", 0);
  m.nFusion = IntOr(o, "FUSION_COUNT", 0);
  m.nSkin = IntOr(o, "HERO_SKIN", 0);
  // The order of the keys is the order of the slots: "HERO_OP_1" fills nOption[0] and "HERO_OP_4"
  // fills nOption[3].
  static const char* kOptions[4] = {"HERO_OP_1", "HERO_OP_2", "HERO_OP_3", "HERO_OP_4"};
  for (int i = 0; i < 4; ++i) m.nOption[i] = IntOr(o, kOptions[i], 0);
  // The sub-stats come as a set, known by the first.
  if (Field(o, "HERO_ETC_1")) {
    // Lets a caller tell sub-stats sent as 0 from sub-stats that weren't sent.
    m.hasEtc = true;
    m.nEtc1 = IntOr(o, "HERO_ETC_1", 0);
    m.strEtc2 = TextOr(o, "HERO_ETC_2");
    m.nEtc3 = IntOr(o, "HERO_ETC_3", 0);
  }
  return m;
}

std::string MainText() { return CommandText("guild.main.php"); }
std::string DetailText(std::int64_t guildId) { return CommandText("guild.get.detail.php").Add("guildno", guildId); }
std::string GlobalDetailText(std::int64_t guildId) {
  return CommandText("global.get.gdetail.php").Add("guildno", guildId);
}
std::string FindText(const std::string& name) {
  return CommandText("guild.find.php").Add("guild_name", engine::crypto::Base64Encode(name));
}
std::string RegistText(std::int64_t guildId) { return CommandText("guild.send.regist.php").Add("guildno", guildId); }
std::string OutText() { return CommandText("guild.out.php"); }
std::string GetNoticeText(std::int64_t guildId) { return CommandText("guild.get.notice.php").Add("guildno", guildId); }
std::string SetNoticeText(const std::string& notice) {
  // The notice goes out as Base64, which carries quotes and line breaks as plain ASCII. ReadNotice
  // does no Base64 decoding: it expects text with backslash escapes.
  return CommandText("guild.set.notice.php").Add("notice", engine::crypto::Base64Encode(notice));
}
std::string ConnectText() { return CommandText("guild.set.connect.php"); }
std::string WarLogText(std::int64_t guildId) { return net::guildwar::RecordText(std::to_string(guildId)); }

QuestObject ReadQuestObject(const json& q) {
  QuestObject o;
  o.nQuestId = MaybeInt(q, "QUEST_ID");
  o.nType = IntOr(q, "QUEST_TYPE", 0);
  // Unlike the reward texts below, a name that is absent or no text stays unset instead of
  // becoming "".
  if (const json* n = Field(q, "QUEST_NAME"); n && n->is_string()) o.strName = n->get<std::string>();
  o.nGoal = IntOr(q, "QUEST_GOAL", 0);
  o.nCount = IntOr(q, "QUEST_COUNT", 0);
  o.strRewardNormal = TextOr(q, "QUEST_REWARD_NORMAL");
  o.strRewardPlay = TextOr(q, "QUEST_REWARD_PLAY");
  o.nRewardTop = IntOr(q, "QUEST_REWARD_TOP", 0);
  o.nMyPoint = IntOr(q, "MY_POINT", 0);
  o.nMemberCount = IntOr(q, "MEMBER_COUNT", 0);
  o.nJoinCount = IntOr(q, "JOIN_COUNT", 0);
  return o;
}

engine::Result<GuildAnswer> ReadGuild(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  return ReadGuildDocument(*parsed);
}

engine::Result<GuildAnswer> ReadGuildDocument(const json& a) {
  std::string error;
  const json* data = net::answer::NeedObject(a, "guild_data", error);
  if (!data) return engine::Error{error};
  // Must come before ReadRow, which would turn a missing id into 0 and let a guild without a
  // number pass as a real one.
  if (!Int(*data, "GUILD_ID")) return engine::Error{"guild_data: missing or ill-typed key \"GUILD_ID\""};
  GuildAnswer out;
  out.guild = ReadRow(*data);
  // A missing member list leaves the members empty and is no error, so the guild itself can still
  // be shown.
  if (const json* list = Field(*data, "guildMemberList"); list && list->is_array())
    for (const json& m : *list)
      if (m.is_object()) out.members.push_back(ReadMember(m));
  // Without this object the summary keeps its zeros, which look the same as a guild with no wars;
  // warStatus below is read separately and doesn't depend on it.
  if (const json* w = Field(a, "gbattle_main"); w && w->is_object()) {
    out.war.nReward = IntOr(*w, "REWARD", 0);
    out.war.nCrown = IntOr(*w, "CROWN", 0);
    out.war.nMCrown = IntOr(*w, "MCROWN", 0);
    out.war.nMSymbol = IntOr(*w, "MSYMBOL", 0);
    out.war.nWin = IntOr(*w, "BWIN", 0);
    out.war.nLose = IntOr(*w, "BLOSE", 0);
    out.war.nDraw = IntOr(*w, "BDRAW", 0);
    out.war.nRank = IntOr(*w, "RANK", 0);
    out.war.nPoint = IntOr(*w, "POINT", 0);
  }
  out.warStatus = MaybeInt(a, "gbattle_status");
  out.vipLevel = MaybeInt(a, "gvip_level");
  out.vipPoint = MaybeInt(a, "gvip_point");
  out.vipLeftTime = MaybeInt(a, "gvip_etime");
  out.vipConnect = MaybeInt(a, "gvip_connect");
  out.vipReward = MaybeInt(a, "gvip_reward");
  // An absent list leaves shopList unset, while an empty one still sets it, so the two can be told
  // apart.
  if (const json* s = Field(a, "guild_shop_list"); s && s->is_array()) out.shopList = net::shop::ReadProductList(*s);
  if (const json* q = Field(a, "guild_quest"); q && q->is_object()) out.quest = ReadQuestObject(*q);
  // The type falls back to -1 and not to 0, because 0 stands for the weekly reward: {"rank":3}
  // gives type -1, rank 3, count 0.
  if (const json* r = Field(a, "reward_data"); r && r->is_object())
    out.reward = RewardData{IntOr(*r, "rtype", -1), IntOr(*r, "rank", 0), IntOr(*r, "rcnt", 0)};
  return out;
}

engine::Result<std::vector<GuildRow>> ReadGuildList(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* data = net::answer::NeedObject(*parsed, "guild_data", error);
  if (!data) return engine::Error{error};
  const json* list = net::answer::NeedArray(*data, "guildList", error);
  // The prefix says at which level the key was missing, since this list sits inside "guild_data"
  // and not at the top.
  if (!list) return engine::Error{"guild_data: " + error};
  std::vector<GuildRow> out;
  // Rows aren't tested for "GUILD_ID" as the single guild is; one without it is kept with id 0.
  for (const json& g : *list)
    if (g.is_object()) out.push_back(ReadRow(g));
  return out;
}

engine::Result<NoticeAnswer> ReadNotice(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* data = net::answer::NeedObject(*parsed, "guild_data", error);
  if (!data) return engine::Error{error};
  // Only "guild_data" is required: a guild without a notice gives empty text, not an error.
  return NoticeAnswer{UnescapeNotice(TextOr(*data, "NOTICE")), IntOr(*data, "SYMBOL", 0)};
}

engine::Result<int> ReadWarLogCount(const std::string& answer) {
  auto parsed = net::answer::ParseObject(answer);
  if (!parsed) return engine::Error{parsed.error()};
  // Field is used instead of NeedArray because a missing list is a valid answer here and counts as
  // 0 wars; a key of another type is still an error. The entries are counted without being looked
  // into.
  const json* list = Field(*parsed, "glog_list");
  if (list && !list->is_array()) return engine::Error{"key \"glog_list\" is not a list"};
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace net::guild
