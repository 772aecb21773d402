// Cost of the item shop's event page: a list of 60 products handed to the page and its tiles
// filled (codes read, faces, prices, limits, grid laid out), and the tiles' code faces alone
// against RewardCode::Parse alone on the same 60 codes, timed in the same loop. Goals: the page
// under 16 ms; the faces at most 1.5x the parse. Prints page_ms, faces_ms, parse_ms and ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/rules/RewardCode.h"
#include "engine/objects/GameObject.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/ShopItem.h"
#include "support/HeadlessClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sixty products of mixed kinds: items, pieces, cards, card packs, coins, stamina.
std::vector<std::string> Codes() {
  static const char* const kinds[] = {"P21_10", "J671_5", "O10110", "P44_1", "C5000", "OP_19", "STAMINA_2",
                                      "G300",   "P7_50",  "JGACHA_10"};
  std::vector<std::string> out;
  for (int i = 0; i < 60; ++i) out.push_back(kinds[i % 10]);
  return out;
}

std::string List(const std::vector<std::string>& codes) {
  std::string s = "[";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int id = 1000 + static_cast<int>(i);
    s += (i ? "," : "") + std::string("{\"PRODUCT_ID\":") + std::to_string(id) + ",\"PRODUCT_KEY\":" +
         std::to_string(id) + ",\"PRODUCT_VALUE\":\"" + codes[i] + "\",\"PRODUCT_PRICE\":\"P63_" +
         std::to_string(5 + i % 7) + "\",\"PRODUCT_LIMIT\":" + (i % 3 == 0 ? "1" : "0") +
         ",\"PRODUCT_BUY_MAX\":3,\"PRODUCT_CNT\":0,\"IS_MULTI\":0}";
  }
  return s + "]";
}

void BM_EventShopPage60(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  const std::vector<std::string> codes = Codes();
  const std::string list = List(codes);
  const std::string limits = R"([{"SHOP_ID":1000,"CNT":1},{"SHOP_ID":1003,"CNT":3}])";
  engine::GameObject* parent = engine::GameObject::Create("Popup");
  shop::EventShopDetail* page = shop::EventShopDetail::Make(*parent);
  page->SetItemList(limits, list, 63);  // the pool grows once, as on the page's first showing
  shop::ShopItem* tile = shop::ShopItem::Make(*parent, "Tile");
  Clock::duration pageTime{}, faceTime{}, parseTime{};
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    page->SetItemList(limits, list, 63);
    const auto t1 = Clock::now();
    for (const std::string& c : codes) tile->SetEventItem(c);
    const auto t2 = Clock::now();
    for (const std::string& c : codes) benchmark::DoNotOptimize(RewardCode::Parse(c, shop::ShopItem::ProductRules()));
    const auto t3 = Clock::now();
    pageTime += t1 - t0;
    faceTime += t2 - t1;
    parseTime += t3 - t2;
    ++n;
  }
  const auto ms = [n](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n);
  };
  const double faceMs = ms(faceTime), parseMs = ms(parseTime);
  state.counters["tiles"] = static_cast<double>(page->TilesOnShow().size());
  state.counters["page_ms"] = ms(pageTime);  // the list read and the 60 tiles filled and laid out
  state.counters["faces_ms"] = faceMs;       // the tiles' code faces alone
  state.counters["parse_ms"] = parseMs;      // RewardCode::Parse alone on the same codes
  state.counters["ratio"] = parseMs > 0 ? faceMs / parseMs : 0;
}
BENCHMARK(BM_EventShopPage60)->Unit(benchmark::kMillisecond);

}  // namespace
