/*
 * Builds the mentor commands and reads the main screen's answer and the list of candidates. Both
 * readers use Rows, which walks a named list and turns each object in it into a row. Heroes arrive
 * under two sets of keys, one for the partner's team and one for candidates, but both fill a
 * HeroRow and share ReadEtc. Only an answer that fails to parse as an object is an error; absent
 * fields and lists fall back to defaults.
 */
#include "net/commands/MentorCommands.h"

#include "engine/crypto/Crypto.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::mentor {

std::string MainText() { return CommandText("mentor.main.php"); }

std::string ApplyListText(const std::string& name) {
  // Base64 turns whatever bytes the name holds into plain ASCII, so the reader of "mname" has to
  // decode it.
  return CommandText("mentor.get.apply.php").Add("mname", engine::crypto::Base64Encode(name));
}

std::string ApplyText() { return CommandText("mentor.set.apply.php"); }

std::string StatusText(int mtype, std::int64_t mid) {
  return CommandText("mentor.set.status.php").Add("mtype", mtype).Add("mid", mid);
}

std::string RewardText(int rno) { return CommandText("mentor.reward.php").Add("rno", rno); }

std::string SendGiftText(int gno) { return CommandText("mentor.send.gift.php").Add("gno", gno); }

namespace {

// A missing number and a sent 0 look the same in the rows read through this.
int Int(const json& o, const char* key) { return answer::IntOr(o, key, 0); }

// The etc fields are read only when "HERO_ETC_1" is there.
void ReadEtc(const json& o, HeroRow& h) {
  // The key's presence is tested, not its value, so hasEtc tells a hero whose first stat is 0 from
  // one sent without these fields.
  if (!answer::Field(o, "HERO_ETC_1")) return;
  h.hasEtc = true;
  h.subStat1 = Int(o, "HERO_ETC_1");
  h.subStat2 = answer::TextOr(o, "HERO_ETC_2");
  h.subStat3 = Int(o, "HERO_ETC_3");
}

HeroRow ReadTeamHero(const json& o) {
  HeroRow h;
  h.heroId = Int(o, "ITEM_ID");
  h.exp = Int(o, "EXP");
  h.activeSkill = Int(o, "ACTIVE_SKILL");
  h.leaderSkill = Int(o, "LEADER_SKILL");
  h.image = Int(o, "IMAGE");
  h.fusionCount = Int(o, "FUSION_COUNT");
  h.skin = Int(o, "SKIN");
  h.option1 = Int(o, "OP_1");
  h.option2 = Int(o, "OP_2");
  h.option3 = Int(o, "OP_3");
  h.option4 = Int(o, "OP_4");
  ReadEtc(o, h);
  return h;
}

// Callers must name Row, since it can't be deduced from the arguments, while Fn can. Entries that
// are no objects are skipped, so read may count on getting an object; a missing list gives no
// rows.
template <class Row, class Fn>
std::vector<Row> Rows(const json& d, const char* key, Fn read) {
  std::vector<Row> out;
  const json* list = answer::Field(d, key);
  if (!list || !list->is_array()) return out;
  for (const json& e : *list)
    if (e.is_object()) out.push_back(read(e));
  return out;
}

}  // namespace

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  const json& d = *parsed;
  MainAnswer out;
  out.type = Int(d, "mentor_type");
  out.giftDate = Int(d, "gift_date");
  out.giftCount = Int(d, "gift_cnt");
  // The partner is assigned only when the answer holds an object for it, so an absent or ill-typed
  // "mentor_data" leaves the field as MainAnswer sets it up.
  if (const json* m = answer::Field(d, "mentor_data"); m && m->is_object()) {
    Partner p;
    p.userId = answer::Int(*m, "USER_ID").value_or(0);
    p.name = answer::TextOr(*m, "NAME");
    p.color = Int(*m, "COLOR");
    p.level = Int(*m, "LEVEL");
    p.playTime = Int(*m, "PLAY_TIME");
    p.team = Rows<HeroRow>(*m, "minvenList", ReadTeamHero);
    out.partner = std::move(p);
  }
  out.history = Rows<HistoryRow>(d, "mentor_rhistory", [](const json& e) {
    // The braces fill by position, so these reads must stay in the order of the struct's members.
    return HistoryRow{Int(e, "RLEVEL"), Int(e, "NO"), Int(e, "STATUS")};
  });
  out.rewards = Rows<RewardLevel>(d, "mentor_rlist", [](const json& e) {
    return RewardLevel{Int(e, "REWARD_LEVEL"), answer::TextOr(e, "MENTOR_FREWARD"), answer::TextOr(e, "MENTOR_REWARD"),
                       answer::TextOr(e, "MENTEE_REWARD")};
  });
  // Rows would return an empty list for a missing key too; the check makes sure gifts is assigned
  // only when the answer really has the list.
  if (const json* g = answer::Field(d, "mentor_glist"); g && g->is_array())
    out.gifts = Rows<Gift>(d, "mentor_glist", [](const json& e) {
      return Gift{Int(e, "GIFT_NO"), answer::TextOr(e, "GIFT_REWARD")};
    });
  return out;
}

engine::Result<std::vector<Candidate>> ReadApplyList(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  return Rows<Candidate>(*parsed, "mentee_list", [](const json& e) {
    Candidate c;
    c.userId = answer::Int(e, "USER_ID").value_or(0);
    c.name = answer::TextOr(e, "NAME");
    c.color = Int(e, "COLOR");
    c.level = Int(e, "LEVEL");
    c.playTime = Int(e, "PLAY_TIME");
    // A reference into c, so the fields below land in the candidate itself. "FUSION_COUNT" is the
    // one hero key here without the "HERO_" prefix.
    HeroRow& h = c.hero;
    h.heroId = Int(e, "HERO_ID");
    h.exp = Int(e, "HERO_EXP");
    h.activeSkill = Int(e, "HERO_ACTIVE_SKILL");
    h.leaderSkill = Int(e, "HERO_LEADER_SKILL");
    h.image = Int(e, "HERO_IMAGE");
    h.fusionCount = Int(e, "FUSION_COUNT");
    h.skin = Int(e, "HERO_SKIN");
    h.option1 = Int(e, "HERO_OP_1");
    h.option2 = Int(e, "HERO_OP_2");
    h.option3 = Int(e, "HERO_OP_3");
    h.option4 = Int(e, "HERO_OP_4");
    ReadEtc(e, h);
    return c;
  });
}

std::optional<std::string> ReadReason(const std::string& text) {
  const auto parsed = answer::Parse(text);
  if (!parsed) return std::nullopt;
  const json* r = answer::Field(*parsed, "reason");
  // A reason that is no JSON text counts as none, and the check also keeps the get below from
  // throwing.
  if (!r || !r->is_string()) return std::nullopt;
  return r->get<std::string>();
}

}  // namespace net::mentor
