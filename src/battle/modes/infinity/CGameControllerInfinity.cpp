/*
 * Runs a tower battle from set-up to the result. SetUp draws the five floors, builds the team and
 * the first floor's enemies, and starts the TowerGameStart routine. From then on deaths drive the
 * flow: CheckDie counts them and starts the next wave, the clear or the loss. ReleaseHero raises
 * m_isEnemyDie or m_isTeamDie once no unit of that side is left switched on, and the two ending
 * routines wait for those flags. Whichever ending sets the status to GAMEOVER first wins, and the
 * other one stops. A clear posts the run and ShowInfinityResult stores the answer for the quests
 * and the result panel.
 */
#include "battle/modes/infinity/CGameControllerInfinity.h"
#include "battle/controller/ControllerCommon.h"

#include <algorithm>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CStageFloorScript.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

using engine::GameObject;
using engine::Vec3;

using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;

void CGameControllerInfinity::Bind(engine::ClassBinder<CGameControllerInfinity>& b) {
  // The answer is delivered by this name, so it must stay equal to the string PostInfinityGameOver
  // hands to Connect.
  b.Method("ShowInfinityResult", &CGameControllerInfinity::ShowInfinityResult);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void CGameControllerInfinity::SetUp() {
  // A second call does nothing; without the guard it would redraw the floors, build both sides
  // again and start a second intro.
  if (m_isTowerSetUp) return;
  m_isTowerSetUp = true;
  CGameManager& gm = CGameManager::Instance();
  m_listGetTessar.clear();
  engine::Time::SetTargetFrameRate(30);
  engine::Time::SetTimeScale(m_fTimeScale);
  m_nTotalKillPoints = 0;
  gm.m_gameStatus = GameStatus::READY;
  // Must come before InitializeEnemyHeros(0), which reads the first drawn floor.
  SetInfinityWave();
  SetNextMenu(LobbyMenu::INFINITY_INFO);
  if (!m_gameUIManager) m_gameUIManager = IGameUIManager::Of(GameObject::FindWithTag("GameUIManager"));
  if (!m_gameCameraManager)
    if (GameObject* cam = GameObject::FindWithTag("CameraManager"))
      m_gameCameraManager = cam->GetComponent<CGameCameraManager>();
  m_currentStageInfo = gm.m_currentStageInfo;
  // An empty record stands in for a stage that was not handed over, because the rest of the class
  // dereferences m_currentStageInfo, mostly without checking it.
  if (!m_currentStageInfo) {
    engine::log::Warning("battle", "no tower stage was handed over; the run has no floors");
    m_currentStageInfo = std::make_shared<StageInfo>();
    m_currentStageInfo->nStageType = StageType::INFINITY_;
  }
  InitStage();
  // Six slots a side.
  m_vPosition = {Vec3{0, 0, 1}, {-2, 0, -0.5f}, {-4, 0, 2.5f}, {-6, 0, 0.3f}, {-8, 0, 1.7f}, {-10, 0, 1}, {-10, 0, 1}};
  for (std::size_t i = 0; i < m_vPosition.size(); ++i) {
    const Vec3 p = m_vPosition[i];
    // The enemy side is the team's mirrored in x: {-2, 0, -0.5} becomes {2, 0, -0.5}.
    m_vPositionEnemy[i] = {-p.x, p.y, p.z};
  }
  // InitializeEnemyHeros raises this itself, so after the call with index 0 the current wave reads
  // 1.
  m_nCurrentWave = 0;
  m_nMaxMana = CUserData::Instance().userInfoData.nMana;
  SetTotalOption();
  if (m_gameUIManager) m_gameUIManager->SetWavePoint(1, m_currentStageInfo->nWaveCount);
  InitializeTeam();
  InitializeEnemyHeros(0);
  // TowerGameStart walks the team in, so the units have to exist by this point.
  StartRoutine(TowerGameStart());
  // The tower keeps its own order: the team's buffs, then the transcendence buffs.
  SetTotalBuff();
  SetHeroTransBuff();
  SetWaveBuff();
  // Half of the maximum as the option and buff steps above left it, so this has to stay after
  // them.
  m_nCurrentMana = m_nMaxMana / 2;
  if (m_gameUIManager) m_gameUIManager->SetHeroList();
  CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::START);
  std::string floors;
  for (int f : m_nIninityStage) floors += (floors.empty() ? "" : ",") + std::to_string(f);
  engine::log::Trace("battle", "tower set up: level " + std::to_string(gm.InfinityLevel()) + ", floors " + floors +
                                   ", team " + std::to_string(m_objMyHeros.size()) + ", " +
                                   std::to_string(m_nEnemyCount) + " enemies on floor 1");
}

