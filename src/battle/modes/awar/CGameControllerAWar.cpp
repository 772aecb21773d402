/*
 * Runs a war battle from set-up to result screen: it fields both sides from their hand-over
 * records, steps clock and mana, and answers a death with a revival, a substitute or the end of
 * the battle. CheckDie notes the freed slot, CheckNextHero pairs it with the front of the bench,
 * and the CreateNextHero routine brings the substitute in once the fallen unit is gone. Both kinds
 * of post go through Send, which sets GAMEOVER so that only the first ending is posted. The answer
 * comes back by method name to AWarResult or ErrorAwar, and the status inside it, not the posted
 * one, picks the closing routine.
 */
#include "battle/modes/awar/CGameControllerAWar.h"

#include <algorithm>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/DuelResultCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;
using engine::Vec3;

namespace {

// The defence war's record: the type eleventh.
std::string AWarRecord(const HeroInfo* h) {
  // An empty place still yields a whole record of zeros, so the records after it keep their
  // position in the text.
  if (!h) return "0,0,0,0,0,0,0,0,0,0,0,0,0,0|";
  // This field is text, and a stray comma or bar in it would shift the fields of the record.
  const std::string sub = duel_texts::RecordSafe(h->strSubStat2);
  return engine::ui::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}|", h->nHeroId, h->nLevel,
                            h->nFusionCount, h->nActiveSkillLevel, h->nLeaderSkillLevel, h->nOption1, h->nOption2,
                            h->nOption3, h->nOption4, h->nSkinCount, h->nType, h->nSubStat1, sub, h->nSubStat3);
}

}  // namespace

// These methods are reached by their text names: Send passes the first two to Connect and
// ErrorAwar passes the third to ShowModeError, so a name changed here must change there too.
void CGameControllerAWar::Bind(engine::ClassBinder<CGameControllerAWar>& b) {
  b.Method("AWarResult", &CGameControllerAWar::AWarResult);
  b.Method("ErrorAwar", &CGameControllerAWar::ErrorAwar);
  b.Method("ExitAwar", &CGameControllerAWar::ExitAwar);
}

CGameControllerAWar::CGameControllerAWar() { m_fEndXPos = 16.0f; }

void CGameControllerAWar::SetUp() {
  // The flag is raised before SceneStart, so a second call returns here even if it comes while the
  // scene is still being started.
  if (m_isAWarSetUp) return;
  m_isAWarSetUp = true;
  SceneStart();
  engine::log::Trace("awar", "set up: " + std::to_string(m_objMyHeros.size()) + " with " +
                                 std::to_string(m_listStandByHero.size()) + " standing by, against " +
                                 std::to_string(m_objEnemyHeros.size()) + " with " +
                                 std::to_string(m_listStandByEnemyHero.size()));
}

void CGameControllerAWar::SetTotalOption() {
  CGameManager& gm = CGameManager::Instance();
  const auto withBench = [](const AWarDefenderInfo& record) {
    std::vector<HeroInfo> all = record.heroList;
    all.insert(all.end(), record.standByHeroList.begin(), record.standByHeroList.end());
    return all;
  };
  // The two mana timers are saved here and put back after both AddOptionMana calls, so whatever
  // those calls do to the current mana is undone. The bench is counted from the start, although
  // its heroes are not on the field yet.
  const float mine = m_fManaTimer, theirs = m_fManaTimerDefender;
  AddOptionMana(withBench(gm.m_AWarAttackerInfoData), true);
  AddOptionMana(withBench(gm.m_AWarDefenderInfoData), false);
  m_fManaTimer = mine;
  m_fManaTimerDefender = theirs;
}

void CGameControllerAWar::OnHudListsSet() {
  RefreshStandBy(true);
  RefreshStandBy(false);
}

