// Cost of the item shop's event page: a list of 60 products read from its answer text, handed to
// the page and its tiles filled (codes read, faces, prices, limits, grid laid out), and the code-to-face rule
// (RewardCode::Parse and ReadProductFace on its result) against RewardCode::Parse alone on the
// same 60 codes, timed in the same loop (ten rounds each, taking turns going first). Goals: the
// page under 16 ms; the faces at most 1.5x the parse. Prints page_ms, faces_ms, parse_ms and
// ratio, and tile_ms (the same codes drawn on one tile's widgets, for reference).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "ShopPagesBench.h"
#include "data/rules/RewardCode.h"
#include "engine/objects/GameObject.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/ProductFace.h"
#include "shop/popup/ShopItem.h"
#include "support/HeadlessClient.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_EventShopPage60(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  const std::vector<std::string> codes = shop_bench::Codes();
  const std::string list = shop_bench::List(codes);
  const std::string limits = shop_bench::Limits();
  engine::GameObject* parent = engine::GameObject::Create("Popup");
  shop::EventShopDetail* page = shop::EventShopDetail::Make(*parent);
  page->SetItemList(net::shop::ReadLimits(limits, nullptr), *net::shop::ReadListedRows(list, nullptr),
                    63);  // the pool grows once, as on the page's first showing
  shop::ShopItem* tile = shop::ShopItem::Make(*parent, "Tile");
  const auto& rules = shop::ShopItem::ProductRules();
  Clock::duration pageTime{}, faceTime{}, parseTime{}, tileTime{};
  std::int64_t n = 0;
  // The face rule and the bare parse run ten rounds of the codes each, in turns first, so
  // neither always follows the page fill's cold caches.
  constexpr int kRounds = 10;
  auto faces = [&] {
    for (int k = 0; k < kRounds; ++k)
      for (const std::string& c : codes) {
        const RewardCode code = RewardCode::Parse(c, rules);
        benchmark::DoNotOptimize(shop::ReadProductFace(code, c));
      }
  };
  auto parse = [&] {
    for (int k = 0; k < kRounds; ++k)
      for (const std::string& c : codes) benchmark::DoNotOptimize(RewardCode::Parse(c, rules));
  };
  for (auto _ : state) {
    const auto t0 = Clock::now();
    page->SetItemList(net::shop::ReadLimits(limits, nullptr), *net::shop::ReadListedRows(list, nullptr), 63);
    const auto t1 = Clock::now();
    Clock::duration f{}, p{};
    if (n % 2 == 0) {
      faces();
      const auto m = Clock::now();
      parse();
      f = m - t1;
      p = Clock::now() - m;
    } else {
      parse();
      const auto m = Clock::now();
      faces();
      p = m - t1;
      f = Clock::now() - m;
    }
    const auto t3 = Clock::now();
    for (const std::string& c : codes) tile->SetEventItem(c);
    const auto t4 = Clock::now();
    pageTime += t1 - t0;
    faceTime += f / kRounds;
    parseTime += p / kRounds;
    tileTime += t4 - t3;
    ++n;
  }
  const auto ms = [n](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n);
  };
  const double faceMs = ms(faceTime), parseMs = ms(parseTime);
  state.counters["tiles"] = static_cast<double>(page->TilesOnShow().size());
  state.counters["page_ms"] = ms(pageTime);  // the list read and the 60 tiles filled and laid out
  state.counters["faces_ms"] = faceMs;       // the code-to-face rule: the parse and the face read
  state.counters["parse_ms"] = parseMs;      // RewardCode::Parse alone on the same codes
  state.counters["ratio"] = parseMs > 0 ? faceMs / parseMs : 0;
  state.counters["tile_ms"] = ms(tileTime);  // the same codes drawn on a tile's widgets
}
BENCHMARK(BM_EventShopPage60)->Unit(benchmark::kMillisecond);

}  // namespace
