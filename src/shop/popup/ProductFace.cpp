/*
 * Turns a parsed product code into the plain face a tile draws, using constant tables for the
 * tickets, boxes and card packs that have their own art. ReadProductFace picks the branch by the
 * code's kind and passes items, tickets and boxes on to ReadItemFace. The title key is kept as a
 * fixed part and a view into the code, so the code's text has to outlive the face.
 */
#include "shop/popup/ProductFace.h"

#include "data/rules/CUtils.h"

namespace shop {

namespace {

using Look = ProductFace::Look;

// The number after the first "_" (0 when none or not a number).
int AfterUnderscore(std::string_view s, bool* had = nullptr) {
  // Only the first underscore cuts: "OP_19" gives 19. The had flag tells a code without an
  // underscore from one whose number is 0.
  const auto cut = s.find('_');
  if (had) *had = cut != std::string_view::npos;
  return cut == std::string_view::npos ? 0 : CUtils::ParseInt(s.substr(cut + 1));
}

// The piece-ticket faces: head, the titles and icons by number 10 and 50.
struct ItemFaceRow {
  std::string_view head;
  const char* title;
  const char* title10;
  const char* title50;
  const char* icon;
  const char* icon10;
  const char* icon50;
};
constexpr ItemFaceRow kItemFaces[] = {
    {"JGACHA", "GACHA_PIECE", "GACHA_PIECE_10", "GACHA_PIECE_50", "item_piece", "item_piece_10", "item_piece_50"},
    {"RGACHA", "GACHA_PIECE_RARE", "GACHA_PIECE_RARE_10", "GACHA_PIECE_RARE_50", "item_piece_rare",
     "item_piece_rare_10", "item_piece_rare_50"},
    {"EGACHA", "GACHA_PIECE_EVENT", "GACHA_PIECE_EVENT_10", "GACHA_PIECE_EVENT_50", "item_piece_event",
     "item_piece_event_10", "item_piece_event_50"},
};

// The option-card packs by the number after "OP_": title key and icon.
struct PackRow {
  int n;
  const char* title;
  const char* icon;
};
constexpr PackRow kPacks[] = {{19, "RECOMMEND_OPTIONCARD", "item_cardpack15"},
                              {102, "REWARD_OPTION_NAME_1", "item_cardpack_p"},
                              {103, "REWARD_OPTION_NAME_1", "item_cardpack_p56"},
                              {13, "REWARD_OPTION_NAME_2", "item_cardpack46"}};

// The ticket icons by the number after "GACHA_" (an item thumbnail where item is not 0), by box
// kind, and the weapon tickets by number.
struct NamedIcon {
  std::string_view key;
  const char* icon;
  int item;
};
constexpr NamedIcon kGachaIcons[] = {{"32", nullptr, 100},     {"34", nullptr, 501},      {"36", nullptr, 502},
                                     {"37", "gacha_bless", 0}, {"39", "gacha_forest", 0}, {"40", "gacha_demonoid", 0},
                                     {"132", "00_col_gg", 0}};
// Heads are compared whole, so "EBOX" does not catch "EBOX5" and the order of the rows does not
// matter.
constexpr NamedIcon kBoxIcons[] = {{"EBOX5", "ebox5", 0},
                                   {"EBOX4", "ebox4", 0},
                                   {"EBOX3", nullptr, 504},
                                   {"EBOX2", nullptr, 503},
                                   {"EBOX", "goldbox", 0}};
constexpr NamedIcon kWeaponTickets[] = {
    {"101", "weapon02_icon", 0}, {"102", "weapon03_icon", 0}, {"103", "weapon04_icon", 0}};

// A non-zero item wins over the sprite name and clears it, because the tile turns to the thumbnail
// only where icon is null.
void SetIconOrThumb(ProductFace& f, const NamedIcon& n) {
  f.icon = n.item ? nullptr : n.icon;
  f.thumbId = n.item;
}

// Items ("P" dropped), tickets and boxes (the whole code): s is the part the faces read.
void ReadItemFace(ProductFace& f, std::string_view s) {
  f.look = Look::ICON;
  const auto cut = s.find('_');
  const std::string_view head = s.substr(0, cut);
  const bool hasNumber = cut != std::string_view::npos;
  const std::string_view number = hasNumber ? s.substr(cut + 1) : std::string_view();
  const int n = hasNumber ? CUtils::ParseInt(number) : 0;
  // A head that starts with a digit is an item id: no ticket or box is named so.
  const bool itemId = !head.empty() && head[0] >= '0' && head[0] <= '9';
  // No head in the tables starts with a digit, so passing over them for an item id only saves
  // comparisons. A new row with such a head would never be reached.
  for (const ItemFaceRow& r : kItemFaces) {
    if (itemId) break;
    if (head != r.head) continue;
    // Only 10 and 50 have faces of their own: "JGACHA_10" takes GACHA_PIECE_10 and item_piece_10,
    // while "JGACHA" and "JGACHA_5" both take the plain title and icon.
    const bool ten = hasNumber && n == 10, fifty = hasNumber && n == 50;
    f.titleKey = ten ? r.title10 : fifty ? r.title50 : r.title;
    f.icon = ten ? r.icon10 : fifty ? r.icon50 : r.icon;
    return;
  }
  if (!itemId && head == "WGACHA") {
    f.titleKey = "WGACHA_TITLE_";
    // The tail is the number alone: "WGACHA_102" gives the key WGACHA_TITLE_102 and weapon03_icon.
    // A number outside the table keeps weapon01_icon.
    f.titleTail = number;
    f.icon = "weapon01_icon";
    for (const NamedIcon& w : kWeaponTickets)
      if (number == w.key) f.icon = w.icon;
    return;
  }
  if (!itemId && head == "GACHA") {
    f.titleKey = "EVENT_ITEM_";
    // Here the tail is the whole code: "GACHA_37" gives EVENT_ITEM_GACHA_37 with gacha_bless, and
    // "GACHA_34" shows the thumbnail of item 501. The number is matched as text, so "037" would
    // not match.
    f.titleTail = s;
    for (const NamedIcon& g : kGachaIcons)
      if (number == g.key) SetIconOrThumb(f, g);
    return;  // any other number keeps the icon as it was
  }
  for (const NamedIcon& b : kBoxIcons) {
    if (itemId) break;
    if (head != b.key) continue;
    f.titleKey = "EVENT_ITEM_";
    f.titleTail = s;
    SetIconOrThumb(f, b);
    return;
  }
  // A plain item id.
  f.itemId = CUtils::ParseInt(head);
  f.thumbId = f.itemId;
  // "62_5" gives item 62, the key ITEM_TITLE_P62 and a count of 5; "62" alone counts as 1. The "P"
  // dropped by the caller is put back by the fixed part of the key.
  f.titleKey = "ITEM_TITLE_P";
  f.titleTail = head;
  f.count = hasNumber ? n : 1;
}

}  // namespace

ProductFace ReadProductFace(const RewardCode& code, std::string_view text) {
  ProductFace f;
  // Guarded because substr(1) throws on an empty view.
  const std::string_view rest = text.empty() ? text : text.substr(1);
  switch (code.kind) {
    case RewardKind::OPTION:
    case RewardKind::OPTION_PACK: {
      f.type = ProductItemType::OPTION_CARD;
      // A "P" in second place marks a pack: "OP_102" is looked up in kPacks, while "O25" is the
      // single card 25.
      if (!rest.empty() && rest[0] == 'P') {
        f.look = Look::CARD_PACK;
        bool had = false;
        const int n = AfterUnderscore(rest, &had);
        const PackRow* row = nullptr;
        for (const PackRow& p : kPacks)
          if (had && p.n == n) row = &p;
        // A pack without a number, or with one outside the table, still gets a face: the
        // recommended-card title and the general pack icon.
        f.titleKey = row ? row->title : "RECOMMEND_OPTIONCARD";
        f.icon = row ? row->icon : "item_cardpack";
      } else {
        f.look = Look::OPTION_CARD;
        f.thumbId = CUtils::ParseInt(rest);
      }
      break;
    }
    case RewardKind::ITEM:
      f.type = ProductItemType::ITEM;
      ReadItemFace(f, rest);
      break;
    case RewardKind::GACHA:
      f.type = ProductItemType::GACHA;
      // Tickets pass the whole code, since their heads include the first letter; with it cut off,
      // "GACHA_32" would match no row.
      ReadItemFace(f, text);
      break;
    case RewardKind::PIECE_GACHA:
      // Any prefix but JGACHA opens as RGACHA. The title and icon still follow the code's own head
      // in kItemFaces.
      f.type = code.prefix == "JGACHA" ? ProductItemType::JGACHA : ProductItemType::RGACHA;
      ReadItemFace(f, text);
      break;
    case RewardKind::HERO_PIECE: {
      f.type = ProductItemType::PIECE;
      f.look = Look::PIECE;
      const auto cut = rest.find('_');
      f.itemId = CUtils::ParseInt(rest.substr(0, cut));
      f.thumbId = f.itemId;
      // The number after the underscore is the amount of pieces, and a code without one stands for
      // a single piece.
      f.count = cut == std::string_view::npos ? 1 : CUtils::ParseInt(rest.substr(cut + 1));
      break;
    }
    case RewardKind::HERO:
      f.type = ProductItemType::HERO;
      f.look = Look::HERO;
      f.thumbId = CUtils::ParseInt(rest);
      f.heroProduct = true;
      break;
    case RewardKind::COIN:
      f.type = ProductItemType::COIN;
      f.look = Look::ICON;
      f.titleKey = "TEXT_COIN";
      f.count = CUtils::ParseInt(rest);
      f.icon = "coin_set";
      break;
    case RewardKind::STAMINA:
      f.type = ProductItemType::STAMINA;
      f.look = Look::STAMINA;
      f.staminaUnits = AfterUnderscore(text);
      f.icon = "00_stam_icon";
      break;
    case RewardKind::WEAPON:
      f.type = ProductItemType::WEAPON;
      f.look = Look::WEAPON;
      break;
    // Other kinds leave the look at NONE, which tells the tile to keep what it shows.
    default: break;
  }
  return f;
}

}  // namespace shop
