// The scene start and intro of the two-sided battles, run once from the mode's row: the steps
// every mode shares, in their order, with the row choosing the pools' sources, the order of the
// sides, the buffs and the moment the intro starts; the intro's first step runs inside the
// call that starts it.
#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuestCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::IsAlive;
using controller_common::SetStatus;

namespace {

// A side whose source is NONE gets 0 here, so its pool stays empty unless another step of the mode
// fills it.
int PoolSize(DuelManaSource source) {
  CGameManager& gm = CGameManager::Instance();
  switch (source) {
    case DuelManaSource::ACCOUNT: return CUserData::Instance().userInfoData.nMana;
    case DuelManaSource::ATTACKER: return gm.m_attackerInfoData.nMana;
    case DuelManaSource::DEFENDER: return gm.m_defenderInfoData.nMana;
    case DuelManaSource::AWAR_DEFENDER: return gm.m_AWarDefenderInfoData.nMana;
    case DuelManaSource::NONE: break;
  }
  return 0;
}

}  // namespace

// Falls back to the PvP row while no stage is set. A controller may override this with a fixed
// row, as the friend match does, and then the row no longer depends on the stage record.
const DuelModeData& CGameControllerDuelBase::ModeData() const {
  return DuelModeFor(m_currentStageInfo ? m_currentStageInfo->nStageType : StageType::PVP);
}

void CGameControllerDuelBase::SceneStart() {
  CGameManager& gm = CGameManager::Instance();
  BeforeSceneStart();
  // 1. and 2.
  engine::Time::SetTargetFrameRate(30);
  engine::Time::SetTimeScale(m_fTimeScale);
  SetStatus(GameStatus::READY);
  // A manager that is already set is kept. The later steps test the pointer, so the scene start
  // also runs without a HUD.
  if (!m_gameUIManager) m_gameUIManager = IGameUIManager::Of(engine::GameObject::FindWithTag("GameUIManager"));
  if (!m_gameCameraManager)
    if (engine::GameObject* cam = engine::GameObject::FindWithTag("CameraManager"))
      m_gameCameraManager = cam->GetComponent<CGameCameraManager>();
  // 3. and 4.
  m_currentStageInfo = gm.m_currentStageInfo;
  if (!m_currentStageInfo) {
    // The mode's own row names the type (the frame's default row is PvP's).
    const StageType assumed = ModeData().type;
    engine::log::Warning("battle",
                         "no stage was handed over; a " + std::string(EnumName(assumed)) + " battle is assumed");
    m_currentStageInfo = std::make_shared<StageInfo>();
    m_currentStageInfo->nStageType = assumed;
  }
  // Read only after the stage is settled, because the base ModeData() picks its row by the type in
  // that record.
  const DuelModeData& mode = ModeData();
  SetNextMenu(NextMenu());
  // 5. and 6.
  m_nCurrentWave = 1;
  InitStage();
  m_vPosition = DuelTeamSlots(mode);
  m_vPositionDefender = DuelDefenderSlots(mode);
  // 7. and 8.
  m_nMaxMana = PoolSize(mode.teamMana);
  m_nMaxManaDefender = PoolSize(mode.defenderMana);
  // The two maxima above are plain assignments, so they come before this step and OnPoolsLoaded;
  // set later, they would wipe out whatever those steps had added.
  SetTotalOption();
  if (m_gameUIManager) {
    const std::array<int, 2> wave = StartWavePoint();
    m_gameUIManager->SetWavePoint(wave[0], wave[1]);
  }
  OnPoolsLoaded();
  // 9. and 10.
  const bool teamFirst = mode.order == DuelSideOrder::TEAM_FIRST || engine::Random::value() < 0.5f;
  // The draw is made only for a RANDOM row, since the test stops at TEAM_FIRST. A draw of 0.3
  // makes my side first, one of 0.5 the defenders.
  if (teamFirst) {
    InitializeTeam();
    InitializeDefender();
  } else {
    InitializeDefender();
    InitializeTeam();
  }
  // A BY_READY_FINISH row matches none of the three start checks in this method, so its intro
  // waits for ReadyFinish().
  if (mode.introStart == DuelIntroStart::AFTER_SIDES) StartIntroOnce();
  // 11. The buffs of both sides.
  if (mode.buffs != DuelStartBuffs::NONE) {
    // ALL runs the four steps, TOTAL_AND_TRANS (the awar row) leaves out SetWaveBuff(), and NONE
    // (the sky arena) skips the whole block.
    SetTotalBuff();
    SetHeroTransBuff();
    BeforeWaveBuff();
    if (mode.buffs == DuelStartBuffs::ALL) SetWaveBuff();
  }
  if (mode.introStart == DuelIntroStart::AFTER_BUFFS) StartIntroOnce();
  // 12. and 13.
  StartPools();
  if (m_gameUIManager) m_gameUIManager->SetHeroList();
  // The enemy list is set through the concrete HUD class. The cast gives null both for a missing
  // HUD and for another kind of HUD, so one test covers the two.
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->SetEnemyList();
  OnHudListsSet();
  if (mode.introStart == DuelIntroStart::AFTER_HUD_LISTS) StartIntroOnce();
  // 14. The start is reported.
  if (mode.analytics) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::START);
  OnSceneStarted();
}