// Each floor is drawn from a window of nine numbers that moves up by one per floor. At tower level
// 1 the first floor comes from 1 to 9 and the fifth from 5 to 13. The numbers are not sorted, so a
// later floor can have a lower number than an earlier one.
void CGameControllerInfinity::SetInfinityWave() {
  const int level = CGameManager::Instance().InfinityLevel();
  for (int i = 0; i < kFloors; ++i) {
    int n = 0;
    // Draws again while the number is among the first i entries, so a run never repeats a floor;
    // entries not yet drawn are not compared. At most four of the nine numbers are taken, so a
    // free one is always left and the loop can end.
    do {
      n = engine::Random::Range(2 * level + i - 1, 2 * level + i + 8);  // the upper end excluded
    } while (std::find(m_nIninityStage.begin(), m_nIninityStage.begin() + i, n) != m_nIninityStage.begin() + i);
    m_nIninityStage[static_cast<std::size_t>(i)] = n;
  }
}

// nWave counts from 0 and picks one of the drawn floors; the number drawn there, not nWave itself,
// selects the entries of the stage's enemy list.
void CGameControllerInfinity::InitializeEnemyHeros(int nWave) {
  CGameManager& gm = CGameManager::Instance();
  m_nEnemyImmortalityCount = 2;
  m_nEnemyCount = 0;
  m_nCurrentWaveEnemyCount = 0;
  // An index outside 0 to 4 gives -1, and the scan then stops at the first entry whose wave is 0
  // or more.
  const int wave = nWave >= 0 && nWave < kFloors ? m_nIninityStage[static_cast<std::size_t>(nWave)] : -1;
  const std::vector<EnemyHeroInfo>& list = m_currentStageInfo->enemyHeroList;
  std::vector<std::size_t> entries;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Relies on the list being sorted by wave. With floor 3 drawn and waves 1, 1, 3, 3, 4 in the
    // list, entries 2 and 3 are taken and the scan ends at the 4; an entry for wave 3 placed after
    // that would be missed.
    if (list[i].nWave > wave) break;
    if (list[i].nWave != wave) continue;
    entries.push_back(i);
    m_nCurrentWaveEnemyCount += 1;
  }
  // Counts waves from 1, which is what CheckDie compares with nWaveCount and why the line below
  // subtracts one. With three stage floors, wave 4 is back on the first.
  m_nCurrentWave += 1;
  if (!m_stageFloors.empty())
    m_currentFloor = m_stageFloors[static_cast<std::size_t>(m_nCurrentWave - 1) % m_stageFloors.size()];
  // The slots are dealt out for the whole line-up at once, so every kind is collected before the
  // first unit is spawned.
  std::vector<UnitType> kinds;
  std::vector<HeroInfo> records;
  for (std::size_t i : entries) {
    records.push_back(gm.GenerateEnemyHeroInfoData(list[i]));
    kinds.push_back(records.back().nUnitType);
  }
  const std::vector<int> slots = AssignSlots(kinds);
  // One reference per entry, in entry order; an entry without a unit keeps an empty one, so
  // readers of the list must check for null.
  m_objEnemyHeros.assign(entries.size(), {});
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // k is the place on this floor, entries[k] the place in the whole stage list; SetData gets the
    // latter.
    const EnemyHeroInfo& entry = list[entries[k]];
    // Kinds other than the six of the tower get no unit (the stage records keep to them).
    CAIBaseScript* unit = kinds[k] == UnitType::G ? nullptr : SpawnUnit(kinds[k], records[k], true);
    m_nEnemyCount += 1;
    if (!unit) continue;
    // The set-up first: it starts from the record, which the entry's factors then scale.
    unit->SetData(gm.GenerateEnemyHeroInfoData(entry), static_cast<int>(entries[k]), false, false,
                  CalSpawnPosition(slots[k], false));
    unit->SetInfinitySetting(entry);
    unit->Ready(false, false);
    m_objEnemyHeros[k] = engine::Ref<CAIBaseScript>(unit);
  }
  SetStageItem();
}

