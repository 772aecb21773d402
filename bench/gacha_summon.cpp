// The summon screen's and the result popup's benchmarks (one Google Benchmark program; each
// part of the screen adds its own functions below).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/player/EventInfo.h"
#include "data/rules/RewardCode.h"
#include "engine/objects/GameObject.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/GachaResultDetail.h"
#include "gacha/summon/BonusTicketMark.h"
#include "gacha/summon/GachaTileList.h"
#include "support/HeadlessClient.h"

namespace {

// --- The bonus-ticket decoder beside the reward-code reader alone, on the same codes ---

std::vector<std::string> BonusCodes(std::size_t n) {
  static const char* const kForms[] = {"GACHA_{}", "OP_{}", "P{}_3", "X_{}", "GACHA_32", "P54_{}", "OP_101"};
  std::vector<std::string> codes;
  codes.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string form = kForms[i % std::size(kForms)];
    const auto at = form.find("{}");
    if (at != std::string::npos) form.replace(at, 2, std::to_string(i % 140));
    codes.push_back(std::move(form));
  }
  return codes;
}

// Each iteration reads all codes with RewardCode::Parse, then decodes them for the tiles;
// the counters give both times per pass and their ratio (the goal: at most 1.5).
void BM_BonusTicketDecoder(benchmark::State& state) {
  const std::vector<std::string> codes = BonusCodes(10000);
  using Clock = std::chrono::steady_clock;
  double parseNs = 0.0, decodeNs = 0.0;
  long long passes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const std::string& c : codes) benchmark::DoNotOptimize(RewardCode::Parse(c));
    const auto t1 = Clock::now();
    for (const std::string& c : codes)
      benchmark::DoNotOptimize(gacha::DecodeBonusTicket(c, gacha::BonusTicketScreen::Tile));
    const auto t2 = Clock::now();
    parseNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    decodeNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    ++passes;
  }
  if (passes == 0) return;
  state.counters["parse_us"] = parseNs / static_cast<double>(passes) / 1000.0;
  state.counters["decode_us"] = decodeNs / static_cast<double>(passes) / 1000.0;
  state.counters["ratio"] = parseNs > 0.0 ? decodeNs / parseNs : 0.0;
}
BENCHMARK(BM_BonusTicketDecoder)->Unit(benchmark::kMicrosecond);

// --- The tile list ---

// The tile list from 200 gacha-event records (a mix of hero lists, repeated ids and a pickup):
// goal under 1 ms a list.
void BM_GachaTileListFrom200Records(benchmark::State& state) {
  std::vector<EventInfo> records;
  for (int i = 0; i < 200; ++i) {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_GACHA;
    e.strValue2 = std::to_string(i == 0 ? 2 : i == 7 ? 1234 : 100 + i % 150);
    e.strValue1 = i == 7 ? std::string("3") : std::to_string(10 + i);
    if (i != 7 && i % 3 == 0) e.strValue1.append("|11,12,13,14");
    records.push_back(e);
  }
  std::size_t tiles = 0;
  for (auto _ : state) {
    const gacha::GachaTileList list = gacha::BuildGachaTileList(records, false);
    tiles += list.entries.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GachaTileListFrom200Records)->Unit(benchmark::kMicrosecond);

}  // namespace

// --- The result popup's ten-hero page ---

namespace {

// Ten drawn heroes with their design rows, none new to the player (a new hero would hold the
// reveal for its hero card).
std::vector<HeroInfo> TenDrawnHeroes() {
  std::vector<HeroInfo> heroes;
  for (int i = 0; i < gacha::GachaResultDetail::kCells; ++i) {
    const int heroId = 5001 + i;
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nRarity = 3 + i % 4;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    HeroInfo h;
    h.nId = 100 + i;
    h.nHeroId = heroId;
    h.nDesignId = heroId;
    h.nRarity = row->nRarity;
    h.nFusionCount = row->nRarity;
    h.nMaxEvolutionRarirty = 6;
    h.nType = 1 + i % 5;
    heroes.push_back(h);
  }
  return heroes;
}

// Each iteration shows a premium ten through ShowGachaResult, opens the box, lets the tokens fly
// and runs the show until the ten cells are revealed. Only the page's build and layout is
// timed: the frame in which the page opens (its ten cells filled) and the next one (the grid
// laid out). Frames are stepped without a display, so nothing is drawn. Goal: under 16 ms.
void BM_TenHeroResultPage(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.seed = 7, .platform = false, .silentClips = true});
  constexpr double kFrame = 1.0 / 60.0;
  constexpr int kFrameLimit = 60 * 60;
  const std::vector<HeroInfo> heroes = TenDrawnHeroes();
  gacha::GachaPopupUI& popup = gacha::GachaPopupUI::Instance();
  using Clock = std::chrono::steady_clock;
  double pageSeconds = 0.0;
  long long shows = 0;
  for (auto _ : state) {
    popup.ShowGachaResult({.heroes = heroes, .goldGacha = true});
    while (popup.touchCount() > 0) popup.TouchBox();
    engine::GameObject& page = popup.resultPage().gameObject();
    double timed = 0.0;
    int frames = 0;
    for (; frames < kFrameLimit && !page.activeInHierarchy(); ++frames) {
      const auto t0 = Clock::now();
      client.Steps(1, kFrame);
      timed = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const auto t0 = Clock::now();
    client.Steps(1, kFrame);
    timed += std::chrono::duration<double>(Clock::now() - t0).count();
    for (; frames < kFrameLimit && !popup.resultPage().isEnd(); ++frames) client.Steps(1, kFrame);
    int shown = 0;
    for (const auto* cell : popup.resultPage().cells()) shown += cell->gameObject().activeSelf() ? 1 : 0;
    if (!popup.resultPage().isEnd() || shown != gacha::GachaResultDetail::kCells) {
      state.SkipWithError("the ten-hero page was not built and revealed");
      break;
    }
    popup.Hide();
    state.SetIterationTime(timed);
    pageSeconds += timed;
    ++shows;
  }
  if (shows == 0) return;
  state.counters["page_ms"] = pageSeconds / static_cast<double>(shows) * 1000.0;
}
BENCHMARK(BM_TenHeroResultPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