// Removes the floors of an earlier call first, so a repeated call does not pile them up. If no
// floor can be made, m_currentFloor ends up empty, which is why its users test Get().
void CGameControllerDuelBase::InitStage() {
  // The mode's one floor at the origin; the stage record of a mode battle names no floor.
  m_bMoveDirectionHorizontal = m_currentStageInfo && m_currentStageInfo->isDirectionHorizontal;
  for (const auto& f : m_stageFloors)
    if (CStageFloorScript* old = f.Get()) engine::GameObject::Destroy(&old->gameObject());
  m_stageFloors.clear();
  const CBattleTemplates& templates = CBattleTemplates::Shared();
  std::string name = ModeData().floorAsset;
  if (!templates.Has(ASSETPATH::STAGE, name)) {
    engine::log::Warning("battle", "no floor '" + name + "'; the plain floor stands in");
    name = CBattleTemplates::kPlainVerticalFloor;
  }
  engine::GameObject* o = templates.Instantiate(ASSETPATH::STAGE, name, &gameObject());
  if (CStageFloorScript* floor = o ? o->GetComponent<CStageFloorScript>() : nullptr) {
    o->transform().SetLocalPosition({0, 0, 0});
    m_stageFloors.emplace_back(floor);
  }
  m_currentFloor = m_stageFloors.empty() ? engine::Ref<CStageFloorScript>() : m_stageFloors.front();
}

// Integer division rounds down: a maximum of 95 starts at 47. It runs after the options and buffs
// so that the half is taken from the final maximum.
void CGameControllerDuelBase::StartPools() {
  m_nCurrentMana = m_nMaxMana / 2;
  m_nCurrentManaDefender = m_nMaxManaDefender / 2;
}

// The flag is set before the routine starts because the intro's first part runs inside
// StartRoutine(); a call coming back from there would otherwise start a second intro.
void CGameControllerDuelBase::StartIntroOnce() {
  if (m_isIntroStarted) return;
  m_isIntroStarted = true;
  StartRoutine(ModeIntro());
}

// Does nothing for modes whose intro starts inside the scene start. A repeated call sets the time
// scale again but starts no second intro.
void CGameControllerDuelBase::ReadyFinish() {
  if (ModeData().introStart != DuelIntroStart::BY_READY_FINISH) return;
  engine::Time::SetTimeScale(m_fTimeScale);
  StartIntroOnce();
}

// The default hook ends at once, so GameStart() goes straight on to the fight.
engine::Routine CGameControllerDuelBase::BeforeFight() { co_return; }

