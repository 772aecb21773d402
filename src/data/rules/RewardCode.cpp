#include "data/rules/RewardCode.h"

#include <charconv>
#include <string>
#include <vector>

#include "data/rules/CUtils.h"

namespace {

// A field of decimal digits that fits an int; nothing for an empty, signed, spaced or longer
// field.
bool ReadField(std::string_view field, int& out) {
  if (field.empty()) return false;
  for (const char c : field)
    if (c < '0' || c > '9') return false;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
  return ec == std::errc() && end == field.data() + field.size();
}

// The fields of a text split at "_" (an empty text gives one empty field).
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto sep = text.find('_');
    out.push_back(text.substr(0, sep));
    if (sep == std::string_view::npos) return out;
    text = text.substr(sep + 1);
  }
}

}  // namespace

constexpr RewardCodeRule kStandardRules[] = {
    {"STAMINA_", RewardKind::STAMINA},
    {"JGACHA", RewardKind::PIECE_GACHA},
    {"RGACHA", RewardKind::PIECE_GACHA},
    {"EGACHA", RewardKind::PIECE_GACHA},
    {"WGACHA", RewardKind::GACHA},
    {"GACHA_", RewardKind::GACHA},
    {"EBOX", RewardKind::GACHA},
    {"EXP", RewardKind::EXP},
    {"OP", RewardKind::OPTION_PACK},
    {"C", RewardKind::COIN},
    {"G", RewardKind::GEM},
    {"F", RewardKind::FRIENDSHIP},
    {"P", RewardKind::ITEM, true},
    {"J", RewardKind::HERO_PIECE, true},
    {"H", RewardKind::HERO, true},
    {"O", RewardKind::OPTION, true},
    {"W", RewardKind::WEAPON, true},
};

std::span<const RewardCodeRule> RewardCode::StandardRules() { return kStandardRules; }

RewardCode RewardCode::Parse(std::string_view code) { return Parse(code, kStandardRules); }

RewardCode RewardCode::Parse(std::string_view code, std::span<const RewardCodeRule> rules) {
  RewardCode r;
  if (code.empty()) return r;
  const RewardCodeRule* rule = nullptr;
  for (const RewardCodeRule& row : rules) {
    if (code.substr(0, row.prefix.size()) == row.prefix) {
      rule = &row;
      break;
    }
  }
  if (!rule) return r;
  r.kind = rule->kind;
  r.prefix = std::string(rule->prefix.empty() ? code.substr(0, 1) : rule->prefix);
  const std::string_view rest = code.substr(r.prefix.size());
  const std::vector<std::string_view> fields = SplitFields(rest);
  // The first non-empty field, for the forms that may put a "_" after their prefix.
  std::size_t filled = 0;
  while (filled + 1 < fields.size() && fields[filled].empty()) ++filled;
  // Where the id of an id kind is read; a code that names no count counts 1 in the loose
  // reading, nothing in the strict one (but for a hero or a card, which name one thing).
  const std::size_t first = rule->idAfterPrefix ? 0 : filled;
  const bool oneThing = r.kind == RewardKind::HERO || r.kind == RewardKind::OPTION;
  const std::int64_t noCount = rule->idAfterPrefix && !oneThing ? 0 : 1;
  switch (r.kind) {
    case RewardKind::COIN:
    case RewardKind::GEM:
    case RewardKind::FRIENDSHIP:
    case RewardKind::EXP:
    case RewardKind::STAMINA: r.count = CUtils::ParseLong(fields[filled]); break;
    case RewardKind::OPTION_PACK:
      r.count = 1;
      if (!rest.empty() && rest[0] == '_') r.detail = std::string(rest.substr(1));
      break;
    case RewardKind::GACHA:
    case RewardKind::PIECE_GACHA:
      r.count = 1;
      r.id = CUtils::ParseLong(fields[filled]);
      break;
    case RewardKind::WEAPON: {
      const auto at = fields[0].find('@');
      r.id = CUtils::ParseLong(fields[0].substr(0, at));
      r.grade = at == std::string_view::npos ? 0 : CUtils::ParseInt(fields[0].substr(at + 1));
      r.count = fields.size() > 1 ? CUtils::ParseLong(fields[1]) : noCount;
      break;
    }
    default:
      r.id = CUtils::ParseLong(fields[first]);
      r.count = first + 1 < fields.size() ? CUtils::ParseLong(fields[first + 1]) : noCount;
      break;
  }
  return r;
}

engine::Result<WeaponRewardCode> WeaponRewardCode::Parse(std::string_view code) {
  const auto fail = [code] { return engine::Error{"not a weapon code: '" + std::string(code) + "'"}; };
  if (code.empty() || code.front() != 'W') return fail();
  std::string_view rest = code.substr(1);
  int fields[3] = {0, 0, -1};
  std::size_t n = 0;
  for (;;) {
    if (n == 3) return fail();  // a fourth field
    const auto at = rest.find('@');
    if (!ReadField(rest.substr(0, at), fields[n])) return fail();
    ++n;
    if (at == std::string_view::npos) break;
    rest = rest.substr(at + 1);
  }
  if (n < 2) return fail();  // a hero without a level
  WeaponRewardCode r;
  r.nHeroId = fields[0];
  r.nLevel = fields[1];
  r.nWeaponId = fields[2];
  return r;
}

UniqueWeapon WeaponRewardCode::ToDisplayWeapon() const {
  UniqueWeapon w;
  w.nId = nWeaponId;
  w.nHeroId = nHeroId;
  w.nLevel = nLevel;
  w.nMainType = 99;
  w.isView = true;
  return w;
}
