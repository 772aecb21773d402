/*
 * Turns an offer's item code into a kind and its numbers by walking a table of prefixes, where
 * each row has a small reader that cuts the code apart. A code that no row matches comes back as
 * the default GoblinItem: kind None, zero numbers, empty text.
 */
#include "shop/offers/GoblinItem.h"

#include "data/rules/CUtils.h"

namespace shop {

namespace {

// The text after the first "_" (empty when there is none).
std::string AfterUnderscore(const std::string& code) {
  const auto cut = code.find('_');
  return cut == std::string::npos ? std::string() : code.substr(cut + 1);
}

struct Rule {
  const char* prefix;
  GoblinItemKind kind;
  void (*read)(const std::string& code, GoblinItem& out);
};

const Rule kRules[] = {
    {"H", GoblinItemKind::Hero, [](const std::string& c, GoblinItem& o) { o.id = CUtils::ParseInt(c.substr(1)); }},
    {"OP", GoblinItemKind::OptionPack,
     [](const std::string& c, GoblinItem& o) { o.id = CUtils::ParseInt(AfterUnderscore(c)); }},
    {"O", GoblinItemKind::OptionCard,
     [](const std::string& c, GoblinItem& o) {
       o.idText = c.substr(1);
       o.id = CUtils::ParseInt(o.idText);
     }},
    {"J", GoblinItemKind::Piece,
     [](const std::string& c, GoblinItem& o) {
       // "J12_30" has its underscore at 3, so the id is the 2 characters "12" and the count is 30.
       // Without an underscore the id runs to the end of the code.
       const auto cut = c.find('_');
       o.id = CUtils::ParseInt(c.substr(1, cut == std::string::npos ? std::string::npos : cut - 1));
       o.count = CUtils::ParseInt(AfterUnderscore(c));
     }},
    {"WGACHA", GoblinItemKind::WeaponDraw,
     [](const std::string& c, GoblinItem& o) { o.id = CUtils::ParseInt(AfterUnderscore(c)); }},
    {"W", GoblinItemKind::Weapon,
     [](const std::string& c, GoblinItem& o) {
       // "W7@3" gives id 7 and level 3; with no "@" the id runs to the end and the level is 0.
       const auto at = c.find('@');
       o.id = CUtils::ParseInt(c.substr(1, at == std::string::npos ? std::string::npos : at - 1));
       o.level = at == std::string::npos ? 0 : CUtils::ParseInt(c.substr(at + 1));
     }},
};

}  // namespace

GoblinItem ReadGoblinItem(const std::string& code) {
  GoblinItem out;
  // rfind from position 0 matches at the start of the code alone, so a prefix further in does not
  // count.
  for (const Rule& r : kRules)
    if (code.rfind(r.prefix, 0) == 0) {
      out.kind = r.kind;
      r.read(code, out);
      return out;
    }
  return out;
}

const char* GoblinItemPrefix(GoblinItemKind kind) {
  for (const Rule& r : kRules)
    if (r.kind == kind) return r.prefix;
  return "";
}

}  // namespace shop