void CGameControllerAWar::BuildAWarSide(bool isTeam) {
  CGameManager& gm = CGameManager::Instance();
  const AWarDefenderInfo& record = isTeam ? gm.m_AWarAttackerInfoData : gm.m_AWarDefenderInfoData;
  (isTeam ? m_nTeamImmortalityCount : m_nEnemyImmortalityCount) = 2;
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  auto& list = isTeam ? m_heroList : m_enemyHeroList;
  // The bench is this battle's own copy: the hand-over record keeps the team as chosen.
  (isTeam ? m_listStandByHero : m_listStandByEnemyHero) = record.standByHeroList;
  (isTeam ? m_nTotalTeamCount
          : m_nTotalEnemyCount) = static_cast<int>(record.standByHeroList.size() + record.heroList.size());
  // This list runs parallel to the units: entry i describes units[i], and CreateNextHero
  // overwrites it when a substitute takes the slot.
  list = record.heroList;
  units.assign(list.size(), {});
  std::vector<UnitType> kinds;
  for (const HeroInfo& h : list) kinds.push_back(h.nUnitType);
  // DuelSlots only decides where a unit stands. The unit's index stays its place in the record
  // list, and CheckDie relies on that when it takes index 0 for the tower.
  const std::vector<int> slots = DuelSlots(kinds);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Skipping leaves units[i] as an empty reference, so the later units keep their indices; code
    // walking the list must expect such gaps.
    if (list[i].nUnitType == UnitType::G) {
      engine::log::Warning("awar", "hero " + std::to_string(list[i].nHeroId) + " is a dragon; left out");
      continue;
    }
    CAIBaseScript* unit = SpawnUnit(list[i].nUnitType, list[i], !isTeam);
    if (!unit) continue;
    units[i] = engine::Ref<CAIBaseScript>(unit);
    unit->SetData(list[i], static_cast<int>(i), isTeam, false, CalSpawnPosition(slots[i], isTeam));
    unit->Ready(false, false);
  }
}

void CGameControllerAWar::RefreshStandBy(bool isTeam) {
  auto* ui = dynamic_cast<CGameUIManagerAWar*>(m_gameUIManager);
  // With any other HUD, or none, the cast gives null and the benches are simply not shown.
  if (!ui) return;
  if (isTeam) ui->SetStandByHeroButton(m_listStandByHero);
  else ui->SetEnemyStandByHeroButton(m_listStandByEnemyHero);
}

// The choice is written to the user data as well, so it is not lost with this battle object.
void CGameControllerAWar::AutoSkill(bool value) {
  m_isAutoSkill = value;
  CUserData::Instance().SetAutoPlay(value);
}

void CGameControllerAWar::StopSkillInsensity() {
  if (m_gameUIManager) m_gameUIManager->StopSkillInsensity();
}

bool CGameControllerAWar::IsRageMode() {
  const float left = m_fLimitTime - m_fGameTime;
  // The shorter limit has to be tested first, since 30 s or less would also pass the 90 s test.
  // With a limit of 180 s, a game time of 90 leaves 90 and gives step 2, and a game time of 150
  // leaves 30 and gives step 3.
  if (left <= 30.0f) {
    m_fRageStep = 3.0f;
    return true;
  }
  if (left <= 90.0f) {
    m_fRageStep = 2.0f;
    return true;
  }
  m_fRageStep = 1.0f;
  return false;
}

bool CGameControllerAWar::IsTeamAlive(bool isTeam) {
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  // Counting starts at 1 to leave out the tower, so a side with nothing but its tower standing
  // reports false.
  for (std::size_t i = 1; i < units.size(); ++i)
    if (const CAIBaseScript* u = units[i].Get(); u && u->State() != AIState::Die) return true;
  return false;
}

void CGameControllerAWar::AWarStep() {
  // Send clears the timer flag, so neither clock nor mana moves once an ending has been posted.
  if (Status() != GameStatus::GAME || !m_isGamerTimer) return;
  m_fGameTime += engine::Time::fixedDeltaTime();
  DuelManaStep(IsRageMode());
  // The step that overruns the limit is cut back to it, which keeps GameTime, the limit minus the
  // elapsed time, at 0 instead of below. Status 2 is the draw.
  if (m_fGameTime > m_fLimitTime) {
    m_fGameTime = m_fLimitTime;
    PauseAll(true);
    PostAWarGameOver(2);
  }
}

