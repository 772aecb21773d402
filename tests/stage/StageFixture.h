// The lobby on the virtual clock with the stage road installed: helpers that fill the stage
// table, the player's events and progress, and read the toast.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/tables/CGameData.h"
#include "data/tables/StageInfo.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyFixture.h"
#include "stage/StageHooks.h"
#include "stage/StageSetup.h"

namespace stagetest {

inline EventInfo Event(GameEventType kind, std::string v1 = "", std::string v2 = "") {
  EventInfo e;
  e.nEventType = kind;
  e.nSDate = 2000010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  e.strValue1 = std::move(v1);
  e.strValue2 = std::move(v2);
  return e;
}

// A stage of the table: its id, kind and difficulty by the chapter's ranges.
inline StageInfo& AddStage(int id, bool clear = false, int star = 0) {
  auto s = std::make_shared<StageInfo>();
  s->nId = id;
  s->nChapterId = id / 10;
  s->nStamina = 5;
  const int c = id / 10;
  s->nStageLevel = c > 20000 ? StageLevel::HELL : c > 10000 ? StageLevel::HARD : StageLevel::NORMAL;
  s->nStageType = c >= 5001 && c <= 9999 ? StageType::SPECIAL : StageType::NORMAL;
  s->isClear = clear;
  s->nStar = star;
  s->dropInfoList = {"C100", "J17_1"};
  CGameManager::Instance().GameData().dicStageData.Set(id, s);
  return *s;
}
// Stages 1..n of a chapter, the first `cleared` of them cleared.
inline void AddChapter(int chapter, int n, int cleared = 0) {
  for (int i = 1; i <= n; ++i) AddStage(chapter * 10 + i, i <= cleared, i <= cleared ? 3 : 0);
}

class StageTest : public lobbytest::LobbyTest {
 protected:
  explicit StageTest(bool withServer = false) : LobbyTest(withServer, [] { stage::InstallStageRoad(); }) {
    stage::StageHooks::Reset();
    CGameManager::Instance().GameData().dicZLSetting.Set("WORLD_OPEN", 3);
  }
  ~StageTest() override { stage::StageHooks::Reset(); }

  static void Events(std::initializer_list<EventInfo> list) {
    CUserData::Instance().userInfoData.eventList.assign(list.begin(), list.end());
  }
  static std::string ToastText() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : "";
  }
  static StageInfo& Stage(int id) { return **CGameManager::Instance().GameData().dicStageData.Find(id); }
  template <class Panel>
  Panel& Open(LobbyMenu menu) {
    return *OpenMenu(menu)->GetComponent<Panel>();
  }
  stage::RecordingQuickResult& QuickResult() { return *stage::StageHooks::Current().quickResultStandIn; }
  stage::RecordingDropInfo& DropInfo() { return *stage::StageHooks::Current().dropInfoStandIn; }
};

}  // namespace stagetest
