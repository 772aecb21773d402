/*
 * Turns separator-based team texts into HeroInfo records and writes teams back as text. Reading
 * runs in steps: Cut splits the text at "#", "|" and ",", the fields are gathered by position into
 * a HeroValues, and Build passes them to the game manager, which makes the hero. Layouts place
 * their fields differently, so a reader maps its positions before calling Build. Records below a
 * layout's minimum length give no hero, and optional trailing fields are read only from records
 * long enough to hold them. The name helpers at work on player names strip colour marks and decode
 * backslash escapes.
 */
#include "data/game/OpponentTeamText.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Utf8.h"

namespace {

// These are record lengths, not indexes: the skin count at index 10 needs 11 fields, and the sub
// stats at 11 to 13 need 14.
constexpr std::size_t kHeroFields = 10;  // id to option card 4
constexpr std::size_t kSkinFields = 11;  // with the skin count
constexpr std::size_t kSubFields = 14;   // with the three sub stats
constexpr int kSkyPlaces = 9;
constexpr int kSancPlaces = 5;

// A missing field reads 0, so a caller that must tell "absent" from "zero" checks the record
// length first.
int Num(const std::vector<std::string_view>& f, std::size_t i) { return i < f.size() ? CUtils::ParseInt(f[i]) : 0; }

// The long hero-record form for values already in the opponent layout's order.
struct HeroValues {
  int id = 0, level = 0, fusion = 0, type = 0, active = 0, leader = 0;
  int options[4] = {0, 0, 0, 0};
  int skin = 0, sub1 = 0, sub3 = 0;
  // Points into the text being read, so a HeroValues must not outlive that text; Build makes the
  // owned copy.
  std::string_view sub2;
};

// The manager takes skin before type, unlike the order in the texts. Nearly all arguments are
// plain numbers, so a swapped pair would still compile.
HeroInfo Build(const HeroValues& v) {
  // The texts name heroes of the player-hero table, never enemy designs.
  return CGameManager::Instance().GenerateHeroInfoData(v.id, v.level, v.fusion, v.skin, v.type, v.active, v.leader,
                                                       true, v.options[0], v.options[1], v.options[2], v.options[3],
                                                       v.sub1, std::string(v.sub2), v.sub3);
}

// Where a layout keeps the skin count and the three sub-stats, and the record lengths from which
// it holds them; both layouts share their first ten values (design id to option card 4).
struct Layout {
  // Indexes on this line, minimum lengths on the next. The guild-war layout {13, 14, 14, 17} has
  // its skin at index 13 and its sub stats at 14 to 16.
  std::size_t skin, sub;
  std::size_t skinFields, subFields;
};

HeroValues ValuesOf(const std::vector<std::string_view>& f, const Layout& l) {
  HeroValues v;
  v.id = Num(f, 0);
  v.level = Num(f, 1);
  v.fusion = Num(f, 2);
  v.type = Num(f, 3);
  v.active = Num(f, 4);
  v.leader = Num(f, 5);
  for (std::size_t i = 0; i < 4; ++i) v.options[i] = Num(f, 6 + i);
  if (f.size() >= l.skinFields) v.skin = Num(f, l.skin);
  // The three sub stats are taken together or not at all. The direct index below depends on this
  // check, so subFields must be at least sub + 3.
  if (f.size() >= l.subFields) {
    v.sub1 = Num(f, l.sub);
    v.sub2 = f[l.sub + 1];
    v.sub3 = Num(f, l.sub + 2);
  }
  return v;
}

// Tests only the field count, not the id; callers that care about unknown or empty heroes check
// the id themselves.
std::optional<HeroValues> OpponentValues(std::string_view entry) {
  const std::vector<std::string_view> f = OpponentTeamText::Cut(entry, ',');
  if (f.size() < kHeroFields) return std::nullopt;
  return ValuesOf(f, {10, 11, kSkinFields, kSubFields});
}

// The sky and Sanc reading: the last piece of the hero part is never a hero (the server ends
// the part with "|"), entries keep their places, a level below 1 reads 1, mana 0 without "#".
PlacedTeam ReadPlaced(std::string_view text, int nPlaces) {
  PlacedTeam team;
  team.places.resize(static_cast<std::size_t>(nPlaces));
  const std::vector<std::string_view> entries = OpponentTeamText::Entries(text);
  // Entries returns at least one piece, so the subtraction cannot wrap. "a|b|" cuts into three
  // pieces, of which two are read.
  const std::size_t read = std::min(entries.size() - 1, static_cast<std::size_t>(nPlaces));
  for (std::size_t i = 0; i < read; ++i) {
    std::optional<HeroValues> v = OpponentValues(entries[i]);
    if (!v) continue;
    // Must come before Build, which takes the level as an input.
    v->level = std::max(v->level, 1);
    team.places[i] = Build(*v);
  }
  team.nMana = OpponentTeamText::Mana(text).value_or(0);
  return team;
}

// Four hex digits at pos, or nothing.
std::optional<char32_t> Hex4(std::string_view s, std::size_t pos) {
  if (pos + 4 > s.size()) return std::nullopt;
  char32_t v = 0;
  for (std::size_t i = pos; i < pos + 4; ++i) {
    const char c = s[i];
    // Each digit shifts the earlier ones up four bits, so "00e9" ends as 0xE9.
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<char32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') v |= static_cast<char32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= static_cast<char32_t>(c - 'A' + 10);
    else return std::nullopt;
  }
  return v;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

// Keeps empty pieces and returns at least one: "a||b" gives three, "a|" gives "a" and an empty
// one, and an empty text gives one empty piece. Callers rely on this when they use the first piece
// or drop the last unchecked. The pieces are views into the text.
std::vector<std::string_view> OpponentTeamText::Cut(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::string_view> OpponentTeamText::Entries(std::string_view text) {
  // Without a "#", find returns npos and substr keeps the whole text.
  return Cut(text.substr(0, text.find('#')), '|');
}

// Reads the number between the first "#" and the next one or the end, so "...#120#5" gives 120. No
// "#" gives nothing, which lets each caller choose its own default.
std::optional<int> OpponentTeamText::Mana(std::string_view text) {
  const std::size_t hash = text.find('#');
  if (hash == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(hash + 1);
  return CUtils::ParseInt(rest.substr(0, rest.find('#')));
}

std::optional<HeroInfo> OpponentTeamText::ReadHero(std::string_view entry) {
  const std::optional<HeroValues> v = OpponentValues(entry);
  if (!v) return std::nullopt;
  return Build(*v);
}

// Entries that are too short are dropped and the rest close up, so an index in heroList is not a
// team place. The empty piece after a closing "|" disappears the same way. The list is set even
// when no hero was read.
DefenderInfo OpponentTeamText::ReadStartDefender(const OpponentMatchData& match) {
  DefenderInfo d;
  d.nUserId = match.nUserId;
  d.isNPC = false;
  d.strName = ColoredPlayerName(match.strName, match.nColor);
  // The default, replaced further down only when the team text has a "#".
  d.nMana = 100;
  d.nLevel = match.nLevel;
  d.nShieldTime = 0;
  d.nItems = 0;
  d.nCoins = 0;
  d.nArenaGrade = match.nArenaLevel;
  d.nArenaStar = match.nArenaStar;
  d.nArenaRank = match.nArenaRank;
  auto heroes = std::make_shared<std::vector<HeroInfo>>();
  const std::vector<std::string_view> entries = Entries(match.strTeam);
  heroes->reserve(entries.size());
  for (std::string_view entry : entries)
    if (std::optional<HeroInfo> hero = ReadHero(entry)) heroes->push_back(std::move(*hero));
  d.heroList = std::move(heroes);
  if (const std::optional<int> mana = Mana(match.strTeam)) d.nMana = *mana;
  return d;
}

PlacedTeam OpponentTeamText::ReadSkyLineUp(std::string_view text) { return ReadPlaced(text, kSkyPlaces); }

PlacedTeam OpponentTeamText::ReadSancSlots(std::string_view text) { return ReadPlaced(text, kSancPlaces); }

// The row has exactly nThumbs places, a negative count reading as 0. A short or missing entry
// leaves its own place empty, so later thumbs do not shift. Unlike ReadPlaced, this also reads the
// last piece and leaves the level as sent.
std::vector<std::optional<HeroInfo>> OpponentTeamText::ReadRankingRow(std::string_view text, int nThumbs) {
  std::vector<std::optional<HeroInfo>> row(static_cast<std::size_t>(std::max(nThumbs, 0)));
  const std::vector<std::string_view> entries = Entries(text);
  for (std::size_t i = 0; i < row.size() && i < entries.size(); ++i) row[i] = ReadHero(entries[i]);
  return row;
}

std::vector<HeroInfo> OpponentTeamText::ReadEventRent(std::string_view text) {
  std::vector<HeroInfo> table;
  for (std::string_view entry : Cut(text, '|')) {
    const std::vector<std::string_view> f = Cut(entry, ',');
    // Nine is the five leading values plus four option cards; without a type field, this layout
    // needs one field fewer than the opponent layout.
    if (f.size() < 9) continue;
    // No type field: the skill levels and option cards sit one place earlier; field 9 is unread.
    HeroValues v;
    v.id = Num(f, 0);
    v.level = Num(f, 1);
    v.fusion = Num(f, 2);
    v.type = 1;
    v.active = Num(f, 3);
    v.leader = Num(f, 4);
    for (std::size_t i = 0; i < 4; ++i) v.options[i] = Num(f, 5 + i);
    if (f.size() >= kSkinFields) v.skin = Num(f, 10);
    if (f.size() >= kSubFields) {
      v.sub1 = Num(f, 11);
      v.sub2 = f[12];
      v.sub3 = Num(f, 13);
    }
    HeroInfo hero = Build(v);
    // Replaces the id set by Build: hero 614 gets -614. The lookup below uses this as its key, so
    // it must be set first.
    hero.nId = -hero.nHeroId;
    auto same = std::find_if(table.begin(), table.end(), [&](const HeroInfo& h) { return h.nId == hero.nId; });
    // A repeated hero overwrites the earlier one in its place, so the last entry wins and the
    // table holds one record per hero id.
    if (same != table.end()) *same = std::move(hero);
    else table.push_back(std::move(hero));
  }
  return table;
}

// Team 3 with ids 11 and 12 followed by team 4 with none gives "3,11,12|4".
std::string OpponentTeamText::WriteTeamLists(const std::vector<TeamListEntry>& teams) {
  std::string out;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    if (t) out += '|';
    out += std::to_string(teams[t].nTeamId);
    for (int id : teams[t].ids) {
      out += ',';
      out += std::to_string(id);
    }
  }
  return out;
}

// Writes six entries whatever the size of slots, each closed by "|", then "#" and the mana. The 14
// fields follow the opponent layout, so ReadHero can read an entry back.
std::string OpponentTeamText::WriteTestArenaTeam(const std::vector<HeroInfo>& slots, int nMana) {
  std::string out;
  auto add = [&out](int v) {
    out += std::to_string(v);
    out += ',';
  };
  for (std::size_t i = 0; i < 6; ++i) {
    // Static so that the reference below can bind to it without copying a hero; missing slots are
    // written with its default values.
    static const HeroInfo kEmpty;
    const HeroInfo& h = i < slots.size() ? slots[i] : kEmpty;
    for (int v : {h.nHeroId, h.nLevel, h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1,
                  h.nOption2, h.nOption3, h.nOption4, h.nSkinCount, h.nSubStat1})
      add(v);
    out += h.strSubStat2;
    out += ',';
    out += std::to_string(h.nSubStat3);
    out += '|';
  }
  out += '#';
  out += std::to_string(nMana);
  return out;
}

namespace {

constexpr std::size_t kGuildWarSlots = 5;
constexpr std::size_t kGuildWarMinValues = 13;   // up to the owner's mana
constexpr std::size_t kGuildWarSkinValues = 14;  // with the skin count
constexpr std::size_t kGuildWarSubValues = 17;   // with the three sub stats

// A sub stat text that would break the record's separators cannot be sent as it stands.
std::string_view SafeSubStat(std::string_view text) {
  // An empty text still fills its field, so the record keeps its 17 fields and the rental end
  // stays at index 16.
  return text.find_first_of(",|#") == std::string_view::npos ? text : std::string_view{};
}

}  // namespace

float GuildWarGauge::LifeOf(int floor, int closedFloor, std::size_t k) const {
  if (nFloor == 0 || floor != closedFloor + 1 || floor != nFloor) return 1.0f;
  return k < lives.size() ? lives[k] : 1.0f;
}

// Writes five records with "|" between them and none at the end. Team cost and mana are repeated
// in each record, empty slots included, so ReadGuildWarRecord finds them in whichever one it
// reads.
std::string OpponentTeamText::WriteGuildWarTeam(const std::vector<HeroInfo>& slots, int nTeamCost, int nMana) {
  std::string out;
  for (std::size_t i = 0; i < kGuildWarSlots; ++i) {
    static const HeroInfo kEmpty;
    // A slot without a hero id is replaced as a whole, so none of its leftover values reach the
    // text.
    const HeroInfo& h = i < slots.size() && slots[i].nHeroId > 0 ? slots[i] : kEmpty;
    if (i > 0) out += '|';
    for (int v : {h.nHeroId, h.nLevel, h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1,
                  h.nOption2, h.nOption3, h.nOption4, h.nId, nTeamCost, nMana, h.nSkinCount, h.nSubStat1}) {
      out += std::to_string(v);
      out += ',';
    }
    out += SafeSubStat(h.strSubStat2);
    out += ',';
    out += std::to_string(h.nSubStat3);
  }
  return out;
}

GuildWarRecord OpponentTeamText::ReadGuildWarRecord(std::string_view record) {
  GuildWarRecord r;
  const std::vector<std::string_view> f = Cut(record, ',');
  if (f.size() < kGuildWarMinValues) return r;
  r.isValid = true;
  r.nTeamCost = Num(f, 11);
  r.nMana = Num(f, 12);
  const HeroValues v = ValuesOf(f, {13, 14, kGuildWarSkinValues, kGuildWarSubValues});
  // An empty slot: the record is valid and carries cost and mana, but no hero.
  if (v.id <= 0) return r;
  HeroInfo hero = Build(v);
  // Puts back the inventory id from the text in place of the one Build gave.
  hero.nId = Num(f, 10);
  r.hero = std::move(hero);
  return r;
}

std::vector<GuildWarRecord> OpponentTeamText::ReadGuildWarTeam(std::string_view text) {
  std::vector<GuildWarRecord> records;
  // Cut would turn an empty text into one piece, and so into one record that stands for nothing.
  if (text.empty()) return records;
  // Records that are too short are kept as well, so an index here is still the slot number.
  for (std::string_view record : Cut(text, '|')) records.push_back(ReadGuildWarRecord(record));
  return records;
}

// Text "2#0.5|1" reads as floor 2 with lives 0.5 and 1. Without a positive revision or a "#", the
// gauge comes back as constructed.
GuildWarGauge OpponentTeamText::ReadGuildWarGauge(std::string_view text, int nRevision) {
  GuildWarGauge g;
  const std::size_t hash = text.find('#');
  if (nRevision <= 0 || text.empty() || hash == std::string_view::npos) return g;
  g.nFloor = CUtils::ParseInt(text.substr(0, hash));
  const std::string_view rest = text.substr(hash + 1);
  // Cutting an empty rest would add one life parsed from nothing; with no lives, LifeOf falls back
  // to 1.0.
  if (!rest.empty())
    for (std::string_view piece : Cut(rest, '|')) g.lives.push_back(CUtils::ParseFloat(piece));
  return g;
}

// Removes "[-]" and "[" plus six hex digits plus "]", so "[FF0000]Bob[-]" becomes "Bob". Other
// brackets, as in "[abc]", stay.
std::string OpponentTeamText::StripColorMarks(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    if (name[i] == '[') {
      if (name.substr(i, 3) == "[-]") {
        i += 3;
        continue;
      }
      // The bound comes first because name[i + 7], the closing bracket of an eight-character mark,
      // must exist before it is read.
      if (i + 7 < name.size() && name[i + 7] == ']' &&
          std::all_of(name.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      name.begin() + static_cast<std::ptrdiff_t>(i) + 7, IsHex)) {
        i += 8;
        continue;
      }
    }
    out += name[i++];
  }
  return out;
}

namespace {

// A character an unescape would make invisible or layout-changing: C0 and C1 controls and DEL.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// One to three octal digits at pos (their count in `used`); the value keeps its low eight bits.
std::optional<char32_t> Octal(std::string_view s, std::size_t pos, std::size_t& used) {
  // Three digits can reach 511, hence the mask at the end: "501" is 321, which keeps 65.
  char32_t v = 0;
  used = 0;
  while (used < 3 && pos + used < s.size() && s[pos + used] >= '0' && s[pos + used] <= '7')
    v = v * 8 + static_cast<char32_t>(s[pos + used++] - '0');
  if (used == 0) return std::nullopt;
  return v & 0xFF;
}

// Two hex digits at pos, or nothing.
std::optional<char32_t> Hex2(std::string_view s, std::size_t pos) {
  if (pos + 2 > s.size() || !IsHex(s[pos]) || !IsHex(s[pos + 1])) return std::nullopt;
  const auto digit = [](char c) -> char32_t {
    // Both characters passed IsHex, so anything above '9' is a letter, and setting bit 0x20 makes
    // it lower case.
    return static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  };
  return digit(s[pos]) * 16 + digit(s[pos + 1]);
}

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

std::string OpponentTeamText::UnescapeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const char c = name[i];
    // A backslash at the very end has nothing to escape and is kept.
    if (c != '\\' || i + 1 >= name.size()) {
      out += c;
      ++i;
      continue;
    }
    const char e = name[i + 1];
    std::optional<char32_t> cp;
    std::size_t used = 0;  // characters of the escape, its backslash included
    if (e == 'u') {
      cp = Hex4(name, i + 2);
      used = 6;
      if (cp && *cp >= 0xD800 && *cp <= 0xDBFF) {
        // A high surrogate counts only with its low half right after it.
        const std::optional<char32_t> low = name.substr(i + 6, 2) == "\\u" ? Hex4(name, i + 8)
                                                                           : std::optional<char32_t>{};
        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          used = 12;
        } else {
          cp.reset();
        }
      } else if (cp && *cp >= 0xDC00 && *cp <= 0xDFFF) {
        // A low half with no high half before it is no character, so the escape stays as text.
        cp.reset();
      }
    } else if (e == 'x') {
      cp = Hex2(name, i + 2);
      used = 4;
    } else if (e >= '0' && e <= '7') {
      cp = Octal(name, i + 1, used);
      // Octal counts only its digits; this adds the backslash.
      ++used;
    } else if (static_cast<unsigned char>(e) < 0x80 && !IsWordChar(e)) {
      // Any other ASCII character that is no letter, digit or "_" stands for itself ("\"",
      // "\\", "\/", "\.", "\ ").
      cp = static_cast<char32_t>(e);
      used = 2;
    }
    // Letters name control characters ("\n", "\t", "\a", "\cX") or nothing; they, a malformed
    // escape and one that names a control character stay as text.
    if (!cp || IsControl(*cp)) {
      out += c;
      ++i;
      continue;
    }
    engine::ui::AppendUtf8(out, *cp);
    i += used;
  }
  return out;
}

