// What a product tile shows for a product code, as a plain value: the tap's item kind, which of
// the tile's faces shows, the sprite or thumbnail, the title's key (a fixed part and a part
// of the code) and its count. ReadProductFace reads it from RewardCode::Parse's result and
// views of the code, without allocating; ShopItem::SetIcon draws it on the tile's widgets.
#pragma once

#include <string_view>

#include "data/rules/RewardCode.h"

namespace shop {

// What a tap on a tile opens.
enum class ProductItemType {
  OPTION_CARD = 0,
  ITEM = 1,
  PIECE = 2,
  HERO = 3,
  COIN = 4,
  JGACHA = 5,
  GACHA = 6,
  RGACHA = 7,
  STAMINA = 8,
  WEAPON = 9
};

struct ProductFace {
  // The face that shows.
  enum class Look {
    NONE,         // not a product code: the tile keeps its kind, title and face
    OPTION_CARD,  // the option card drawn from thumbId (the card's id)
    CARD_PACK,    // an option-card pack: icon
    ICON,         // icon, or the item thumbnail thumbId where icon is null (neither: the icon stays)
    PIECE,        // the hero piece of base hero thumbId
    HERO,         // the mini hero of hero thumbId
    STAMINA,      // the stamina icon; the title adds staminaUnits times the player's maximum
    WEAPON,       // the weapon the whole code names
  };
  Look look = Look::NONE;
  ProductItemType type = ProductItemType::ITEM;
  const char* icon = nullptr;
  int thumbId = 0;
  int itemId = -1;  // the tile's item id where the product names one (-1: left as it was)
  // The title's localisation key: titleKey followed by titleTail (a view of the code).
  std::string_view titleKey;
  std::string_view titleTail;
  int count = 1;  // the title's count: "x{n}" from 2
  int staminaUnits = 0;
  bool heroProduct = false;
};

// code is RewardCode::Parse(text, ShopItem::ProductRules()); views in the face point into text.
ProductFace ReadProductFace(const RewardCode& code, std::string_view text);

}  // namespace shop
