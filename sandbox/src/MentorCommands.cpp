// Mentoring: the mentor state, applications, the partnership's start and end, rewards and gifts.
//
// Each account keeps its side of the relation in "mentor" of its player data: "type" (0 none,
// 1 mentor with a mentee, 2 mentee with a mentor, 3 a mentee's request waiting), "partner"
// (the other member number), "claimed" (the history numbers whose first reward was paid) and
// "gift_cnt" (gifts still allowed on the server day "gift_date"; a new day allows three again).
// The two partners' entries always change together, and the
// lobby's "MAIN_INFO" ("mentor_type", "mentor_id") follows them. The reward levels and gifts
// are the sandbox's own rows; a mentor's history has one entry per reward level its mentee has
// reached, numbered by the level.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "Clock.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kMentorLevel = 80;  // a mentor accepts from this level
constexpr int kMenteeLevel = 50;  // a request is allowed below this level
constexpr int kGiftsPerDay = 3;
constexpr std::size_t kMaxCandidates = 30;

struct RewardRow {
  int level;
  const char* firstMentor;  // paid to the mentor once the mentee reaches the level
  const char* mentor;
  const char* mentee;
};
constexpr RewardRow kRewards[] = {
    {10, "G50", "C5000", "EXP_500"},
    {20, "G100", "GACHA_5_1", "C10000"},
    {30, "C20000", "OP_15_2", "P13_3"},
    {40, "G200", "P21_10", "G100"},
};
struct GiftRow {
  int no;
  const char* code;  // its cost to the sender, given to the partner
};
constexpr GiftRow kGifts[] = {{1, "C1000"}, {2, "G10"}, {7, "P13_2"}};

json& MentorOf(Account& a) {
  json& m = a.userData["mentor"];
  if (!m.is_object()) m = json::object();
  return m;
}
int TypeOf(Account& a) { return static_cast<int>(HeldNumber(MentorOf(a), "type")); }
std::int64_t PartnerOf(Account& a) { return HeldNumber(MentorOf(a), "partner"); }
int LevelOf(const Account& a) { return static_cast<int>(HeldNumber(a.userData, "LEVEL")); }

// Sets one side of the relation and the lobby's view of it.
void SetSide(Account& a, int type, std::int64_t partner) {
  json& m = MentorOf(a);
  m["type"] = type;
  m["partner"] = partner;
  if (type != 1) m.erase("claimed");
  json& info = a.userData["MAIN_INFO"];
  if (!info.is_object()) info = json::object();
  info["mentor_type"] = type;
  info["mentor_id"] = partner;
}

Account* Find(State& s, std::int64_t no) {
  const auto it = s.accounts.find(no);
  return it == s.accounts.end() ? nullptr : &it->second;
}

// The partner when both sides name each other; else null.
Account* Partner(CommandContext& c) {
  const std::int64_t no = PartnerOf(c.account);
  Account* p = no ? Find(c.state, no) : nullptr;
  return p && PartnerOf(*p) == c.account.memberno ? p : nullptr;
}

const json* HeroByInven(const json& data, std::int64_t inven) {
  const auto heroes = data.find("invenList");
  if (heroes == data.end() || !heroes->is_array()) return nullptr;
  for (const json& h : *heroes)
    if (h.is_object() && HeldNumber(h, "INVEN_ID") == inven) return &h;
  return nullptr;
}