// Gives one mana per interval while the fight runs. The interval is held between 0.3 and 2 s, so a
// setting of 0.1 still waits 0.3 s.
void CGameControllerInfinity::TowerTimerStep() {
  if (Status() != GameStatus::GAME || !m_isGamerTimer) return;
  m_fManaTime += engine::Time::fixedDeltaTime();
  if (m_fManaTime >= std::clamp(m_fManaTimer, 0.3f, 2.0f)) {
    // The excess is dropped, not carried over: with an interval of 0.5 s and steps of 0.04 s, the
    // point comes on the 13th step, at 0.52 s.
    m_fManaTime = 0.0f;
    AddCurrentMana(1);
  }
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine CGameControllerInfinity::TowerGameStart() {
  engine::log::Trace("battle", "start INFINITY stage " + std::to_string(m_currentStageInfo->nId));
  WalkTeamIn();
  co_await engine::NextFrame();
  if (m_gameUIManager) m_gameUIManager->ShowStartMessage();
  co_await WaitGameSeconds(1.5f);
  if (CStageFloorScript* floor = m_currentFloor.Get()) floor->OpenInDoor();
  CSoundManager::Instance().PlayBGM("Game_Bgm", true);
  co_await WaitGameSeconds(2.5f);
  SetFloorTint(engine::Color::White());
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  if (m_gameUIManager) m_gameUIManager->ShowBottomPanel();
  co_await WaitGameSeconds(1.0f);
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  StartFighting();
  engine::log::Trace("battle", "floor 1 of " + std::to_string(m_currentStageInfo->nWaveCount));
}

engine::Routine CGameControllerInfinity::TowerGameClear() {
  CGameManager& gm = CGameManager::Instance();
  m_isAutoSkill = false;
  // The loss got there first, so the clear is dropped.
  if (Status() == GameStatus::GAMEOVER) co_return;
  // Claimed before any waiting, so a TowerGameOver still in its one-second delay finds it and
  // stops. The wait below then lasts until ReleaseHero has switched off the last enemy.
  SetStatus(GameStatus::GAMEOVER);
  while (!m_isEnemyDie) co_await engine::NextFrame();
  m_isEnemyDie = false;
  // Adds the floor just won, never going above five: 4 becomes 5 and 5 stays 5. ShowInfinityResult
  // later shows this count, so it has to be settled before the post.
  m_nInfinityFloor = std::min(m_nInfinityFloor + 1, kFloors);
  engine::log::Trace("battle", "clear");
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Victory();
  gm.m_isGameTipPopup = false;
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_WIN);
  if (m_gameUIManager) m_gameUIManager->ShowVictoryMessage();
  CSoundManager::Instance().StopBGM();
  co_await engine::WaitSeconds(0.5f);
  CSoundManager::Instance().PlayBGM("Result_Bgm", true);
  gm.m_isFriendRequest = false;
  gm.m_nFirstClearStageId = 0;
  // Ends the battle speed that SetUp applied from m_fTimeScale.
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(3.0f);
  CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::CLEAR);
  PostInfinityGameOver();
}

engine::Routine CGameControllerInfinity::TowerGameOver() {
  CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(1.0f);
  // Checked after the delay, not before it, so a clear that began within that second takes
  // precedence.
  if (Status() == GameStatus::GAMEOVER) co_return;
  SetStatus(GameStatus::GAMEOVER);
  while (!m_isTeamDie) co_await engine::NextFrame();
  // Raised by ReleaseHero when no hero is left switched on, or by ExitByPauseButton directly.
  m_isTeamDie = false;
  engine::log::Trace("battle", "game over");
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  if (m_gameUIManager) m_gameUIManager->ShowGameOverMessage();
  co_await WaitGameSeconds(3.0f);
  CheckGameOverQuest();
}

