/*
 * Builds the defence war's command texts and reads the answers. The roster text made here is
 * handed by the caller to the start or the save, which put it into their command. The readers
 * parse first and stop on an error; after that missing numbers become 0, and only the start answer
 * has a field it cannot do without. Fields where "not sent" matters are optional and are tested
 * for before they are read.
 */
#include "net/commands/DefenceCommands.h"

#include "data/game/OpponentTeamText.h"
#include "net/CWWWConnect.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/TeamCommands.h"

namespace net::awar {

using namespace net::answer;

namespace {

int Num(const nlohmann::json& o, const char* key) { return IntOr(o, key, 0); }
std::int64_t Long(const nlohmann::json& o, const char* key) { return Int(o, key).value_or(0); }

// The order fixes what each index of `attributes` means in both answers, which differ only in the
// prefix: index 1 is read from "t_wattribute" in the main answer and from "mt_wattribute" in the
// start answer.
constexpr const char* kAttributes[5] = {"fattribute", "wattribute", "tattribute", "kattribute", "lattribute"};

}  // namespace

std::string RosterText(const std::vector<int>& ids) {
  std::string text;
  for (int t = 0; t < 3; ++t) {
    if (t > 0) text += '|';
    text += std::to_string(kRosterTeams[t]);
    text += ',';
    for (int s = 0; s < 5; ++s) {
      // Position in the flat list: team 1, place 2 is slot 7. A list shorter than the roster is
      // filled up with 0, and ids past the last slot are ignored.
      const std::size_t slot = static_cast<std::size_t>(t * 5 + s);
      text += std::to_string(slot < ids.size() ? ids[slot] : 0);
      // Slot 4 still gets its comma, so teams are parted by ",|"; slot 14 gets none because 15 is
      // not below kRosterSlots.
      if (slot + 1 < kRosterSlots) text += ',';
    }
  }
  return text;
}

std::string MainText() { return CommandText("defense.main.php"); }

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  // Num gives 0 for a missing key too, so the key is looked up first to keep "not sent" apart from
  // a real 0.
  if (Field(a, "d_point")) out.point = Num(a, "d_point");
  // "d_level" counts only as a number or a non-empty text.
  if (const nlohmann::json* v = Field(a, "d_level"); v && !(v->is_string() && v->get<std::string>().empty()))
    out.level = Num(a, "d_level");
  out.up = Num(a, "up");
  out.rank = Num(a, "d_rank");
  out.history = Long(a, "history");
  out.apoint = Num(a, "apoint");
  out.power = Num(a, "t_power");
  out.defense = Num(a, "t_defense");
  out.skill = Num(a, "t_skill");
  for (int i = 0; i < 5; ++i)
    out.attributes[static_cast<std::size_t>(i)] = Num(a, (std::string("t_") + kAttributes[i]).c_str());
  out.slot = Num(a, "t_slot");
  out.ticket = Num(a, "play_cnt");
  out.maxTicket = Num(a, "mplay_cnt");
  out.reset = Num(a, "re_cnt");
  out.maxReset = Num(a, "mre_cnt");
  out.resetPrice = Num(a, "re_price");
  out.endTime = Num(a, "end_time");
  out.playTime = Long(a, "play_time");
  out.coolTime = Num(a, "mplay_cool");
  out.now = Long(a, "now");
  out.gachaPrice = Num(a, "gacha_price");
  // The reward stays unset unless an object was sent, so its presence alone tells the caller that
  // there is one to show.
  if (const nlohmann::json* r = Field(a, "reward_data"); r && r->is_object()) {
    RewardData d;
    if (Field(*r, "rtype")) d.rtype = Num(*r, "rtype");
    d.oLevel = Num(*r, "o_level");
    d.rcnt = Num(*r, "rcnt");
    d.rse = Num(*r, "rse");
    out.reward = d;
  }
  if (Field(a, "s_detail")) out.shopDetail = Num(a, "s_detail");
  // A missing list simply leaves `gachaList` empty, since plain main answers are read here as
  // well.
  if (auto list = Texts(a, "gacha_list")) out.gachaList = std::move(*list);
  out.gachaBonus = Num(a, "gacha_bonus");
  return out;
}

std::string BonusText() { return CommandText("defense.bonus.php"); }

engine::Result<BonusAnswer> ReadBonus(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  // The values are matched by position, so their order must follow the fields of BonusAnswer.
  return BonusAnswer{Num(*answer, "bonus"), Num(*answer, "mbonus")};
}

std::string ShopText(int detail) { return CommandText("defense.shop.php").Add("s_type", 0).Add("s_detail", detail); }
std::string GachaText() { return CommandText("defense.shop.php").Add("s_type", 1).Add("s_detail", 0); }

// CommandText writes no "&" before its first pair, so this text is joined by hand and has to call
// the escaper itself. The roster's commas and bars must arrive here unescaped, or they would be
// escaped twice.
std::string StartText(const std::string& rosterText) {
  // The start opens its parameters with "&", as the game's own text does.
  return std::string("defense.start.php?&herolist_id=") + CWWWConnect::Escape(rosterText);
}

engine::Result<StartAnswer> ReadStart(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  // The one required field is read before the rest, so an answer without a team ends here.
  auto team = NeedText(a, "md_team");
  if (!team) return engine::Error{team.error()};
  StartAnswer out;
  out.team = std::move(*team);
  out.power = Num(a, "mt_power");
  out.defense = Num(a, "mt_defense");
  out.skill = Num(a, "mt_skill");
  for (int i = 0; i < 5; ++i)
    out.attributes[static_cast<std::size_t>(i)] = Num(a, (std::string("mt_") + kAttributes[i]).c_str());
  out.userId = Long(a, "muid");
  // The name is unescaped at this point; callers must not do it again.
  out.name = OpponentTeamText::UnescapeName(TextOr(a, "mname"));
  out.color = Num(a, "mcolor");
  out.level = Num(a, "mlevel");
  out.point = Num(a, "md_point");
  out.grade = Num(a, "md_level");
  return out;
}

std::string SaveText(const std::string& rosterText) { return net::team::StageSaveText(0, rosterText); }

}  // namespace net::awar
