// A product's price entry: price code, quantity, bonus and the code sent to the server or
// the store. Read by the shops and the purchase checks.
#pragma once

#include <cstdint>
#include <string>

class ItemPriceInfo {
 public:
  std::string strId;
  std::string strPrice;  // currency letter or word and amount
  std::int32_t nCount = 0;
  std::int32_t nBonusCount = 0;
  std::string strServerCode;
  std::string strCurrency;  // no table fills it
};