// ---------------------------------------------------------------------------------------------
// Deaths and revivals

void CGameControllerInfinity::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  const engine::Ref<CAIBaseScript> ref(&obj);
  if (isTeam) {
    // Counts every fall, also one that is revived at once; m_nTeamDieCount below takes only those
    // who stay down.
    m_nKillCount += 1;
    if (TryReviveFallen(ref, nIndex)) return;
    m_nTeamDieCount += 1;
    m_listDieHeroes.push_back(ref);
    // With a team of five, the fifth hero who stays down starts the loss.
    if (m_nTeamDieCount >= static_cast<int>(m_objMyHeros.size())) StartRoutine(TowerGameOver());
    return;
  }
  m_nTotalKillPoints += obj.m_nKillPoint;
  if (obj.m_isSkill) m_nHeroKillCount += 1;
  else m_nSoldierKillCount += 1;
  // Reaches zero with the floor's last enemy, and only that death goes on to the choice below.
  m_nEnemyCount -= 1;
  m_listDefenderDieHeroes.push_back(ref);
  if (m_nEnemyCount > 0) return;
  // Both numbers count from 1: with five waves, clearing wave 4 starts the next one and clearing
  // wave 5 ends the run.
  if (m_nCurrentWave >= m_currentStageInfo->nWaveCount) StartRoutine(TowerGameClear());
  else StartRoutine("NextWave");
}

void CGameControllerInfinity::ReleaseHero(CAIBaseScript& obj, int, bool isTeam) {
  // Switched off first, so that the checks for units still on below no longer see this one.
  obj.gameObject().SetActive(false);
  if (isTeam) {
    std::vector<CAIBaseScript*> living;
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) living.push_back(u);
    // This effect and 187 are spent on the first hero released, while 209 and 213 keep their
    // values and act again on each later one.
    if (m_isFury) {
      for (CAIBaseScript* u : living) u->SetHPMax(1.0f);
      m_isFury = false;
    }
    if (m_fLeaderBuff187 > 0.0f) {
      for (CAIBaseScript* u : living) u->DoDieLeaderBuff(187, m_fLeaderBuff187);
      m_fLeaderBuff187 = 0.0f;
    }
    if (m_fLeaderBuff209 > 0.0f)
      for (CAIBaseScript* u : living) u->SetHPMax(m_fLeaderBuff209);
    // 213 goes through the same effect as 187, with its own value.
    if (m_fLeaderBuff213 > 0.0f)
      for (CAIBaseScript* u : living) u->DoDieLeaderBuff(187, m_fLeaderBuff213);
    const bool anyOn = std::any_of(m_objMyHeros.begin(), m_objMyHeros.end(), [](const engine::Ref<CAIBaseScript>& r) {
      return r && r->gameObject().activeSelf();
    });
    // Lets TowerGameOver go on past its wait.
    if (!anyOn) m_isTeamDie = true;
    return;
  }
  if (CGameSpawnSystem* pool = Pool()) pool->ReturnObject(&obj.gameObject());
  const bool anyOn = std::any_of(m_objListEnemy.begin(), m_objListEnemy.end(),
                                 [](const engine::Ref<CAIBaseScript>& r) { return r && r->gameObject().activeSelf(); });
  if (!anyOn) m_isEnemyDie = true;
}

// The team is judged by its count of dead, the enemies by the state of the units in the current
// floor's list, which is replaced on every floor.
bool CGameControllerInfinity::CheckRevivalBone(bool isTeam) {
  if (isTeam) return m_nTeamDieCount > 0;
  return std::any_of(m_objEnemyHeros.begin(), m_objEnemyHeros.end(),
                     [](const engine::Ref<CAIBaseScript>& r) { return r && r->State() == AIState::Die; });
}

