// The scripted battles of a new account: the hooks inside the flow routines that freeze time
// and show tutorial steps or story scenes, the routines of their own (the skill lesson, the
// scripted end of stage 1001 with its level-99 boss), the skill buttons' gate and the saving
// of the tutorial progress on the server.
#include <algorithm>
#include <bit>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/BattleHooks.h"
#include "core/fade/Initiate.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/TutorialBackup.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"
#include "net/commands/BackupCommands.h"
#include "net/services/CSDKManager.h"

using engine::Vec3;

namespace {
using controller_common::IsAlive;

// The scripted cast of a unit outside the player's buttons: its cool-down over, it moves and
// casts at once, as an automatic cast (a unit that cannot cast lets it pass).
void ScriptedCast(CAIBaseScript& unit) {
  unit.m_fSkillCoolTime = 0.0f;
  unit.Go();
  unit.DoSkill(true, false);
}

}  // namespace

bool CGameController::InTutorial() const { return CUserData::Instance().userInfoData.isTutorial; }

int CGameController::TutorialProgress() const { return CUtils::GetMainQuest().nData; }

void CGameController::ShowTutorialStep(int nId) {
  engine::log::Trace("battle", "tutorial step " + std::to_string(nId));
  // The battle freezes only under an overlay that gives the time back when it closes.
  IBattleOverlay* o = m_tutorialUI ? m_tutorialUI : BattleHooks::TutorialOverlay();
  // Returning before the time scale changes matters: without an overlay nothing here would start
  // the battle again.
  if (!o) return;
  engine::Time::SetTimeScale(0.0f);
  o->Show(nId);
}

void CGameController::ShowStory(int nId) {
  engine::log::Trace("battle", "story " + std::to_string(nId));
  IBattleOverlay* o = m_storyUI ? m_storyUI : BattleHooks::StoryOverlay();
  if (!o) return;
  engine::Time::SetTimeScale(0.0f);
  o->Show(nId);
}

// Two separate gates: the flag raised by the scripted waves, which counts outside the tutorial
// too, and the saved progress, where 100 still blocks and 101 does not.
bool CGameController::IsSkillTutorialBlocking() const {
  if (m_isSkillBlock) return true;
  return InTutorial() && TutorialProgress() < 101;
}

// The block is lifted before step 201 appears, so the skill buttons are already open when that
// step closes.
void CGameController::PicTutorialClose() {
  m_isSkillBlock = false;
  ShowTutorialStep(201);
}

void CGameController::ShowNextTutorial(float fTime, int nTutorialId) { StartRoutine(NextTutorial(fTime, nTutorialId)); }

engine::Routine CGameController::NextTutorial(float fTime, int nTutorialId) {
  co_await engine::WaitSeconds(fTime);
  ShowTutorialStep(nTutorialId);
}

engine::Routine CGameController::SaveTutorial() {
  // The overlay is looked up once and then polled on later frames, so it must outlive this wait.
  IBattleOverlay* overlay = m_tutorialUI ? m_tutorialUI : BattleHooks::TutorialOverlay();
  while (overlay && overlay->IsActive()) co_await engine::NextFrame();
  const std::string backup = ::TutorialBackupText();
  // An empty backup is not sent, so it cannot overwrite the progress stored on the server.
  if (backup.empty()) co_return;
  CWWWConnect::Instance().Connect(net::backup::SaveText(backup), &gameObject(), "", "");
}

engine::Routine CGameController::SkillTutorial() {
  while (true) {
    // The first hero is fetched again on each pass, because the list may still be empty or its
    // unit gone. Until that hero can use its skill, the routine keeps waiting.
    const CAIBaseScript* first = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get();
    if (first && first->m_isEnableSkill) break;
    co_await engine::NextFrame();
  }
  ShowTutorialStep(601);
  co_await engine::WaitSeconds(4.5f);
  ShowTutorialStep(701);
}

engine::Routine CGameController::Tutorial1001Wave1() {
  co_await engine::WaitSeconds(0.1f);
  ShowTutorialStep(101);
  co_await engine::WaitSeconds(0.1f);
  // The skill buttons stay blocked from here until story 6 has been requested, six seconds later.
  // ShowStory returns at once, so the block ends while the scene is still up.
  m_isSkillBlock = true;
  co_await engine::WaitSeconds(6.0f);
  ShowStory(6);
  m_isSkillBlock = false;
}

engine::Routine CGameController::Tutorial1001Wave2() {
  m_isSkillBlock = true;
  // The size test protects the fixed index 4, and the reference is tested too, since the fifth
  // enemy may already be gone.
  if (m_objListEnemy.size() >= 5)
    if (CAIBaseScript* fifth = m_objListEnemy[4].Get()) ScriptedCast(*fifth);
  co_await engine::WaitSeconds(7.0f);
  ShowStory(11);
  co_await engine::WaitSeconds(0.3f);
  if (IBattleOverlay* o = m_tutorialUI ? m_tutorialUI : BattleHooks::TutorialOverlay()) o->Hide();
  // The story may leave the battle in another state, so the next step waits for GAME rather than
  // for a fixed time.
  co_await engine::WaitUntil([] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; });
  engine::Time::SetTimeScale(0.0f);
  PicTutorialClose();
}

