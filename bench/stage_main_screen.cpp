// Cost of one main-info answer on the main screen: the answer read by SetInfo, fanned out to
// the thirteen doors with the marks pass of the lobby's refresh, then the side buttons'
// activation pass and the thumbnail pass over the strip. Reports answers per second.
#include <benchmark/benchmark.h>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/main/MainPanel.h"
#include "stage/StageSetup.h"
#include "support/HeadlessClient.h"

namespace {

constexpr const char* kAnswer =
    R"({"result":1,"now":1000,"a_max_cnt":5,"a_cnt":0,"a_time":125,"b_max_cnt":15,"b_current_cnt":13,)"
    R"("b_cool_time":300,"b_time":1300,"s_max_cnt":5,"s_current_cnt":2,"i_max_cnt":6,"i_current_cnt":2,)"
    R"("i_time":0,"o_max_cnt":3,"o_current_cnt":1,"d_max_cnt":5,"d_current_cnt":1,"d_cool_time":600,)"
    R"("d_time":1200,"m_status":1,"gbattle_status":2,"sa_time":60,"ac_hero":0,"ac_name":"A","ac_color":1})";

void BM_MainInfoAnswers(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1;
  u.nLevel = 60;
  u.nMaxStamina = 10;
  CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  stage::InstallMainScreen();
  lobby::RegisterLobbyScene(client.engine().scenes());
  client.engine().scenes().LoadScene("LobbyScene");
  client.FramesUntil([] {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    return m && m->CurrentManu() == LobbyMenu::MAIN && !m->m_isFirstPanel && !m->IsPanelSwitch();
  });
  MainPanel* panel = CLobbyUIManager::Find()->Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>();
  std::int64_t done = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      panel->SetInfo(kAnswer);
      panel->SideButtonPass();
      panel->CheckMode();
      ++done;
    }
    client.Steps(1, 0.1);
  }
  state.counters["answers_per_second"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainInfoAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