// The heroes of the account's current team, in slot order (at most five).
json TeamOf(const Account& a) {
  json out = json::array();
  const json& d = a.userData;
  const auto teams = d.find("teamList");
  if (teams == d.end() || !teams->is_array()) return out;
  const std::int64_t current = HeldNumber(d, "CURRENT_TEAM", 1);
  for (const json& t : *teams) {
    if (!t.is_object() || HeldNumber(t, "TEAM_ID") != current) continue;
    for (int slot = 1; slot <= 5; ++slot) {
      const std::string key = "INDEX_" + std::to_string(slot);
      const json* h = HeroByInven(d, HeldNumber(t, key.c_str()));
      if (!h) continue;
      json row = {{"ITEM_ID", HeldNumber(*h, "ITEM_ID")},
                  {"EXP", HeldNumber(*h, "EXP")},
                  {"ACTIVE_SKILL", HeldNumber(*h, "ACTIVE_SKILL", 1)},
                  {"LEADER_SKILL", HeldNumber(*h, "LEADER_SKILL", 1)},
                  {"IMAGE", HeldNumber(*h, "IMAGE", 1)},
                  {"FUSION_COUNT", HeldNumber(*h, "FUSION_COUNT")},
                  {"SKIN", HeldNumber(*h, "SKIN")}};
      for (int k = 1; k <= 4; ++k) {
        const std::string op = "OP_" + std::to_string(k);
        row[op] = HeldNumber(*h, op.c_str());
      }
      out.push_back(row);
    }
    break;
  }
  return out;
}

// The gifts still allowed today: the count of the day of the last gift, all of them on a later day.
std::int64_t GiftsLeft(const CommandContext& c, const json& m) {
  if (HeldNumber(m, "gift_date", -1) != ServerDay(c.state.clock.Now())) return kGiftsPerDay;
  return std::max<std::int64_t>(0, HeldNumber(m, "gift_cnt", kGiftsPerDay));
}

bool Claimed(Account& a, int no) {
  const json& m = MentorOf(a);
  const auto it = m.find("claimed");
  if (it == m.end() || !it->is_array()) return false;
  return std::any_of(it->begin(), it->end(), [no](const json& e) { return e.is_number_integer() && e == no; });
}

// A mentor's history: one entry per reward level the mentee has reached.
json History(CommandContext& c, Account* partner) {
  json out = json::array();
  if (TypeOf(c.account) != 1 || !partner) return out;
  for (const RewardRow& r : kRewards)
    if (LevelOf(*partner) >= r.level)
      out.push_back({{"RLEVEL", r.level}, {"NO", r.level}, {"STATUS", Claimed(c.account, r.level) ? 1 : 0}});
  return out;
}

json Main(CommandContext& c) {
  json& m = MentorOf(c.account);
  Account* partner = Partner(c);
  json answer = {{"result", 1},
                 {"mentor_type", TypeOf(c.account)},
                 {"gift_date", HeldNumber(m, "gift_date")},
                 {"gift_cnt", GiftsLeft(c, m)}};
  if (partner && (TypeOf(c.account) == 1 || TypeOf(c.account) == 2)) {
    const json& d = partner->userData;
    answer["mentor_data"] = {{"USER_ID", partner->memberno},
                             {"NAME", d.value("NAME", "")},
                             {"COLOR", HeldNumber(d, "COLOR")},
                             {"LEVEL", HeldNumber(d, "LEVEL")},
                             {"PLAY_TIME", HeldNumber(d, "PLAY_TIME")},
                             {"minvenList", TeamOf(*partner)}};
  }
  answer["mentor_rhistory"] = History(c, partner);
  json levels = json::array();
  for (const RewardRow& r : kRewards)
    levels.push_back({{"REWARD_LEVEL", r.level},
                      {"MENTOR_FREWARD", r.firstMentor},
                      {"MENTOR_REWARD", r.mentor},
                      {"MENTEE_REWARD", r.mentee}});
  answer["mentor_rlist"] = levels;
  json gifts = json::array();
  for (const GiftRow& g : kGifts) gifts.push_back({{"GIFT_NO", g.no}, {"GIFT_REWARD", g.code}});
  answer["mentor_glist"] = gifts;
  return answer;
}

const json* Representative(const json& d) {
  if (const json* h = HeroByInven(d, HeldNumber(d, "LEADER"))) return h;
  const auto heroes = d.find("invenList");
  if (heroes != d.end() && heroes->is_array())
    for (const json& h : *heroes)
      if (h.is_object()) return &h;
  return nullptr;
}