void CGameControllerAWar::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  const engine::Ref<CAIBaseScript> ref(&obj);
  if (nIndex == 0) {
    // A tower fell: the battle ends at once, revivals or not.
    if (isTeam) PostAWarGameOver(0);
    else PostAWarVictory();
    return;
  }
  int& revival = isTeam ? m_nRevival : m_nRevivalDefender;
  // A revival is spent before the death is counted, so the hero keeps its slot and no substitute
  // is called. It is taken off at once, not when the hero rises: with one revival left and two
  // heroes falling together, the first returns and the second is counted dead.
  if (revival >= 1) {
    revival -= 1;
    if (isTeam) StartRoutine(Revival(ref, nIndex, true, Vec3(0, 0, 0), 1.0f));
    else StartRoutine(RevivalDefender(ref, nIndex, Vec3(0, 0, 0), 1.0f));
    return;
  }
  (isTeam ? m_nDieHeroIdxList : m_nEnemyDieHeroIdxList).push_back(nIndex);
  (isTeam ? m_nTeamDieCount : m_nDefenderDieCount) += 1;
  // CheckRevivalBone reads the death count, so this must come after the count was raised for this
  // unit.
  if (CheckRevivalBone(isTeam)) (isTeam ? m_listDieHeroes : m_listDefenderDieHeroes).push_back(ref);
  // The totals include the tower, hence the minus 1: with six fielded and four on the bench the
  // total is 10, and nine deaths leave the tower alone. Both sides must be down to that; a side
  // that still has heroes fights on against the other's tower.
  if (m_nTeamDieCount == m_nTotalTeamCount - 1 && m_nDefenderDieCount == m_nTotalEnemyCount - 1) {
    PostAWarGameOver(2);
    return;
  }
  CheckNextHero(obj, isTeam);
}

void CGameControllerAWar::SetHeroTransBuff() {
  AddTransMana(true, false);
  AddTransMana(false, false);
}

bool CGameControllerAWar::CheckRevivalBone(bool isTeam) {
  const int dead = isTeam ? m_nTeamDieCount : m_nDefenderDieCount;
  const int total = isTeam ? m_nTotalTeamCount : m_nTotalEnemyCount;
  engine::log::Trace("awar", "fallen " + std::to_string(dead) + " of " + std::to_string(total));
  // With a total of 10 the limit is 4: the first four deaths are covered by the bench of four, and
  // the fifth is the first to return true. With no bench the total is 6 and the first death
  // already does.
  return dead > total - 6;
}

void CGameControllerAWar::CheckNextHero(CAIBaseScript& obj, bool isTeam) {
  auto& bench = isTeam ? m_listStandByHero : m_listStandByEnemyHero;
  auto& slots = isTeam ? m_nDieHeroIdxList : m_nEnemyDieHeroIdxList;
  // With an empty bench the slot stays in the free list, which is also what IsChangeEnable looks
  // at.
  if (bench.empty() || slots.empty()) return;
  // The player's side fills its oldest free slot and the defender's its newest. While the bench
  // lasts, CheckDie calls this right after adding a slot, so the list normally holds just one and
  // both ends are the same.
  const int slot = isTeam ? slots.front() : slots.back();
  slots.erase(isTeam ? slots.begin() : slots.end() - 1);
  // The hero is copied before the erase, which would destroy the element a reference points to.
  // Leaving the bench now, not on arrival, keeps a second death in the meantime from drawing the
  // same hero.
  const HeroInfo hero = bench.front();
  bench.erase(bench.begin());
  StartRoutine(CreateNextHero(engine::Ref<CAIBaseScript>(&obj), isTeam, slot, hero));
}

void CGameControllerAWar::CreateNextHero(const HeroInfo& heroInfo) {
  if (m_nDieHeroIdxList.empty()) return;
  const int slot = m_nDieHeroIdxList.front();
  // The slot is taken off the list before the routine starts, so another call cannot hand out the
  // same one.
  m_nDieHeroIdxList.erase(m_nDieHeroIdxList.begin());
  auto it = std::find_if(m_listStandByHero.begin(), m_listStandByHero.end(),
                         [&](const HeroInfo& h) { return h.nId == heroInfo.nId && h.nHeroId == heroInfo.nHeroId; });
  if (it != m_listStandByHero.end()) m_listStandByHero.erase(it);
  engine::Ref<CAIBaseScript> fallen = static_cast<std::size_t>(slot) < m_objMyHeros.size()
                                          ? m_objMyHeros[static_cast<std::size_t>(slot)]
                                          : nullptr;
  StartRoutine(CreateNextHero(fallen, true, slot, heroInfo));
}

