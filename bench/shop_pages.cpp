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
#include "ShopPagesBench.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_EventShopPage60(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  const std::vector<std::string> codes = shop_bench::Codes();
  const std::string list = shop_bench::List(codes);
  const std::string limits = shop_bench::Limits();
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