// A battle can end during a wait, so the status is read again after each timed one; without that
// the routine would go on to StartFighting() in a finished battle.
engine::Routine CGameControllerDuelBase::GameStart() {
  // Copied into the routine's own frame, so the waits keep one set of values for the whole intro.
  const DuelIntroData intro = ModeData().intro;
  // 1. The walk to the slots and the banner, inside the starting call.
  if (intro.walkTeam) WalkTeamIn();
  if (intro.walkDefender) {
    std::vector<UnitType> kinds;
    std::vector<CAIBaseScript*> alive;
    for (const auto& r : m_objEnemyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
        alive.push_back(u);
        kinds.push_back(u->m_heroStat.nUnitType);
      }
    // Both lists are filled in step from living units only, so slots[i], worked out from kinds[i],
    // is the place of alive[i] even when a dead unit was skipped between them.
    const std::vector<int> slots = DuelSlots(kinds);
    for (std::size_t i = 0; i < alive.size(); ++i) alive[i]->GoToPosition(CalSpawnPosition(slots[i], false));
  }
  if (intro.banner && m_gameUIManager) m_gameUIManager->ShowStartMessage();
  // The waits add up per row: PvP takes 3.0 + 2.5 + 1.0 = 6.5 seconds, the maze 1.5 + 1.5 + 2.5 +
  // 1.0, also 6.5.
  co_await WaitPhysicsSeconds(intro.firstWait);
  if (controller_common::Status() == GameStatus::GAMEOVER) co_return;
  // A missing floor skips only the door itself; the door wait still runs, so the timing stays the
  // same.
  if (intro.openDoor) {
    if (CStageFloorScript* floor = m_currentFloor.Get()) floor->OpenInDoor();
    co_await WaitPhysicsSeconds(intro.doorWait);
    if (controller_common::Status() == GameStatus::GAMEOVER) co_return;
  }
  // 2. The intro music.
  CSoundManager::Instance().PlayBGM(IntroMusic(), true);
  co_await WaitPhysicsSeconds(intro.musicWait);
  if (controller_common::Status() == GameStatus::GAMEOVER) co_return;
  // 3. The floor lights up.
  BeforeFloorTint();
  SetFloorTint(engine::Color::White());
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  if (intro.bottomPanel && !IsReplay() && m_gameUIManager) m_gameUIManager->ShowBottomPanel();
  co_await WaitPhysicsSeconds(intro.tintWait);
  if (controller_common::Status() == GameStatus::GAMEOVER) co_return;
  // 4. The fight starts.
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  // Awaited to its end, so a mode can hold back the start sound and the fight with a routine of
  // its own.
  co_await BeforeFight();
  CSoundManager::Instance().PlayUISound(UISound::PVP_START);
  StartFighting();
  // A share of 0 skips the loop, and dead units are passed over. At 0.05 a unit with a full life
  // of 2000 would gain 100.
  if (intro.healOnGo > 0.0f)
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(intro.healOnGo);
  engine::log::Trace(ModeData().logArea, "the fight starts");
  OnFightStarted();
}

bool CGameControllerDuelBase::CheckBlitzQuests() {
  if (m_nBlitzCount < 1) return false;
  const int stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  // Both checks are stored before they are combined; written directly into the ||, the second
  // would be skipped whenever the first returned true.
  const bool count = CUtils::CheckQuest(static_cast<int>(QuestType::BLITZ_COUNT), m_nBlitzCount, stageId, 0);
  const bool inRow = CUtils::CheckQuest(static_cast<int>(QuestType::BLITZ_COUNT_CON), m_nBlitzCount, stageId, 0);
  return count || inRow;
}

// Sends the quest text, while CUtils::CheckQuest does the checking. Callers can therefore check
// several quests and send a single request afterwards.
void CGameControllerDuelBase::CheckQuest() { SendCommand(net::quest::SaveText("", QuestDataText()), "", ""); }