bool CGameControllerInfinity::DoSkillRevival(bool isTeam, Vec3 position, float fHP, bool isCheckCount) {
  // The tower rebuilds revived units from the player's records only, so an enemy's revival
  // skill raises nobody and changes nothing.
  if (!isTeam) return false;
  return CGameController::DoSkillRevival(true, position, fHP, isCheckCount);
}

// ---------------------------------------------------------------------------------------------
// The result

std::string CGameControllerInfinity::GetHeroLog() const {
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  std::string text = std::to_string(CUserData::Instance().userInfoData.nCurrentTeam);
  for (std::size_t i = 0; i < kFloors; ++i) text += "," + std::to_string(i < team.size() ? team[i].nHeroId : 0);
  return text;
}

std::string CGameControllerInfinity::InfinityClearCommand() const {
  return net::stage::InfinityClearText({.floors = CGameManager::Instance().InfinityLevel(),
                                        .points = m_nTotalKillPoints,
                                        .skillCount = m_nSkillCount,
                                        .heroLog = GetHeroLog()});
}

void CGameControllerInfinity::PostInfinityGameOver() {
  // Kept before the post, while the total does not yet include this run's reward.
  m_nPrevCoins = CUserData::Instance().userInfoData.nCoins;
  CWWWConnect::Instance().Connect(InfinityClearCommand(), &gameObject(), "ShowInfinityResult", "");
}

// Fills the fields that CheckQuest and ShowClearPopup read, so they must be set before either
// runs. An unreadable answer is logged and changes nothing.
void CGameControllerInfinity::ShowInfinityResult(const std::string& str) {
  const auto answer = net::stage::ReadInfinityClear(str);
  if (!answer) {
    engine::log::Warning("battle", "the tower result answer is unreadable: " + answer.error());
    return;
  }
  const std::vector<std::string>& drops = answer->drops;
  m_nTodayTotal = answer->nDailyPoint;
  m_nClearPoint = answer->nInfinityPoint;
  // The floor count is the controller's own; the points and coins come from the answer.
  m_nClearFloor = m_nInfinityFloor;
  m_nGetCoins = answer->nRewardCoin;
  engine::log::Trace("battle", "tower result: " + std::to_string(m_nClearFloor) + " floors, " +
                                   std::to_string(m_nClearPoint) + " points");
  if (m_gameUIManager) m_gameUIManager->OpenRewardPopup(drops);
  // A score is submitted only when the answer carries one.
  if (answer->rankingPoint) CNativeManager::Instance().SubmitScore(*answer->rankingPoint);
}

void CGameControllerInfinity::CheckQuest() {
  const int id = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  int c = 0;
  // c counts the steps for which CheckQuest returned true, not the progress made: two such steps
  // give 2, whatever their n.
  auto step = [&c, id](QuestType q, int n) { c += CUtils::CheckQuest(static_cast<int>(q), n, id, 0) ? 1 : 0; };
  step(QuestType::INFINITY_CLEAR, 1);
  step(QuestType::INFINITY_FLOOR_CLEAR, m_nClearFloor);
  if (m_nBlitzCount > 0) {
    step(QuestType::BLITZ_COUNT, m_nBlitzCount);
    step(QuestType::BLITZ_COUNT_CON, m_nBlitzCount);
  }
  PostQuestsThenClearPanel(c);
}

void CGameControllerInfinity::ShowClearPopup() {
  // The panel opens once per run, however often this is called.
  if (m_isClearPopupShown) return;
  m_isClearPopupShown = true;
  engine::log::Trace("battle", "tower result panel");
  if (m_gameUIManager) m_gameUIManager->OpenVictoryPopup(m_nTodayTotal, m_nClearFloor, m_nClearPoint, m_nGetCoins);
}

void CGameControllerInfinity::ExitByPauseButton() {
  PauseAll(true);
  // Set by hand because the heroes may still be standing, in which case ReleaseHero would not
  // raise it and TowerGameOver would wait forever.
  m_isTeamDie = true;
  StartRoutine(TowerGameOver());
}

void CGameControllerInfinity::CheckGameOverQuest() { OnClickQuitButton(); }
