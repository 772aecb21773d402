/*
 * Holds the tile fill and the time reckoning that listed shop pages share. FillListedTiles first
 * puts the whole pool away, then takes out one tile per usable row and leaves what differs between
 * pages to the callbacks kind and bought. SecondsToServerHour turns a ten-digit hour into a
 * distance from now, with DaysFromCivil doing the calendar part.
 */
#include "shop/popup/ListedShopFill.h"

#include <cctype>

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"

namespace shop {

using engine::GameObject;
using engine::ui::Format;

std::vector<ShopItem*> FillListedTiles(ShopDetail& page, std::vector<ShopItem*>& pool, GameObject& ready,
                                       GameObject& sale, const std::vector<net::shop::ListedRow>& rows, bool grow,
                                       const char* where,
                                       const std::function<void(ShopItem&, const std::string&)>& kind,
                                       const std::function<int(const net::shop::ListedRow&)>& bought) {
  (void)page;
  // Every tile is hidden and parked under ready first, so none from an earlier, longer list stays
  // on the page.
  for (ShopItem* t : pool) {
    t->gameObject().SetActive(false);
    t->gameObject().transform().SetParent(&ready.transform(), false);
  }
  if (grow)
    while (pool.size() < rows.size()) {
      // Names go on from the pool's size: with six tiles in the pool the next is "Item06".
      ShopItem* t = ShopItem::Make(ready, Format("Item{0:D2}", static_cast<int>(pool.size())));
      t->gameObject().SetActive(false);
      pool.push_back(t);
    }
  std::vector<ShopItem*> shown;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= pool.size()) {
      // With 8 rows and 6 tiles the loop stops at i = 6 and reports 2 products beyond 6 tiles.
      engine::log::Warning(where, Format("{0} products beyond the page's {1} tiles are not shown",
                                         static_cast<int>(rows.size() - i), static_cast<int>(i)));
      break;
    }
    const net::shop::ListedRow& r = rows[i];
    if (!r.row.error.empty()) {
      engine::log::Warning(where, Format("product {0} left out: {1}", r.row.productId, r.row.error));
      continue;
    }
    // Row and tile share the index, so a row left out also leaves its tile unused: if the second
    // of three rows is bad, tiles 0 and 2 show.
    ShopItem& tile = *pool[i];
    tile.gameObject().transform().SetParent(&sale.transform(), false);
    tile.gameObject().SetActive(true);
    tile.m_nProductId = r.row.productId;
    tile.m_nProductKey = r.row.productKey;
    tile.m_strProductValue = r.row.productValue;
    tile.m_bIsMulti = r.row.isMulti;
    // Tiles are reused, so the on-sale state is restored before the limit is applied, which may
    // end the sale again.
    tile.SetStatus(true);
    if (r.limited) tile.SetRemainCount(r.buyMax, bought(r));
    else tile.SetRemainCount(0, 0);
    kind(tile, r.row.productValue);
    tile.SetPrice(r.row.price);
    // The price line shows only on sale: a sold-out tile keeps it hidden.
    if (!tile.GetStatus()) tile.SetStatus(false);
    shown.push_back(&tile);
  }
  return shown;
}

void PutPoolUnder(ShopDetail& page, GameObject& body) {
  if (page.i_scroll) page.i_scroll->gameObject().transform().SetParent(&body.transform(), false);
  if (page.i_objScroll) page.i_objScroll->transform().SetParent(&body.transform(), false);
}

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the year before, which puts the leap day last. For
  // 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 = 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + doe - 719468;
}
}  // namespace

bool SecondsToServerHour(const std::string& text, long long& seconds) {
  // Exactly ten digits are required, so the stoi calls below cannot throw. On every false return
  // seconds keeps its old value.
  if (text.size() != 10) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(4, 2));
  const int day = std::stoi(text.substr(6, 2));
  const int hour = std::stoi(text.substr(8, 2)) % 24;
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const long long target = DaysFromCivil(year, month, day) * 86400 + hour * 3600LL;
  constexpr long long kServerZone = 9 * 3600;
  // The target was reckoned as if the text were UTC, so now is moved into the server's zone to
  // match. With no gap, "1970010109" gives 32400, and at UTC 0 now is 32400 too: 0 seconds left. A
  // past hour gives a negative result.
  const double now = engine::WallClock::UtcNow() + static_cast<double>(CUserData::Instance().userInfoData.nTimeGap) +
                     kServerZone;
  seconds = static_cast<long long>(static_cast<double>(target) - now);
  return true;
}

}  // namespace shop
