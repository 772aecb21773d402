#include "data/rules/RewardCode.h"

#include <charconv>
#include <string>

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

}  // namespace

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
