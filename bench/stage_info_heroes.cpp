// Cost of building the stage information panel's owned-hero list for an account of 300
// heroes (60 designs, five forms each): every hero's battle record, the shared filter, the
// sort by the stored key, and the recycling grid filled with the heroes library's cells.
// Reports builds per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/StageInfo.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "stage/StageSetup.h"
#include "stage/info/StageInfoPanel.h"
#include "support/HeadlessClient.h"

namespace {

void BM_StageInfoOwnedHeroList(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1;
  u.nLevel = 60;
  u.nCost = 200;
  u.nMaxInven = 400;
  u.nMaxStamina = 10;
  u.nCurrentStamina = 10;
  u.nCurrentTeam = 1;
  u.isClearList = true;
  CGameData& data = CGameManager::Instance().GameData();
  for (int d = 0; d < 60; ++d) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 2000 + d;
    row->nBaseHeroId = 2000 + d;
    row->nCost = 5 + d % 20;
    row->nRarity = 1 + d % 6;
    row->nMaxEvolutionRarirty = 6;
    data.dicHeroDesc.Set(row->nHeroId, row);
  }
  for (int id = 1; id <= 300; ++id) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 2000 + id % 60;
    mine.nExp = id * 37;
    mine.nFusionCount = id % 4;
    u.heroList.Set(id, mine);
  }
  u.nHeroTeamList_1 = {1, 2, 3, 4};
  auto s = std::make_shared<StageInfo>();
  s->nId = 1011;
  s->nChapterId = 101;
  s->nStamina = 5;
  s->isClear = true;
  data.dicStageData.Set(s->nId, s);
  CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  stage::InstallStageRoad();
  heroes::InstallStageHeroCells();
  lobby::RegisterLobbyScene(client.engine().scenes());
  client.engine().scenes().LoadScene("LobbyScene");
  client.FramesUntil([] {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    return m && m->CurrentManu() == LobbyMenu::MAIN && !m->m_isFirstPanel && !m->IsPanelSwitch();
  });
  CLobbyUIManager* m = CLobbyUIManager::Find();
  m->m_selectStageInfo = s.get();
  m->ShowPanel(LobbyMenu::STAGE_INFO);
  client.FramesUntil([m] { return !m->IsPanelSwitch(); });
  auto* panel = m->Panel(LobbyMenu::STAGE_INFO)->GetComponent<StageInfoPanel>();
  std::int64_t done = 0;
  for (auto _ : state) {
    panel->ShowInven(true);
    client.Steps(1, 1.0 / 60.0);
    ++done;
  }
  state.counters["rows"] = static_cast<double>(panel->invenRows().size());
  state.counters["builds_per_second"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageInfoOwnedHeroList)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
