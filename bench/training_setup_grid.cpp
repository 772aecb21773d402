// Cost of one rebuild of the training set-up grid for a 300-hero account: every hero's record,
// the shared filter, its status for the kind and room, the status-first sort and the recycling
// grid handed the rows, per kind. Reports the time per rebuild.
#include <benchmark/benchmark.h>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "support/HeadlessClient.h"
#include "teams/training/TrainingRoomSetPanel.h"

namespace {

// state.range(0) indexes this table, so its length and the DenseRange bounds at the bottom must
// change together: a larger bound reads past the end, a smaller one leaves a kind unmeasured.
constexpr TrainingType kKinds[] = {TrainingType::EXP,   TrainingType::FUSION,  TrainingType::EVOLUTION,
                                   TrainingType::SKILL, TrainingType::LEADER,  TrainingType::LIMIT_BREAK,
                                   TrainingType::PRISM, TrainingType::MAX_EXP, TrainingType::MAX_FUSION};

void BM_TrainingSetUpGrid(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  constexpr int kHeroes = 300;
  CGameData& data = CGameManager::Instance().GameData();
  data.dicZLSetting.Set("MAX_PRIZM", 200);
  // Descriptions 1000 to 1039. Property and unit type both come from d % 5, so only five pairings
  // occur: d = 7 gives id 1007, rarity 2 and value 2 for both.
  for (int d = 0; d < 40; ++d) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 1000 + d;
    row->nBaseHeroId = 1000 + d;
    row->nRarity = 1 + d % 6;
    row->nProperty = static_cast<Properties>(d % 5);
    row->nUnitType = static_cast<UnitType>(d % 5);
    row->nMaxLevel = 60;
    row->nMaxEvolutionRarirty = 6;
    // Even d points at the next id, odd d at none; the last even one, 38, targets 1039, so every
    // target has a row.
    row->nEvolutionTargetHero = d % 2 == 0 ? 1000 + d + 1 : 0;
    data.dicHeroDesc.Set(row->nHeroId, row);
  }
  // 6 x 6 x 5 x 5 = 900 rows, keyed by two digits and two letters: "23WB" costs 6000 coins and
  // takes 5400.
  for (int r = 1; r <= 6; ++r)
    for (int s = 1; s <= 6; ++s)
      for (const char* e : {"F", "W", "T", "K", "L"})
        for (const char* u : {"A", "B", "C", "D", "E"}) {
          auto row = std::make_shared<FusionTrainingInfo>();
          row->nCoins = 1000 * r * s;
          row->nTime = 1800 * s;
          row->nItemList[0] = s;
          row->nItemList[6] = s;
          data.dicFusionTrainingData.Set(std::to_string(r) + std::to_string(s) + e + u, row);
        }
  auto& u = CUserData::Instance().userInfoData;
  for (int i = 1; i <= kHeroes; ++i) {
    MyHeroInfo mine;
    mine.nId = i;
    // The modulus must match the 40 descriptions above, or some heroes would have no row; each
    // description serves seven or eight heroes.
    mine.nHeroId = 1000 + i % 40;
    mine.nFusionCount = i % 4;
    mine.nActiveSkillLevel = i % 20;
    mine.nLeaderSkillLevel = i % 20;
    // Six heroes (50, 100 ... 300) get the nonzero value, and eight (37, 74 ... 296) are in
    // training; no hero is both.
    mine.nSubStat3 = i % 50 == 0 ? 2099010100 : 0;
    mine.isTraining = i % 37 == 0;
    u.heroList.Set(i, mine);
  }
  u.itemList.Set("P1", 3);
  u.itemList.Set("P7", 500);
  u.itemList.Set("P47", 10);
  u.nMaxInven = 400;
  // The evolution and skill set-up tutorials are done: no step shows while measuring.
  CUserData::Instance().SetTutorialDone(28);
  CUserData::Instance().SetTutorialDone(29);
  engine::GameObject* object = engine::GameObject::Create("TrainingRoomSetPanel");
  TrainingRoomSetPanel& panel = TrainingRoomSetPanel::On(*object);
  TrainingRoom room;
  room.nRoomId = 1;
  room.nRoomLv = 5;
  // Room and kind are set once, outside the timed loop, which then repeats only ShowInven.
  panel.SetTrainingRoomInfo(room, kKinds[state.range(0)], nullptr);
  for (auto _ : state) {
    panel.ShowInven(false);
    benchmark::DoNotOptimize(panel.invenList().data());
  }
  // Read after the loop, so it gives the row count of the last rebuild, against which kinds' times
  // can be compared.
  state.SetLabel(std::to_string(panel.invenList().size()) + " rows");
}
BENCHMARK(BM_TrainingSetUpGrid)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