// The waiting players whose name holds the decoded "mname" (all of them for an empty one).
json ApplyList(CommandContext& c) {
  auto name = engine::crypto::Base64Decode(c.Require("mname"));
  if (!name) throw CommandError{"SERVERERROR_PARAMS", "mname is not Base64"};
  if (LevelOf(c.account) < kMentorLevel) Refuse("SERVERERROR_MENTOR_LEVEL", "mentors start at level 80");
  json list = json::array();
  for (auto& [no, a] : c.state.accounts) {
    if (no == c.account.memberno || TypeOf(a) != 3 || list.size() >= kMaxCandidates) continue;
    const json& d = a.userData;
    const std::string n = d.value("NAME", "");
    if (!name->empty() && n.find(*name) == std::string::npos) continue;
    json row = {{"USER_ID", no},
                {"NAME", n},
                {"COLOR", HeldNumber(d, "COLOR")},
                {"LEVEL", HeldNumber(d, "LEVEL")},
                {"PLAY_TIME", HeldNumber(d, "PLAY_TIME")}};
    const json none = json::object();
    const json* hp = Representative(d);
    const json& h = hp ? *hp : none;
    row["HERO_ID"] = HeldNumber(h, "ITEM_ID");
    row["HERO_EXP"] = HeldNumber(h, "EXP");
    row["HERO_ACTIVE_SKILL"] = HeldNumber(h, "ACTIVE_SKILL", 1);
    row["HERO_LEADER_SKILL"] = HeldNumber(h, "LEADER_SKILL", 1);
    row["HERO_IMAGE"] = HeldNumber(h, "IMAGE", 1);
    row["FUSION_COUNT"] = HeldNumber(h, "FUSION_COUNT");
    row["HERO_SKIN"] = HeldNumber(h, "SKIN");
    for (int k = 1; k <= 4; ++k) {
      const std::string op = "OP_" + std::to_string(k);
      row["HERO_" + op] = HeldNumber(h, op.c_str());
    }
    list.push_back(row);
  }
  return {{"result", 1}, {"mentee_list", list}};
}

// A player below level 50 with no relation asks for a mentor.
json Apply(CommandContext& c) {
  if (LevelOf(c.account) >= kMenteeLevel) Refuse("SERVERERROR_MENTEE_LEVEL", "requests are allowed below level 50");
  if (TypeOf(c.account) != 0) Refuse("SERVERERROR_MENTOR_ALREADY", "the player has a relation or a waiting request");
  SetSide(c.account, 3, 0);
  return {{"result", 1}};
}

json MentorCommandsStatus(CommandContext& c) {
  const std::int64_t mtype = WholeNumber(c.Require("mtype"), "mtype");
  const std::int64_t mid = WholeNumber(c.Require("mid"), "mid");
  if (mtype == 0) {
    if (LevelOf(c.account) < kMentorLevel) Refuse("SERVERERROR_MENTOR_LEVEL", "mentors start at level 80");
    if (TypeOf(c.account) != 0) Refuse("SERVERERROR_MENTOR_ALREADY", "the mentor has a mentee");
    Account* mentee = mid != c.account.memberno ? Find(c.state, mid) : nullptr;
    if (!mentee || TypeOf(*mentee) != 3)
      Refuse("SERVERERROR_MENTEE_NOT_WAITING", "the player is not waiting for a mentor");
    SetSide(c.account, 1, mid);
    SetSide(*mentee, 2, c.account.memberno);
    c.state.pending.accounts.insert(mid);
    return {{"result", 1}};
  }
  if (mtype == 1) {
    Account* partner = Partner(c);
    // A relation the other side has already ended: the client reloads on this reason.
    if (!partner || partner->memberno != mid)
      Refuse("SERVERERROR_MENTOR_CANCEL_TYPE ", "no partnership with that player");
    SetSide(c.account, 0, 0);
    SetSide(*partner, 0, 0);
    c.state.pending.accounts.insert(partner->memberno);
    return {{"result", 1}};
  }
  throw CommandError{"SERVERERROR_PARAMS", "mtype is 0 or 1"};
}

