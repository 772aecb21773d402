// Cost of the TEAM menu's inventory rebuild: the five tab lists built from an account of 300
// heroes, 500 items, 200 option cards and 100 weapons, then each tab sorted and handed to the
// grid (ShowInven followed by every tab's show). Reports rebuilds per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "support/HeadlessClient.h"
#include "teams/team/TeamPanel.h"

namespace {

void Fill() {
  auto& data = CGameManager::Instance().GameData();
  UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 1; i <= 300; ++i) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 1000 + i;
    row->nBaseHeroId = 100 + i % 60;
    row->nRarity = 1 + i % 6;
    row->nCost = 5 + i % 30;
    row->nMaxEvolutionRarirty = 6;
    data.dicHeroDesc.Set(1000 + i, row);
    MyHeroInfo mine;
    mine.nId = i;
    mine.nHeroId = 1000 + i;
    mine.nExp = i * 37;
    mine.nSubStat3 = i % 50 == 0 ? 2099010100 : 0;
    u.heroList.Set(i, mine);
  }
  for (int i = 1; i <= 500; ++i) u.itemList.Set((i % 2 ? "P" : "J") + std::to_string(i), 1 + i % 9);
  for (int i = 1; i <= 200; ++i) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = 10000 + i;
    card->nRarity = 1 + i % 5;
    card->nLevel = i % 25;
    data.dicOptionData.Set(card->nId, card);
    u.optionList.Set(card->nId, 1 + i % 4);
  }
  for (int i = 1; i <= 100; ++i) {
    UniqueWeapon w;
    w.nId = i;
    w.nLevel = 1 + i % 10;
    w.isView = i % 3 != 0;
    u.weaponList.Set(i, w);
  }
  u.nCurrentTeam = 1;
  u.nHeroTeamList_1 = {1, 2, 3, 4};
  u.nLevel = 30;
}

void BM_TeamShowInven(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  Fill();
  engine::GameObject* parent = engine::GameObject::Create("Panels");
  engine::GameObject* object = TeamPanel::Make(*parent);
  object->SetActive(true);
  TeamPanel* panel = object->GetComponent<TeamPanel>();
  std::int64_t rebuilds = 0;
  for (auto _ : state) {
    panel->ShowInven(true);
    panel->ShowItems(true);
    panel->ShowOptionCards(true);
    panel->ShowWeapons(true);
    panel->ShowHeroesPotential(true);
    panel->ShowHeroes(true);
    ++rebuilds;
  }
  state.counters["rebuilds_per_second"] = benchmark::Counter(static_cast<double>(rebuilds),
                                                             benchmark::Counter::kIsRate);
  state.counters["hero_rows"] = static_cast<double>(panel->listHeroes().size());
}
BENCHMARK(BM_TeamShowInven)->Unit(benchmark::kMillisecond);

}  // namespace
