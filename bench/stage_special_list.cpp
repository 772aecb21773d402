// Cost of rebuilding the special list of 60 chapters (three stages each): 20 opened by the
// player in the open-list answer, 30 daily-stage events (10 of them naming an opened chapter
// again, so the longest time wins), 10 chapters for keys; each rebuild clears the table and
// makes every cell with its rows, the key row and the layout. Reports rebuilds per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/tables/StageInfo.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "stage/StageSetup.h"
#include "stage/lists/SpecialStageListPanel.h"
#include "support/HeadlessClient.h"

namespace {

EventInfo Running(GameEventType kind, std::string v1, int chapter) {
  EventInfo e;
  e.nEventType = kind;
  e.nSDate = 2000010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.strValue1 = std::move(v1);
  e.strValue2 = std::to_string(chapter);
  return e;
}

void BM_SpecialListRebuild(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1;
  u.nLevel = 60;
  u.nMaxStamina = 10;
  u.isClearList = true;
  auto& stages = CGameManager::Instance().GameData().dicStageData;
  for (int c = 5001; c <= 5060; ++c)
    for (int n = 1; n <= 3; ++n) {
      auto s = std::make_shared<StageInfo>();
      s->nId = c * 10 + n;
      s->nChapterId = c;
      s->nStamina = 9;
      s->nStageType = StageType::DAILY;
      s->isClear = n < 3;
      s->nStar = 3;
      s->nAutoTicket = 1;
      s->dropInfoList = {"C500", "J17_1"};
      stages.Set(s->nId, s);
    }
  std::string answer = R"({"result":1,"special_stage_list":[)";
  for (int c = 5001; c <= 5020; ++c)
    answer += (c > 5001 ? "," : "") + std::string(R"({"CHAPTER_ID":)") + std::to_string(c) + R"(,"ETIME":3600})";
  answer += "]}";
  for (int c = 5011; c <= 5040; ++c) u.eventList.push_back(Running(GameEventType::DAILY_STAGE, "", c));
  for (int c = 5041; c <= 5060; ++c) u.eventList.push_back(Running(GameEventType::OPEN_STAGE, "P20_1", c));
  CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  stage::InstallStageRoad();
  lobby::RegisterLobbyScene(client.engine().scenes());
  client.engine().scenes().LoadScene("LobbyScene");
  client.FramesUntil([] {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    return m && m->CurrentManu() == LobbyMenu::MAIN && !m->m_isFirstPanel && !m->IsPanelSwitch();
  });
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::SPECIAL_STAGE);
  client.FramesUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); });
  auto* list = CLobbyUIManager::Find()->Panel(LobbyMenu::SPECIAL_STAGE)->GetComponent<SpecialStageListPanel>();
  std::int64_t done = 0;
  for (auto _ : state) {
    list->SetStageList(answer);
    // The replaced cells go at the end of the frame.
    client.Steps(1, 1.0 / 60.0);
    ++done;
  }
  state.counters["cells"] = static_cast<double>(list->listedChapters().size());
  state.counters["rebuilds_per_second"] = benchmark::Counter(static_cast<double>(done), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpecialListRebuild)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
