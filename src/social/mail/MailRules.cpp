/*
 * Turns server mail rows into sorted tabs and works out what a cell shows for them. PlaceMails
 * converts each row with FromRow, picks its tab and sorts the three lists; later IconOf, MailTitle
 * and ReadHeroText interpret the stored texts. The functions keep no state between calls apart
 * from constant lookup tables. One field, strFromUserHero, serves several purposes: a hero text,
 * an ad mark or a title's parameter, told apart by its prefix or by the mail's kind.
 */
#include "social/mail/MailRules.h"

#include <algorithm>
#include <map>

#include "core/base/CommonExtension.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace social::mail {
namespace {

// substr shortens to the text's length, so a text shorter than the head compares unequal instead
// of failing.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// A whole number of the text, or nothing.
std::optional<std::int64_t> Whole(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::int64_t v = 0;
  std::size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits and is refused.
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Tested before the multiplication, so v * 10 + 9 always fits. The largest number accepted is
    // 9223372036854775799; the last few below INT64_MAX are refused too.
    if (v > (INT64_MAX - 9) / 10) return std::nullopt;
    v = v * 10 + (text[i] - '0');
  }
  return text[0] == '-' ? -v : v;
}

MailIcon Etc(std::string sprite, std::string amount = {}) {
  MailIcon i;
  i.sprite = std::move(sprite);
  i.amount = std::move(amount);
  // Both helpers mark the icon as an exact row. Results built by prefix in IconOf leave the flag
  // false, and the ad cell relies on that difference.
  i.exactRow = true;
  return i;
}
MailIcon Item(int id, std::string amount = {}) {
  MailIcon i;
  i.kind = MailIcon::Kind::Item;
  i.id = id;
  i.amount = std::move(amount);
  i.exactRow = true;
  return i;
}

}  // namespace

MessageInfo FromRow(const net::mail::MailRow& row) {
  MessageInfo m;
  m.nMessageId = row.messageId;
  m.nMessageType = row.messageType;
  m.strMessageMode = row.rewardKey;
  m.strTitle = row.title;
  // Quotes are dropped wherever they stand, so a value sent as "10" with its quotes compares equal
  // to the plain 10 in the icon tables.
  for (char c : row.rewardValue)
    if (c != '"') m.strValues += c;
  m.nRemindTime = row.outdate;
  m.nFromUserId = row.friendId;
  m.strFromUserName = row.friendName;
  m.nFromUserLevel = row.level;
  m.strFromUserHero = row.information;
  m.nMessageStatus = row.status;
  return m;
}

bool IsAdMail(const MessageInfo& m) { return StartsWith(m.strFromUserHero, "ZEDIZUZ"); }

MessageMode TabOf(const std::string& kind) {
  if (kind == "BATTLE" || kind == "BATTLE_REWARD") return MessageMode::Pvp;
  if (kind == "FRIEND" || kind == "FMSG") return MessageMode::Friend;
  return MessageMode::Normal;
}

MailLists PlaceMails(const std::vector<net::mail::MailRow>& rows, bool adsAllowed) {
  MailLists out;
  if (adsAllowed)
    out.isNewZedizuz = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.information == "ZEDIZUZ2"; });
  // One slot for ad mails, closed from the start when ads are not allowed, so those rows are then
  // dropped.
  bool slotOpen = adsAllowed;
  for (const net::mail::MailRow& row : rows) {
    MessageInfo m = FromRow(row);
    // The tab is read before m is moved into a list. The ad test comes after the tab test, so a
    // marked row of a battle or friend kind stays in its own tab and takes no slot.
    const MessageMode tab = TabOf(m.strMessageMode);
    if (tab == MessageMode::Pvp) out.pvp.push_back(std::move(m));
    else if (tab == MessageMode::Friend) out.friends.push_back(std::move(m));
    else if (IsAdMail(m)) {
      // Skipped before the slot is looked at, so a hidden row does not use it up. For the rows
      // ZEDIZUZ, ZEDIZUZ2, ZEDIZUZ2 the first is hidden, the second takes the slot and the third
      // is dropped.
      if (out.isNewZedizuz && m.strFromUserHero == "ZEDIZUZ") continue;
      if (!slotOpen) continue;
      slotOpen = false;
      out.normal.push_back(std::move(m));
    } else {
      out.normal.push_back(std::move(m));
    }
  }
  SortMails(out.normal);
  SortMails(out.pvp);
  SortMails(out.friends);
  return out;
}

std::string SortValue(const MessageInfo& m) {
  // Subtracting the id makes newer mails sort first in ascending text. An ordinary mail with
  // status 0 and id 5 gives "1_0_9999999994".
  return Format("{2}_{0}_{1:D5}", m.nMessageStatus, 9999999999LL - m.nMessageId, IsAdMail(m) ? "0" : "1");
}

