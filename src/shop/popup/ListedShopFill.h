// The tile fill the server-listed pages share (stamina, event, mileage): one tile per product,
// its limit "({0}/{1})" or none, the page's kind setter and the price; a bad row is logged and
// its tile hidden, every tile past the list hidden.
#pragma once

#include <functional>
#include <vector>

#include "net/commands/ShopCommands.h"
#include "shop/popup/ShopDetail.h"

namespace shop {

// Fills page's tiles from rows and returns the tiles shown. grow: the page makes more tiles
// when the list is longer than its pool (else the rows past it are logged and not shown).
// kind sets the tile's shop kind and face from the product code; bought gives the purchases
// made of a row.
std::vector<ShopItem*> FillListedTiles(ShopDetail& page, std::vector<ShopItem*>& pool, engine::GameObject& ready,
                                       engine::GameObject& sale, const std::vector<net::shop::ListedRow>& rows,
                                       bool grow, const char* where,
                                       const std::function<void(ShopItem&, const std::string&)>& kind,
                                       const std::function<int(const net::shop::ListedRow&)>& bought);

// Moves the pool's scroll view and scroll bar (made by ShopDetail) under body.
void PutPoolUnder(ShopDetail& page, engine::GameObject& body);

// Seconds from now (device UTC plus the server's time gap, in the server's zone UTC+9) to the
// "yyyyMMddHH" text's hour, minute 0; hour 24 counts as hour 0 of that date. Nothing for a
// text that is not ten digits.
bool SecondsToServerHour(const std::string& yyyymmddhh, long long& seconds);

}  // namespace shop
