// Cost of the gem shop's package page: a list of 60 packages in four sections handed to the
// page (read, titles, tiles made from their templates and filled, marks), against the item
// shop's event page filling as many tiles from its list (read from its text too), timed in the
// same loop. Goals: the
// package page under 16 ms; at most 2x the event page. Prints packages_ms, event_page_ms and
// ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "ShopPagesBench.h"
#include "engine/objects/GameObject.h"
#include "net/commands/ShopCommands.h"
#include "shop/packages/PackagePrice.h"
#include "shop/packages/PackageShopDetail.h"
#include "shop/popup/EventShopDetail.h"
#include "support/HeadlessClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sixty packages of every tile kind, fifteen a section: cards, level packages, event packages
// with end times, defence grades, the first-purchase bonus and the hero choice.
std::string PackageList() {
  static const char* const keys[] = {"GEM_07", "GEM_60", "GEM_28", "GEM_08", "GEM_22", "GEM_14",  "GEM_12", "GEM_13",
                                     "GEM_46", "GEM_50", "GEM_68", "GEM_75", "GEM_96", "GEM_999", "GEM_200"};
  static const char* const ekeys[] = {"MONTHLY",   "DAILY_PLUS", "WEEKLY",   "BEGINNER",    "MASTER",
                                      "BATTLE",    "TRAINING",   "OPTION",   "DEFENCE",     "DEFENCE_8",
                                      "DEFENCE_0", "RHEA",       "MASTER_3", "FIRST_BONUS", "SUPER_CHOICE"};
  std::string s = R"({"result":1,"epurchase_list":{"-1":[])";
  for (int section = 1; section <= 4; ++section) {
    s += ",\"" + std::to_string(section) + "\":[";
    for (int i = 0; i < 15; ++i) {
      s += std::string(i ? "," : "") + R"({"pkey":")" + keys[i] + R"(","ekey":")" + ekeys[i] + R"(","etime":")" +
           (i % 2 ? "210001010000" : "203001011200") + R"(","limit":5,"timeout":0,"no":)" + std::to_string(300 + i) +
           "}";
    }
    s += "]";
  }
  return s + R"(},"edouble_List":["TRAINING"]})";
}

void BM_PackagePage60(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  shop::SetPackagePriceSource([](const std::string& key) { return key == "GEM_01" ? "US$0.99" : "US$9.99"; });
  const std::string packages = PackageList();
  const std::vector<std::string> codes = shop_bench::Codes();
  const std::string list = shop_bench::List(codes);
  const std::string limits = shop_bench::Limits();
  engine::GameObject* parent = engine::GameObject::Create("Popup");
  shop::PackageShopDetail* page = shop::PackageShopDetail::Make(*parent);
  page->m_nPosition = 2;
  shop::EventShopDetail* events = shop::EventShopDetail::Make(*parent);
  events->SetItemList(net::shop::ReadLimits(limits, nullptr), *net::shop::ReadListedRows(list, nullptr),
                      63);  // the pool grows once, as on the page's first showing
  Clock::duration packageTime{}, eventTime{};
  std::int64_t n = 0;
  std::size_t tiles = 0;
  for (auto _ : state) {
    // Each opening starts from an empty page; the old tiles go at the end of a frame.
    page->gameObject().SetActive(false);
    client.Steps(1, 1.0 / 60.0);
    const auto t0 = Clock::now();
    page->SetItemList(packages);
    const auto t1 = Clock::now();
    events->SetItemList(net::shop::ReadLimits(limits, nullptr), *net::shop::ReadListedRows(list, nullptr), 63);
    const auto t2 = Clock::now();
    packageTime += t1 - t0;
    eventTime += t2 - t1;
    tiles = page->Tiles().size();
    ++n;
  }
  const auto ms = [n](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n);
  };
  const double packageMs = ms(packageTime), eventMs = ms(eventTime);
  state.counters["tiles"] = static_cast<double>(tiles);
  state.counters["packages_ms"] = packageMs;  // the package list read, 60 tiles and 4 titles made and filled
  state.counters["event_page_ms"] = eventMs;  // the event page's fill of as many tiles
  state.counters["ratio"] = eventMs > 0 ? packageMs / eventMs : 0;
  shop::SetPackagePriceSource({});
}
BENCHMARK(BM_PackagePage60)->Unit(benchmark::kMillisecond);

}  // namespace