Vec3 CGameControllerAWar::CalInOutPosition(bool isInPosition, float fPosZ) {
  CStageFloorScript* floor = m_currentFloor.Get();
  engine::GameObject* anchor = floor ? (isInPosition ? floor->i_transIn.Get() : floor->i_transOut.Get()) : nullptr;
  const Vec3 offset(0, 0, fPosZ);
  // The depth is local to the anchor and turned into a world point; without a floor or anchor the
  // bare offset is used as it is.
  return anchor ? anchor->transform().TransformPoint(offset) : offset;
}

// The unit reference and the hero are taken by value because the routine outlives its caller: the
// local hero in CheckNextHero is gone when the routine resumes after a wait.
engine::Routine CGameControllerAWar::CreateNextHero(engine::Ref<CAIBaseScript> obj, bool isTeam, int nIndex,
                                                    HeroInfo hero) {
  // The fallen hero's death plays out first.
  while (obj && obj->gameObject().activeSelf()) co_await engine::NextFrame();
  // The depth must be read before the unit goes back to the pool, where its transform no longer
  // belongs to this battle line. The substitute then enters at the depth where the fallen hero
  // lay.
  const float depth = obj ? obj->transform().localPosition().z : 0.0f;
  if (obj)
    if (CGameSpawnSystem* pool = Pool()) pool->ReturnObject(&obj->gameObject());
  while (m_isSkillLock) co_await engine::NextFrame();
  // The battle may have ended during the waits above, and then nobody walks in. The same test
  // follows the one-frame wait below.
  if (Status() == GameStatus::GAMEOVER) co_return;
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  auto& list = isTeam ? m_heroList : m_enemyHeroList;
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= units.size()) co_return;
  const Vec3 entry = CalInOutPosition(isTeam, depth);
  CAIBaseScript* unit = nullptr;
  switch (hero.nUnitType) {
    case UnitType::A:
    case UnitType::B:
    case UnitType::C:
    case UnitType::E:
    case UnitType::D:
    case UnitType::P: unit = SpawnUnit(hero.nUnitType, hero, !isTeam); break;
    default: unit = units[static_cast<std::size_t>(nIndex)].Get(); break;
  }
  if (!unit) co_return;
  units[static_cast<std::size_t>(nIndex)] = engine::Ref<CAIBaseScript>(unit);
  unit->SummonData(hero, nIndex, isTeam, false, entry);
  unit->Ready(false, false);
  co_await engine::NextFrame();
  if (Status() == GameStatus::GAMEOVER) co_return;
  // The slot is looked up again after the wait instead of trusting the raw pointer, since the unit
  // may be gone by then.
  if (CAIBaseScript* u = units[static_cast<std::size_t>(nIndex)].Get()) {
    u->Go();
    u->SummonBuff();
  }
  // The record is replaced before the buttons are refreshed, so the list already names the
  // newcomer at that point.
  if (static_cast<std::size_t>(nIndex) < list.size()) list[static_cast<std::size_t>(nIndex)] = hero;
  if (isTeam) {
    if (m_gameUIManager) m_gameUIManager->SetHeroButton(nIndex);
  } else if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) {
    ui->SetEnemyButton(nIndex);
  }
  RefreshStandBy(isTeam);
  engine::log::Trace("awar", std::string(isTeam ? "a standby hero" : "a standby defender") + " takes slot " +
                                 std::to_string(nIndex));
}

// Leaving through the pause menu posts status 0, the same as the fall of the own tower.
void CGameControllerAWar::ExitByPauseButton() {
  PauseAll(true);
  PostAWarGameOver(0);
}

