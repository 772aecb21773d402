// Cost of lobby navigation: 1,000 switches between ten loaded panels of one base view, each
// driven to its end (exit, entrance, switch lock released) on the virtual clock. Reports the
// switches per second of real time.
#include <benchmark/benchmark.h>

#include <array>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "support/HeadlessClient.h"

namespace {

constexpr std::array<LobbyMenu, 10> kPanels = {
    LobbyMenu::MAIN,    LobbyMenu::TEAM,  LobbyMenu::TRAINING, LobbyMenu::GACHA,   LobbyMenu::SHOP,
    LobbyMenu::MESSAGE, LobbyMenu::GUILD, LobbyMenu::FRIEND,   LobbyMenu::MISSION, LobbyMenu::OPTION};

bool RunSwitch(testsupport::HeadlessClient& client, CLobbyUIManager& m, LobbyMenu to) {
  m.ShowPanel(to);
  // Frames of 0.1 s: the slides take 0.25 s, so a switch ends in a few frames.
  for (int i = 0; i < 50 && (m.IsPanelSwitch() || m.CurrentManu() != to); ++i) client.Steps(1, 0.1);
  return !m.IsPanelSwitch() && m.CurrentManu() == to;
}

void BM_LobbySwitches(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  CUserData::Instance().userInfoData.nUserId = 1;
  CUserData::Instance().userInfoData.nMaxStamina = 10;
  CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  lobby::RegisterLobbyScene(client.engine().scenes());
  client.engine().scenes().LoadScene("LobbyScene");
  client.FramesUntil([] {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    return m && m->CurrentManu() == LobbyMenu::MAIN && !m->m_isFirstPanel && !m->IsPanelSwitch();
  });
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  // Every panel loaded once before the measure.
  for (LobbyMenu p : kPanels) RunSwitch(client, m, p);
  std::size_t next = 0;
  std::int64_t done = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      next = (next + 3) % kPanels.size();  // jumps both ways through the menu order
      if (!RunSwitch(client, m, kPanels[next])) state.SkipWithError("a switch did not finish");
      ++done;
    }
  }
  state.counters["switches_per_second"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LobbySwitches)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
