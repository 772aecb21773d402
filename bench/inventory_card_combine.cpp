// Cost of the option-card combine popup's held-card list and auto fill over a deck of 1,000
// cards: the list built for the first slot (filter, count per level, sort by the stored key
// with the level prefix, the grid filled), one card placed and the auto fill of the four empty
// slots, against a plain
// std::sort of the deck's sort texts in the same run. Prints both and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "inventory/optioncards/CardCombineUI.h"
#include "support/HeadlessClient.h"

namespace {

constexpr int kDeck = 1000;

int CardId(int i) { return (1 + i % 4) * 10000 + (1 + i / 20 % 50) * 100 + (1 + i % 20); }

void Fill() {
  auto& data = CGameManager::Instance().GameData();
  UserInfo& u = CUserData::Instance().userInfoData;
  u.optionList.Clear();
  for (int i = 0; i < kDeck; ++i) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = CardId(i);
    card->nRarity = 1 + i % 6;
    card->nLevel = card->nId % 100;
    data.dicOptionData.Set(card->nId, card);
    u.optionList.Set(card->nId, 1 + i % 4);
  }
  u.nCoins = 1000000;
}

double Seconds(const std::function<void()>& fn, int runs) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int r = 0; r < runs; ++r) fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

void BM_CombineListAndAutoFill(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  Fill();
  inventory::CardCombineUI& popup = inventory::CardCombineUI::Instance();
  popup.Show(nullptr);
  auto listAndFill = [&popup] {
    popup.OnClickInit();
    popup.OnClickOptionCard(popup.i_objOptionCardList[0]);
    popup.ShowOptionCardSet(std::to_string(CardId(7)));
    popup.OnClickAuto();
  };
  std::vector<std::string> texts;
  for (const auto& [id, count] : CUserData::Instance().userInfoData.optionList)
    texts.push_back(CUtils::OptionCardSortValue(std::to_string(id), count, "LEVEL", false, false));
  auto plainSort = [&texts] {
    std::vector<std::string> copy = texts;
    std::sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  };
  for (auto _ : state) listAndFill();
  const double popupSeconds = Seconds(listAndFill, 20);
  const double sortSeconds = Seconds(plainSort, 200);
  state.counters["list_and_fill_ms"] = popupSeconds * 1000.0;
  state.counters["plain_sort_ms"] = sortSeconds * 1000.0;
  state.counters["ratio"] = popupSeconds / sortSeconds;
  std::printf("combine list and auto fill: %.3f ms; std::sort of %d sort texts: %.3f ms; ratio %.2f\n",
              popupSeconds * 1000.0, kDeck, sortSeconds * 1000.0, popupSeconds / sortSeconds);
}
BENCHMARK(BM_CombineListAndAutoFill)->Unit(benchmark::kMillisecond);

}  // namespace