engine::Routine CGameController::TutorialLoss1001(bool isShowStep) {
  // Step 401 and its one-second pause are optional; without them the change of scene starts at
  // once.
  if (isShowStep) {
    ShowTutorialStep(401);
    co_await WaitGameSeconds(1.0f);
  }
  engine::log::Trace("battle", "the first battle is lost; on to the naming");
  Initiate::Fade("JoinScene", engine::Color::Black(), 0.3f, 2.0f);
}

// Runs the whole scene from the boss's entry to the prologue. The boss is kept in m_tutorialBoss
// and fetched again after each wait, because a raw pointer could outlive its unit across frames.
engine::Routine CGameController::RevivalTutorial() {
  CGameManager& gm = CGameManager::Instance();
  // 1. The camera back to its start.
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  co_await engine::WaitSeconds(2.0f);
  // 2. The boss enters.
  CStageFloorScript* floor = m_currentFloor.Get();
  engine::GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
  // The boss starts 20 units to the right of the current wave's origin, at the height of the entry
  // anchor: on a horizontal stage with the counter at 3, x is 60 + 20 = 80. It later walks back to
  // the same point.
  const Vec3 place(AdjustMovePosition() + 20.0f, in ? in->transform().position().y : 0.0f, 0.3f);
  CAIBaseScript* boss = nullptr;
  // The table is checked before the record is built, so a missing hero costs only the boss's part
  // and the scene still reaches its end.
  if (gm.GameData().dicHeroDesc.Find(240)) {
    const HeroInfo record = gm.GenerateHeroInfoData(240, 99, 0, 0, 0, 20, 20, false, 0, 0, 0, 0, 0, "", 0);
    boss = SpawnUnit(UnitType::A, record, true);
    if (boss) {
      // The flags are set ahead of SetData, in the same order as InitializeEnemyHeros.
      boss->m_isBoss = true;
      boss->m_isSkill = true;
      boss->SetData(record, 0, false, false, place);
    }
  } else {
    engine::log::Warning("battle", "no hero 240 for the scripted boss; the scene goes on without it");
  }
  m_tutorialBoss = engine::Ref<CAIBaseScript>(boss);
  co_await engine::NextFrame();
  if (CAIBaseScript* b = m_tutorialBoss.Get()) {
    // 3. to 7. The boss takes its place and strikes.
    b->Ready(false, false);
    b->m_fSkillCoolTime = 0.0f;
    co_await engine::WaitSeconds(1.0f);
    if (CAIBaseScript* b2 = m_tutorialBoss.Get()) b2->GoToPosition(CalSpawnPosition(3, false));
    co_await engine::WaitSeconds(2.0f);
    ShowStory(16);
    co_await engine::WaitSeconds(0.1f);
    // The battle counts as running for the boss's cast; the status turns to GAMEOVER once its part
    // is over.
    gm.m_gameStatus = GameStatus::GAME;
    if (CAIBaseScript* b3 = m_tutorialBoss.Get()) ScriptedCast(*b3);
    co_await engine::WaitSeconds(2.0f);
    if (CAIBaseScript* b4 = m_tutorialBoss.Get()) b4->Victory();
    co_await engine::WaitSeconds(1.0f);
    // 8. It leaves.
    if (CAIBaseScript* b5 = m_tutorialBoss.Get()) {
      b5->StopAllBuff();
      // Routines are stopped before the walk is ordered, so that the stop cannot cut the new
      // movement short.
      b5->StopAllRoutines();
      b5->GoToPosition(place);
      m_objListEnemy.Remove(m_tutorialBoss);
    }
  }
  // This stands outside the boss's block, so the battle ends here even when no boss was created.
  gm.m_gameStatus = GameStatus::GAMEOVER;
  co_await engine::WaitSeconds(1.0f);
  // 9. The heroes line up.
  std::vector<CAIBaseScript*> alive;
  // Kinds and living heroes are filled in step, so slots[i] belongs to alive[i]. The fallen are
  // left out and the line closes up: with only a B and a C alive, they take slots 0 and 1.
  std::vector<UnitType> kinds;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
      u->StopAllBuff();
      u->State(AIState::Idle);
      u->StopAllRoutines();
      alive.push_back(u);
      kinds.push_back(u->m_heroStat.nUnitType);
    }
  const std::vector<int> slots = AssignSlots(kinds);
  // The raw pointers in this list are good only because no wait lies between collecting and using
  // them; a co_await in between would call for references instead.
  for (std::size_t i = 0; i < alive.size(); ++i) alive[i]->GoToPosition(CalSpawnPosition(slots[i], true));
  co_await engine::WaitSeconds(2.5f);
  // 10., 11.
  ShowStory(23);
  co_await engine::WaitSeconds(0.2f);
  engine::log::Trace("battle", "the first battle is won; on to the prologue");
  Initiate::Fade("IntroScene", engine::Color::Black(), 0.3f, 2.0f);
  co_await engine::NextFrame();
}
