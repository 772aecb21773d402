/*
 * Turns a reward code such as "C500" or "P12_3" into a look: a rule, an icon, a count text and,
 * for some kinds, an id and an amount. DayRewardLook finds the first matching prefix in kRules and
 * fills the look for it. StampRewardLook takes that result and swaps icons or drops counts for the
 * stamp slot, but reads gacha codes by itself. The functions keep no state and draw nothing;
 * callers such as EventRewardItem apply the look.
 */
#include "events/calendar/RewardCellRules.h"

#include <array>
#include <span>

namespace events {

namespace {

// The calendar cell's prefixes in the order they are tested; the code equal to "OP" is tested
// before this table, which gives the same order since no earlier row reads a code "OP".
constexpr std::array<RewardCodeRule, 12> kRules = {{
    {"C", RewardKind::COIN},
    {"GACHA", RewardKind::GACHA},
    {"G", RewardKind::GEM},
    {"S", RewardKind::STAMINA},
    {"JGACHA", RewardKind::PIECE_GACHA},
    {"RGACHA", RewardKind::PIECE_GACHA},
    {"EGACHA", RewardKind::PIECE_GACHA},
    {"J", RewardKind::HERO_PIECE},
    {"OP_", RewardKind::OPTION_PACK},
    {"O", RewardKind::OPTION},
    {"P", RewardKind::ITEM},
    {"H", RewardKind::HERO},
}};

// The part after the first "_"; empty without one.
std::string AfterUnderscore(std::string_view code) {
  const auto at = code.find('_');
  return at == std::string_view::npos ? std::string() : std::string(code.substr(at + 1));
}

// "P12_3" gives "P12". Without an underscore, find returns npos and substr keeps the whole code.
std::string BeforeUnderscore(std::string_view code) { return std::string(code.substr(0, code.find('_'))); }

RewardCellLook Etc(RewardCellRule rule, const char* icon, std::string count) {
  RewardCellLook l;
  l.rule = rule;
  l.icon = RewardCellIcon::ETC;
  l.etcIcon = icon;
  l.SetCount(std::move(count));
  return l;
}

// The stamp slot's gacha icons by the number after "GACHA_".
RewardCellLook StampGacha(const std::string& n) {
  RewardCellLook l;
  l.rule = RewardCellRule::GACHA;
  // The stamp slot shows a gacha without a count, since the number after the underscore picks the
  // icon here.
  l.SetCount(std::string());
  auto item = [&](int id) {
    l.icon = RewardCellIcon::ITEM;
    l.id = id;
  };
  auto etc = [&](const char* name) {
    l.icon = RewardCellIcon::ETC;
    l.etcIcon = name;
  };
  // The numbers are compared as text, so "05" does not match "5". An empty or unlisted number ends
  // at the hero icon.
  if (n == "5" || n == "3") item(95);
  else if (n == "32") item(100);
  else if (n == "35") etc("u2");
  else if (n == "6" || n == "27") item(99);
  else if (n == "28" || n == "29") item(96);
  else if (n == "126") item(126);
  else if (n == "34") item(501);
  else if (n == "36") item(502);
  else if (n == "37") etc("gacha_bless");
  else if (n == "39") etc("gacha_forest");
  else if (n == "40") etc("gacha_demonoid");
  else if (n == "128" || n == "129" || n == "130" || n == "131" || n == "132") etc("00_col_gg");
  else if (n == "133" || n == "134" || n == "135" || n == "136" || n == "137") etc("00_col_bb");
  else etc("00_hero_icon");
  return l;
}

const char* StampPackIcon(const std::string& n) {
  if (n == "102") return "item_cardpack_p";
  if (n == "103") return "item_cardpack_p56";
  if (n == "13") return "item_cardpack46";
  if (n == "19") return "item_cardpack15";
  // Pack numbers without an icon of their own share the plain card pack.
  return "item_cardpack";
}

}  // namespace

RewardCellLook DayRewardLook(std::string_view code) {
  RewardCellLook l;
  // An empty code, like one that matches no row further down, returns the look as constructed.
  if (code.empty()) return l;
  if (code == "OP") {
    l.rule = RewardCellRule::OP_EXACT;
    l.icon = RewardCellIcon::KEEP;
    return l;
  }
  // The first row whose prefix the code starts with; the amount kinds need no more than that,
  // the id kinds are read by that one row.
  const RewardCodeRule* row = nullptr;
  // The first match wins, so the order of the rows matters: "GACHA_5" must meet GACHA before G,
  // and "OP_3" must meet OP_ before O. Moving a short prefix up would swallow the longer ones.
  for (const RewardCodeRule& r : kRules)
    if (code.starts_with(r.prefix)) {
      row = &r;
      break;
    }
  if (!row) return l;
  const std::string_view p = row->prefix;
  if (p == "C" || p == "G" || p == "S") {
    // These three have one-letter prefixes and no underscore: "C500" leaves "500", which is shown
    // as "x500" and kept as the amount.
    const std::string rest(code.substr(1));
    l = Etc(p == "C"   ? RewardCellRule::COIN
            : p == "G" ? RewardCellRule::GEM
                       : RewardCellRule::STAMINA,
            p == "C"   ? "00_coin_icon"
            : p == "G" ? "00_gem_icon"
                       : "00_stam_icon",
            "x" + rest);
    l.amount = rest;
    return l;
  }
  // In a day cell the number after the underscore is shown as a count, so "GACHA_5" reads "x5";
  // the stamp slot uses the same number to choose an icon.
  if (p == "GACHA") return Etc(RewardCellRule::GACHA, "00_hero_icon", "x" + AfterUnderscore(code));
  if (p == "JGACHA") return Etc(RewardCellRule::JGACHA, "item_piece", "x1");
  if (p == "RGACHA") return Etc(RewardCellRule::RGACHA, "item_piece_rare", "x1");
  if (p == "EGACHA") return Etc(RewardCellRule::EGACHA, "item_piece_event", "x1");
  if (p == "OP_") return Etc(RewardCellRule::OP_PACK, "item_cardpack", "x" + AfterUnderscore(code));
  // The span holds just the matched row, so the parser cannot settle on a different prefix than
  // the loop did.
  const RewardCode r = RewardCode::Parse(code, std::span<const RewardCodeRule>(row, 1));
  l.id = static_cast<int>(r.id);
  if (p == "J") {
    l.rule = RewardCellRule::PIECE;
    l.icon = RewardCellIcon::PIECE;
    l.amount = AfterUnderscore(code);
    l.SetCount("x" + l.amount);
    l.size = 56;
  } else if (p == "O") {
    l.rule = RewardCellRule::OPTION;
    l.icon = RewardCellIcon::OPTION;
    l.SetCount(std::string());
  } else if (p == "P") {
    l.rule = RewardCellRule::ITEM;
    l.icon = RewardCellIcon::ITEM;
    // For "P12_3" the amount is "3", the count "x3" and the head "P12".
    l.amount = AfterUnderscore(code);
    l.SetCount("x" + l.amount);
    l.head = BeforeUnderscore(code);
  } else {
    l.rule = RewardCellRule::HERO;
    l.icon = RewardCellIcon::HERO;
    l.SetCount("x1");
  }
  return l;
}

// Starts from the day's look and changes only what the stamp slot shows differently. "OP_102"
// keeps its rule but takes the icon item_cardpack_p and loses its count.
RewardCellLook StampRewardLook(std::string_view code) {
  // A gacha's own icons first, without the day's reading.
  if (code.starts_with("GACHA")) return StampGacha(AfterUnderscore(code));
  RewardCellLook l = DayRewardLook(code);
  switch (l.rule) {
    case RewardCellRule::GACHA: return StampGacha(AfterUnderscore(code));
    case RewardCellRule::OP_EXACT:
      l.icon = RewardCellIcon::ETC;
      l.etcIcon = "item_cardpack";
      l.SetCount(std::string());
      break;
    case RewardCellRule::OP_PACK:
      l.etcIcon = StampPackIcon(AfterUnderscore(code));
      l.SetCount(std::string());
      break;
    case RewardCellRule::ITEM:
      // A single item needs no number: "P12_1" shows none, while "P12_3" keeps "x3".
      if (l.amount == "1") l.SetCount(std::string());
      break;
    case RewardCellRule::HERO: l.SetCount(std::string()); break;
    // The remaining kinds keep the day's look, count included, so "C500" still shows "x500".
    default: break;
  }
  return l;
}

}  // namespace events