bool SortsBefore(const MessageInfo& a, const MessageInfo& b) {
  const bool adA = IsAdMail(a), adB = IsAdMail(b);
  if (adA != adB) return adA;
  if (a.nMessageStatus != b.nMessageStatus) return a.nMessageStatus < b.nMessageStatus;
  return a.nMessageId > b.nMessageId;
}

// Mails equal in ad flag, status and id keep their answer order.
void SortMails(std::vector<MessageInfo>& list) { std::stable_sort(list.begin(), list.end(), SortsBefore); }

bool IsGatherKind(const std::string& kind) {
  return kind == "COIN" || kind == "GEM" || kind == "STAMINA" || kind == "POINT" || StartsWith(kind, "P");
}

std::string KindNameKey(const std::string& kind) {
  // "POINT" also starts with "P", so it is named apart: it gives "MAIL_POINT", while "P12" gives
  // "ITEM_TITLE_P12".
  if (kind == "POINT" || !StartsWith(kind, "P")) return Format("MAIL_{0}", kind);
  return Format("ITEM_TITLE_{0}", kind);
}

std::int64_t SumValues(const std::vector<MessageInfo>& mails) {
  std::int64_t sum = 0;
  for (const MessageInfo& m : mails) sum += CUtils::ParseInt(m.strValues);
  return sum;
}

std::string MailTitle(const MessageInfo& m) {
  const bool df3 = StartsWith(m.strFromUserHero, "DF3"), ah04 = StartsWith(m.strFromUserHero, "AH04");
  // Other titles skip Format, so braces in them are left as they are.
  if (!df3 && !ah04) return m.strTitle;
  const std::vector<std::string> fields = tavrik::CommonExtension::Split(m.strFromUserHero, '_');
  // A text without a second field formats with an empty one instead of reading past the list.
  const std::string second = fields.size() > 1 ? fields[1] : std::string();
  return Format(m.strTitle, df3 ? Localization::Get("AWAR_GRADE_" + second) : second);
}

MailIcon GachaIcon(const std::string& v) {
  static const std::map<std::string, int> items = {{"3", 95},  {"5", 95},  {"32", 100},  {"6", 99},   {"27", 99},
                                                   {"28", 96}, {"29", 96}, {"126", 126}, {"34", 501}, {"36", 502}};
  static const std::map<std::string, std::string> etc = {
      {"35", "u2"}, {"37", "gacha_bless"}, {"39", "gacha_forest"}, {"40", "gacha_demonoid"}};
  // The tables match the exact text and are tried before the number ranges. Draw "5" is item 95,
  // "35" the sprite "u2", "130" falls in the first range, "135" in the second, and any other value
  // gets the hero icon.
  if (auto it = items.find(v); it != items.end()) return Item(it->second);
  if (auto it = etc.find(v); it != etc.end()) return Etc(it->second);
  const auto n = Whole(v);
  if (n && *n >= 128 && *n <= 132) return Etc("00_col_gg");
  if (n && *n >= 133 && *n <= 137) return Etc("00_col_bb");
  return Etc("00_hero_icon");
}

MailIcon IconOf(const std::string& kind, const std::string& value) {
  static const std::map<std::string, std::string> plain = {
      {"EBOX", "goldbox"}, {"EBOX4", "ebox4"},           {"EBOX5", "ebox5"},
      {"LOTTO", "lotto"},  {"LOTTO_7777", "lotto_7777"}, {"TICKET_ITEM", "00_ticket_icon"},
      {"GALAXY", "galaxy"}};
  static const std::map<std::string, std::string> counted = {
      {"STAMINA", "00_stam_icon"}, {"GEM", "00_gem_icon"}, {"COIN", "00_coin_icon"}, {"POINT", "00_heart_icon"}};
  // Exact kinds come first and prefixes last, and that order matters: "JGACHA" would otherwise be
  // read as a hero piece and "POINT" as an item, both with id 0.
  if (kind == "BBOOSTER") return Etc("img_memory_all", Format(Localization::Get("TEXT_HOUR"), value));
  if (auto it = plain.find(kind); it != plain.end()) return Etc(it->second);
  if (kind == "EBOX2") return Item(503);
  if (kind == "EBOX3") return Item(504);
  if (auto it = counted.find(kind); it != counted.end()) return Etc(it->second, Format("x {0}", value));
  if (kind == "INVEN") return Etc("item_inven", Format("+ {0}", value));
  for (const auto& [k, base] : {std::pair<const char*, const char*>{"JGACHA", "item_piece"},
                                {"RGACHA", "item_piece_rare"},
                                {"EGACHA", "item_piece_event"}}) {
    if (kind != k) continue;
    // Just the values 10 and 50 have pictures of their own: "JGACHA" with 10 gives
    // "item_piece_10", with 20 plain "item_piece".
    return Etc(value == "10" || value == "50" ? std::string(base) + "_" + value : std::string(base));
  }
  if (kind == "WGACHA")
    return Etc(value == "101"   ? "weapon02_icon"
               : value == "102" ? "weapon03_icon"
               : value == "103" ? "weapon04_icon"
                                : "weapon01_icon");
  if (kind == "GACHA") {
    MailIcon i = GachaIcon(value);
    const std::string key = "MESSAGE_GACHA_TICKET_" + value;
    // The key is checked first, so a draw without a localised text leaves the amount empty.
    i.amount = Localization::Exists(key) ? Localization::Get(key) : std::string();
    return i;
  }
  MailIcon i;
  if (StartsWith(kind, "J")) {
    i.kind = MailIcon::Kind::HeroPiece;
    // "J12" with value 30 becomes hero piece 12 and "x 30". A rest that is no whole number gives
    // id 0.
    i.id = static_cast<int>(Whole(kind.substr(1)).value_or(0));
    i.amount = Format("x {0}", value);
  } else if (StartsWith(kind, "P")) {
    i.kind = MailIcon::Kind::Item;
    i.id = static_cast<int>(Whole(kind.substr(1)).value_or(0));
    i.amount = Format("x {0}", value);
  } else if (StartsWith(kind, "OP")) {
    i.sprite = value == "102"                    ? "item_cardpack_p"
               : value == "103"                  ? "item_cardpack_p56"
               : value == "13" || value == "101" ? "item_cardpack46"
               : value == "19"                   ? "item_cardpack15"
                                                 : "item_cardpack";
  } else if (StartsWith(kind, "O")) {
    i.kind = MailIcon::Kind::OptionCard;
    i.id = static_cast<int>(Whole(kind.substr(1)).value_or(0));
  } else {
    i.sprite = "00_message_icon";
  }
  return i;
}