// The mentor's first reward of one history number, once.
json Reward(CommandContext& c) {
  const std::int64_t rno = WholeNumber(c.Require("rno"), "rno");
  Account* partner = Partner(c);
  const RewardRow* row = nullptr;
  for (const RewardRow& r : kRewards)
    if (r.level == rno) row = &r;
  if (TypeOf(c.account) != 1 || !partner || !row || LevelOf(*partner) < row->level)
    Refuse("SERVERERROR_MENTOR_REWARD_NONE", "no such reward is due");
  if (Claimed(c.account, row->level)) Refuse("SERVERERROR_MENTOR_REWARD_DONE", "the reward was claimed");
  json changes = json::object();
  if (!PayRewardCode(c.account, c.state, row->firstMentor, 1, c.state.clock.Now(), changes))
    Refuse("SERVERERROR_MENTOR_REWARD_NONE");
  json& m = MentorOf(c.account);
  if (!m["claimed"].is_array()) m["claimed"] = json::array();
  m["claimed"].push_back(row->level);
  return {{"result", 1}, {"user_data", changes}};
}

// A gift to the partner: its cost leaves the sender's stock and reaches the partner's.
json SendGift(CommandContext& c) {
  const std::int64_t gno = WholeNumber(c.Require("gno"), "gno");
  const GiftRow* gift = nullptr;
  for (const GiftRow& g : kGifts)
    if (g.no == gno) gift = &g;
  if (!gift) Refuse("SERVERERROR_MENTOR_GIFT_NONE", "no such gift");
  Account* partner = Partner(c);
  if (!partner) Refuse("SERVERERROR_MENTOR_CANCEL_TYPE ", "no partner to send to");
  json& m = MentorOf(c.account);
  const std::int64_t left = GiftsLeft(c, m);
  if (left <= 0) Refuse("SERVERERROR_MENTOR_GIFT_COUNT", "no gifts left today");
  const std::string code = gift->code;
  json changes = json::object();
  json partnerChanges = json::object();
  if (code[0] == 'C' || code[0] == 'G') {
    const char* key = code[0] == 'G' ? "GEMS" : "COINS";
    const std::int64_t cost = std::stoll(code.substr(1));
    if (HeldNumber(c.account.userData, key) < cost) Refuse("MENTOR_GIFT_NOT_ENOUGH", "the sender holds too little");
    c.account.userData[key] = HeldNumber(c.account.userData, key) - cost;
    changes[key] = c.account.userData[key];
    PayRewardCode(*partner, c.state, code, 1, c.state.clock.Now(), partnerChanges);
  } else {
    const std::vector<std::string> parts = SplitText(code, '_');
    const std::string item = parts[0];
    const int count = parts.size() > 1 ? static_cast<int>(WholeNumber(parts[1], "gift")) : 1;
    if (!TakeItem(c.account, item, count, changes)) Refuse("MENTOR_GIFT_NOT_ENOUGH", "the sender holds too little");
    GiveReward(*partner, item, count, partnerChanges);
  }
  m["gift_cnt"] = left - 1;
  m["gift_date"] = ServerDay(c.state.clock.Now());
  c.state.pending.accounts.insert(partner->memberno);
  return {{"result", 1}, {"user_data", changes}};
}

}  // namespace

void AddMentorCommands(CommandTable& table) {
  table["mentor.main.php"] = Main;
  table["mentor.get.apply.php"] = ApplyList;
  table["mentor.set.apply.php"] = Apply;
  table["mentor.set.status.php"] = MentorCommandsStatus;
  table["mentor.reward.php"] = Reward;
  table["mentor.send.gift.php"] = SendGift;
}

}  // namespace sandbox