std::string CGameControllerAWar::GetAWarData() const {
  const AWarDefenderInfo& me = CGameManager::Instance().m_AWarAttackerInfoData;
  std::string text;
  // Index 0 is the tower and is not sent. The text holds fifteen records whatever the team size:
  // three heroes and two standbys give three records and two of zeros, then two records and eight
  // of zeros, followed by # and the mana. It reads the hand-over record, so substitutions during
  // the battle do not change it.
  for (std::size_t i = 1; i <= 5; ++i) text += AWarRecord(i < me.heroList.size() ? &me.heroList[i] : nullptr);
  for (std::size_t i = 0; i < 10; ++i)
    text += AWarRecord(i < me.standByHeroListData.size() ? &me.standByHeroListData[i] : nullptr);
  return text + "#" + std::to_string(CUserData::Instance().userInfoData.nMana);
}

std::string CGameControllerAWar::AWarCommand(int nStatus) const {
  return net::duelresult::DefenceStatusText(net::duelresult::DefencePost{.team = GetAWarData(), .status = nStatus});
}

void CGameControllerAWar::Send(int nStatus) {
  // The clock stops before the status test, so it stops even when this post is dropped. If a tower
  // falls after the time limit has already posted a draw, the draw stands.
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  SetStatus(GameStatus::GAMEOVER);
  CWWWConnect::Instance().Connect(AWarCommand(nStatus), &gameObject(), "AWarResult", "ErrorAwar");
}

void CGameControllerAWar::AWarResult(const std::string& answer) {
  const auto a = net::duelresult::ReadDefenceStatus(answer);
  // Testing a first keeps the status from being read out of a failed parse. An answer without the
  // status is treated as an error rather than guessed to be a defeat.
  if (!a || !a->status) {
    engine::log::Warning("awar", "the result answer is unreadable: " +
                                     (a ? std::string("missing key \"d_status\"") : a.error()));
    ErrorAwar(answer);
    return;
  }
  // Any status other than 1 goes to AWarOver, which tells defeat and draw apart itself.
  if (*a->status == 1) {
    StartRoutine(AWarClear(answer));
    if (CUtils::CheckQuest(static_cast<int>(QuestType::AWAR_PLAY), 1)) CheckQuest();
  } else {
    StartRoutine(AWarOver(answer));
  }
}

engine::Routine CGameControllerAWar::AWarClear(std::string strData) {
  co_await engine::WaitSeconds(1.0f);
  engine::Time::SetTimeScale(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_WIN);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Victory();
  // A win by the tower's fall can leave defenders standing, so the living ones need their losing
  // pose.
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->State() != AIState::Die) u->Lose();
  if (m_gameUIManager) m_gameUIManager->ShowVictoryMessage();
  CSoundManager::Instance().StopBGM();
  CGameManager::Instance().m_isFriendRequest = false;
  co_await WaitPhysicsSeconds(3.0f);
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(strData);
}

engine::Routine CGameControllerAWar::AWarOver(std::string strData) {
  const auto a = net::duelresult::ReadDefenceStatus(strData);
  // A status that cannot be read counts as 0 here, which shows the defeat message.
  const int status = a && a->status ? *a->status : 0;
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  co_await engine::WaitSeconds(1.0f);
  engine::Time::SetTimeScale(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager);
  // A non-zero status such as 2 shows the draw message. Without a CGameUIManager HUD a draw falls
  // through to the game-over message.
  if (status != 0 && ui) ui->ShowDrawMessage();
  else if (m_gameUIManager) m_gameUIManager->ShowGameOverMessage();
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Lose();
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->State() != AIState::Die) u->Victory();
  co_await WaitPhysicsSeconds(3.0f);
  // Defeat and draw open the same popup as a win; it receives the whole answer, status included.
  if (ui) ui->OpenVictoryPopup(strData);
}

// Send has already set GAMEOVER, so the battle cannot go on after a failed post; the popup is
// given ExitAwar by name as the way out.
void CGameControllerAWar::ErrorAwar(const std::string& answer) { ShowModeError(answer, "", "", "ExitAwar"); }

void CGameControllerAWar::ExitAwar() { ExitArena(); }