std::optional<HeroText> ReadHeroText(const std::string& text) {
  const std::vector<std::string> f = tavrik::CommonExtension::Split(text, '_');
  if (f.size() < 4) return std::nullopt;
  const auto id = Whole(f[0]), exp = Whole(f[1]), fusion = Whole(f[2]), skin = Whole(f[3]);
  // The first four fields must be whole numbers or the text is refused. The two after them are
  // lenient: a bad skin id becomes 1 and a bad potential 0.
  if (!id || !exp || !fusion || !skin) return std::nullopt;
  HeroText h;
  h.heroId = static_cast<int>(*id);
  h.exp = *exp;
  h.fusion = static_cast<int>(*fusion);
  h.skinCount = static_cast<int>(*skin);
  if (f.size() > 4) h.skinId = static_cast<int>(Whole(f[4]).value_or(1));
  if (f.size() > 5) h.potential = static_cast<int>(Whole(f[5]).value_or(0));
  return h;
}

std::vector<std::string> StarSlots(int F, int S, int R, int M, int slots) {
  std::vector<std::string> out;
  for (int i = 0; i < slots; ++i) {
    std::string s;
    std::string colour;
    if (i >= M) {
      out.emplace_back();
      continue;
    }
    // Blue is counted from the rarity here, while the friend request page counts it from the
    // maximum, so the two rules do not give the same stars. With F 6, S 2, R 4, M 6 and seven
    // slots: two limit blue, four red, one hidden.
    if (i < F) colour = R < F && i < F - R ? "blue" : "red";
    else if (i < R) colour = "gold";
    if (colour.empty()) s = "team_thumb_star_clear";
    else s = i < S ? "limit_star_" + colour : "team_thumb_star_" + colour;
    out.push_back(s);
  }
  return out;
}

std::vector<std::string> OptionStars(int rarity, int level, int slots) {
  std::vector<std::string> out;
  for (int i = 0; i < slots; ++i) {
    // A card of rarity 5 at level 22 shows two red stars and three gold; from level 25 its five
    // are red.
    if (i >= rarity) out.emplace_back();
    else out.emplace_back(level >= 21 && i < level - 20 ? "team_thumb_star_red" : "team_thumb_star_gold");
  }
  return out;
}

int PrizeRow(int number, int eventNo) {
  const int d = eventNo == 7 ? 7 : 1;
  // The longest match is tested first, because a number ending in 7777 also ends in 777, 77 and 7.
  // In event 7 the number 3777 fails the first test and gives row 2; in event 1 the number 2011
  // gives row 3.
  if (number % 10000 == 1111 * d) return 1;
  if (number % 1000 == 111 * d) return 2;
  if (number % 100 == 11 * d) return 3;
  if (number % 10 == d) return 4;
  return 5;
}

int NoticeType(int number, int eventNo) {
  // Uses the same endings as the two top prize rows, so lower prizes post nothing. Number 3777 in
  // event 7 gives 21.
  if (eventNo == 1) return number % 10000 == 1111 ? 18 : number % 1000 == 111 ? 19 : 0;
  if (eventNo == 7) return number % 10000 == 7777 ? 20 : number % 1000 == 777 ? 21 : 0;
  return 0;
}

}  // namespace social::mail