// Stripping comes first, since doing it after the colouring would also remove any marks the
// colouring adds.
std::string OpponentTeamText::ColoredPlayerName(std::string_view name, int nColor) {
  return CUtils::GetColoredName(StripColorMarks(name), nColor);
}

// Heroes close up when an entry is skipped. minFields can raise the required length but not lower
// it below ten.
std::vector<HeroInfo> OpponentTeamText::ReadHeroEntries(std::string_view part, std::size_t minFields) {
  std::vector<std::string_view> entries = Cut(part, '|');
  entries.pop_back();  // the piece after the last "|" (the whole part when there is none)
  std::vector<HeroInfo> heroes;
  heroes.reserve(entries.size());
  const auto& designs = CGameManager::Instance().GameData().dicHeroDesc;
  for (std::string_view entry : entries) {
    if (Cut(entry, ',').size() < std::max(minFields, kHeroFields)) continue;
    std::optional<HeroValues> v = OpponentValues(entry);
    // An id without a design row is skipped before Build is asked to make a hero from it.
    if (!v || !designs.Find(v->id)) continue;
    heroes.push_back(Build(*v));
  }
  return heroes;
}

void OpponentTeamText::ReadAWarTeam(std::string_view text, AWarDefenderInfo& side, bool dropTowerHero) {
  // This layout has no type at index 3; the type comes after the skin count, at index 10. The
  // first three values are record lengths, the last two are entry counts.
  constexpr std::size_t kAWarFields = 9, kAWarSkin = 10, kAWarType = 11, kFighters = 5, kEntries = 15;
  const std::vector<std::string_view> entries = Entries(text);
  // The place in the text decides the list: entries 0 to 4 fight, 5 to 14 stand by. A skipped
  // fighter is not replaced by a stand-by hero. Heroes are appended to whatever side already
  // holds.
  for (std::size_t i = 0; i < entries.size() && i < kEntries; ++i) {
    const std::vector<std::string_view> f = Cut(entries[i], ',');
    if (f.size() < kAWarFields || Num(f, 0) < 1) continue;
    if (dropTowerHero && Num(f, 0) == kTowerHeroId) continue;
    HeroValues v;
    v.id = Num(f, 0);
    v.level = Num(f, 1);
    v.fusion = Num(f, 2);
    v.active = Num(f, 3);
    v.leader = Num(f, 4);
    for (std::size_t k = 0; k < 4; ++k) v.options[k] = Num(f, 5 + k);
    v.skin = f.size() >= kAWarSkin ? Num(f, 9) : 0;
    // A record too short for a type gets the default form.
    v.type = f.size() >= kAWarType ? Num(f, 10) : 1;
    if (f.size() >= kSubFields) {
      v.sub1 = Num(f, 11);
      v.sub2 = f[12];
      v.sub3 = Num(f, 13);
    }
    if (i < kFighters) {
      side.heroList.push_back(Build(v));
    } else {
      // Both stand-by lists receive the same hero in the same order, so entries added here match
      // up between them.
      side.standByHeroList.push_back(Build(v));
      side.standByHeroListData.push_back(Build(v));
    }
  }
  side.nMana = Mana(text).value_or(100);
}

// The part before the first "#" is a comma list with the mana at index 3; the second part holds
// the heroes, each needing at least 11 fields. Without a "#" the hero list is empty but still set.
DefenderInfo OpponentTeamText::ReadRevengeTeam(std::string_view text) {
  DefenderInfo d;
  const std::vector<std::string_view> parts = Cut(text, '#');
  d.nMana = Num(Cut(parts[0], ','), 3);
  d.heroList = std::make_shared<std::vector<HeroInfo>>(parts.size() > 1 ? ReadHeroEntries(parts[1], kSkinFields)
                                                                        : std::vector<HeroInfo>{});
  return d;
}
