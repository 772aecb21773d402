// The item shop's event page fixture the shop benches share: sixty products of mixed kinds,
// their event list as the server sends it, and the limits of two of them.
#pragma once

#include <string>
#include <vector>

namespace shop_bench {

// Sixty products of mixed kinds: items, pieces, cards, card packs, coins, stamina.
inline std::vector<std::string> Codes() {
  static const char* const kinds[] = {"P21_10", "J671_5",    "O10110", "P44_1", "C5000",
                                      "OP_19",  "STAMINA_2", "G300",   "P7_50", "JGACHA_10"};
  std::vector<std::string> out;
  for (int i = 0; i < 60; ++i) out.push_back(kinds[i % 10]);
  return out;
}

inline std::string List(const std::vector<std::string>& codes) {
  std::string s = "[";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int id = 1000 + static_cast<int>(i);
    s += (i ? "," : "") + std::string("{\"PRODUCT_ID\":") + std::to_string(id) +
         ",\"PRODUCT_KEY\":" + std::to_string(id) + ",\"PRODUCT_VALUE\":\"" + codes[i] + "\",\"PRODUCT_PRICE\":\"P63_" +
         std::to_string(5 + i % 7) + "\",\"PRODUCT_LIMIT\":" + (i % 3 == 0 ? "1" : "0") +
         ",\"PRODUCT_BUY_MAX\":3,\"PRODUCT_CNT\":0,\"IS_MULTI\":0}";
  }
  return s + "]";
}

inline const char* Limits() { return R"([{"SHOP_ID":1000,"CNT":1},{"SHOP_ID":1003,"CNT":3}])"; }

}  // namespace shop_bench
